#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QLockFile;

// One Snipvale per user. A lock file beside the clip store decides; the first instance offers
// org.freedesktop.Application on the session bus as org.snipvale.Snipvale, and a later start asks it to
// activate (which reopens it) instead of running beside it. Main thread.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    static inline const QString kService = QStringLiteral("org.snipvale.Snipvale");
    static inline const QString kPath = QStringLiteral("/org/snipvale/Snipvale");
    static inline const QString kInterface = QStringLiteral("org.freedesktop.Application");

    // folder: where the lock lives (the clip store's folder).
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the one instance; the lock is then held until it ends. waitMs: how long to
    // wait for an instance that is ending to let go.
    bool claim(int waitMs = 0);
    // Asks the running instance to activate; retries for a moment while it is still starting. False when
    // none answered.
    bool activateRunningInstance(int timeoutMs = 5000);
    // Offers the activation on the session bus; activated runs on each Activate call.
    bool serve(std::function<void()> activated);

    QString lockPath() const;

    // Starts the application again, to take over once this process has ended: the new process waits for the
    // lock, so it reads the settings and the store only after this one wrote them, and never gives up to an
    // instance that is leaving. The caller then quits. False when it could not be started.
    static bool relaunch();
    // True in a process that relaunch() started; asks once, and the mark is not handed to its own children.
    static bool takeRelaunchMark();

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
};
