/*
 * Builds the update rows of Settings and keeps them in step with the update manager. User actions
 * go to the manager or its updater, and refresh() then writes the manager's values back into the
 * widgets. The handlers listen to signals that only user input sends (clicked, activated), so the
 * changes refresh() makes do not come back as new requests.
 */
#include "app/updatesettingssection.h"

#include "app/buildinfo.h"
#include "app/updatemanager.h"
#include "platform/updater.h"
#include "style/appfontmodifier.h"
#include "style/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

QString appShortVersion()
{
    const QString version = QStringLiteral(SNIPVALE_VERSION_STRING);
    return version.isEmpty() ? QStringLiteral("?") : version;
}

QString appBuildNumber()
{
    const QString build = QStringLiteral(SNIPVALE_BUILD_STRING);
    return build.isEmpty() ? QStringLiteral("?") : build;
}

UpdateSettingsSection::UpdateSettingsSection(UpdateManager *updates, QWidget *parent)
    : QGroupBox(tr("Updates"), parent)
    , m_updates(updates)
{
    m_form = new QFormLayout(this);
    m_version = new QLabel(versionText(appShortVersion(), appBuildNumber()));
    m_version->setObjectName(QStringLiteral("version"));
    // Lets the user select and copy the version text.
    m_version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_form->addRow(tr("Version"), m_version);
    m_lastChecked = new QLabel;
    m_lastChecked->setObjectName(QStringLiteral("lastChecked"));
    m_form->addRow(tr("Last checked"), m_lastChecked);

    m_autoCheck = new QCheckBox(tr("Check for updates automatically"));
    m_autoCheck->setObjectName(QStringLiteral("autoCheck"));
    m_form->addRow(m_autoCheck);
    // The switch goes to the updater; the box follows what the updater then reports.
    connect(m_autoCheck, &QCheckBox::clicked, this, [this](bool on) {
        if (m_updates && m_updates->updater())
            m_updates->updater()->setAutomaticallyChecksForUpdates(on);
        // The click has already flipped the box. Reading the manager again puts it back if the
        // setting was not taken over.
        refresh();
    });
    m_autoDownload = new QCheckBox(tr("Download and install updates automatically"));
    m_autoDownload->setObjectName(QStringLiteral("autoDownload"));
    m_form->addRow(m_autoDownload);
    connect(m_autoDownload, &QCheckBox::clicked, this, [this](bool on) {
        if (m_updates && m_updates->updater())
            m_updates->updater()->setAutomaticallyDownloadsUpdates(on);
        // As above, the box ends up at the manager's value, not at the one clicked.
        refresh();
    });

    m_channel = new QComboBox;
    m_channel->setObjectName(QStringLiteral("channel"));
    // Each entry carries its channel as a number, so finding and choosing one depends neither on
    // the order of the entries nor on their translated titles.
    for (const UpdateChannel channel : UpdateChannels::all())
        m_channel->addItem(UpdateChannels::title(channel), int(channel));
    m_form->addRow(tr("Update channel"), m_channel);
    connect(m_channel, &QComboBox::activated, this, [this](int index) {
        if (m_updates)
            m_updates->setChannel(UpdateChannel(m_channel->itemData(index).toInt()));
    });

    // Chosen once, from the running version and not from the selected channel, so switching
    // channels leaves the text as it is.
    m_note = new QLabel(
        isBetaVersion(appShortVersion())
            ? tr("You're running a beta. Switching to Stable waits for the next stable release.")
            : tr("Stable is for everyday use. Beta gets new features earlier and may have rough "
                 "edges."));
    m_note->setObjectName(QStringLiteral("channelNote"));
    m_note->setWordWrap(true);
    AppFontModifier::apply(m_note, TextStyle::Caption);
    QPalette notePalette = m_note->palette();
    QColor secondary = notePalette.color(QPalette::WindowText);
    // Keeps the label's own text colour and lowers its opacity to 60 percent, so the note looks
    // secondary.
    secondary.setAlphaF(0.6f);
    notePalette.setColor(QPalette::WindowText, secondary);
    m_note->setPalette(notePalette);
    m_form->addRow(m_note);

    m_check = new QPushButton(tr("Check for Updates…"));
    m_check->setObjectName(QStringLiteral("checkNow"));
    m_form->addRow(m_check);
    connect(m_check, &QPushButton::clicked, this, [this] {
        if (m_updates)
            m_updates->checkForUpdates();
    });

    if (m_updates) {
        connect(m_updates, &UpdateManager::stateChanged, this, &UpdateSettingsSection::refresh);
        connect(m_updates, &UpdateManager::channelChanged, this, &UpdateSettingsSection::refresh);
    }
    // The signals report only later changes, so the first values are filled in here.
    refresh();
}

UpdateSettingsSection::~UpdateSettingsSection() = default;

QString UpdateSettingsSection::versionText(const QString &shortVersion, const QString &build)
{
    // Both values go into one arg() call, so a "%2" inside the version text would not be taken for
    // the place of the build.
    return tr("%1 (build %2)")
        .arg(shortVersion.isEmpty() ? QStringLiteral("?") : shortVersion,
             build.isEmpty() ? QStringLiteral("?") : build);
}

bool UpdateSettingsSection::isBetaVersion(const QString &shortVersion)
{
    return shortVersion.contains(QLatin1StringView("beta"), Qt::CaseInsensitive);
}

void UpdateSettingsSection::refresh()
{
    // Without a manager, or after it is deleted, the widgets keep what they last showed.
    if (!m_updates)
        return;
    const QDateTime last = m_updates->lastUpdateCheckDate();
    // An invalid date means that no check has been recorded.
    if (last.isValid()) {
        const QLocale locale = Theme::appLocale();
        // Converted first, so that both the day and the time are those of the user's time zone.
        const QDateTime local = last.toLocalTime();
        m_lastChecked->setText(locale.toString(local.date(), QLocale::ShortFormat) + u' ' +
                               locale.toString(local.time(), QLocale::ShortFormat));
    } else {
        m_lastChecked->setText(tr("Not checked yet"));
    }
    m_autoCheck->setChecked(m_updates->automaticallyChecksForUpdates());
    const bool allowed = m_updates->allowsAutomaticUpdates();
    // Hides the whole row when the updater does not allow automatic updates, so it leaves no gap
    // in the form.
    m_form->setRowVisible(m_autoDownload, allowed);
    m_autoDownload->setChecked(m_updates->automaticallyDownloadsUpdates());
    // Automatic downloads depend on automatic checks: with those off the box is greyed out but
    // still shows its stored state.
    m_autoDownload->setEnabled(m_updates->automaticallyChecksForUpdates());
    // The entry is found by its channel number, the same value the constructor stored with it.
    m_channel->setCurrentIndex(m_channel->findData(int(m_updates->channel())));
    m_check->setEnabled(m_updates->canCheckForUpdates());
}
