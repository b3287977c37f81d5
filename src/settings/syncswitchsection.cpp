/*
 * Shows the sync switch, the number of clips and the name of this computer. A click reveals the
 * restart note, and the count follows the library statistics as they change. The device name is
 * worked out once, when the section is built, by a parser that takes its input as arguments and so
 * needs no file access.
 */
#include "settings/syncswitchsection.h"

#include "forms/settingsbinding.h"
#include "library/librarystats.h"
#include "style/systemcolors.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QSysInfo>

SyncSwitchSection::SyncSwitchSection(Defaults *defaults, LibraryStats *stats, QWidget *parent)
    : FormSection(tr("Sync"), parent)
    , m_defaults(defaults)
    , m_stats(stats)
    , m_switch(new QCheckBox(tr("Sync this computer"), this))
    , m_clips(new QLabel(this))
{
    m_switch->setObjectName(kSyncKey);
    addRow(m_switch);
    SettingsBinding::bindSwitch(m_switch, defaults, kSyncKey, true);
    // The store reads the choice when it opens; nothing changes before the next start.
    connect(m_switch, &QCheckBox::clicked, this, [this] {
        m_needsRestart = true;
        setRowVisible(m_noteRow, true);
    });

    m_clips->setObjectName(QStringLiteral("clips"));
    addRow(tr("Clips"), m_clips);
    auto *device = new QLabel(deviceName(), this);
    device->setObjectName(QStringLiteral("device"));
    // The name comes from the system; as plain text, characters such as "<" in it are not read as
    // markup.
    device->setTextFormat(Qt::PlainText);
    addRow(tr("This device"), device);
    m_noteRow = addRow(symbolLabel(QStringLiteral("arrow.clockwise"),
                                   tr("Restart Snipvale to apply the change."), SystemColors::orange(),
                                   TextStyle::Callout, this));
    setRowVisible(m_noteRow, false);

    setFooter(tr("History, boards, custom transforms and settings sync through the Syncthing folder shared "
                 "between your computers. No account, no server of ours. Large images sync too, so first sync "
                 "can take a minute."));

    if (m_stats)
        connect(m_stats, &LibraryStats::valueChanged, this, &SyncSwitchSection::refreshCount);
    // The signal reports only later changes, so the first value is fetched here.
    refreshCount();
}

SyncSwitchSection::~SyncSwitchSection() = default;

// Shows 0 without statistics, also once that object has been deleted.
void SyncSwitchSection::refreshCount()
{
    m_clips->setText(QLocale().toString(m_stats ? m_stats->value().total : 0));
}

// Takes the first line that yields a name; an empty or blank value lets the search go on. The text
// PRETTY_HOSTNAME="Desk \"A\"" loses its outer quotes, then its backslashes, and gives Desk "A".
QString SyncSwitchSection::deviceName(const QByteArray &machineInfo, const QString &hostName)
{
    for (const QByteArray &line : machineInfo.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.startsWith("PRETTY_HOSTNAME="))
            continue;
        QByteArray value = trimmed.mid(int(qstrlen("PRETTY_HOSTNAME=")));
        // The file is written with shell quoting.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        value.replace("\\\"", "\"").replace("\\\\", "\\");
        const QString name = QString::fromUtf8(value).trimmed();
        if (!name.isEmpty())
            return name;
    }
    if (!hostName.isEmpty())
        return hostName;
    return tr("This computer");
}

QString SyncSwitchSection::deviceName()
{
    // Stays empty when the file cannot be opened, which leads to the host name. The read is capped
    // at 64 KiB.
    QByteArray info;
    QFile file(QStringLiteral("/etc/machine-info"));
    if (file.open(QIODevice::ReadOnly))
        info = file.read(64 * 1024);
    return deviceName(info, QSysInfo::machineHostName());
}
