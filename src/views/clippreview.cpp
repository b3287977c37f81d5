/*
 * Shows a clip in one of two ways: small, painted directly in paintEvent(), or large, as a stack
 * of page widgets that are made when first needed. The mask is worked out before any content is
 * chosen, and while it is up neither pictures nor a content page are asked for. Changes of the
 * item, the reveal flag, the settings and the lock all end in refresh(), which schedules a repaint
 * for the small form and selects and fills the page for the large one. The static paint functions
 * take everything they draw as arguments, so they need no ClipPreview instance.
 */
#include "views/clippreview.h"

#include "lock/lockmanager.h"
#include "model/defaults.h"
#include "model/graphemes.h"
#include "model/settingsstore.h"
#include "style/appfontmodifier.h"
#include "views/cliplabels.h"
#include "views/colorswatch.h"
#include "views/fileclippreview.h"
#include "views/fullimageview.h"
#include "views/linkpreviewview.h"
#include "views/longparagraphs.h"
#include "views/viewpaint.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <functional>

namespace {

// UTF-8 length of text, counted only until it passes limit.
bool utf8LongerThan(const QString &text, qsizetype limit)
{
    // A UTF-16 unit needs at most three UTF-8 bytes, so short texts are settled without a scan:
    // 1,000 units can never pass a limit of 3,000.
    if (text.size() * 3 <= limit)
        return false;
    qsizetype bytes = 0;
    const QChar *c = text.constData();
    const QChar *end = c + text.size();
    for (; c != end; ++c) {
        const char16_t u = c->unicode();
        if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(u) && c + 1 != end && QChar::isLowSurrogate((c + 1)->unicode())) {
            // A surrogate pair is one character of four bytes, so its second half is skipped here.
            // A surrogate without its partner falls through to three bytes.
            bytes += 4;
            ++c;
        } else
            bytes += 3;
        if (bytes > limit)
            return true;
    }
    return false;
}

// A page of the large presentation drawn like the small one (the mask and the contact preview).
class PaintedPage : public QWidget
{
public:
    using Paint = std::function<void(QPainter *, const QRectF &)>;
    explicit PaintedPage(QWidget *parent)
        : QWidget(parent)
    { }
    void setPaint(Paint paint)
    {
        m_paint = std::move(paint);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_paint)
            return;
        QPainter painter(this);
        // paintContact() reads the direction from the painter to choose the symbol's side, so the
        // widget's direction has to be passed on.
        painter.setLayoutDirection(layoutDirection());
        m_paint(&painter, QRectF(rect()));
    }

private:
    Paint m_paint;
};

QPlainTextEdit *makeTextView(QWidget *parent, bool code)
{
    auto *view = new QPlainTextEdit(parent);
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    // Comes after setReadOnly(), which replaces the interaction flags and would drop selection by
    // keyboard.
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The text wraps anywhere, so nothing is ever out of sight sideways; Qt's text view counts a few pixels
    // past the widest line at some widths and would show an empty bar for them.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->document()->setDocumentMargin(0);
    view->setBackgroundVisible(false);
    QPalette palette = view->palette();
    // A transparent base lets whatever lies behind the preview show through the text view.
    palette.setColor(QPalette::Base, Qt::transparent);
    view->setPalette(palette);
    if (code) {
        // Code reads left to right whatever the interface's direction.
        view->setLayoutDirection(Qt::LeftToRight);
        // defaultTextOption() returns a copy, so the changed option has to be set back on the
        // document.
        QTextOption option = view->document()->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        view->document()->setDefaultTextOption(option);
        AppFontModifier::apply(view, AppFont::styleSize(TextStyle::Body), FontWeight::Regular,
                               FontDesign::Monospaced);
    } else {
        QTextOption option = view->document()->defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        view->document()->setDefaultTextOption(option);
        AppFontModifier::apply(view, TextStyle::Body);
    }
    return view;
}

} // namespace

ClipPreview::ClipPreview(const ClipItem &item, bool large, bool reveal, QWidget *parent)
    : QWidget(parent)
    , m_item(item)
    , m_large(large)
    , m_reveal(reveal)
    , m_state(std::make_shared<PreviewPictureState>())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Only the large form has a stack; elsewhere a null m_pages stands for the small form. It must
    // exist before refresh() runs at the end of the constructor.
    if (m_large) {
        m_pages = new QStackedLayout(this);
        m_pages->setContentsMargins(0, 0, 0, 0);
    }
    connect(SettingsStore::shared(), &SettingsStore::prefsChanged, this, &ClipPreview::refresh);
    LockManager *lock = LockManager::shared();
    connect(lock, &LockManager::unlockedUntilChanged, this, &ClipPreview::refresh);
    connect(lock, &LockManager::sensitiveUnlockedUntilChanged, this, &ClipPreview::refresh);
    connect(Defaults::standard(), &Defaults::changed, this, [this](const QString &key) {
        if (key == kLockEnabledKey || key == kLockHistoryKey || key == kLockSensitiveKey)
            refresh();
    });
    refresh();
}

ClipPreview::~ClipPreview() = default;

void ClipPreview::setItem(const ClipItem &item)
{
    // Another clip starts with an empty picture state, so it cannot show the previous clip's
    // pictures. An edited version of the same clip keeps what was already loaded.
    if (item.id != m_item.id)
        m_state = std::make_shared<PreviewPictureState>();
    m_item = item;
    refresh();
}

void ClipPreview::setReveal(bool reveal)
{
    if (m_reveal == reveal)
        return;
    m_reveal = reveal;
    refresh();
}

// The order of the tests is the rule: a locked clip stays Locked even with reveal set, while
// reveal lifts the mask that comes from the maskSensitive setting. A sensitive, unlocked clip with
// maskSensitive on is Hidden without reveal and None with it.
ClipPreview::Mask ClipPreview::maskFor(bool sensitive, bool sensitiveLocked, bool maskSensitive, bool reveal)
{
    if (!sensitive)
        return Mask::None;
    if (sensitiveLocked)
        return Mask::Locked;
    if (maskSensitive && !reveal)
        return Mask::Hidden;
    return Mask::None;
}

ClipPreview::Mask ClipPreview::maskFor(const ClipItem &item, bool reveal)
{
    // Clips that are not sensitive return before the lock and the settings are consulted.
    if (!item.isSensitive)
        return Mask::None;
    return maskFor(true, LockManager::shared()->isLocked(LockScope::Sensitive),
                   SettingsStore::shared()->prefs().maskSensitive, reveal);
}

ClipPreview::Mask ClipPreview::mask() const
{
    return maskFor(m_item, m_reveal);
}

QString ClipPreview::maskText(Mask mask)
{
    if (mask == Mask::Locked)
        return QCoreApplication::translate("ClipPreview", "Sensitive: unlock to view");
    // Every value other than Locked gets this text, Mask::None included, so callers test for None
    // first.
    return QCoreApplication::translate("ClipPreview", "Sensitive: hidden");
}

QString ClipPreview::limitedText(const QString &text, bool large)
{
    const qsizetype limit = large ? kLargeTextLimit : kSmallTextLimit;
    if (!utf8LongerThan(text, limit))
        return text;
    const QString head = Graphemes::prefix(text, limit);
    // A text can pass the byte limit and still fit whole into the prefix. Nothing was cut then, so
    // no ellipsis is added.
    if (head.size() >= text.size())
        return text;
    return head + QChar(0x2026);
}

QPlainTextEdit *ClipPreview::textView() const
{
    QWidget *page = contentView();
    // The cast relies on m_text and m_code being filled from makeTextView() alone. The result is
    // null whenever another page is in front.
    if (page && (page == m_text || page == m_code))
        return static_cast<QPlainTextEdit *>(page);
    return nullptr;
}

QWidget *ClipPreview::contentView() const
{
    // The painted page counts as no content, so masked clips and contacts give null here, as does
    // the small form.
    if (!m_pages || !m_pages->currentWidget() || m_pages->currentWidget() == m_painted)
        return nullptr;
    return m_pages->currentWidget();
}

void ClipPreview::paintMask(QPainter *painter, const QRectF &rect, Mask mask, const ViewPaint::Colors &colors)
{
    const QFont font = ViewPaint::styleFont(TextStyle::Caption, FontWeight::Medium);
    const QFont symbolFont = ViewPaint::styleFont(TextStyle::Title3);
    const qreal symbol = ViewPaint::symbolSize(symbolFont);
    const qreal line = ViewPaint::lineHeight(font);
    const qreal height = symbol + 6 + line;
    // Symbol, gap and text line are centred as one block: with a symbol of 20 and a line of 14 the
    // height is 40, so around a centre at 50 the symbol starts at 30 and the text at 56.
    const qreal top = rect.center().y() - height / 2;
    ViewPaint::drawSymbol(painter, QRectF(rect.left(), top, rect.width(), symbol),
                          QStringLiteral("lock.fill"), colors.secondary, symbol);
    painter->save();
    painter->setFont(font);
    painter->setPen(colors.secondary);
    painter->drawText(QRectF(rect.left(), top + symbol + 6, rect.width(), line), Qt::AlignCenter,
                      ViewPaint::elided(maskText(mask), font, rect.width()));
    painter->restore();
}

void ClipPreview::paintContact(QPainter *painter, const QRectF &rect, const ClipItem &item,
                               const ViewPaint::Colors &colors)
{
    const ClipKind kind = clipKindOf(item);
    const bool rtl = painter->layoutDirection() == Qt::RightToLeft;
    const qreal symbol = ViewPaint::symbolSize(ViewPaint::styleFont(TextStyle::Body));
    ViewPaint::drawSymbol(painter,
                          QRectF(rtl ? rect.right() - symbol : rect.left(), rect.top(), symbol, symbol),
                          ClipKinds::symbol(kind), ClipKinds::tint(kind), symbol);
    QFont font = ViewPaint::styleFont(TextStyle::Title3, FontWeight::Medium);
    // The height is held at 0 when the rectangle is too low for the symbol and the gap, so the
    // text area never turns negative.
    const QRectF textRect(rect.left(), rect.top() + symbol + 4, rect.width(),
                          std::max<qreal>(0, rect.height() - symbol - 4));
    // Shrinks down to 70 % of its size before the second line is cut.
    const qreal full = font.pointSizeF() > 0 ? font.pointSizeF() : 13;
    ViewPaint::TextBlock block{item.text, font, colors.primary, 2};
    // Tries 1.0, 0.95 and so on down to 0.7. The small tolerance keeps the last step when repeated
    // subtraction lands just below 0.7.
    for (qreal scale = 1.0; scale >= 0.7 - 1e-9; scale -= 0.05) {
        block.font.setPointSizeF(full * scale);
        // The text is measured once more with a third line allowed. If that makes it no taller,
        // two lines hold it all and this size is kept; otherwise the next smaller one is tried. If
        // none fits, the loop leaves the smallest size and the two-line limit does the cutting.
        ViewPaint::TextBlock unlimited = block;
        unlimited.maxLines = 3;
        if (ViewPaint::textHeight(unlimited, textRect.width()) <=
            ViewPaint::textHeight(block, textRect.width()))
            break;
    }
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    ViewPaint::drawText(painter, textRect, block);
    painter->restore();
}

void ClipPreview::paintSmall(QPainter *painter, const QRectF &rect, const ClipItem &item, Mask mask,
                             const PreviewPictures &pictures, const ViewPaint::Colors &colors)
{
    // Returning here keeps every content painter below from running on a masked clip.
    if (mask != Mask::None) {
        paintMask(painter, rect, mask, colors);
        return;
    }
    painter->save();
    // Intersecting keeps a clip region the caller has already set, so content is confined to both.
    painter->setClipRect(rect, Qt::IntersectClip);
    switch (clipKindOf(item)) {
    case ClipKind::Code: {
        // Alignment and direction are fixed to the left, so code keeps its indentation side in a
        // right-to-left interface.
        ViewPaint::TextBlock block{limitedText(item.text, false),
                                   ViewPaint::fixedFont(11, std::nullopt, FontDesign::Monospaced),
                                   colors.primary,
                                   kSmallCodeLines,
                                   Qt::AlignLeft | Qt::AlignTop,
                                   Qt::LeftToRight};
        ViewPaint::drawText(painter, rect, block);
        break;
    }
    case ClipKind::Email:
    case ClipKind::Phone:
        paintContact(painter, rect, item, colors);
        break;
    case ClipKind::Link:
        LinkPreviewView::paintSmall(painter, rect, item, pictures, colors);
        break;
    case ClipKind::Color:
        ColorSwatch::paint(painter, rect, item.text, false, colors);
        break;
    case ClipKind::Image:
        paintPictureFrame(painter, rect, pictures.picture, 9, colors);
        break;
    case ClipKind::File:
        FileClipPreview::paint(painter, rect, item, false, pictures, colors);
        break;
    default: {
        ViewPaint::TextBlock block{limitedText(item.text, false), ViewPaint::styleFont(TextStyle::Callout),
                                   colors.primary, kSmallTextLines};
        ViewPaint::drawText(painter, rect, block);
        break;
    }
    }
    painter->restore();
}

void ClipPreview::paintEvent(QPaintEvent *)
{
    // The large form draws nothing itself; the current page of the stack covers it.
    if (m_large)
        return;
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    const Mask shownMask = mask();
    // Pictures are requested only without a mask, so a masked clip starts no loads from here. Each
    // arrival schedules another paint, which asks again and finds the picture in m_state.
    const PreviewPictures shown = shownMask == Mask::None
        ? PreviewPictureState::pictures(m_state, m_item, false, this, [this] { update(); })
        : PreviewPictures();
    paintSmall(&painter, QRectF(rect()), m_item, shownMask, shown, ViewPaint::colors(palette()));
}

QWidget *ClipPreview::pageForKind()
{
    // Takes the member pointer by reference and fills it on first use, so each kind has at most
    // one page and a later clip of that kind reuses it.
    const auto page = [this](auto *&slot, auto make) {
        if (!slot) {
            slot = make();
            m_pages->addWidget(slot);
        }
        return slot;
    };
    switch (clipKindOf(m_item)) {
    case ClipKind::Code:
        return page(m_code, [this] { return makeTextView(this, true); });
    case ClipKind::Email:
    case ClipKind::Phone:
        // Contacts have no widget of their own; null makes refresh() draw them on the painted
        // page.
        return nullptr;
    case ClipKind::Link:
        // setItem() also runs on a page that was just built with the same item. It is needed for a
        // kept page, which would otherwise still show the clip it was made for.
        page(m_link, [this] { return new LinkPreviewView(m_item, true, this); })->setItem(m_item);
        return m_link;
    case ClipKind::Color:
        page(m_swatch, [this] { return new ColorSwatch(m_item.text, true, this); })->setText(m_item.text);
        return m_swatch;
    case ClipKind::Image:
        page(m_image, [this] { return new FullImageView(m_item, this); })->setItem(m_item);
        return m_image;
    case ClipKind::File:
        page(m_files, [this] { return new FileClipPreview(m_item, true, this); })->setItem(m_item);
        return m_files;
    default:
        // The text pages are returned without their text, which refresh() sets.
        return page(m_text, [this] { return makeTextView(this, false); });
    }
}

void ClipPreview::refresh()
{
    if (!m_large) {
        update();
        return;
    }
    const Mask shownMask = mask();
    if (!m_painted) {
        m_painted = new PaintedPage(this);
        m_pages->addWidget(m_painted);
    }
    auto *painted = static_cast<PaintedPage *>(m_painted);
    // While a mask is up, the page for the kind is neither made nor updated.
    QWidget *content = shownMask == Mask::None ? pageForKind() : nullptr;
    if (content && (content == m_text || content == m_code)) {
        auto *view = static_cast<QPlainTextEdit *>(content);
        const QString text = limitedText(m_item.text, true);
        // Setting the same text again would lose the reader's place and selection.
        if (view->property("shownText").toString() != text) {
            view->setPlainText(text);
            // Remembered on the view itself, so the text page and the code page each compare with
            // what they last received, even after the other one was in front.
            view->setProperty("shownText", text);
            // Has to follow setPlainText(), which replaces the document's paragraphs.
            LongParagraphs::prepare(view->document());
        }
    }
    if (!content) {
        // The contact painter keeps its own copy of the item and so draws this clip until the next
        // setPaint(). The palette is read at paint time, so a change of colours needs no new
        // painter.
        const ClipItem item = m_item;
        if (shownMask != Mask::None) {
            painted->setPaint([this, shownMask](QPainter *p, const QRectF &r) {
                paintMask(p, r, shownMask, ViewPaint::colors(palette()));
            });
        } else {
            painted->setPaint([this, item](QPainter *p, const QRectF &r) {
                paintContact(p, r, item, ViewPaint::colors(palette()));
            });
        }
        content = m_painted;
    }
    // Switched last, once the page has been filled, so it does not come to the front with an
    // earlier clip's content.
    m_pages->setCurrentWidget(content);
}
