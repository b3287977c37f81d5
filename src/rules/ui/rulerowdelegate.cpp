/*
 * Draws and measures one row of the rule list. A view calls sizeHint to place a row and paint to
 * draw it; both take their fonts, left edge and text width from the same helpers, so the height
 * set aside matches the text drawn. Two caches, one of measured widths and one of broken lines,
 * spare repeated text layout, and both stand for a single font at a time. The caches are mutable
 * because Qt declares sizeHint and paint const.
 */
#include "rules/ui/rulerowdelegate.h"

#include "rules/ui/rulelistmodel.h"
#include "rules/ui/rulestyle.h"
#include "style/appfont.h"
#include "style/symbols.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {

constexpr int kMargin = 8;
constexpr int kSpacing = 12;
constexpr int kSwitchWidth = 30;
constexpr int kSwitchHeight = 16;
constexpr int kChevron = 12;

QFont summaryFont()
{
    return AppFont::font(TextStyle::Caption);
}

QFont nameFont()
{
    return AppFont::font(TextStyle::Body);
}

int textLeft(const QRect &row)
{
    return row.left() + kMargin + kSwitchWidth + kSpacing;
}

// With a row at left 0 and 320 wide, right() is 319 and the text starts at 50, which leaves 319 -
// 8 - 12 - 12 - 50 = 237. A very narrow row still gets 40, so line breaking and eliding never see
// a zero or negative width.
int textWidth(const QRect &row)
{
    return std::max(40, row.right() - kMargin - kChevron - kSpacing - textLeft(row));
}

// The summary laid out on at most two lines; the second ends in an ellipsis when the text goes on.
QStringList summaryLines(const QString &text, const QFont &font, int width)
{
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (int n = 0; n < 2; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The line break is worked out here, so the start and length may be read only after this
        // call.
        line.setLineWidth(width);
        const QString piece = text.mid(line.textStart(), line.textLength());
        // The elided string runs from the second line's start to the end of the text. The line's
        // own piece already fits the width, so eliding that alone would add no ellipsis.
        if (n == 1 && line.textStart() + line.textLength() < text.size())
            lines.append(QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
        else
            lines.append(piece.trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

// Called before each cache lookup. A changed font makes both caches stale, and more than kCached
// entries in either one also empties both, so text that keeps changing or a view resized through
// many widths cannot grow them without end. The check comes before the insert, so a cache can
// briefly hold 4097 entries.
void RuleRowDelegate::forgetOtherFont(const QFont &font) const
{
    if (font == m_linesFont && m_lines.size() <= kCached && m_advances.size() <= kCached)
        return;
    m_lines.clear();
    m_advances.clear();
    m_linesFont = font;
}

int RuleRowDelegate::summaryLineCount(const QString &summary, const QFont &font, int width) const
{
    // A list lays every row out again at every width it passes through (a scroll bar that comes or goes
    // is one), so the height asks only whether the summary fits on one line, from its width once measured.
    forgetOtherFont(font);
    auto found = m_advances.constFind(summary);
    // The unwrapped width does not depend on the row, so it is measured once per summary. A
    // summary 300 wide takes two lines at a text width of 237 and one at 320, without a new
    // layout.
    if (found == m_advances.constEnd())
        found = m_advances.insert(summary, QFontMetrics(font).horizontalAdvance(summary));
    return summary.isEmpty() || *found <= width ? 1 : 2;
}

// The result is a reference into the cache. Use it before the next call to linesOf or
// summaryLineCount, since either may clear the cache and an insert may move its entries.
const QStringList &RuleRowDelegate::linesOf(const QString &summary, const QFont &font, int width) const
{
    forgetOtherFont(font);
    const std::pair<QString, int> key{summary, width};
    auto found = m_lines.constFind(key);
    if (found == m_lines.constEnd())
        found = m_lines.insert(key, summaryLines(summary, font, width));
    return *found;
}

// Centred on the row's height: a row at top 0 and 49 high has its centre at 24, so the switch
// starts at 16. paint draws the track in this same rectangle, so a hit test against it agrees with
// what is seen.
QRect RuleRowDelegate::switchRect(const QRect &row)
{
    return QRect(row.left() + kMargin, row.center().y() - kSwitchHeight / 2, kSwitchWidth, kSwitchHeight);
}

QSize RuleRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QFontMetrics name(nameFont());
    const QFontMetrics summary(summaryFont());
    // Views ask before they lay rows out; the row is then as wide as the view.
    QRect row = option.rect;
    if (row.width() <= 0 && option.widget)
        row.setWidth(option.widget->width());
    const int lines = summaryLineCount(index.data(RuleListModel::SummaryRole).toString(), summaryFont(),
                                       textWidth(row));
    // The sum mirrors the steps of y in paint; change both together. With a name height of 17 and
    // a line spacing of 14, two summary lines give 8 + 17 + 2 + 28 + 8 = 63.
    const int height = kMargin + name.height() + 2 + std::max(lines, 1) * summary.lineSpacing() + kMargin;
    return QSize(option.rect.width() > 0 ? option.rect.width() : 320, height);
}

void RuleRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    base.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The style draws just the item's background panel, including its selected look; the content
    // is painted below by hand.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &base, painter, widget);

    const QPalette &palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    const QColor primary = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor secondary = selected ? primary : palette.color(QPalette::PlaceholderText);
    const bool enabled = index.data(RuleListModel::EnabledRole).toBool();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The switch.
    const QRectF track = switchRect(option.rect);
    QPainterPath path;
    path.addRoundedRect(track, track.height() / 2, track.height() / 2);
    painter->fillPath(path, enabled ? palette.color(QPalette::Highlight) : palette.color(QPalette::Mid));
    // The knob keeps 2 pixels clear on each side: in a track from 8 to 38 and 16 high it is 12
    // wide, starting at 24 when on and at 10 when off.
    const qreal knob = track.height() - 4;
    const QRectF knobRect(enabled ? track.right() - 2 - knob : track.left() + 2, track.top() + 2, knob, knob);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawEllipse(knobRect);

    const QFont nameF = nameFont();
    const QFont summaryF = summaryFont();
    const QFontMetrics nameMetrics(nameF);
    const int left = textLeft(option.rect);
    const int width = textWidth(option.rect);
    int y = option.rect.top() + kMargin;

    painter->setFont(nameF);
    painter->setPen(enabled ? primary : secondary);
    const QString name = index.data(Qt::DisplayRole).toString();
    const bool problems = index.data(RuleListModel::HasProblemsRole).toBool();
    const int markSize = QFontMetrics(summaryF).height();
    // The mark and its gap of 6 are taken off before the name is elided, so the mark, placed right
    // after the shown name, stays inside the text width even for a long name.
    const int nameRoom = problems ? width - markSize - 6 : width;
    const QString shownName = nameMetrics.elidedText(name, Qt::ElideRight, nameRoom);
    painter->drawText(QRect(left, y, nameRoom, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      shownName);
    if (problems) {
        const int x = left + nameMetrics.horizontalAdvance(shownName) + 6;
        const QPixmap mark = Symbols::tinted(QStringLiteral("exclamationmark.triangle.fill"),
                                             RuleStyle::orange(), markSize,
                                             painter->device()->devicePixelRatioF());
        painter->drawPixmap(x, y + (nameMetrics.height() - markSize) / 2, mark);
    }
    y += nameMetrics.height() + 2;

    painter->setFont(summaryF);
    painter->setPen(secondary);
    const QFontMetrics summaryMetrics(summaryF);
    for (const QString &line : linesOf(index.data(RuleListModel::SummaryRole).toString(), summaryF, width)) {
        painter->drawText(QRect(left, y, width, summaryMetrics.lineSpacing()),
                          Qt::AlignLeft | Qt::AlignVCenter, line);
        y += summaryMetrics.lineSpacing();
    }

    QColor tertiary = secondary;
    tertiary.setAlphaF(tertiary.alphaF() * 0.6);
    const QPixmap chevron = Symbols::tinted(QStringLiteral("chevron.forward"), tertiary, kChevron,
                                            painter->device()->devicePixelRatioF());
    painter->drawPixmap(option.rect.right() - kMargin - kChevron, option.rect.center().y() - kChevron / 2,
                        chevron);
    painter->restore();
}
