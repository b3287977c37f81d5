#include "library/searchindexstatus.h"

#include "model/clipsearchindex.h"
#include "model/modelstore.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QThreadPool>
#include <QUuid>

#include <atomic>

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

// Rows indexed per step, and the pause between steps that lets other writers in.
constexpr qint64 kRowsPerStep = 500;
constexpr int kPauseMs = 15;
constexpr int kMaxFailures = 3;

bool makeReady(QSqlDatabase &db)
{
    for (int round = 0; round < 2; ++round) {
        for (;;) {
            const auto complete = ClipSearchIndex::indexMoreRows(db, kRowsPerStep);
            if (!complete)
                break;
            if (*complete) {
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
        if (db.open()) {
            QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
            while (!g_stopping) {
                const auto done = ClipSearchIndex::indexMoreRows(db, kRowsPerStep);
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
            if (db.open()) {
                QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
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
