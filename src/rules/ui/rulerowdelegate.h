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
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    static QRect switchRect(const QRect &row);

Q_SIGNALS:
    void switchClicked(const QModelIndex &index);
};
