// The store at 100,000 clips: how long the queries that every list runs take. Prints figures only.
#include "model/modelcontext.h"
#include "model/modelstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

QTextStream out(stdout);

// Returns the shortest of the runs in milliseconds. The minimum leaves out runs slowed by cold
// caches or other load, so it shows what the query can reach, not what it takes on average.
template<typename F> double bestOf(int runs, F &&f)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// Asks SQLite how it would run sql, over a connection of its own to the file at path, beside the
// one the store holds.
void printPlan(const QString &path, const QString &sql)
{
    {
        // The inner block ends the life of db and q before removeDatabase, since Qt warns about a
        // connection still in use. Removing it frees the name "plan" for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plan"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        // Column 3 of EXPLAIN QUERY PLAN is the readable detail; the columns before it are numbers
        // that link the steps.
        while (q.next())
            out << "    plan: " << q.value(3).toString() << '\n';
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plan"));
}

} // namespace

// Fills a store in a temporary folder, times reads through a second context, prints the plans,
// then closes everything to time opening the full file.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QString error;
    auto store = ModelStore::openFile(dir.filePath(QStringLiteral("SnipvaleData.sqlite")), &error);
    if (!store) {
        out << "cannot open store: " << error << '\n';
        return 1;
    }
    auto ctx = store->newContext();
    constexpr int kClips = 100'000;
    constexpr int kBatch = 1'000;
    const QStringList words{"alpha",
                            "beta",
                            "gamma",
                            "delta",
                            "epsilon",
                            "zeta",
                            "https://example.org/page",
                            "function f(x) { return x * 2; }",
                            "#12A37F",
                            "someone@example.org"};
    // The global generator is seeded anew in each process, so texts, dates and sampled ids differ
    // between runs.
    auto *rng = QRandomGenerator::global();
    QList<QUuid> ids;
    ids.reserve(kClips);
    const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-365);

    // Building the random texts falls within this time too, not just the inserts and saves.
    QElapsedTimer insertTimer;
    insertTimer.start();
    for (int i = 0; i < kClips; ++i) {
        ClipItem clip;
        QString text;
        const int n = 3 + int(rng->bounded(40));
        for (int w = 0; w < n; ++w)
            text += words.at(int(rng->bounded(qsizetype(words.size())))) + QLatin1Char(' ');
        clip.text = text;
        clip.kindRaw = i % 7 == 0 ? QStringLiteral("link") : QStringLiteral("text");
        clip.lastUsedAt = base.addSecs(rng->bounded(365 * 24 * 3600));
        clip.createdAt = clip.lastUsedAt;
        clip.byteCount = text.toUtf8().size();
        // 100,000 / 50 gives 2,000 clips with 64 KiB each, about 125 MiB of image data in the
        // store.
        if (i % 50 == 0)
            clip.imageData = QByteArray(64 * 1024, char(i));
        ctx->insert(clip);
        ids << clip.id;
        // The last save comes at i = 99,999, so kClips must stay a multiple of kBatch or the
        // remainder is never saved.
        if ((i + 1) % kBatch == 0 && !ctx->save(&error)) {
            out << "save failed: " << error << '\n';
            return 1;
        }
    }
    out << "insert and save " << kClips << " clips in batches of " << kBatch << ": " << insertTimer.elapsed()
        << " ms\n";

    auto reader = store->newContext();
    const double firstPage = bestOf(
        20, [&] { reader->fetchClips(ClipQuery::all(ClipQuery::Sort::RecentFirst).limited(60)); });
    qint64 counted = 0;
    const double count = bestOf(20, [&] { counted = reader->countClips(ClipQuery()).value_or(-1); });
    // Ids are drawn with repeats possible, so slightly fewer than 400 distinct clips may be asked
    // for.
    QList<QUuid> sample;
    for (int i = 0; i < 400; ++i)
        sample << ids.at(int(rng->bounded(qsizetype(ids.size()))));
    const double byIds = bestOf(20, [&] { reader->fetchClips(ClipQuery::withIds(sample)); });

    out << QString::asprintf("first page of 60 by lastUsedAt: %.3f ms (target < 5 ms)\n", firstPage);
    out << QString::asprintf("count of all clips (%lld):   %.3f ms (target < 10 ms)\n", counted, count);
    out << QString::asprintf("fetch of 400 ids:               %.3f ms (target < 10 ms)\n", byIds);
    out << "query plans (none may touch clip_data):\n";
    // This SQL is written out by hand, so it must be kept in step with what the timed first-page
    // query runs.
    printPlan(store->path(),
              QStringLiteral(
                  "SELECT id, text FROM clips ORDER BY lastUsedAt DESC, id DESC, clips.rowid DESC LIMIT 60"));
    printPlan(store->path(), QStringLiteral("SELECT count(*) FROM clips"));
    // Opening reads every page once to find damage, on the main thread at launch.
    reader.reset();
    // Both contexts go before the store is closed, and path is copied first because store is reset
    // before the reopening.
    ctx.reset();
    const QString path = store->path();
    store->close(1000);
    store.reset();
    // The opened store is dropped at once, so each run also includes its teardown.
    const double reopen = bestOf(3, [&] { ModelStore::openFile(path, nullptr); });
    out << QString::asprintf("open with its consistency check: %.1f ms (no target; at launch)\n", reopen);
    out.flush();
    return 0;
}
