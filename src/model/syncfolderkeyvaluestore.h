#pragma once

#include "model/hybridclock.h"
#include "model/syncjournal.h"
#include "platform/cloudkeyvaluestore.h"

#include <QFileSystemWatcher>
#include <QMap>
#include <QTimer>
#include <QUuid>

#include <optional>

class Clock;
class ClockTimer;

// The key-value store on the sync folder: this device keeps its copy of every value in one small file of
// its own (devices/<id>/settings.json, whole, renamed into place, 0600) and reads the other devices' files.
// Every value carries the stamp of the change that made it and the device that made it; of two copies the
// one with the greater (stamp, device) is the value on every device, so a value is adopted from a peer only
// when it is strictly newer. A device's stamps come after every stamp it has read, so a clock hours ahead
// wins only until the others have seen it.
//
// Peers' files are read when the folder tells of a change (a watch on the devices and their files), and
// once a minute only where a watch cannot tell: a network or FUSE folder, a path the watch refused, a
// folder gone or a write still owed. One read of all of them is one changedExternally.
// A peer file that does not read whole (damaged, cut off, another program's, a newer format's) is skipped
// whole. When the folder is gone or cannot be written the values stay here, and statusText says why.
// Main thread.
class SyncFolderKeyValueStore final : public CloudKeyValueStore
{
    Q_OBJECT
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
public:
    static constexpr qint64 kRescanIntervalMs = 60 * 1000;
    // Several notifications come for one file the engine writes; they are read as one.
    static constexpr int kSettleMs = 100;

    // localFile is the single-machine store's file (a property-list dictionary): its values are taken over
    // when this device has no file in the folder yet, so that switching sync on loses no setting. They are
    // stamped as older than any change, so a peer's real value wins over them.
    SyncFolderKeyValueStore(const QString &root, const QUuid &device, Clock *clock, const QString &localFile,
                            QObject *parent = nullptr);

    // Reads the peers' files now and writes this device's file when a write is still owed.
    bool synchronize() override;
    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;

    // Empty while the folder takes this device's values and every peer's file reads; otherwise the reason,
    // for the sync status.
    QString statusText() const;
    QString filePath() const;
    // Tests: a folder whose writes by others the watch does not hear of, as on a network file system.
    void setWatchSeesEveryWrite(bool sees);

    struct Entry
    {
        // Invalid for a removed key: the removal travels too, so that an older copy does not bring it back.
        QVariant value;
        HybridClock::Stamp stamp;
        QUuid device;

        // The greater stamp, then the greater device id: the same answer on every device.
        bool isNewerThan(const Entry &other) const;
    };

    // The file's form; nothing, with the reason, for a file that must be skipped whole.
    static QByteArray encode(const QUuid &device, const QMap<QString, Entry> &entries);
    static std::optional<QMap<QString, Entry>> decode(const QByteArray &bytes, const QUuid &device,
                                                      SyncFileProblem *problem);

Q_SIGNALS:
    void statusChanged();
    // This device's file in the folder was written (once for the writes of one turn of the event loop): the
    // engine may be asked to look at it now.
    void written();

private:
    // False when this device has no readable file of its own in the folder yet.
    bool loadOwn();
    void rescan();
    bool writeOwn();
    void change(const QString &key, const QVariant &value);
    void watch();
    void updateStatus();
    QString settingsPath(const QUuid &device) const;

    QString m_root;
    QUuid m_device;
    Clock *m_clock;
    HybridClock m_hlc;
    QMap<QString, Entry> m_entries;
    // Set while this device's file lags behind m_entries (the folder could not be written).
    bool m_owed = false;
    // This device's own file is of a newer format or another program: it is never written over.
    bool m_ownFileProtected = false;
    // Why the folder cannot be used; why this device's own file, or a peer's, does not read.
    QString m_folderProblem;
    QString m_ownProblem;
    QString m_peerProblem;
    QString m_shownStatus;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_announceWrite;
    ClockTimer *m_rescanTimer;
    bool m_watchSeesEveryWrite;
    bool m_watchFailed = false;
};
