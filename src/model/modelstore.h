#pragma once

#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>

class ModelContext;

// The clip store: one SQLite file with the four record types. A ModelStore knows the file; every thread
// that works with records makes its own ModelContext (a connection of its own) from it.
class ModelStore
{
public:
    // The schema's version in the file; one migration step per version (modelstore.cpp).
    static constexpr int kSchemaVersion = 2;
    static inline const QString kFileName = QStringLiteral("SnipvaleData.sqlite");

    ~ModelStore();

    // Opens (or creates) the store file at path: folder 0700, file 0600, WAL, schema. A file that is not a
    // store of ours, one written by a newer version, or one that fails its consistency check is refused and
    // left exactly as it is.
    static std::shared_ptr<ModelStore> openFile(const QString &path, QString *error);
    // A store that is not kept: a private file that is removed when the store is closed or goes away.
    static std::shared_ptr<ModelStore> openTemporary(const QString &folder, QString *error);
    // Removes the files of stores that were not kept by runs that ended without closing them; a store that
    // a running process still uses is left alone.
    static void removeStaleTemporaryStores(const QString &folder);

    QString path() const { return m_path; }
    bool isKept() const { return !m_temporary; }

    // A new context on the calling thread; it must be used and destroyed on that thread. After close() it
    // does not open.
    std::unique_ptr<ModelContext> newContext() const;

    // The contexts open now, on every thread.
    int openContexts() const;
    // At quit, after the main thread's contexts are gone: no context opens any more, the ones still open on
    // other threads get up to timeoutMs to end (the last connection to close folds the write-ahead log into
    // the file and removes it), and a store that is not kept is removed. False when some stayed open.
    bool close(int timeoutMs);

private:
    friend class ModelContext;
    ModelStore() = default;
    bool initialise(QString *error);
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
    mutable bool m_closed = false;
};
