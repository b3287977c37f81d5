#pragma once

#include <QStyledItemDelegate>

// Draws one rule row: the on/off switch, the shown name (dimmed when off) with the problem mark, the
// summary on at most two lines, and the chevron. A click on the switch flips it; a click elsewhere opens
// the rule.
class RuleRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QRect switchRect(const QRect &row);
};
