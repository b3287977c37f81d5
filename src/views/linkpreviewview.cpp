/*
 * Shows a link clip in one of two presentations, fixed at construction. The large one is built
 * from child widgets that refresh() fills with the picture, title, link and host row; the small
 * one has no children and is painted whole by paintSmall(). Both get their pictures through
 * pictures(), which works on a shared state and passes refresh() as its callback. The static paint
 * methods take all they need as arguments and read the direction from the painter, so they also
 * work without a view.
 */
#include "views/linkpreviewview.h"

#include "style/appfontmodifier.h"
#include "views/summaryline.h"
#include "views/viewpaint.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr qreal kHostSpacing = 5;
constexpr qreal kIcon = 14;

} // namespace

// The hero picture of the large presentation: the whole picture at the width it is given.
class LinkHeroPicture : public QWidget
{
public:
    explicit LinkHeroPicture(QWidget *parent)
        : QWidget(parent)
    {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Lets the layout ask heightForWidth() for the height, so that the picture's height
        // follows the width it is given.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    void setPicture(const QImage &picture)
    {
        // Copies of an unchanged image share the cache key, so repeated refreshes cost no new
        // layout. Two null images match as well, which is why the view hides a new hero itself
        // instead of relying on this method.
        if (picture.cacheKey() == m_picture.cacheKey())
            return;
        m_picture = picture;
        setVisible(!picture.isNull());
        updateGeometry();
        update();
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        if (m_picture.isNull() || m_picture.width() == 0)
            return 0;
        // Rounded up so the whole picture fits: 400 by 300 at width 333 needs 249.75 and gets 250.
        // The double also keeps the product out of integer range limits.
        return int(std::ceil(double(width) * m_picture.height() / m_picture.width()));
    }
    QSize sizeHint() const override { return QSize(200, heightForWidth(200)); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // If the layout gives less height than asked for, the picture shrinks and is centred
        // across at the top: a square one in 200 by 100 is drawn 100 wide from x = 50. The rounded
        // clip follows the picture, not the widget.
        const QSizeF fitted = QSizeF(m_picture.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        const QRectF target(QPointF((width() - fitted.width()) / 2, 0), fitted);
        painter.setClipPath(ViewPaint::roundedRect(target, 10));
        ViewPaint::drawPicture(&painter, target, m_picture, false);
    }

private:
    QImage m_picture;
};

// The host row of the large presentation.
class LinkHostRow : public QWidget
{
public:
    explicit LinkHostRow(QWidget *parent)
        : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void set(const ClipItem &item, const QImage &icon)
    {
        m_item = item;
        m_icon = icon;
        update();
    }
    QSize sizeHint() const override
    {
        // The row is as high as the taller of icon and text line, the same rule paintSmall() uses
        // for its host band.
        return QSize(200,
                     int(std::max(kIcon, ViewPaint::lineHeight(ViewPaint::styleFont(TextStyle::Caption2)))));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setLayoutDirection(layoutDirection());
        LinkPreviewView::paintHostRow(&painter, QRectF(rect()), m_item, m_icon, ViewPaint::colors(palette()));
    }

private:
    ClipItem m_item;
    QImage m_icon;
};

LinkPreviewView::LinkPreviewView(const ClipItem &item, bool large, QWidget *parent)
    : QWidget(parent)
    , m_item(item)
    , m_large(large)
    , m_state(std::make_shared<PreviewPictureState>())
{
    if (m_large) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        m_hero = new LinkHeroPicture(this);
        // Stays hidden until refresh() brings a picture; a null one would not change anything in
        // setPicture().
        m_hero->hide();
        m_title = new QLabel(this);
        m_title->setWordWrap(true);
        // Without this QLabel would guess the format and could interpret tags in the title as
        // markup.
        m_title->setTextFormat(Qt::PlainText);
        AppFontModifier::apply(m_title, TextStyle::Headline);
        m_link = new QLabel(this);
        m_link->setWordWrap(true);
        m_link->setTextFormat(Qt::PlainText);
        m_link->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // A link reads left to right in a mirrored layout too; with the label's own direction set,
        // AlignLeft is not flipped.
        m_link->setLayoutDirection(Qt::LeftToRight);
        m_link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        AppFontModifier::apply(m_link, TextStyle::Callout);
        m_host = new LinkHostRow(this);
        layout->addWidget(m_hero);
        layout->addWidget(m_title);
        layout->addWidget(m_link);
        layout->addWidget(m_host);
        // Takes the spare height, so the rows stay together at the top.
        layout->addStretch(1);
    }
    refresh();
}

LinkPreviewView::~LinkPreviewView() = default;

void LinkPreviewView::setItem(const ClipItem &item)
{
    // Pictures belong to one clip, so another id starts with an empty state. The same id keeps it,
    // and an edited title or text does not discard what was already obtained. The swap has to
    // precede refresh(), which asks for pictures with the current state.
    if (item.id != m_item.id)
        m_state = std::make_shared<PreviewPictureState>();
    m_item = item;
    refresh();
}

PreviewPictures LinkPreviewView::pictures()
{
    // The small presentation calls this while painting. That works because refresh() then only
    // schedules another paint and does not paint by itself.
    return PreviewPictureState::pictures(m_state, m_item, m_large, this, [this] { refresh(); });
}

QString LinkPreviewView::hostText(const ClipItem &item)
{
    return linkHostText(item.text);
}

QColor LinkPreviewView::linkColor(const ViewPaint::Colors &colors)
{
    return colors.dark ? QColor(0x0A, 0x84, 0xFF) : QColor(0x00, 0x7A, 0xFF);
}

void LinkPreviewView::paintHostRow(QPainter *painter, const QRectF &rect, const ClipItem &item,
                                   const QImage &icon, const ViewPaint::Colors &colors)
{
    const bool rtl = painter->layoutDirection() == Qt::RightToLeft;
    const QFont font = ViewPaint::styleFont(TextStyle::Caption2);
    qreal iconWidth = kIcon;
    const QRectF iconBox(rtl ? rect.right() - kIcon : rect.left(), rect.center().y() - kIcon / 2, kIcon,
                         kIcon);
    if (!icon.isNull()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Intersecting keeps the clip the caller has set, and the restore below lifts the rounded
        // corners again before the text is drawn.
        painter->setClipPath(ViewPaint::roundedRect(iconBox, 3.5), Qt::IntersectClip);
        ViewPaint::drawPicture(painter, iconBox, icon, true);
        painter->restore();
    } else {
        const qreal globe = ViewPaint::symbolSize(11);
        // Without an icon the globe stands in with its own width, and the text starts after that
        // width rather than after kIcon.
        iconWidth = globe;
        ViewPaint::drawSymbol(
            painter, QRectF(rtl ? rect.right() - globe : rect.left(), rect.top(), globe, rect.height()),
            QStringLiteral("globe"), colors.secondary, globe);
    }
    const qreal offset = iconWidth + kHostSpacing;
    // Room is taken from the leading side: an icon of 14 and the spacing of 5 move the text by 19.
    // The host is then elided to the width left.
    const QRectF textRect = rtl ? rect.adjusted(0, 0, -offset, 0) : rect.adjusted(offset, 0, 0, 0);
    painter->save();
    painter->setFont(font);
    painter->setPen(colors.secondary);
    painter->drawText(textRect, Qt::AlignVCenter | ViewPaint::side(rtl),
                      ViewPaint::elided(hostText(item), font, textRect.width()));
    painter->restore();
}

void LinkPreviewView::paintSmall(QPainter *painter, const QRectF &rect, const ClipItem &item,
                                 const PreviewPictures &pictures, const ViewPaint::Colors &colors)
{
    const bool rtl = painter->layoutDirection() == Qt::RightToLeft;
    QRectF column = rect;
    if (!pictures.picture.isNull()) {
        // The picture sits at the trailing top corner, and the text column gives up its width plus
        // a gap of 10. Without a picture the column is the whole rect.
        const QRectF hero(rtl ? rect.left() : rect.right() - kSmallHero, rect.top(), kSmallHero, kSmallHero);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipPath(ViewPaint::roundedRect(hero, 9), Qt::IntersectClip);
        ViewPaint::drawPicture(painter, hero, pictures.picture, true);
        painter->restore();
        column = rtl ? rect.adjusted(kSmallHero + 10, 0, 0, 0) : rect.adjusted(0, 0, -(kSmallHero + 10), 0);
    }
    painter->save();
    // The text boxes below keep the full column height although they start further down, so they
    // reach past the rect; this clip cuts off what would be drawn there.
    painter->setClipRect(rect, Qt::IntersectClip);
    qreal y = column.top();
    const bool hasTitle = !item.title.isEmpty();
    if (hasTitle) {
        ViewPaint::TextBlock title{item.title, ViewPaint::styleFont(TextStyle::Callout, FontWeight::Semibold),
                                   colors.primary, 2};
        // Moves on by the height drawn plus 4: a title 30 high puts the link 34 below the top.
        // Without a title the link starts at the top.
        y += ViewPaint::drawText(painter, QRectF(column.left(), y, column.width(), column.height()), title) +
            4;
    }
    ViewPaint::TextBlock link{item.text,
                              ViewPaint::styleFont(TextStyle::Caption),
                              linkColor(colors),
                              hasTitle ? 2 : 3,
                              Qt::AlignLeft | Qt::AlignTop,
                              Qt::LeftToRight};
    ViewPaint::drawText(painter, QRectF(column.left(), y, column.width(), column.height()), link);
    const qreal host = std::max(kIcon, ViewPaint::lineHeight(ViewPaint::styleFont(TextStyle::Caption2)));
    // Anchored to the bottom whatever the text above takes: with a line height of 13 the band is
    // 14 high, and a column ending at 100 has it from 86.
    paintHostRow(painter, QRectF(column.left(), column.bottom() - host, column.width(), host), item,
                 pictures.icon, colors);
    painter->restore();
}

void LinkPreviewView::paintEvent(QPaintEvent *)
{
    // The child widgets draw the large presentation.
    if (m_large)
        return;
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    paintSmall(&painter, QRectF(rect()), m_item, pictures(), ViewPaint::colors(palette()));
}

void LinkPreviewView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The link label holds its colour in a palette of its own, so it has to be set again when
    // light and dark change. The small presentation looks its colours up at each paint and has no
    // label.
    if (event->type() == QEvent::PaletteChange && m_link)
        refresh();
}

void LinkPreviewView::refresh()
{
    if (!m_large) {
        update();
        return;
    }
    const PreviewPictures shown = pictures();
    m_hero->setPicture(shown.picture);
    m_title->setText(m_item.title);
    m_title->setVisible(!m_item.title.isEmpty());
    // Refreshes also come from pictures and palette changes; leaving an unchanged text alone keeps
    // the user's selection in it.
    if (m_link->text() != m_item.text)
        m_link->setText(m_item.text);
    QPalette linkPalette = m_link->palette();
    linkPalette.setColor(QPalette::WindowText, linkColor(ViewPaint::colors(palette())));
    m_link->setPalette(linkPalette);
    m_host->set(m_item, shown.icon);
}
