#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The user's Syncthing as the sync set-up sees it: whether it is there, this computer's Syncthing id, the one
// folder Snipvale syncs through and the devices it is shared with. Syncthing moves the files; Snipvale only
// asks it to keep the folder and to look at it again after a write. Main thread; every answer arrives later,
// on the main thread.

struct SyncthingStatus
{
    enum class State {
        NotInstalled, // no Syncthing program and no configuration of one
        NotRunning, // installed, but nothing answers where its configuration says it listens
        Unusable, // it answers but cannot be used from here: see problem
        Running,
    };
    State state = State::NotInstalled;
    // Why it cannot be used, in words for the user; empty while running.
    QString problem;
    // This computer's Syncthing id, in Syncthing's own form; set while running.
    QString deviceId;
};

struct SyncthingDevice
{
    enum class State { Connected, Disconnected, Paused };
    QString id;
    // The name Syncthing knows it by; empty when it has none yet.
    QString name;
    State state = State::Disconnected;

    friend bool operator==(const SyncthingDevice &, const SyncthingDevice &) = default;
};

struct SyncthingFolder
{
    // Syncthing has a folder with Snipvale's id.
    bool exists = false;
    // Where Syncthing keeps it; compared with where Snipvale looks by whoever shows it.
    QString path;
    // The other devices it is shared with, this computer left out.
    QList<SyncthingDevice> devices;
};

class Syncthing : public QObject
{
    Q_OBJECT
public:
    static inline const QString kFolderId = QStringLiteral("snipvale");
    static inline const QString kFolderLabel = QStringLiteral("Snipvale");

    using QObject::QObject;
    ~Syncthing() override = default;

    // An empty error text means it worked.
    using Done = std::function<void(const QString &error)>;

    virtual void checkStatus(std::function<void(const SyncthingStatus &)> done) = 0;
    virtual void folder(std::function<void(const SyncthingFolder &, const QString &error)> done) = 0;
    // Creates the folder at path (send and receive, permissions kept) unless Syncthing has it already; a
    // folder of that id somewhere else is left as it is and reported.
    virtual void ensureFolder(const QString &path, Done done) = 0;
    // Adds the device by its Syncthing id, unless Syncthing knows it already, and shares the folder with it.
    virtual void addDevice(const QString &deviceId, Done done) = 0;
    // Asks Syncthing to look at the folder now rather than at its next scan.
    virtual void rescanFolder(Done done) = 0;
    // Syncthing's own page, for the browser; empty when there is none to open (not running, or not on a
    // network address).
    virtual QUrl guiAddress() const = 0;

    // The id in Syncthing's form (eight groups of seven upper-case letters and digits 2-7, every second group
    // ending in a check character), from what a user pasted: case, spaces and dashes are forgiven, a wrong
    // check character is not. None when it is no device id.
    static std::optional<QString> normalizedDeviceId(const QString &text);
};
