/*
 * Paints the preview overlay and keeps its content in step with the clip handed to setClip. No
 * clip hides it; a clip builds new content only when its id differs or the overlay was not
 * visible, then the card is placed, shown and, if due, the password asked for. The overlay paints
 * both backdrop and card shape, and the child widgets lie on top. A click beside the card only
 * clears the model's previewing flag; the hiding follows from the root view's reaction to it.
 */
#include "panel/panelpreviewcard.h"

#include "lock/lockmanager.h"
#include "model/defaultnames.h"
#include "panel/panelmodel.h"
#include "style/appfontmodifier.h"
#include "views/clippreview.h"
#include "views/sourcebadge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kRadius = 18;
constexpr int kBadge = 20;

// A stored kind that fromRaw does not recognise is treated as text, so the title and the tint have
// a kind to work with.
ClipKind kindOf(const ClipItem &clip)
{
    return ClipKinds::fromRaw(clip.kindRaw).value_or(ClipKind::Text);
}

} // namespace

PreviewBadge::PreviewBadge(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kBadge, kBadge);
}

void PreviewBadge::setItem(const ClipItem &item)
{
    m_item = item;
    update();
}

void PreviewBadge::paintEvent(QPaintEvent *)
{
    // The badge's white symbol stands on the kind's colour; an app's icon covers it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!SourceBadge::glyphSymbol(m_item).isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ClipKinds::tint(kindOf(m_item)));
        painter.drawRoundedRect(QRectF(rect()), 5, 5);
        // The symbol is inset by 3 on each side, which leaves 14 x 14 of the 20 x 20 badge and a
        // rim of the kind's colour around it.
        SourceBadge::paint(&painter, QRectF(rect()).adjusted(3, 3, -3, -3), m_item);
    } else {
        SourceBadge::paint(&painter, QRectF(rect()), m_item);
    }
}

PanelPreviewCard::PanelPreviewCard(PanelModel *model, LockManager *lock, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_lock(lock)
    , m_card(new QWidget(this))
    , m_badge(new PreviewBadge(m_card))
    , m_title(new QLabel(m_card))
    , m_body(new QScrollArea(m_card))
{
    setObjectName(QStringLiteral("previewOverlay"));
    m_card->setObjectName(QStringLiteral("previewCard"));
    // The overlay's paintEvent draws the rounded card underneath; a fill here would cover its
    // corners with square ones.
    m_card->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    auto *header = new QHBoxLayout;
    header->addWidget(m_badge);
    AppFontModifier::apply(m_title, TextStyle::Headline);
    m_title->setObjectName(QStringLiteral("previewTitle"));
    header->addWidget(m_title);
    header->addStretch(1);
    auto *hint = new QLabel(tr("Space or Esc to close"), m_card);
    AppFontModifier::apply(hint, TextStyle::Caption);
    QPalette p = hint->palette();
    p.setColor(QPalette::WindowText, palette().color(QPalette::PlaceholderText));
    hint->setPalette(p);
    header->addWidget(hint);
    layout->addLayout(header);
    m_body->setFrameShape(QFrame::NoFrame);
    m_body->setWidgetResizable(true);
    // Keeps a click or Tab from moving the keyboard focus into the scroll area and away from the
    // search field.
    m_body->setFocusPolicy(Qt::NoFocus);
    m_body->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_body, 1);
    hide();
}

PanelPreviewCard::~PanelPreviewCard() = default;

QString PanelPreviewCard::titleText() const
{
    return m_title->text();
}

void PanelPreviewCard::setClip(const std::optional<ClipItem> &clip)
{
    if (!clip) {
        m_clip.reset();
        hide();
        return;
    }
    // Worked out before m_clip is replaced and before show(), as both would make the clip look
    // like the one already shown. Reopening the same clip counts as new too, so its content is
    // built afresh.
    const bool newClip = !m_clip || m_clip->id != clip->id || !isVisible();
    m_clip = clip;
    if (newClip || !m_preview) {
        m_title->setText(clip->sourceApp.isEmpty() ? ClipKinds::title(kindOf(*clip))
                                                   : DefaultNames::display(clip->sourceApp));
        m_badge->setItem(*clip);
        // The preview follows the settings and the lock by itself: an unlock shows the content at once.
        m_preview = new ClipPreview(*clip, true, true);
        m_preview->setObjectName(QStringLiteral("clipPreview"));
        m_preview->setContentsMargins(0, 4, 0, 4);
        // The scroll area owns its widget and deletes the previous one here, so the old preview
        // needs no clean-up of its own.
        m_body->setWidget(m_preview);
    }
    place();
    show();
    raise();
    // A refresh of the clip already on show ends here, so an update of the list does not bring the
    // password prompt back.
    if (newClip)
        unlockSensitivePreview();
}

void PanelPreviewCard::unlockSensitivePreview()
{
    // Asks once for each clip shown; the preview comes out by itself once the lock opens.
    if (!m_clip || !m_clip->isSensitive || !m_lock || !m_lock->isLocked(LockScope::Sensitive))
        return;
    m_lock->confirmSensitive(this, [](bool) {});
}

void PanelPreviewCard::place()
{
    // A panel 1000 wide gets a card of 760 at x 120, one 600 wide a card of 552 at x 24. The lower
    // bound of 0 keeps a panel narrower than 48 from giving a negative width.
    const int width = std::min(kMaxCardWidth, std::max(0, this->width() - 2 * kInset));
    const int height = std::max(0, this->height() - 2 * kInset);
    m_card->setGeometry((this->width() - width) / 2, kInset, width, height);
}

void PanelPreviewCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void PanelPreviewCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0, 0, 0, 64));
    QPainterPath shape;
    // The half-pixel inset centres the one-pixel outline on whole pixels, so it is drawn sharp and
    // stays inside the card's geometry.
    shape.addRoundedRect(QRectF(m_card->geometry()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.fillPath(shape, palette().color(QPalette::Window));
    QColor outline = palette().color(QPalette::WindowText);
    outline.setAlphaF(0.12f);
    painter.setPen(QPen(outline, 1));
    painter.drawPath(shape);
}

void PanelPreviewCard::mousePressEvent(QMouseEvent *event)
{
    if (!m_card->geometry().contains(event->position().toPoint()))
        m_model->setPreviewing(false);
    // Accepted on the card as well as beside it, so that no press is passed on to the parent
    // widget.
    event->accept();
}
