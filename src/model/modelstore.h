#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class ModelContext;

// The clip store: one SQLite file with the four record types. A ModelStore knows the file; every thread
// that works with records makes its own ModelContext (a connection of its own) from it.
class ModelStore : public std::enable_shared_from_this<ModelStore>
{
public:
    // The schema's version in the file; one migration step per version (modelstore.cpp).
    static constexpr int kSchemaVersion = 3;
    static inline const QString kFileName = QStringLiteral("SnipvaleData.sqlite");

    // Reading every page of a large store takes most of a second; the launch need not wait for it.
    enum class Check { BeforeOpen, InBackground };
    enum class Integrity { Checking, Sound, Damaged };

    ~ModelStore();

    // Opens (or creates) the store file at path: folder 0700, file 0600, WAL, schema. A file that is not a
    // store of ours, one written by a newer version, or one that fails its consistency check is refused and
    // left exactly as it is.
    //
    // InBackground: the open itself only looks at what it reads anyway (header, tables, version) and the
    // consistency check runs on a connection of its own. Until it has passed, no commit reaches the file:
    // save() waits for the verdict. A store that fails it is left exactly as it is, and the store moves to
    // a temporary one in fallbackFolder, where the contexts replay what they had not saved; onDamaged then
    // runs on the main thread with the reason. A file that the open would have to change (a new one, one
    // of an older schema) is checked before the open, as then nothing of it may be written yet.
    static std::shared_ptr<ModelStore> openFile(const QString &path, QString *error,
                                                Check check = Check::BeforeOpen,
                                                const QString &fallbackFolder = {},
                                                std::function<void(const QString &reason)> onDamaged = {});
    // A store that is not kept: a private file that is removed when the store is closed or goes away.
    static std::shared_ptr<ModelStore> openTemporary(const QString &folder, QString *error);
    // Removes the files of stores that were not kept by runs that ended without closing them; a store that
    // a running process still uses is left alone.
    static void removeStaleTemporaryStores(const QString &folder);

    QString path() const;
    bool isKept() const;

    Integrity integrity() const;
    // Blocks until the consistency check has given its verdict.
    Integrity awaitVerdict() const;
    QString damage() const;
    // Moves each time the store moved to another file; contexts made before reconnect.
    int generation() const { return m_generation.load(); }

    // A new context on the calling thread; it must be used and destroyed on that thread. After close() it
    // does not open.
    std::unique_ptr<ModelContext> newContext() const;

    // The contexts open now, on every thread.
    int openContexts() const;
    // At quit, after the main thread's contexts are gone: no context opens any more, the ones still open on
    // other threads get up to timeoutMs to end (the last connection to close folds the write-ahead log into
    // the file and removes it), and a store that is not kept is removed. False when some stayed open.
    bool close(int timeoutMs);
    // True from the moment close() is called: long work on other threads stops at its next record and lets
    // its context go, so that the close need not wait for it.
    bool isClosing() const { return m_closed.load(std::memory_order_relaxed); }

private:
    friend class ModelContext;
    ModelStore() = default;
    bool initialise(QString *error, Check check);
    void startBackgroundCheck(const QString &fallbackFolder,
                              std::function<void(const QString &reason)> onDamaged);
    void checkFinished(const QString &problem, const QString &fallbackFolder,
                       const std::function<void(const QString &reason)> &onDamaged);
    bool contextOpened() const;
    void contextClosed() const;
    void removeTemporaryFiles();

    QString m_path;
    bool m_temporary = false;
    // Held (flock) while a temporary store is in use, so that a later start knows it is not stale.
    int m_lockFd = -1;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_allClosed;
    mutable int m_openContexts = 0;
    // Set under m_mutex, so that the waits see it; atomic for isClosing(), which asks without the lock.
    std::atomic<bool> m_closed{false};
    Integrity m_integrity = Integrity::Sound;
    QString m_damage;
    mutable std::condition_variable m_verdict;
    std::atomic<int> m_generation{0};
    // Ends a background check that nobody waits for any more.
    std::shared_ptr<std::atomic<bool>> m_cancelCheck = std::make_shared<std::atomic<bool>>(false);
};
