#include "model/syncfolderkeyvaluestore.h"

#include "model/syncfolder.h"
#include "model/uuidtext.h"
#include "platform/clock.h"
#include "platform/propertylistjson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kFormat = QStringLiteral("snipvale-kv");
constexpr int kVersion = 1;

// The upper-case 8-4-4-4-12 text and nothing else.
std::optional<QUuid> strictUuid(const QJsonValue &json)
{
    if (!json.isString())
        return std::nullopt;
    const QUuid id = QUuid::fromString(json.toString());
    if (id.isNull() || uuidText(id) != json.toString())
        return std::nullopt;
    return id;
}

// A value only counts as one when a peer can read it back as it is.
bool travels(const QVariant &value)
{
    return PropertyListJson::fromJson(PropertyListJson::toJson(value)).has_value();
}

// Equal as stored: the integer 5 and the double 5.0 are two values here, as they are in the file.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isValid() != b.isValid())
        return false;
    return !a.isValid() || PropertyListJson::toJson(a) == PropertyListJson::toJson(b);
}

QString fileProblemText(SyncFileProblem problem, const QString &path)
{
    switch (problem) {
    case SyncFileProblem::Foreign:
        return SyncFolderKeyValueStore::tr("The settings file %1 is not one of Snipvale's and was skipped.")
            .arg(path);
    case SyncFileProblem::Newer:
        return SyncFolderKeyValueStore::tr(
                   "The settings file %1 was written by a newer version of Snipvale and was skipped.")
            .arg(path);
    default:
        return SyncFolderKeyValueStore::tr("The settings file %1 is damaged or incomplete and was skipped.")
            .arg(path);
    }
}

// Whether the folder can be used, and why not; with Newer and Foreign the folder is left untouched.
SyncFileProblem prepareFolder(const QString &root, const QUuid &device, QString *why)
{
    const SyncFileProblem problem = SyncFolder(root, device).prepare(why);
    if (problem == SyncFileProblem::Newer)
        *why = SyncFolderKeyValueStore::tr("The sync folder was written by a newer version of Snipvale.");
    else if (problem == SyncFileProblem::Foreign)
        *why = SyncFolderKeyValueStore::tr("The sync folder is not a Snipvale folder.");
    return problem;
}

} // namespace

bool SyncFolderKeyValueStore::Entry::isNewerThan(const Entry &other) const
{
    if (stamp != other.stamp)
        return stamp > other.stamp;
    return uuidText(device) > uuidText(other.device);
}

SyncFolderKeyValueStore::SyncFolderKeyValueStore(const QString &root, const QUuid &device, Clock *clock,
                                                 const QString &localFile, QObject *parent)
    : CloudKeyValueStore(parent)
    , m_root(QDir::cleanPath(root))
    , m_device(device)
    , m_clock(clock)
    , m_rescanTimer(clock->createTimer(this))
    , m_watchSeesEveryWrite(SyncFolder::watchSeesEveryWrite(m_root))
{
    // What a write cut short by the end of the process left behind; only this device writes there.
    const QDir tmp(QFileInfo(settingsPath(m_device)).absolutePath() + QStringLiteral("/tmp"));
    for (const QString &name : tmp.entryList({QStringLiteral("settings-*")}, QDir::Files | QDir::Hidden))
        QFile::remove(tmp.filePath(name));

    const bool loaded = loadOwn();
    if (!loaded && !localFile.isEmpty()) {
        // The first time on the folder: the values this device had so far come along, once. They carry the
        // lowest stamp, so that they fill in what the folder does not have and never overrule a real change
        // from another device; between two settings records, the settings store's own dates decide.
        QFile file(localFile);
        if (file.open(QIODevice::ReadOnly)) {
            if (const auto values = PropertyListJson::decodeDictionary(file.readAll())) {
                for (auto it = values->cbegin(); it != values->cend(); ++it) {
                    if (travels(it.value()))
                        m_entries.insert(it.key(), Entry{it.value(), {}, m_device});
                }
            }
        }
    }
    m_owed = !loaded;

    // Told in a later turn: the writes of one turn are one notice, and the one this constructor makes
    // reaches whoever connects right after it.
    m_announceWrite.setSingleShot(true);
    m_announceWrite.setInterval(0);
    connect(&m_announceWrite, &QTimer::timeout, this, &SyncFolderKeyValueStore::written);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &SyncFolderKeyValueStore::rescan);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    m_rescanTimer->setSingleShot(false);
    m_rescanTimer->setInterval(kRescanIntervalMs);
    connect(m_rescanTimer, &ClockTimer::timeout, this, &SyncFolderKeyValueStore::rescan);
    rescan();
}

QString SyncFolderKeyValueStore::settingsPath(const QUuid &device) const
{
    return m_root + QStringLiteral("/devices/") + uuidText(device) + QStringLiteral("/settings.json");
}

QString SyncFolderKeyValueStore::filePath() const
{
    return settingsPath(m_device);
}

QString SyncFolderKeyValueStore::statusText() const
{
    if (!m_folderProblem.isEmpty())
        return m_folderProblem;
    return !m_ownProblem.isEmpty() ? m_ownProblem : m_peerProblem;
}

QVariant SyncFolderKeyValueStore::value(const QString &key) const
{
    return m_entries.value(key).value;
}

void SyncFolderKeyValueStore::setValue(const QString &key, const QVariant &value)
{
    if (!value.isValid()) {
        remove(key);
        return;
    }
    if (!travels(value)) {
        qWarning("Snipvale: the value of %s is not one the sync folder can carry; it was not stored.",
                 qUtf8Printable(key));
        return;
    }
    change(key, value);
}

void SyncFolderKeyValueStore::remove(const QString &key)
{
    if (m_entries.value(key).value.isValid())
        change(key, QVariant());
}

void SyncFolderKeyValueStore::change(const QString &key, const QVariant &value)
{
    // Writing back what is there already would only give every device a file to read.
    if (m_entries.contains(key) && sameValue(m_entries.value(key).value, value))
        return;
    m_entries.insert(key, Entry{value, m_hlc.next(m_clock->now().toMSecsSinceEpoch()), m_device});
    m_owed = true;
    writeOwn();
}

bool SyncFolderKeyValueStore::synchronize()
{
    rescan();
    return m_folderProblem.isEmpty();
}

QByteArray SyncFolderKeyValueStore::encode(const QUuid &device, const QMap<QString, Entry> &entries)
{
    QJsonObject values;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        QJsonObject entry{{QStringLiteral("stamp"), it->stamp.text()},
                          {QStringLiteral("device"), uuidText(it->device)}};
        if (it->value.isValid())
            entry.insert(QStringLiteral("value"), PropertyListJson::toJson(it->value));
        values.insert(it.key(), entry);
    }
    const QJsonObject file{{QStringLiteral("settings"), kFormat},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("device"), uuidText(device)},
                           {QStringLiteral("values"), values}};
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

std::optional<QMap<QString, SyncFolderKeyValueStore::Entry>>
SyncFolderKeyValueStore::decode(const QByteArray &bytes, const QUuid &device, SyncFileProblem *problem)
{
    auto fail = [problem](SyncFileProblem why) -> std::optional<QMap<QString, Entry>> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return fail(SyncFileProblem::Damaged);
    const QJsonObject file = doc.object();
    if (file.value(QStringLiteral("settings")) != kFormat)
        return fail(SyncFileProblem::Foreign);
    const QJsonValue version = file.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() < 1 || std::floor(version.toDouble()) != version.toDouble())
        return fail(SyncFileProblem::Damaged);
    if (version.toDouble() > kVersion)
        return fail(SyncFileProblem::Newer);
    if (strictUuid(file.value(QStringLiteral("device"))) != device)
        return fail(SyncFileProblem::Damaged);
    const QJsonValue values = file.value(QStringLiteral("values"));
    if (!values.isObject())
        return fail(SyncFileProblem::Damaged);

    // Every value must read before any is taken: a file is used whole or not at all.
    QMap<QString, Entry> entries;
    const QJsonObject members = values.toObject();
    for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const auto stamp = HybridClock::Stamp::parse(entry.value(QStringLiteral("stamp")).toString());
        const auto by = strictUuid(entry.value(QStringLiteral("device")));
        if (!it.value().isObject() || !stamp || !by)
            return fail(SyncFileProblem::Damaged);
        QVariant value;
        if (entry.contains(QStringLiteral("value"))) {
            const auto read = PropertyListJson::fromJson(entry.value(QStringLiteral("value")));
            if (!read)
                return fail(SyncFileProblem::Damaged);
            value = *read;
        }
        entries.insert(it.key(), Entry{value, *stamp, *by});
    }
    if (problem)
        *problem = SyncFileProblem::None;
    return entries;
}

bool SyncFolderKeyValueStore::loadOwn()
{
    const QString path = settingsPath(m_device);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    SyncFileProblem problem = SyncFileProblem::None;
    if (auto entries = decode(file.readAll(), m_device, &problem)) {
        m_entries = *entries;
        for (const Entry &entry : std::as_const(m_entries))
            m_hlc.observe(entry.stamp);
        return true;
    }
    m_ownProblem = fileProblemText(problem, path);
    // A damaged file of our own is replaced at the next write; one of a newer format or of another program
    // is kept as it is, and nothing is written in its place.
    m_ownFileProtected = problem != SyncFileProblem::Damaged;
    return false;
}

void SyncFolderKeyValueStore::rescan()
{
    QString folderProblem;
    const SyncFileProblem folder = prepareFolder(m_root, m_device, &folderProblem);
    m_folderProblem = folderProblem;
    // Watched before reading, so that a file arriving while the others are read is read again.
    watch();
    if (folder == SyncFileProblem::Newer || folder == SyncFileProblem::Foreign) {
        updateStatus();
        return;
    }

    bool changed = false;
    bool adopted = false;
    QString peerProblem;
    for (const QUuid &peer : SyncFolder(m_root, m_device).devices()) {
        if (peer == m_device)
            continue;
        const QString path = settingsPath(peer);
        QFile file(path);
        // A peer that has written no settings yet.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        SyncFileProblem problem = SyncFileProblem::None;
        const auto entries = decode(file.readAll(), peer, &problem);
        if (!entries) {
            if (peerProblem.isEmpty())
                peerProblem = fileProblemText(problem, path);
            continue;
        }
        for (auto it = entries->cbegin(); it != entries->cend(); ++it) {
            m_hlc.observe(it->stamp);
            const auto mine = m_entries.constFind(it.key());
            if (mine != m_entries.constEnd() && !it->isNewerThan(*mine))
                continue;
            if (!sameValue(value(it.key()), it->value))
                changed = true;
            m_entries.insert(it.key(), *it);
            adopted = true;
        }
    }
    m_peerProblem = peerProblem;
    // This device's file holds what it now has, so that the values stay with it when a peer leaves.
    if (adopted)
        m_owed = true;
    if (m_owed && folder == SyncFileProblem::None)
        writeOwn();
    updateStatus();
    if (changed)
        Q_EMIT changedExternally();
}

bool SyncFolderKeyValueStore::writeOwn()
{
    if (m_ownFileProtected)
        return false;
    auto failed = [this](const QString &why) {
        m_folderProblem = why;
        updateStatus();
        return false;
    };
    QString problem;
    if (prepareFolder(m_root, m_device, &problem) != SyncFileProblem::None)
        return failed(problem);
    const QString cannotWrite = tr("The sync folder %1 cannot be written.").arg(m_root);
    const QString path = settingsPath(m_device);
    const QString dir = QFileInfo(path).absolutePath();
    ::chmod(QFile::encodeName(dir).constData(), 0700);

    // Whole in the device's tmp/ first, then renamed: a peer, or the engine, sees the old file or the new
    // one, never part of one, also when the process dies halfway.
    QTemporaryFile tmp(dir + QStringLiteral("/tmp/settings-XXXXXX"));
    tmp.setAutoRemove(false);
    if (!tmp.open())
        return failed(cannotWrite);
    const QByteArray bytes = encode(m_device, m_entries);
    const bool written = tmp.write(bytes) == bytes.size() && tmp.flush() &&
        tmp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && ::fsync(tmp.handle()) == 0;
    tmp.close();
    if (!written ||
        ::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(tmp.fileName());
        return failed(cannotWrite);
    }
    m_owed = false;
    m_folderProblem.clear();
    m_ownProblem.clear();
    updateStatus();
    m_announceWrite.start();
    return true;
}

void SyncFolderKeyValueStore::updateStatus()
{
    // While the watch tells of every peer's file and nothing waits to be written, the store sleeps until a
    // file changes; a folder gone or unwritable comes back without a file event, so it is looked at again.
    const bool rescan = !m_folderProblem.isEmpty() || (m_owed && !m_ownFileProtected) || m_watchFailed ||
        !m_watchSeesEveryWrite;
    if (!rescan)
        m_rescanTimer->stop();
    else if (!m_rescanTimer->isActive())
        m_rescanTimer->start();

    const QString text = statusText();
    if (text == m_shownStatus)
        return;
    m_shownStatus = text;
    Q_EMIT statusChanged();
}

void SyncFolderKeyValueStore::watch()
{
    // The devices' directories tell of a file renamed into place, the files of one written where it is.
    // This device's own directory is left out: what changes there is our own doing.
    QStringList wanted;
    const QString devices = m_root + QStringLiteral("/devices");
    wanted << (QFileInfo(devices).isDir() ? devices : m_root);
    for (const QUuid &peer : SyncFolder(m_root, m_device).devices()) {
        if (peer == m_device)
            continue;
        const QString path = settingsPath(peer);
        wanted << QFileInfo(path).absolutePath() << path;
    }
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList missing;
    for (const QString &path : std::as_const(wanted)) {
        if (!watched.contains(path) && QFileInfo::exists(path))
            missing << path;
    }
    // A path the watch refused (out of watches) is found by the clock instead.
    m_watchFailed = !missing.isEmpty() && !m_watcher.addPaths(missing).isEmpty();
}

void SyncFolderKeyValueStore::setWatchSeesEveryWrite(bool sees)
{
    m_watchSeesEveryWrite = sees;
    updateStatus();
}
