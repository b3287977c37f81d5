/*
 * Builds the General page section by section and keeps its live parts current. Switches and
 * buttons act on the services handed in, and the labels follow from those services' signals rather
 * than from the click itself. The times of the last check and last capture also grow old without
 * any signal, so a repeating timer redraws them, but only while the page is shown. The builders
 * read m_services and end by filling in their own widgets, so each can be called once from the
 * constructor.
 */
#include "settings/generaltab.h"

#include "capture/clipboardmonitor.h"
#include "capture/hotkeysettings.h"
#include "capture/ui/feedbacksettingssection.h"
#include "capture/ui/hotkeyrecorder.h"
#include "clips/clipservice.h"
#include "forms/formsection.h"
#include "forms/settingsbinding.h"
#include "forms/statusdot.h"
#include "model/defaults.h"
#include "model/relativeage.h"
#include "platform/clock.h"
#include "platform/loginitem.h"
#include "settings/linkbutton.h"
#include "settings/shortcutstab.h"
#include "settings/spotlightsettingssection.h"
#include "style/systemcolors.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

const QString kShowMenuBar = QStringLiteral("showMenuBar");
const QString kShowDock = QStringLiteral("showDock");

QLabel *valueLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

QString settingsTimeText(const QDateTime &date)
{
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::LongFormat);
    // The zone adds nothing to a time of today on this computer.
    format.remove(QLatin1Char('t'));
    // Works on the time of day in the local zone. Taking out the zone letter can leave a space
    // behind, as when "HH:mm:ss t" becomes "HH:mm:ss ", hence the trimming.
    return locale.toString(date.toLocalTime().time(), format.trimmed());
}

// The monitor, clips, defaults and clock services are used without null checks and have to be
// present. The login item, the function that changes it and goTo may be missing, and the page
// copes without them.
GeneralTab::GeneralTab(const SettingsServices &services, std::function<void(SettingsPage)> goTo,
                       QWidget *parent)
    : SettingsForm(parent)
    , m_services(services)
    , m_goTo(std::move(goTo))
    , m_redraw(services.clock->createTimer(this))
{
    addSection(buildShortcuts());
    addSection(buildStartup());
    addSection(new FeedbackSettingsSection(services.feedback, services.defaults, this));
    m_spotlight = new SpotlightSettingsSection(services.defaults, services.clips, this);
    addSection(m_spotlight);
    addSection(buildMonitoring());

    // Only set up here. showEvent() starts the timer and hideEvent() stops it, so a page that was
    // never opened causes no wake-ups.
    m_redraw->setSingleShot(false);
    m_redraw->setInterval(kRedrawMs);
    connect(m_redraw, &ClockTimer::timeout, this, &GeneralTab::redrawTimes);
}

GeneralTab::~GeneralTab() = default;

// Finds the recorder by object name, at any depth below the page, so an id of 3 looks for
// "hotkey3". The result is null when no recorder has that name, and renaming the recorders would
// break this without a build error.
HotKeyRecorder *GeneralTab::recorder(quint32 hotKeyId) const
{
    return findChild<HotKeyRecorder *>(QStringLiteral("hotkey%1").arg(hotKeyId));
}

QWidget *GeneralTab::buildShortcuts()
{
    auto *section = new FormSection(tr("Keyboard shortcuts"), this);
    section->setObjectName(QStringLiteral("shortcutsSection"));
    const struct
    {
        QString label;
        quint32 id;
    } rows[] = {
        {tr("Show clipboard history"), HotKeySettings::Panel},
        {tr("Open Settings"), HotKeySettings::Settings},
        {tr("Open Library"), HotKeySettings::Library},
    };
    for (const auto &row : rows) {
        HotKeyRecorder *recorder = ShortcutsTab::globalRecorder(m_services.hotKeys, row.id, section);
        m_recorders << recorder;
        section->addRow(row.label, recorder);
    }
    m_more = new LinkButton(tr("More shortcuts…"), section);
    m_more->setObjectName(QStringLiteral("moreShortcuts"));
    connect(m_more, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so without a navigation callback the button does
        // nothing.
        if (m_goTo)
            m_goTo(SettingsPage::Shortcuts);
    });
    section->addRow(m_more);
    section->setFooter(tr("Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, "
                          "Return resets it."));
    return section;
}

QWidget *GeneralTab::buildStartup()
{
    auto *section = new FormSection(tr("Startup"), this);
    section->setObjectName(QStringLiteral("startupSection"));

    m_login = new QCheckBox(tr("Open Snipvale at login"), section);
    m_login->setObjectName(QStringLiteral("launchAtLogin"));
    // The box shows the state the login item reports, not a saved preference. Without a login item
    // it starts unchecked.
    m_login->setChecked(m_services.loginItem && m_services.loginItem->status() == LoginItem::Status::Enabled);
    // clicked is sent for the user's clicks but not for setChecked(), so putting the box back
    // after a failure does not ask for another change.
    connect(m_login, &QCheckBox::clicked, this, &GeneralTab::loginToggled);
    section->addRow(m_login);
    m_loginError = FormSection::colouredLabel(QString(), SystemColors::red(), TextStyle::Caption, section);
    m_loginError->setObjectName(QStringLiteral("loginError"));
    // Lets the user select and copy the message, which may be text passed on from the call that
    // failed.
    m_loginError->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_loginError->hide();
    section->addRow(m_loginError);

    m_menuBar = new QCheckBox(tr("Show icon in the system tray"), section);
    m_menuBar->setObjectName(kShowMenuBar);
    // The default of true has to match the one in refreshIcons(). Otherwise an unset preference
    // could show a ticked box together with the warning that the icon is off.
    SettingsBinding::bindSwitch(m_menuBar, m_services.defaults, kShowMenuBar, true);
    section->addRow(m_menuBar);
    // No Dock row: this desktop has no Dock. Its setting is kept as it is.

    m_noIcon = FormSection::symbolLabel(
        QStringLiteral("keyboard"), tr("The tray icon is off. Snipvale runs from your keyboard shortcuts."),
        std::nullopt, TextStyle::Callout, section);
    m_noIcon->setObjectName(QStringLiteral("noIconWarning"));
    section->addRow(m_noIcon);
    // Both keys matter although only one has a switch here, because the warning depends on the two
    // together.
    connect(m_services.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == kShowMenuBar || key == kShowDock)
            refreshIcons();
    });
    refreshIcons();
    return section;
}

void GeneralTab::loginToggled(bool on)
{
    QString error;
    // A missing callback counts as a failure with no error text, so the user gets the general
    // message below.
    const bool ok = m_services.setLaunchAtLogin ? m_services.setLaunchAtLogin(on, &error) : false;
    if (ok) {
        m_loginError->hide();
        return;
    }
    // The toggle shows what the desktop will really do, and why it did not follow.
    m_loginError->setText(error.isEmpty() ? tr("Snipvale couldn't change starting at login.") : error);
    m_loginError->show();
    // The click has already flipped the box, so it is set back to the reported state. The blocker
    // keeps listeners of its other signals from taking that for a new choice.
    const QSignalBlocker blocker(m_login);
    m_login->setChecked(m_services.loginItem && m_services.loginItem->status() == LoginItem::Status::Enabled);
}

void GeneralTab::refreshIcons()
{
    const bool menuBar = m_services.defaults->boolean(kShowMenuBar).value_or(true);
    const bool dock = m_services.defaults->boolean(kShowDock).value_or(false);
    // The warning needs both to be off. With nothing stored the values are true and false, so it
    // is hidden. Turning the tray icon off shows it, unless showDock is stored as true.
    m_noIcon->setVisible(!menuBar && !dock);
}

QWidget *GeneralTab::buildMonitoring()
{
    auto *section = new FormSection(tr("Clipboard monitoring"), this);
    section->setObjectName(QStringLiteral("monitoringSection"));

    auto *status = new QHBoxLayout;
    m_dot = new StatusDot(section);
    m_dot->setObjectName(QStringLiteral("statusDot"));
    m_status = valueLabel(QStringLiteral("status"), section);
    m_pause = new QPushButton(section);
    m_pause->setObjectName(QStringLiteral("pause"));
    status->addWidget(m_dot, 0, Qt::AlignVCenter);
    status->addWidget(m_status, 0, Qt::AlignVCenter);
    status->addStretch(1);
    status->addWidget(m_pause, 0, Qt::AlignVCenter);
    section->addRow(status);
    // Only asks for the opposite state. The dot, the text and the button's own label change when
    // pausedChanged leads to refreshMonitor(), so they also follow a pause made elsewhere.
    connect(m_pause, &QPushButton::clicked, this,
            [this] { m_services.monitor->setPaused(!m_services.monitor->isPaused()); });

    m_lastCheck = valueLabel(QStringLiteral("lastCheck"), section);
    section->addRow(tr("Last check"), m_lastCheck);
    m_lastCapture = valueLabel(QStringLiteral("lastCapture"), section);
    section->addRow(tr("Last capture"), m_lastCapture);
    m_recoveries = valueLabel(QStringLiteral("recoveries"), section);
    section->addRow(tr("Self-recoveries"), m_recoveries);
    m_lastRestart = valueLabel(QStringLiteral("lastRestart"), section);
    section->addRow(tr("Last restart"), m_lastRestart);
    section->addRow(FormSection::secondaryLabel(
        tr("A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake "
           "Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery."),
        TextStyle::Caption, section));

    connect(m_services.monitor, &ClipboardMonitor::pausedChanged, this, &GeneralTab::refreshMonitor);
    connect(m_services.monitor, &ClipboardMonitor::restartsChanged, this, &GeneralTab::refreshMonitor);
    // A new capture shows up at once instead of at the next timer tick.
    connect(m_services.clips, &ClipService::captureNoted, this, &GeneralTab::redrawTimes);
    refreshMonitor();
    redrawTimes();
    return section;
}

// Covers what changes only with a signal: the paused state, the restart count and the time of the
// last restart. Times that need regular redrawing are left to redrawTimes().
void GeneralTab::refreshMonitor()
{
    const ClipboardMonitor *monitor = m_services.monitor;
    const bool paused = monitor->isPaused();
    m_dot->setColor(paused ? SystemColors::orange() : SystemColors::green());
    m_status->setText(paused ? tr("Paused") : tr("Active, watching every copy"));
    m_pause->setText(paused ? tr("Resume") : tr("Pause"));
    m_recoveries->setText(QLocale().toString(monitor->restarts()));
    const auto restart = monitor->lastRestartAt();
    m_lastRestart->setText(restart ? settingsTimeText(*restart) : tr("never"));
}

void GeneralTab::redrawTimes()
{
    const QDateTime tick = m_services.monitor->lastTick();
    // Before the monitor has a valid check time, a dash stands in for it.
    m_lastCheck->setText(tick.isValid() ? settingsTimeText(tick) : QStringLiteral("–"));
    const auto capture = m_services.clips->lastCapture();
    if (!capture) {
        m_lastCapture->setText(tr("none yet"));
    } else {
        const qint64 ms = capture->msecsTo(m_services.clock->now());
        // Whole seconds by integer division, so 1,999 ms counts as 1 second and an age is never
        // rounded up. Both times come from the service side, with the present taken from the
        // injected clock instead of the system's.
        m_lastCapture->setText(relativeAge(double(ms / 1000)));
    }
}

void GeneralTab::showEvent(QShowEvent *event)
{
    SettingsForm::showEvent(event);
    // Drawn at once because the first timeout is a full interval away. Until then the labels would
    // show the ages from when the page was last visible.
    redrawTimes();
    m_redraw->start();
}

void GeneralTab::hideEvent(QHideEvent *event)
{
    SettingsForm::hideEvent(event);
    m_redraw->stop();
}
