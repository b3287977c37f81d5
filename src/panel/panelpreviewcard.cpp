#include "panel/panelpreviewcard.h"

#include "app/appfontmodifier.h"
#include "app/symbols.h"
#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "lock/lockmanager.h"
#include "model/defaultnames.h"
#include "model/modelcontext.h"
#include "panel/panelmodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kRadius = 18;
constexpr int kBadge = 20;
// The full text of a clip is shown up to this many characters.
constexpr int kLargeTextLimit = 200000;

ClipKind kindOf(const ClipItem &clip)
{
    return ClipKinds::fromRaw(clip.kindRaw).value_or(ClipKind::Text);
}

} // namespace

PanelClipPreview::PanelClipPreview(const ClipItem &item, LockManager *lock, QWidget *parent)
    : QWidget(parent)
    , m_item(item)
    , m_lock(lock)
{
    setObjectName(QStringLiteral("clipPreview"));
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 4, 0, 4);
    if (lock) {
        connect(lock, &LockManager::sensitiveUnlockedUntilChanged, this, &PanelClipPreview::rebuild);
        connect(lock, &LockManager::unlockedUntilChanged, this, &PanelClipPreview::rebuild);
    }
    rebuild();
}

PanelClipPreview::~PanelClipPreview() = default;

void PanelClipPreview::rebuild()
{
    const bool masked = m_item.isSensitive && m_lock && m_lock->isLocked(LockScope::Sensitive);
    if (m_built && masked == m_masked)
        return;
    m_built = true;
    m_masked = masked;
    while (QLayoutItem *old = layout()->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    if (masked) {
        auto *mask = new QLabel(this);
        mask->setObjectName(QStringLiteral("previewMask"));
        mask->setAlignment(Qt::AlignCenter);
        mask->setText(tr("Sensitive: unlock to view"));
        AppFontModifier::apply(mask, TextStyle::Caption, FontWeight::Medium);
        QPalette p = mask->palette();
        p.setColor(QPalette::WindowText, secondary);
        mask->setPalette(p);
        auto *symbol = new QLabel(this);
        symbol->setAlignment(Qt::AlignCenter);
        symbol->setPixmap(Symbols::tinted(QStringLiteral("lock.fill"), secondary, 20, devicePixelRatioF()));
        layout()->addWidget(symbol);
        layout()->addWidget(mask);
        return;
    }
    switch (kindOf(m_item)) {
    case ClipKind::Image: {
        ClipItem full = m_item;
        if (!full.largeDataLoaded) {
            if (ClipService *service = ClipService::shared())
                service->mainContext()->loadLargeData(full);
        }
        auto *picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("previewImage"));
        picture->setAlignment(Qt::AlignCenter);
        const QImage image = full.imageData ? QImage::fromData(*full.imageData) : QImage();
        if (image.isNull())
            picture->setText(tr("The picture can't be shown."));
        else
            picture->setPixmap(QPixmap::fromImage(
                image.width() > 1400 ? image.scaledToWidth(1400, Qt::SmoothTransformation) : image));
        layout()->addWidget(picture);
        return;
    }
    case ClipKind::File: {
        auto *files = new QLabel(m_item.filePaths().join(QLatin1Char('\n')), this);
        files->setObjectName(QStringLiteral("previewFiles"));
        files->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout()->addWidget(files);
        return;
    }
    default: {
        auto *text = new QPlainTextEdit(this);
        text->setObjectName(QStringLiteral("previewText"));
        text->setReadOnly(true);
        text->setFrameShape(QFrame::NoFrame);
        text->setFocusPolicy(Qt::NoFocus);
        text->setPlainText(m_item.text.size() > kLargeTextLimit
                               ? m_item.text.left(kLargeTextLimit) + QChar(0x2026)
                               : m_item.text);
        if (kindOf(m_item) == ClipKind::Code) {
            text->setLayoutDirection(Qt::LeftToRight);
            AppFontModifier::apply(text, 13, std::nullopt, FontDesign::Monospaced);
        } else {
            AppFontModifier::apply(text, TextStyle::Body);
        }
        layout()->addWidget(text);
        return;
    }
    }
}

PanelPreviewCard::PanelPreviewCard(PanelModel *model, LockManager *lock, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_lock(lock)
    , m_card(new QWidget(this))
    , m_badge(new QLabel(m_card))
    , m_title(new QLabel(m_card))
    , m_body(new QScrollArea(m_card))
{
    setObjectName(QStringLiteral("previewOverlay"));
    m_card->setObjectName(QStringLiteral("previewCard"));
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
    const bool newClip = !m_clip || m_clip->id != clip->id || !isVisible();
    m_clip = clip;
    if (newClip || !m_preview) {
        m_title->setText(clip->sourceApp.isEmpty() ? ClipKinds::title(kindOf(*clip))
                                                   : DefaultNames::display(clip->sourceApp));
        const QImage icon = appIcon(clip->sourceBundleID);
        const QPixmap badge = icon.isNull()
            ? Symbols::tinted(ClipKinds::symbol(kindOf(*clip)), ClipKinds::tint(kindOf(*clip)), kBadge,
                              devicePixelRatioF())
            : QPixmap::fromImage(icon.scaled(kBadge, kBadge, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_badge->setPixmap(badge);
        m_preview = new PanelClipPreview(*clip, m_lock);
        m_body->setWidget(m_preview);
    }
    place();
    show();
    raise();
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
    event->accept();
}
