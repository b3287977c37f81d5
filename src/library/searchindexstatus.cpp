#include "library/searchindexstatus.h"

#include "model/clipsearchindex.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/sqlitehandle.h"
#include "model/writeaheadlog.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QThreadPool>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <optional>

namespace {

enum class State { Unknown, Working, Ready, GivenUp };

// Trust belongs to one opened store: a store opened again (perhaps after its file was changed by someone
// else) is checked again.
struct Entry
{
    std::weak_ptr<ModelStore> store;
    State state = State::Unknown;
    int failures = 0;
    // A step for the rows written since is waiting for its thread.
    bool catchUpQueued = false;
};

struct Registry
{
    QMutex lock;
    QList<Entry> entries;

    Entry &entry(const ModelStore *store)
    {
        entries.removeIf([](const Entry &e) { return e.store.expired(); });
        for (Entry &e : entries) {
            if (e.store.lock().get() == store)
                return e;
        }
        entries.append(Entry{});
        return entries.last();
    }
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Set at quit: a build under way stops after its current step, so that its connection is closed before
// the program ends.
std::atomic<bool> g_stopping{false};

QThreadPool *maintenancePool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setThreadPriority(QThread::LowPriority);
        qAddPostRoutine([] {
            g_stopping = true;
            maintenancePool()->waitForDone();
        });
        return p;
    }();
    return pool;
}

// The pause between steps that lets other writers in (they wait in short polls), and how long a step may
// hold the write lock: a write of the main thread that comes meanwhile waits for it.
constexpr int kPauseMs = 2;
constexpr qint64 kStepNs = 10'000'000;
constexpr int kMaxFailures = 3;

// Rows per step, following the time the steps take: long texts and a busy machine make them fewer.
class StepSize
{
public:
    qint64 rows() const { return m_rows; }
    void took(qint64 heldNs)
    {
        constexpr qint64 kFewest = 10;
        constexpr qint64 kMost = 5'000;
        if (heldNs > kStepNs)
            m_rows = std::max(kFewest, m_rows * kStepNs / heldNs);
        else if (heldNs < kStepNs / 2)
            m_rows = std::min(kMost, m_rows + m_rows / 2 + 1);
    }

private:
    qint64 m_rows = 200;
};

// A step waits until the other writers of this process have been quiet for a moment (a burst of them,
// such as a large deletion in slices, goes first), but not for ever.
constexpr qint64 kQuietMs = 60;
constexpr qint64 kMostWaitMs = 2'000;

void waitForQuiet()
{
    QElapsedTimer waited;
    waited.start();
    while (!g_stopping && waited.elapsed() < kMostWaitMs) {
        const qint64 since = ModelContext::msSinceLastWrite();
        if (since >= kQuietMs)
            return;
        QThread::msleep(std::clamp<qint64>(kQuietMs - since, 1, kQuietMs));
    }
}

std::optional<bool> indexStep(QSqlDatabase &db, StepSize &size)
{
    waitForQuiet();
    qint64 held = 0;
    const auto done = ClipSearchIndex::indexMoreRows(db, size.rows(), &held);
    size.took(held);
    return done;
}

bool openConnection(QSqlDatabase &db)
{
    if (!db.open())
        return false;
    WriteAheadLog::limitSize(sqliteHandle(db));
    ModelContext::waitForLocksInShortPolls(db);
    return true;
}

bool makeReady(QSqlDatabase &db)
{
    StepSize size;
    for (int round = 0; round < 2; ++round) {
        for (;;) {
            const auto complete = indexStep(db, size);
            if (!complete)
                break;
            if (*complete) {
                // The check holds the write lock throughout.
                waitForQuiet();
                if (ClipSearchIndex::verify(db))
                    return true;
                break;
            }
            if (g_stopping)
                return false;
            QThread::msleep(kPauseMs);
        }
        // Damaged, or made in a way this build cannot use: start it again from nothing.
        if (!ClipSearchIndex::reset(db))
            return false;
    }
    return false;
}

// Indexes the rows written since the last step, in short steps.
void catchUp(const std::shared_ptr<ModelStore> &store)
{
    const QString name = QStringLiteral("snipvale-index-") + QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(store->path());
        if (openConnection(db)) {
            StepSize size;
            while (!g_stopping) {
                const auto done = indexStep(db, size);
                if (!done || *done)
                    break;
                QThread::msleep(kPauseMs);
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

void runMaintenance(std::shared_ptr<ModelStore> store)
{
    const QString path = store->path();
    const ModelStore *key = store.get();
    bool ready = false;
    {
        const QString name = QStringLiteral("snipvale-index-") + QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            if (openConnection(db)) {
                ready = makeReady(db);
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    Entry &e = r.entry(key);
    if (ready) {
        e.state = State::Ready;
        e.failures = 0;
    } else {
        e.failures += 1;
        e.state = e.failures >= kMaxFailures ? State::GivenUp : State::Unknown;
    }
}

} // namespace

namespace SearchIndexStatus {

bool isReady(const ModelStore &store)
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    return r.entry(&store).state == State::Ready;
}

void ensure(const std::shared_ptr<ModelStore> &store)
{
    if (!store)
        return;
    Registry &r = registry();
    {
        QMutexLocker locker(&r.lock);
        Entry &e = r.entry(store.get());
        if (e.state != State::Unknown)
            return;
        e.store = store;
        e.state = State::Working;
    }
    maintenancePool()->start([store] { runMaintenance(store); });
}

void distrust(const std::shared_ptr<ModelStore> &store)
{
    if (!store)
        return;
    Registry &r = registry();
    {
        QMutexLocker locker(&r.lock);
        Entry &e = r.entry(store.get());
        if (e.state == State::Ready)
            e.state = State::Unknown;
    }
    ensure(store);
}

void poke(const std::shared_ptr<ModelStore> &store)
{
    if (!store)
        return;
    Registry &r = registry();
    {
        QMutexLocker locker(&r.lock);
        Entry &e = r.entry(store.get());
        if (e.state == State::Unknown) {
            locker.unlock();
            ensure(store);
            return;
        }
        if (e.state != State::Ready || e.catchUpQueued)
            return;
        e.store = store;
        e.catchUpQueued = true;
    }
    maintenancePool()->start([store] {
        {
            Registry &r = registry();
            QMutexLocker locker(&r.lock);
            r.entry(store.get()).catchUpQueued = false;
        }
        catchUp(store);
    });
}

bool waitForIdle(int timeoutMs)
{
    return maintenancePool()->waitForDone(timeoutMs);
}

} // namespace SearchIndexStatus
