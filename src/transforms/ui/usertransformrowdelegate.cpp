/*
 * Paints a list row from the index's display, language and symbol roles, and computes the height
 * that fits it. paint() places the icon and the chevron at opposite ends, swapped for
 * right-to-left layouts, and gives the text what is left between them. sizeHint() counts with the
 * same margins, spacing and fonts, so a change to one must be carried to the other.
 */
#include "transforms/ui/usertransformrowdelegate.h"

#include "style/appfont.h"
#include "style/symbols.h"
#include "style/theme.h"
#include "transforms/ui/rowtexts.h"

#include <QPainter>

namespace {

constexpr int kMargin = 8;
constexpr int kVertical = 6;
constexpr int kGlyph = 18;
constexpr int kChevron = 12;
constexpr int kTextSpacing = 1;

} // namespace

UserTransformRowDelegate::UserTransformRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

UserTransformRowDelegate::~UserTransformRowDelegate() = default;

// One title line, the spacing and one caption line, but no less than the glyph, plus the padding.
// Heights of 17 and 14 give 17 + 1 + 14 = 32, and 32 + 12 = 44.
QSize UserTransformRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const int text = QFontMetrics(option.font).height() + kTextSpacing +
        QFontMetrics(AppFont::font(TextStyle::Caption)).lineSpacing();
    return {240, qMax(text, kGlyph) + 2 * kVertical};
}

void UserTransformRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    RowTexts::drawBackground(painter, opt);

    painter->save();
    const bool rtl = option.direction == Qt::RightToLeft;
    const bool selected = option.state & QStyle::State_Selected;
    const QColor primary = RowTexts::ink(option).primary;
    QColor tertiary = primary;
    tertiary.setAlphaF(0.35);
    const QRect row = option.rect.adjusted(kMargin, kVertical, -kMargin, -kVertical);
    const qreal dpr = painter->device()->devicePixelRatioF();

    // Symbol in the accent colour, centred in its 24-wide frame.
    const QRect iconFrame(rtl ? row.right() - kIconWidth + 1 : row.left(), row.top(), kIconWidth,
                          row.height());
    const QPixmap glyph = Symbols::tinted(index.data(SymbolRole).toString(),
                                          selected ? primary : Theme::accentColor(), kGlyph, dpr);
    // The size in logical units: at a pixel ratio of 2, a pixmap 36 pixels wide counts as 18,
    // which is what centring in the frame needs.
    const QSizeF glyphSize = glyph.deviceIndependentSize();
    painter->drawPixmap(QPointF(iconFrame.left() + (iconFrame.width() - glyphSize.width()) / 2,
                                iconFrame.top() + (iconFrame.height() - glyphSize.height()) / 2),
                        glyph);

    const QString chevronSymbol = QStringLiteral("chevron.forward");
    const QPixmap chevron = Symbols::tinted(chevronSymbol, tertiary, kChevron, dpr);
    // QRect::right() is the last column inside, hence the + 1: with right() at 231, a 12-wide
    // chevron starts at 220.
    const QRect chevronFrame(rtl ? row.left() : row.right() - kChevron + 1, row.top(), kChevron,
                             row.height());
    const QSizeF chevronSize = chevron.deviceIndependentSize();
    const QPointF chevronAt(chevronFrame.left() + (chevronFrame.width() - chevronSize.width()) / 2,
                            chevronFrame.top() + (chevronFrame.height() - chevronSize.height()) / 2);
    if (rtl) {
        // "Forward" points to the left when the layout runs right to left.
        painter->save();
        // Moves the origin to the chevron's right edge before flipping x, so the mirrored picture
        // lands in the same place.
        painter->translate(chevronAt.x() + chevronSize.width(), chevronAt.y());
        painter->scale(-1, 1);
        painter->drawPixmap(QPointF(0, 0), chevron);
        painter->restore();
    } else {
        painter->drawPixmap(chevronAt, chevron);
    }

    // The end is exclusive. In a 240-wide row starting at 0, left to right, the text runs from 44
    // to 208. A row too narrow gets width 0, not a negative one.
    const int start = rtl ? chevronFrame.right() + 1 + kSpacing : iconFrame.right() + 1 + kSpacing;
    const int end = rtl ? iconFrame.left() - kSpacing : chevronFrame.left() - kSpacing;
    RowTexts::drawBlock(painter, QRect(start, row.top(), qMax(0, end - start), row.height()), option,
                        option.font, index.data(Qt::DisplayRole).toString(),
                        AppFont::font(TextStyle::Caption), {index.data(LanguageRole).toString()},
                        kTextSpacing);
    painter->restore();
}
