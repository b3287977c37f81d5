/*
 * Draws clip cards and section headers for an item view, and handles the mouse on the buttons of
 * the soft look. paint() collects the row's data, pictures and colours, then draws the card either
 * directly, when it carries the hover bar, or through a cached cell found by a key. Positions are
 * worked out left to right and mirrored last for right-to-left layouts. Painting, clicks and tool
 * tips take the button rectangles from one function, so what is drawn is what is hit. The card
 * showing the bar and the pressed button are remembered between calls.
 */
#include "views/clipcard.h"

#include "capture/clipactions.h"
#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "model/defaults.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"
#include "views/cliplabels.h"
#include "views/cliplistmodel.h"
#include "views/clippreview.h"
#include "views/kindpill.h"
#include "views/softbadge.h"
#include "views/sourcebadge.h"
#include "views/summaryline.h"
#include "views/viewpaint.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr qreal kButton = 22;
constexpr qreal kButtonSpacing = 5;

// Reflects rect about the vertical middle of within: inside a card from 0 to 100, a rect from 10
// to 30 lands at 70 to 90. Size and top stay as they are.
QRectF mirrored(const QRectF &rect, const QRectF &within, bool rtl)
{
    if (!rtl)
        return rect;
    return QRectF(within.left() + within.right() - rect.right(), rect.top(), rect.width(), rect.height());
}

// The soft look's header row: the content box between its paddings.
struct SoftHeader
{
    qreal left, right, top, height;
    // The 8 units of space under the row count as header, so the preview can start right here.
    qreal bottom() const { return top + height + 8; }
    qreal centre() const { return top + height / 2; }
};

QFont softTitleFont()
{
    return ViewPaint::fixedFont(12.5, FontWeight::Semibold);
}

QFont ageFont()
{
    return ViewPaint::fixedFont(10.5);
}

QFont badgeTextFont()
{
    return ViewPaint::fixedFont(10.5, FontWeight::Semibold, FontDesign::Rounded);
}

SoftHeader softHeader(const QRectF &card)
{
    const qreal block = ViewPaint::lineHeight(softTitleFont()) + 1 + ViewPaint::lineHeight(ageFont());
    // The row is at least 27 high because paintSoft() centres a badge of that size in it; with
    // larger fonts the two text lines and the unit between them decide.
    return {card.left() + 14, card.right() - 14, card.top() + 11, std::max<qreal>(27, block)};
}

QRectF cardRect(const QRectF &itemRect)
{
    return itemRect.adjusted(ClipCard::kMargin, ClipCard::kMargin, -ClipCard::kMargin, -ClipCard::kMargin);
}

QSizeF shortcutBadgeSize(const QString &text, qreal padX, qreal padY)
{
    const QFontMetricsF metrics(badgeTextFont());
    return QSizeF(metrics.horizontalAdvance(text) + 2 * padX, std::ceil(metrics.height()) + 2 * padY);
}

void paintCapsuleText(QPainter *painter, const QRectF &rect, const QString &text, const QColor &fill,
                      const QColor &color)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    // A radius of half the height makes the two ends full half circles.
    painter->drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter->setFont(badgeTextFont());
    painter->setPen(color);
    // Forced left to right, so that a text such as Ctrl+1 keeps its order in a right-to-left
    // layout.
    painter->drawText(rect, Qt::AlignCenter | Qt::TextForceLeftToRight, text);
    painter->restore();
}

// A one-line text in rect, cut to fit, at the leading or trailing side.
void paintLine(QPainter *painter, const QRectF &rect, const QString &text, const QFont &font,
               const QColor &color, bool rtl, bool trailing = false)
{
    // Callers pass a width of 0 when the other parts have used up the row; the text is then left
    // out.
    if (rect.width() <= 0)
        return;
    painter->save();
    painter->setFont(font);
    painter->setPen(color);
    // Leading is left in a left-to-right layout and right in a right-to-left one; trailing turns
    // either round.
    const bool right = rtl != trailing;
    painter->drawText(rect, Qt::AlignVCenter | ViewPaint::side(right) | Qt::TextSingleLine,
                      ViewPaint::elided(text, font, rect.width()));
    painter->restore();
}

// The whole pixels a shape covers, with reach pixels around it.
QRect layerBounds(const QRectF &shape, int reach)
{
    // A QRect made from two corners includes the pixel of the second one, so a shape from 10.5 to
    // 100 gives pixels 10 to 100, and the far edges have one to spare.
    return QRect(QPoint(int(std::floor(shape.left())), int(std::floor(shape.top()))),
                 QPoint(int(std::ceil(shape.right())), int(std::ceil(shape.bottom()))))
        .adjusted(-reach, -reach, reach, reach);
}

// How far a card's shadow reaches past it (as ViewPaint::drawShadow draws it), and the most any card's does.
int shadowReach(qreal radius, const QPointF &offset)
{
    return int(std::ceil(radius * 1.5)) + 1 +
        int(std::ceil(std::max(std::abs(offset.x()), std::abs(offset.y())))) + 1;
}
// The selected classic card reaches furthest: radius 10 and offset 4 give 15 + 1 + 4 + 1 = 21. Any
// shadow added to cardShadow() has to stay within this bound, as paint() uses it for the extent of
// the whole card.
constexpr int kWidestReach = 24;

// A card's shadow in each look and state.
struct CardShadow
{
    qreal radius;
    QPointF offset;
    int reach() const { return shadowReach(radius, offset); }
};

// The classic look grows its shadow for the selected card alone, the soft look for a
// multi-selected one too. Each look therefore ignores one of the two flags.
CardShadow cardShadow(bool classic, bool selected, bool marked)
{
    if (classic)
        return selected ? CardShadow{10, QPointF(0, 4)} : CardShadow{5, QPointF(0, 2)};
    return marked ? CardShadow{10, QPointF(0, 3)} : CardShadow{4, QPointF(0, 1.5)};
}

// The part of the position below a whole pixel: (10.25, 4.5) gives (0.25, 0.5). It goes into the
// cache keys because smoothed edges differ with it, while cards a whole number of pixels apart can
// share a picture.
QPointF fraction(const QRectF &rect)
{
    return rect.topLeft() - QPointF(std::floor(rect.left()), std::floor(rect.top()));
}

// Rounded up, so that a text given exactly this width is not cut for want of part of a pixel.
qreal textWidth(const QString &text, const QFont &font)
{
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text));
}

} // namespace

QColor markOrange(bool dark)
{
    return dark ? QColor(0xFF, 0x9F, 0x0A) : QColor(0xFF, 0x95, 0x00);
}

QString clipAgeText(const ClipItem &clip, Clock *clock)
{
    return relativeDateText(clip.lastUsedAt, (clock ? clock : PlatformLayers::clock())->now());
}

void paintSectionHeader(QPainter *painter, const QStyleOptionViewItem &option, const QString &title)
{
    const ViewPaint::Colors colors = ViewPaint::colors(option.palette);
    const bool rtl = option.direction == Qt::RightToLeft;
    paintLine(painter, QRectF(option.rect).adjusted(12, 0, -12, 0), title,
              ViewPaint::styleFont(TextStyle::Subheadline, FontWeight::Semibold), colors.secondary, rtl);
}

// A null clock is replaced here once. Null defaults are kept as null, because
// CardStyles::current() finds the standard ones at each call.
ClipCard::ClipCard(QObject *parent, Clock *clock, Defaults *defaults)
    : QStyledItemDelegate(parent)
    , m_clock(clock ? clock : PlatformLayers::clock())
    , m_defaults(defaults)
{ }

ClipCard::~ClipCard() = default;

void ClipCard::prepareView(QAbstractItemView *view)
{
    // Without tracking, the view hears of pointer moves only while a button is held down.
    view->setMouseTracking(true);
    // The view learns which item is under the pointer from hover events, and paint() shows the
    // button bar by the resulting State_MouseOver.
    view->viewport()->setAttribute(Qt::WA_Hover);
}

CardStyle ClipCard::style() const
{
    // Read at each call and not kept, so a changed setting counts from the next drawing or click
    // on.
    return CardStyles::current(m_defaults);
}

QString ClipCard::shortcutText(int number)
{
    return QCoreApplication::translate("ClipCard", "Ctrl+%1").arg(number);
}

QColor ClipCard::headerTextColor(const ClipItem &clip)
{
    return ViewPaint::textColorOn(badgeTint(clip));
}

ClipCard::RowData ClipCard::rowData(const QModelIndex &index)
{
    RowData row;
    // The list model is asked directly, without packing the clip into a variant. Another kind of
    // model, such as a proxy, must answer through the roles.
    if (const auto *model = qobject_cast<const ClipListModel *>(index.model())) {
        // The clip is copied, so the row stays usable even if the model changes while an action
        // runs on it.
        if (const ClipItem *clip = model->clipAt(index.row()))
            row.clip = *clip;
    } else {
        const QVariant clip = index.data(ClipListModel::ClipRole);
        if (clip.canConvert<ClipItem>())
            row.clip = clip.value<ClipItem>();
    }
    // Having no clip is what makes a row a header here, also when the model returned something
    // that is not a clip.
    row.header = !row.clip;
    row.sectionTitle = index.data(ClipListModel::SectionTitleRole).toString();
    row.selected = index.data(ClipListModel::SelectedRole).toBool();
    row.multiSelected = index.data(ClipListModel::MultiSelectedRole).toBool();
    const QVariant shortcut = index.data(ClipListModel::ShortcutIndexRole);
    // An invalid variant leaves the shortcut unset, which is not the same as shortcut number 0.
    if (shortcut.isValid())
        row.shortcut = shortcut.toInt();
    return row;
}

PreviewPictures ClipCard::rowPictures(const QModelIndex &index)
{
    // Kept out of rowData(), which clicks and tool tips call as well, since asking for pictures
    // can start loading them.
    if (const auto *model = qobject_cast<const ClipListModel *>(index.model()))
        return model->pictures(index.row());
    return index.data(ClipListModel::PicturesRole).value<PreviewPictures>();
}

bool ClipCard::showsTransform(const ClipItem &clip) const
{
    // The button is offered only when a handler is set, as run() does nothing for this action
    // without one.
    return m_onTransform && ClipKinds::isTextual(clipKindOf(clip));
}

QList<ClipCard::HoverButton> ClipCard::hoverButtons(const ClipItem &clip, const QRectF &rect,
                                                    Qt::LayoutDirection direction) const
{
    const QRectF card = cardRect(rect);
    QList<HoverButton> buttons;
    // The rectangles stay empty until the list is complete, because the number of buttons decides
    // where the first one starts.
    buttons.append(
        {Action::Copy, QStringLiteral("doc.on.doc"), QCoreApplication::translate("ClipCard", "Copy"), {}});
    if (clip.isPinned())
        buttons.append({Action::TogglePin,
                        QStringLiteral("pin.slash"),
                        QCoreApplication::translate("ClipCard", "Unpin"),
                        {}});
    else
        buttons.append(
            {Action::TogglePin, QStringLiteral("pin"), QCoreApplication::translate("ClipCard", "Pin"), {}});
    if (showsTransform(clip))
        buttons.append({Action::Transform,
                        QStringLiteral("wand.and.stars"),
                        QCoreApplication::translate("ClipCard", "Transform…"),
                        {}});
    buttons.append(
        {Action::Delete, QStringLiteral("trash"), QCoreApplication::translate("ClipCard", "Delete"), {}});

    const SoftHeader header = softHeader(card);
    // Three buttons take 3 * 22 + 2 * 5 = 76 units and four take 103; the bar ends at the header's
    // right padding.
    const qreal width = buttons.size() * kButton + (buttons.size() - 1) * kButtonSpacing;
    qreal x = header.right - width;
    for (HoverButton &button : buttons) {
        // Each button is mirrored on its own, so the order turns round too and Copy stays nearest
        // the leading side.
        button.rect = mirrored(QRectF(x, header.centre() - kButton / 2, kButton, kButton), card,
                               direction == Qt::RightToLeft);
        x += kButton + kButtonSpacing;
    }
    return buttons;
}

bool ClipCard::hoverBarShown(const QModelIndex &index) const
{
    // Two invalid indexes compare equal, so without the validity test an invalid index would count
    // as showing the bar.
    return m_hoverBarIndex.isValid() && m_hoverBarIndex == index;
}

QSize ClipCard::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(ClipListModel::IsHeaderRole).toBool()) {
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        // A header about as wide as the viewport leaves no room for a card beside it. When the
        // option carries no view, the card's width has to do.
        const int width = view ? view->viewport()->width() - 2 : m_cardSize.width();
        return QSize(std::max(width, m_cardSize.width()), int(kHeaderRowHeight));
    }
    return m_cardSize;
}

void ClipCard::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const RowData row = rowData(index);
    if (row.header || !row.clip) {
        paintSectionHeader(painter, option, row.sectionTitle);
        return;
    }
    const ClipItem &clip = *row.clip;
    const QRectF card = cardRect(QRectF(option.rect));
    const bool classic = style() == CardStyle::Classic;
    // The classic look has no hover bar, whatever the setting says.
    const bool bar = !classic && m_showHoverActions && (option.state & QStyle::State_MouseOver);
    // The bar was last drawn on this card and is now gone, so it is forgotten here; paintSoft()
    // notes the card that shows it next.
    if (!bar && hoverBarShown(index))
        m_hoverBarIndex = QPersistentModelIndex();
    // Pictures are requested only when nothing is masked; otherwise the preview gets an empty set
    // and this drawing starts no load.
    const ClipPreview::Mask mask = ClipPreview::maskFor(clip, false);
    // Asked for at every drawing, kept picture or not: asking starts the loads the preview waits for.
    const PreviewPictures pictures = mask == ClipPreview::Mask::None ? rowPictures(index) : PreviewPictures();
    const ViewPaint::Colors colors = ViewPaint::colors(option.palette);
    const QString age = clipAgeText(clip, m_clock);
    // Draws the complete card on the painter it is given, so the direct way and the cached cell
    // share one drawing.
    const auto draw = [&](QPainter *p) {
        p->save();
        // Needed beyond text layout: paintFooter() reads its direction from the painter and not
        // from Shown.
        p->setLayoutDirection(option.direction);
        p->setRenderHint(QPainter::Antialiasing);
        const Shown shown{row, colors, mask, pictures, age, option.direction == Qt::RightToLeft};
        if (classic)
            paintClassic(p, card, clip, shown);
        else
            paintSoft(p, card, clip, shown, bar ? &option : nullptr, index);
        p->restore();
    };
    ViewPaint::paintInClipRects(painter, layerBounds(card, kWidestReach), [&] {
        if (bar) {
            // The hover bar shows on one card at a time, and only while the pointer is over it.
            draw(painter);
            return;
        }
        const bool marked = row.selected || row.multiSelected;
        // Whatever changes the picture must be in this key or come with the clip, or an outdated
        // cell would be shown. A missing shortcut is written as -1 to differ from each real
        // number. The pictures' cache keys bring a redraw once a load has delivered.
        QByteArray key = ViewPaint::lookKey(
            classic ? 'C' : 'S', row.selected, row.multiSelected, row.shortcut.value_or(-1), option.direction,
            card.width(), card.height(), fraction(card), mask, colors.primary.rgba64(),
            colors.background.rgba64(), colors.accent.rgba64(), pictures.picture.cacheKey(),
            pictures.icon.cacheKey(), pictures.loading, pictures.fileFailed,
            appIcon(clip.sourceBundleID).cacheKey());
        // The age is text that changes as time passes while the clip stays the same, so it has to
        // be part of the key.
        ViewPaint::appendText(key, age);
        key.append(ViewPaint::fontsKey());
        // The cell is only as large as this state's shadow needs: an unmarked soft card has a
        // reach of 6 + 1 + 2 + 1 = 10 instead of the general 24.
        ViewPaint::drawCell(painter, layerBounds(card, cardShadow(classic, row.selected, marked).reach()),
                            key, clip, draw);
    });
}

void ClipCard::paintFooter(QPainter *painter, const QRectF &footer, const ClipItem &clip, bool classic,
                           const QColor &secondary) const
{
    const bool rtl = painter->layoutDirection() == Qt::RightToLeft;
    const QFont font = ViewPaint::fixedFont(10.5);
    const QFont languageFont = ViewPaint::fixedFont(10.5, FontWeight::Medium);
    const qreal spacing = classic ? 6 : 7;
    // These two edges bound the free part of the footer. Each item placed moves one of them
    // inwards by its width and a gap, and the summary gets what is left.
    qreal left = footer.left();
    qreal right = footer.right();
    if (!classic) {
        const ClipKind kind = clipKindOf(clip);
        const QSizeF pill = KindPill::sizeFor(kind);
        KindPill::paint(
            painter, mirrored(QRectF(left, footer.top(), pill.width(), footer.height()), footer, rtl), kind);
        left += pill.width() + spacing;
    }
    const QString device = deviceMarkSymbol(clip);
    // Only code shows a language; for other kinds the text is empty and placeLanguage() skips it.
    const QString language = clipKindOf(clip) == ClipKind::Code ? clip.language : QString();
    const qreal deviceSize = ViewPaint::symbolSize(font);
    // Soft: language, then the device mark at the end; classic: the device mark, then the language.
    const auto placeDevice = [&] {
        if (device.isEmpty())
            return;
        ViewPaint::drawSymbol(
            painter,
            mirrored(QRectF(right - deviceSize, footer.top(), deviceSize, footer.height()), footer, rtl),
            device, secondary, deviceSize);
        right -= deviceSize + spacing;
    };
    const auto placeLanguage = [&] {
        if (language.isEmpty())
            return;
        // A long language name gets at most half the footer and is cut there, so it can't push out
        // the summary.
        const qreal width = std::min(textWidth(language, languageFont), footer.width() / 2);
        paintLine(painter, mirrored(QRectF(right - width, footer.top(), width, footer.height()), footer, rtl),
                  language, languageFont, secondary, rtl);
        right -= width + spacing;
    };
    // The trailing side fills from the edge inwards, so whichever is placed first ends up
    // outermost.
    if (classic) {
        placeLanguage();
        placeDevice();
    } else {
        placeDevice();
        placeLanguage();
    }
    // Drawn last, since only now is the remaining width known. It can fall below 0 on a narrow
    // card; it is then held at 0 and paintLine() draws nothing.
    paintLine(
        painter,
        mirrored(QRectF(left, footer.top(), std::max<qreal>(0, right - left), footer.height()), footer, rtl),
        summaryLine(clip), font, secondary, rtl);
}

void ClipCard::paintSoft(QPainter *painter, const QRectF &card, const ClipItem &clip, const Shown &shown,
                         const QStyleOptionViewItem *hover, const QModelIndex &index) const
{
    const RowData &row = shown.row;
    const ViewPaint::Colors &colors = shown.colors;
    const bool rtl = shown.rtl;
    const bool marked = row.selected || row.multiSelected;
    const QColor tint = badgeTint(clip);

    // Shadow, the card's own background and glow, and its border: the same for every card of a look. Nothing
    // drawn over them reaches the border or the rounded corners.
    const QColor shadow = marked ? ViewPaint::withAlpha(colors.accent, 0.35)
                                 : QColor::fromRgbF(0, 0, 0, colors.dark ? 0.3f : 0.07f);
    const QColor glowTop = ViewPaint::withAlpha(tint, colors.dark ? 0.32 : 0.18);
    const QColor border = marked ? colors.accent
                                 : ViewPaint::withAlpha(colors.primary, colors.dark ? 0.12 : 0.07);
    const CardShadow cast = cardShadow(false, row.selected, marked);
    // The layer is shared by cards with the same key, so a new value used in the drawing below
    // must be added to it. The shadow's size and the border's width are left out because they
    // follow from marked.
    ViewPaint::drawLayer(painter, layerBounds(card, cast.reach()),
                         ViewPaint::lookKey('s', marked, card.width(), card.height(), fraction(card),
                                            shadow.rgba64(), colors.background.rgba64(), glowTop.rgba64(),
                                            border.rgba64()),
                         [&](QPainter *p) {
                             // Comes before the clip is set, as the shadow lies outside the card's
                             // outline and would be cut away.
                             ViewPaint::drawShadow(p, card, kCorner, shadow, cast.radius, cast.offset);
                             p->save();
                             p->setClipPath(ViewPaint::roundedRect(card, kCorner), Qt::IntersectClip);
                             p->fillRect(card, colors.background);
                             // The gradient runs over the top 92 units and ends without colour,
                             // exactly where the filled rectangle below ends, so no edge shows.
                             QLinearGradient glow(card.topLeft(), QPointF(card.left(), card.top() + 92));
                             glow.setColorAt(0, glowTop);
                             glow.setColorAt(1, ViewPaint::withAlpha(tint, 0));
                             p->fillRect(QRectF(card.left(), card.top(), card.width(), 92), glow);
                             p->restore();
                             // Drawn after the clip is lifted and on top of background and glow,
                             // which would otherwise cover it.
                             ViewPaint::strokeInside(p, card, kCorner, border, marked ? 2.5 : 1);
                         });
    painter->save();
    // A plain rectangle is enough for the content; the rounded path was needed only for the fills
    // that run into the corners.
    painter->setClipRect(card, Qt::IntersectClip);

    // Header row.
    const SoftHeader header = softHeader(card);
    SoftBadge::paint(painter, mirrored(QRectF(header.left, header.centre() - 13.5, 27, 27), card, rtl), clip);
    // The free right edge of the header. Each part placed there moves it left by its width plus a
    // gap of 9, and the title takes the rest, so the order of the blocks below is the order from
    // the edge inwards.
    qreal trailing = header.right;
    if (hover) {
        // Takes the whole item's rectangle, not the card's, and returns rectangles that are
        // already mirrored; mirroring them again would put them on the wrong side.
        const QList<HoverButton> buttons = hoverButtons(clip, QRectF(hover->rect), hover->direction);
        const QColor under = ViewPaint::withAlpha(colors.background, 0.8);
        const QColor over = ViewPaint::withAlpha(colors.primary, 0.08);
        for (const HoverButton &button : buttons) {
            // The key holds size, fraction and colours but not the place, so buttons that agree in
            // these share one picture of the disc.
            ViewPaint::drawLayer(painter, layerBounds(button.rect, 1),
                                 ViewPaint::lookKey('h', button.rect.width(), button.rect.height(),
                                                    fraction(button.rect), under.rgba64(), over.rgba64()),
                                 [&](QPainter *p) {
                                     p->setPen(Qt::NoPen);
                                     p->setBrush(under);
                                     p->drawEllipse(button.rect);
                                     // The second disc tints the first: the nearly opaque
                                     // background colour hides what lies below, and the faint
                                     // primary colour sets the button off from the card.
                                     p->setBrush(over);
                                     p->drawEllipse(button.rect);
                                 });
            ViewPaint::drawSymbol(painter, button.rect, button.symbol, colors.primary,
                                  ViewPaint::symbolSize(10.5));
        }
        // The same width as in hoverButtons() plus a gap: three buttons take 76 + 9 = 85. The two
        // sums must change together.
        trailing -= buttons.size() * kButton + (buttons.size() - 1) * kButtonSpacing + 9;
        // Noted while drawing, so that hoverBarShown() tells where the bar really is; paint()
        // clears it when the card is drawn without one.
        m_hoverBarIndex = index;
    } else {
        // The shortcut badge gives way to the hover bar, as both use the same corner. Numbers from
        // 10 on get no badge.
        if (row.shortcut && *row.shortcut < 10) {
            const QString text = shortcutText(*row.shortcut);
            const QSizeF size = shortcutBadgeSize(text, 6, 2);
            const QRectF badge(trailing - size.width(), header.centre() - size.height() / 2, size.width(),
                               size.height());
            paintCapsuleText(painter, mirrored(badge, card, rtl), text,
                             ViewPaint::withAlpha(colors.primary, 0.08), colors.secondary);
            trailing -= size.width() + 9;
        }
    }
    const qreal mark = ViewPaint::symbolSize(11);
    if (row.multiSelected) {
        const qreal size = ViewPaint::symbolSize(13);
        ViewPaint::drawSymbol(painter,
                              mirrored(QRectF(trailing - size, header.top, size, header.height), card, rtl),
                              QStringLiteral("checkmark.circle.fill"), colors.accent, size);
        trailing -= size + 9;
    }
    if (clip.isPinned()) {
        // The pin leans 35 degrees, and the other way in a right-to-left layout, to match its
        // mirrored place.
        ViewPaint::drawSymbol(painter,
                              mirrored(QRectF(trailing - mark, header.top, mark, header.height), card, rtl),
                              QStringLiteral("pin.fill"), tint, mark, rtl ? -35 : 35);
        trailing -= mark + 9;
    }
    if (clip.isSensitive) {
        ViewPaint::drawSymbol(painter,
                              mirrored(QRectF(trailing - mark, header.top, mark, header.height), card, rtl),
                              QStringLiteral("lock.fill"), markOrange(colors.dark), mark);
        trailing -= mark + 9;
    }
    // Past the badge of 27 and a gap of 9.
    const qreal titleLeft = header.left + 27 + 9;
    // After a placed part, its gap of 9 is narrowed to 4: with trailing at 200 and the title
    // starting at 50, the width is 200 + 5 - 50 = 155.
    const qreal titleWidth = std::max<qreal>(0, trailing + 9 - 4 - titleLeft);
    const QFont titleFont = softTitleFont();
    const qreal titleHeight = ViewPaint::lineHeight(titleFont);
    // Title and age are centred as one block, with the same single unit between them that
    // softHeader() counts in the row's height.
    const qreal blockTop = header.centre() - (titleHeight + 1 + ViewPaint::lineHeight(ageFont())) / 2;
    paintLine(painter, mirrored(QRectF(titleLeft, blockTop, titleWidth, titleHeight), card, rtl),
              sourceTitle(clip), titleFont, colors.primary, rtl);
    paintLine(
        painter,
        mirrored(QRectF(titleLeft, blockTop + titleHeight + 1, titleWidth, ViewPaint::lineHeight(ageFont())),
                 card, rtl),
        shown.age, ageFont(), colors.secondary, rtl);

    // Footer, then the preview between header and footer.
    const qreal footerHeight = std::max(KindPill::sizeFor(ClipKind::Text).height(),
                                        ViewPaint::lineHeight(ViewPaint::fixedFont(10.5)));
    // Set up from the bottom edge, so the footer keeps its place and the preview takes up any
    // change in the card's height.
    const QRectF footer(card.left() + 12, card.bottom() - 10 - footerHeight, card.width() - 24, footerHeight);
    paintFooter(painter, footer, clip, false, colors.secondary);
    // What remains between header and footer, less 6 units above the footer. On a very low card
    // this would be negative, so it stops at 0.
    const QRectF preview(card.left() + 14, header.bottom(), card.width() - 28,
                         std::max<qreal>(0, footer.top() - 6 - header.bottom()));
    ClipPreview::paintSmall(painter, preview, clip, shown.mask, shown.pictures, colors);
    painter->restore();
}

void ClipCard::paintClassic(QPainter *painter, const QRectF &full, const ClipItem &clip,
                            const Shown &shown) const
{
    const RowData &row = shown.row;
    // Every card but the selected one is drawn slightly smaller about its centre, so the selected one stands
    // out. The frame shrinks, not the painter: a scaled painter gives up the cached glyphs and pixmaps and
    // makes each card several times dearer to draw.
    // Whole pixels keep the fills on their fast road.
    const qreal insetX = row.selected ? 0 : std::round(full.width() * 0.015 / 2);
    // Rounded per side: a card of 270 by 180 loses 2 units left and right (2.025) and 1 at top and
    // bottom (1.35).
    const qreal insetY = row.selected ? 0 : std::round(full.height() * 0.015 / 2);
    const QRectF card = full.adjusted(insetX, insetY, -insetX, -insetY);
    const ViewPaint::Colors &colors = shown.colors;
    const bool rtl = shown.rtl;
    // This flag affects only the border. Size and shadow follow row.selected, so a multi-selected
    // card gets the accent border but stays small.
    const bool marked = row.selected || row.multiSelected;
    const QColor tint = badgeTint(clip);
    const QColor text = ViewPaint::textColorOn(tint);

    painter->save();
    const QFont titleFont = ViewPaint::fixedFont(13, FontWeight::Semibold);
    const qreal titleHeight = ViewPaint::lineHeight(titleFont);
    const qreal ageHeight = ViewPaint::lineHeight(ageFont());
    // Left empty for numbers above 9; the empty text then stands for no badge in the size below
    // and in the drawing.
    const QString shortcut = row.shortcut && *row.shortcut <= 9 ? shortcutText(*row.shortcut) : QString();
    const QSizeF shortcutSize = shortcut.isEmpty() ? QSizeF() : shortcutBadgeSize(shortcut, 5, 1.5);
    // The tallest of the 22 unit source badge, the two text lines and the shortcut badge sets the
    // height, so larger fonts make the band grow instead of spilling over it.
    const qreal contentHeight = std::max({qreal(22), titleHeight + ageHeight, shortcutSize.height()});
    const QRectF band(card.left(), card.top(), card.width(), contentHeight + 16);

    // Shadow, background, header band and border, kept per look as the soft card's are.
    const QColor shadow = QColor::fromRgbF(0, 0, 0, colors.dark ? 0.35f : 0.1f);
    const QColor border = marked ? colors.accent
                                 : ViewPaint::withAlpha(colors.primary, colors.dark ? 0.14 : 0.08);
    const CardShadow cast = cardShadow(true, row.selected, marked);
    // Unlike the soft key, this one needs the direction, since the gradient starts at the leading
    // corner, and the band's height, which follows the fonts. It needs both flags as well:
    // selected sets the shadow and marked the border's width.
    ViewPaint::drawLayer(painter, layerBounds(card, cast.reach()),
                         ViewPaint::lookKey('c', row.selected, marked, rtl, card.width(), card.height(),
                                            fraction(card), band.height(), shadow.rgba64(),
                                            colors.background.rgba64(), tint.rgba64(), border.rgba64()),
                         [&](QPainter *p) {
                             ViewPaint::drawShadow(p, card, kCorner, shadow, cast.radius, cast.offset);
                             p->save();
                             p->setClipPath(ViewPaint::roundedRect(card, kCorner), Qt::IntersectClip);
                             p->fillRect(card, colors.background);
                             // Runs diagonally from the leading top corner to the opposite bottom
                             // one, fading to 78 percent of the tint.
                             QLinearGradient gradient(rtl ? band.topRight() : band.topLeft(),
                                                      rtl ? band.bottomLeft() : band.bottomRight());
                             gradient.setColorAt(0, tint);
                             gradient.setColorAt(1, ViewPaint::withAlpha(tint, 0.78));
                             p->fillRect(band, gradient);
                             p->restore();
                             ViewPaint::strokeInside(p, card, kCorner, border, marked ? 3 : 1);
                         });
    // A second state is saved on top of the one from the start of the drawing; the two restores at
    // the end belong to these two saves.
    painter->save();
    painter->setClipRect(card, Qt::IntersectClip);

    const qreal left = band.left() + 12;
    // The 8 is the upper half of the 16 units the band adds to its content; the header's parts are
    // all centred on this line.
    const qreal centre = band.top() + 8 + contentHeight / 2;
    SourceBadge::paint(painter, mirrored(QRectF(left, centre - 11, 22, 22), card, rtl), clip);
    // Works as in the soft header, with gaps of 8: each part moves this edge left, and the title
    // gets the remainder.
    qreal trailing = band.right() - 12;
    if (!shortcut.isEmpty()) {
        const QRectF badge(trailing - shortcutSize.width(), centre - shortcutSize.height() / 2,
                           shortcutSize.width(), shortcutSize.height());
        paintCapsuleText(painter, mirrored(badge, card, rtl), shortcut, QColor::fromRgbF(1, 1, 1, 0.22f),
                         text);
        trailing -= shortcutSize.width() + 8;
    }
    const qreal mark = ViewPaint::symbolSize(11);
    if (row.multiSelected) {
        const qreal size = ViewPaint::symbolSize(14);
        // The marks here use the band's text colour, not accent, tint or orange as in the soft
        // look, because they stand on the tint itself.
        ViewPaint::drawSymbol(painter,
                              mirrored(QRectF(trailing - size, centre - size / 2, size, size), card, rtl),
                              QStringLiteral("checkmark.circle.fill"), text, size);
        trailing -= size + 8;
    }
    if (clip.isPinned()) {
        ViewPaint::drawSymbol(painter,
                              mirrored(QRectF(trailing - mark, centre - mark / 2, mark, mark), card, rtl),
                              QStringLiteral("pin.fill"), text, mark, rtl ? -35 : 35);
        trailing -= mark + 8;
    }
    if (clip.isSensitive) {
        ViewPaint::drawSymbol(painter,
                              mirrored(QRectF(trailing - mark, centre - mark / 2, mark, mark), card, rtl),
                              QStringLiteral("lock.fill"), text, mark);
        trailing -= mark + 8;
    }
    const qreal titleLeft = left + 22 + 8;
    // After a placed part, its gap of 8 is narrowed to 4, and a header without room for a title
    // gets width 0.
    const qreal titleWidth = std::max<qreal>(0, trailing + 8 - 4 - titleLeft);
    // The two lines touch here, without the extra unit of the soft look, just as contentHeight
    // counts them.
    const qreal blockTop = centre - (titleHeight + ageHeight) / 2;
    paintLine(painter, mirrored(QRectF(titleLeft, blockTop, titleWidth, titleHeight), card, rtl),
              sourceTitle(clip), titleFont, text, rtl);
    paintLine(painter, mirrored(QRectF(titleLeft, blockTop + titleHeight, titleWidth, ageHeight), card, rtl),
              shown.age, ageFont(), ViewPaint::withAlpha(text, 0.85), rtl);

    const qreal footerHeight = ViewPaint::lineHeight(ViewPaint::fixedFont(10.5));
    const QRectF footer(card.left() + 12, card.bottom() - 8 - footerHeight, card.width() - 24, footerHeight);
    paintFooter(painter, footer, clip, true, colors.secondary);
    // Starts 10 units below the band and ends 6 above the footer: with the band ending at 60 and
    // the footer starting at 150, the height is 150 - 6 - 60 - 10 = 74.
    const QRectF preview(card.left() + 12, band.bottom() + 10, card.width() - 24,
                         std::max<qreal>(0, footer.top() - 2 - 4 - band.bottom() - 10));
    ClipPreview::paintSmall(painter, preview, clip, shown.mask, shown.pictures, colors);
    painter->restore();
    painter->restore();
}

void ClipCard::run(Action action, const ClipItem &clip) const
{
    switch (action) {
    case Action::Copy:
        ClipActions::copyClipWithToast(clip, false, true);
        break;
    case Action::TogglePin: {
        // The clip passed in is const, so the call gets a copy of its own; what it changes there
        // does not reach the caller's clip.
        ClipItem copy = clip;
        ClipActions::togglePin(copy);
        break;
    }
    case Action::Transform:
        if (m_onTransform)
            m_onTransform(clip);
        break;
    case Action::Delete:
        // A handler, when set, takes over the deletion completely; only without one is the clip
        // removed here directly.
        if (m_onDelete)
            m_onDelete(clip);
        else
            ClipService::shared()->remove(clip);
        break;
    }
}

bool ClipCard::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                           const QModelIndex &index)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // The buttons exist only in the soft look with hover actions on; in other cases a click gets
    // the delegate's usual treatment.
    if (style() != CardStyle::Soft || !m_showHoverActions)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const RowData row = rowData(index);
    if (!row.clip)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // A press on the card is over it, so the bar is on show there.
    std::optional<Action> hit;
    // The rectangles are worked out afresh from the same option the painting uses. The buttons lie
    // 5 units apart, so no more than one can be hit and the loop needs no early end.
    for (const HoverButton &button : hoverButtons(*row.clip, QRectF(option.rect), option.direction)) {
        if (button.rect.contains(mouse->position()))
            hit = button.action;
    }
    // The second press of two quick clicks arrives as a double click; treating it as a press lets
    // both clicks act.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // A press beside the buttons clears the memory. The persistent index follows its row when
        // the model inserts or removes others before the release.
        m_pressedIndex = hit ? QPersistentModelIndex(index) : QPersistentModelIndex();
        m_pressedAction = hit;
        // Only a press on a button is reported as handled; one elsewhere on the card is not.
        return hit.has_value();
    }
    // Acts only if press and release meet the same button on the same card, so dragging off a
    // button before letting go cancels it.
    const bool act = hit && m_pressedAction == hit && m_pressedIndex == index;
    // Cleared before any return and before run(), so that one press can't be matched with a later
    // release.
    m_pressedIndex = QPersistentModelIndex();
    m_pressedAction.reset();
    // A release over a button counts as handled even when it does nothing, as after a press that
    // began somewhere else.
    if (!act)
        return hit.has_value();
    run(*hit, *row.clip);
    return true;
}

bool ClipCard::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                         const QModelIndex &index)
{
    // Only the soft look's buttons have tips of their own; the rest of the card and the classic
    // look fall through to the default at the end.
    if (event->type() == QEvent::ToolTip && style() == CardStyle::Soft && m_showHoverActions) {
        const RowData row = rowData(index);
        if (row.clip) {
            for (const HoverButton &button : hoverButtons(*row.clip, QRectF(option.rect), option.direction)) {
                if (button.rect.contains(event->pos())) {
                    // The rectangle, in the viewport's coordinates, makes Qt hide the tip once the
                    // pointer leaves the button, so the neighbouring button can show its own.
                    QToolTip::showText(event->globalPos(), button.text, view->viewport(),
                                       button.rect.toAlignedRect());
                    return true;
                }
            }
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
