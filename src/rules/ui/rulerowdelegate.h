#pragma once

#include <QFont>
#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>

#include <utility>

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

private:
    // The summary's lines at a width, and how many lines it takes, kept while the font stays.
    const QStringList &linesOf(const QString &summary, const QFont &font, int width) const;
    int summaryLineCount(const QString &summary, const QFont &font, int width) const;
    void forgetOtherFont(const QFont &font) const;

    static constexpr qsizetype kCached = 4096;
    mutable QHash<std::pair<QString, int>, QStringList> m_lines;
    mutable QHash<QString, int> m_advances;
    mutable QFont m_linesFont;
};
