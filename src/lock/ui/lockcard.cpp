/*
 * Builds the card's labels and button and paints its padlock. A click on the button only starts an
 * authentication at the lock manager: a failure comes back through lastErrorChanged and refresh(),
 * while a success is left to whoever put the card up, since nothing here hides it. The work is
 * split in two: refresh() sets the texts that depend on the manager, applyFonts() sets whatever
 * depends on the font and palette and runs again when either changes.
 */
#include "lock/ui/lockcard.h"

#include "lock/lockmanager.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// In points, turned into pixels by the screen's logical DPI in applyFonts(): at 96 dpi, 44 * 96 /
// 72 gives 59 pixels.
constexpr int kSymbolPoints = 44;
constexpr int kSpacing = 14;
constexpr int kInset = 30;
constexpr int kButtonMinWidth = 120;
const QColor kErrorRed(255, 59, 48);

} // namespace

LockCard::LockCard(LockScope scope, LockManager *lock, QWidget *parent)
    : QWidget(parent)
    , m_lock(lock)
    , m_symbol(new QLabel(this))
    , m_title(new QLabel(title(scope), this))
    , m_explanation(new QLabel(this))
    , m_unlock(new QPushButton(tr("Unlock"), this))
    , m_error(new QLabel(this))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kInset, kInset, kInset, kInset);
    layout->setSpacing(kSpacing);
    layout->addStretch(1);
    for (QLabel *label : {m_symbol, m_title, m_explanation}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    m_explanation->setForegroundRole(QPalette::PlaceholderText);
    m_unlock->setMinimumWidth(kButtonMinWidth);
    m_unlock->setMinimumHeight(qRound(m_unlock->fontMetrics().height() * 2.2)); // a large control
    m_unlock->setDefault(true);
    m_unlock->setAutoDefault(true);
    layout->addWidget(m_unlock, 0, Qt::AlignHCenter);
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    QPalette errorPalette = m_error->palette();
    errorPalette.setColor(QPalette::WindowText, kErrorRed);
    m_error->setPalette(errorPalette);
    layout->addWidget(m_error);
    layout->addStretch(1);

    // Whatever the scope, the button unlocks the app itself.
    connect(m_unlock, &QPushButton::clicked, this, [this] {
        // The answer is left empty because the outcome arrives through the manager's signals.
        // m_lock turns null if the manager is destroyed before the card.
        if (m_lock)
            m_lock->authenticate(LockManager::unlockAppReason(), false, this, {});
    });
    if (lock)
        connect(lock, &LockManager::lastErrorChanged, this, &LockCard::refresh);
    applyFonts();
    refresh();
}

LockCard::~LockCard() = default;

QString LockCard::title(LockScope scope)
{
    return scope == LockScope::App ? tr("Snipvale is locked") : tr("Clipboard history is locked");
}

QIcon LockCard::lockIcon(const QColor &color, int size)
{
    // Everything is laid out on a grid of 16 units, so the shape stays the same at any size: for
    // size 16 a unit is 1 pixel in the first pixmap and 2 in the second, which serves high-density
    // screens.
    QIcon icon;
    for (qreal scale : {1.0, 2.0}) {
        const int px = qRound(size * scale);
        QPixmap pixmap(px, px);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal unit = px / 16.0;
        QPen shackle(color, 1.8 * unit);
        painter.setPen(shackle);
        painter.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, so this is the upper half of the ellipse. It ends
        // at its middle, y = 6, where the two straight legs start; they run to 7.5, slightly into
        // the body that begins at 7.
        painter.drawArc(QRectF(4.5 * unit, 1.5 * unit, 7 * unit, 9 * unit), 0, 180 * 16);
        painter.drawLine(QPointF(4.5 * unit, 6 * unit), QPointF(4.5 * unit, 7.5 * unit));
        painter.drawLine(QPointF(11.5 * unit, 6 * unit), QPointF(11.5 * unit, 7.5 * unit));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(2.5 * unit, 7 * unit, 11 * unit, 8 * unit), 1.5 * unit, 1.5 * unit);
        painter.end();
        // Set only after painting: with the ratio already in place the painter would scale the
        // coordinates, which are in real pixels here, a second time.
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

void LockCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The accent is the palette's highlight and the text follows the application font; both may change.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::ApplicationFontChange)
        applyFonts();
}

void LockCard::applyFonts()
{
    // Each size is derived from the application font, not from the label's present one, so
    // repeated calls don't compound: with a base of 10 points the title is 11 every time. Only
    // children are changed, so changeEvent() can call this without setting itself off again.
    const QFont base = QApplication::font();
    const int symbolPx = qRound(kSymbolPoints * logicalDpiY() / 72.0);
    m_symbol->setPixmap(lockIcon(palette().color(QPalette::Highlight), symbolPx).pixmap(symbolPx));

    QFont headline = base;
    headline.setWeight(QFont::DemiBold);
    headline.setPointSizeF(base.pointSizeF() * 1.1);
    m_title->setFont(headline);
    QFont callout = base;
    callout.setPointSizeF(base.pointSizeF() * 0.95);
    m_explanation->setFont(callout);
    QFont caption = base;
    caption.setPointSizeF(base.pointSizeF() * 0.85);
    m_error->setFont(caption);
    m_unlock->setFont(base);
    m_unlock->setIcon(lockIcon(palette().color(QPalette::ButtonText), 16));
}

void LockCard::refresh()
{
    m_explanation->setText(
        tr("Use %1 to continue.").arg(m_lock ? m_lock->biometryName() : tr("your password")));
    const QString error = m_lock ? m_lock->lastError() : QString();
    m_error->setText(error);
    // A hidden label takes no room in the layout, so the card shows no gap while there is no
    // error.
    m_error->setVisible(!error.isEmpty());
}
