/*
 * Shows whether clipboard capture is working, from the state of the monitor and the clip service.
 * Every trigger, whether a signal, a timer tick or being shown, ends in refresh(), which
 * recomputes both texts from scratch. The wording lives in two static functions that take the time
 * as an argument and so depend on no widget or clock. The timer runs only between showEvent() and
 * hideEvent(), while the signals refresh the line even when it is hidden.
 */
#include "panel/capturestatusline.h"

#include "capture/clipboardmonitor.h"
#include "clips/clipservice.h"
#include "model/relativeage.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
const QColor kOrange(255, 149, 0);
constexpr int kSymbol = 11;
} // namespace

// The members are initialised in the order the header declares them, and that order matters: the
// timer is made by the clock, and the warning text is a child of the warning widget. Monitor and
// service may be null; their part of the line then falls back to its default.
CaptureStatusLine::CaptureStatusLine(ClipboardMonitor *monitor, ClipService *service, Clock *clock,
                                     QWidget *parent)
    : QWidget(parent)
    , m_monitor(monitor)
    , m_service(service)
    , m_clock(clock ? clock : PlatformLayers::clock())
    , m_timer(m_clock->createTimer(this))
    , m_status(new QLabel(this))
    , m_warning(new QWidget(this))
    , m_warningText(new QLabel(m_warning))
{
    setObjectName(QStringLiteral("captureStatusLine"));
    AppFontModifier::apply(this, 11);
    // Set on the whole line so that the child labels inherit the muted colour.
    QPalette secondary = palette();
    secondary.setColor(QPalette::WindowText, palette().color(QPalette::PlaceholderText));
    setPalette(secondary);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    m_status->setObjectName(QStringLiteral("captureStatus"));
    layout->addWidget(m_status);
    layout->addStretch(1);

    auto *warningLayout = new QHBoxLayout(m_warning);
    warningLayout->setContentsMargins(0, 0, 0, 0);
    warningLayout->setSpacing(4);
    auto *symbol = new QLabel(m_warning);
    symbol->setPixmap(Symbols::tinted(QStringLiteral("arrow.triangle.2.circlepath"), kOrange, kSymbol,
                                      devicePixelRatioF()));
    warningLayout->addWidget(symbol);
    // The label's own palette overrides the muted colour it would inherit from the line.
    QPalette orange = m_warningText->palette();
    orange.setColor(QPalette::WindowText, kOrange);
    m_warningText->setPalette(orange);
    m_warningText->setObjectName(QStringLiteral("restartWarning"));
    warningLayout->addWidget(m_warningText);
    layout->addWidget(m_warning);

    if (monitor) {
        connect(monitor, &ClipboardMonitor::pausedChanged, this, &CaptureStatusLine::refresh);
        connect(monitor, &ClipboardMonitor::restartsChanged, this, &CaptureStatusLine::refresh);
    }
    if (service)
        connect(service, &ClipService::captureNoted, this, &CaptureStatusLine::refresh);
    // Only configured here; showEvent() starts it.
    m_timer->setSingleShot(false);
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &ClockTimer::timeout, this, &CaptureStatusLine::refresh);
    refresh();
}

CaptureStatusLine::~CaptureStatusLine() = default;

// A pause hides the age of the last capture, however recent. Otherwise a capture at 12:00:00 seen
// at 12:00:42 passes 42 seconds to relativeAge().
QString CaptureStatusLine::captureStatusText(bool paused, const std::optional<QDateTime> &lastCapture,
                                             const QDateTime &now)
{
    if (paused)
        return tr("Monitoring is paused");
    if (lastCapture)
        return tr("Last capture: %1").arg(relativeAge(double(lastCapture->secsTo(now))));
    return tr("Last capture: waiting for the first copy");
}

std::optional<QString> CaptureStatusLine::restartWarning(const std::optional<QDateTime> &lastRestart,
                                                         const QDateTime &now)
{
    if (!lastRestart)
        return std::nullopt;
    const qint64 age = lastRestart->secsTo(now);
    // Both ends are included: ages 0 and 600 still warn, while -1 and 601 do not.
    if (age < 0 || age > kWarningSeconds)
        return std::nullopt;
    return tr("Capture restarted %1. A copy made then may be missing.").arg(relativeAge(double(age)));
}

QString CaptureStatusLine::statusText() const
{
    return m_status->text();
}

QString CaptureStatusLine::warningText() const
{
    // isHidden() looks at the widget's own setting, so the text can be read even while the line is
    // off screen; isVisible() would be false then.
    return m_warning->isHidden() ? QString() : m_warningText->text();
}

void CaptureStatusLine::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The ages moved on while the line was away; the 5 s steps count from now.
    refresh();
    m_timer->start();
}

void CaptureStatusLine::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer->stop();
}

void CaptureStatusLine::refresh()
{
    // One reading of the clock serves both texts, so their ages cannot disagree.
    const QDateTime now = m_clock->now();
    const bool paused = m_monitor && m_monitor->isPaused();
    m_status->setText(captureStatusText(paused, m_service ? m_service->lastCapture() : std::nullopt, now));
    const std::optional<QString> warning = restartWarning(
        m_monitor ? m_monitor->lastRestartAt() : std::nullopt, now);
    m_warningText->setText(warning.value_or(QString()));
    // Hides the symbol along with the text, as both sit in this widget.
    m_warning->setVisible(warning.has_value());
}
