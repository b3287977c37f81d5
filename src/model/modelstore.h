#pragma once

#include <QString>

#include <atomic>
#include <memory>

class ModelContext;

// The clip store: one SQLite file with the four record types. A ModelStore knows the file; every thread
// that works with records makes its own ModelContext (a connection of its own) from it.
class ModelStore
{
public:
    static constexpr int kSchemaVersion = 2;
    static inline const QString kFileName = QStringLiteral("SnipvaleData.sqlite");

    ~ModelStore();

    // Opens (or creates) the store file at path: folder 0700, file 0600, WAL, schema. A file that is not a
    // store of ours, or one written by a newer version, is refused and left exactly as it is.
    static std::shared_ptr<ModelStore> openFile(const QString &path, QString *error);
    // A store that is not kept: a private file that is removed when the store goes away.
    static std::shared_ptr<ModelStore> openTemporary(const QString &folder, QString *error);

    QString path() const { return m_path; }
    bool isKept() const { return !m_temporary; }

    // A new context on the calling thread; it must be used and destroyed on that thread.
    std::unique_ptr<ModelContext> newContext() const;

    // Row numbers are handed out here, so that contexts on several threads never collide and a replayed
    // write lands on the same row.
    qint64 allocateRowId() const { return m_nextRowId.fetch_add(1); }

private:
    ModelStore() = default;
    bool initialise(QString *error);

    QString m_path;
    bool m_temporary = false;
    mutable std::atomic<qint64> m_nextRowId{1};
};
