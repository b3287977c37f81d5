// The library at 0, 10,000 and 100,000 clips: how soon a search shows its first page and ends, how long
// the tolerant search takes, how long the main thread is busy when a list follows a change of the store
// (deep lists and filtered ones), what the count of all clips costs, and whether a finished search runs
// again on a copy. Each figure is printed with its target; nothing is asserted.
//
// SNIPVALE_BENCH_DIR keeps the generated stores in a folder of one's choice and reuses them next time.
// SNIPVALE_BENCH_LIBRARY_SIZES (e.g. "100000") picks the store sizes; SNIPVALE_BENCH_LIBRARY_SEARCHES
// (e.g. "budget,unicorn") runs only the searches of those texts and nothing else, each
// SNIPVALE_BENCH_LIBRARY_RUNS times (default 3), for comparing two builds run in turn;
// SNIPVALE_BENCH_LIBRARY_SCAN (a search text) times only the scan itself, as often, for a profile of it.
#include "library/librarystore.h"
#include "library/searchindexstatus.h"
#include "library/searchscan.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
#include "model/uuidtext.h"
#include "platform/fake/fakeclock.h"

#include "../support/busymeter.h"
#include "librarybench.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

#include <sys/resource.h>

namespace {

QTextStream &out = LibraryBench::out();

const QStringList kWords{"alpha",     "beta",   "gamma",   "delta",    "epsilon",
                         "zeta",      "report", "invoice", "meeting",  "https://example.org/page",
                         "function",  "return", "value",   "#12A37F",  "someone@example.org",
                         "quarterly", "budget", "review",  "server",   "deploy",
                         "release",   "notes",  "draft",   "customer", "package",
                         "kitchen",   "garden", "window",  "yellow",   "orange",
                         "purple"};

double ms(qint64 ns)
{
    return ns / 1e6;
}

// The processor time of every thread of the process so far.
double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

using LibraryBench::row;
using LibraryBench::summaryRow;

QString fmt(double value)
{
    return QString::asprintf("%.2f ms", value);
}

ClipItem generated(QRandomGenerator &rng, int i, const QDateTime &now, const QString &board)
{
    ClipItem clip;
    const int length = 20 + int(rng.bounded(1981));
    QString text;
    text.reserve(length + 30);
    while (text.size() < length)
        text += kWords.at(int(rng.bounded(qsizetype(kWords.size())))) + QLatin1Char(' ');
    text.truncate(length);
    if (i % 997 == 0)
        text += QStringLiteral(" unicorn");
    clip.text = text;
    LibraryBench::fillGenerated(clip, rng, i, now, board);
    return clip;
}

void waitFor(const std::function<bool()> &done, int timeoutMs = 120'000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

struct Timing
{
    double median = 0;
    double max = 0;
};

Timing timed(int runs, const std::function<qint64()> &run)
{
    QList<double> values;
    for (int i = 0; i < runs; ++i)
        values << ms(run());
    std::sort(values.begin(), values.end());
    return {values.isEmpty() ? 0 : values.at(values.size() / 2), values.isEmpty() ? 0 : values.last()};
}

QString medianMax(const Timing &t)
{
    return QString::asprintf("%.2f ms (max %.2f)", t.median, t.max);
}

void benchSize(int clips, const QString &folder)
{
    out << QStringLiteral("\n== %1 clips\n").arg(clips);
    const QString path = folder + QStringLiteral("/store-%1.sqlite").arg(clips);
    const bool reuse = QFile::exists(path);
    QString error;
    auto store = ModelStore::openFile(path, &error);
    if (!store) {
        out << "cannot open store: " << error << '\n';
        return;
    }
    auto main = store->newContext();
    FakeClock clock(QDateTime::currentDateTime());
    const QDateTime now = clock.now();
    const QString board = uuidText(QUuid::createUuid());
    QElapsedTimer t;
    if (!reuse) {
        t.start();
        QRandomGenerator rng(42);
        for (int i = 0; i < clips; ++i) {
            ClipItem clip = generated(rng, i, now, board);
            main->insert(clip);
            if ((i + 1) % 2000 == 0 && !main->save(&error)) {
                out << "save failed: " << error << '\n';
                return;
            }
        }
        main->save(&error);
        out << QStringLiteral("  (store written in %1 s, indexed as written)\n")
                   .arg(t.elapsed() / 1000.0, 0, 'f', 1);
    }
    t.restart();
    SearchIndexStatus::ensure(store);
    SearchIndexStatus::waitForIdle(600'000);
    out << QStringLiteral("  (candidate index %1 in %2 s; file %3 MB)\n")
               .arg(SearchIndexStatus::isReady(*store) ? QStringLiteral("checked")
                                                       : QStringLiteral("NOT ready"))
               .arg(t.elapsed() / 1000.0, 0, 'f', 1)
               .arg(QFileInfo(path).size() / 1e6, 0, 'f', 1);

    const int runs = qEnvironmentVariableIsSet("SNIPVALE_BENCH_LIBRARY_RUNS")
        ? std::max(1, qEnvironmentVariableIntValue("SNIPVALE_BENCH_LIBRARY_RUNS"))
        : 3;
    // The scan alone, again and again, for a profile of it: wall and processor time of each.
    const QString scanOnly = qEnvironmentVariable("SNIPVALE_BENCH_LIBRARY_SCAN");
    if (!scanOnly.isEmpty()) {
        const int scans = runs;
        QList<double> walls;
        QList<double> cpus;
        qsizetype found = 0;
        for (int i = 0; i < scans; ++i) {
            CancelFlag flag;
            const double cpuBefore = processCpuMs();
            t.restart();
            const auto result = scanSearch(store, LibraryFilter::all(), std::nullopt, scanOnly, flag, now);
            walls << ms(t.nsecsElapsed());
            cpus << processCpuMs() - cpuBefore;
            found = result ? result->hits.size() : -1;
        }
        std::sort(walls.begin(), walls.end());
        std::sort(cpus.begin(), cpus.end());
        out << QStringLiteral("  scan \"%1\" x%2: %3 hits, wall median %4 ms (%5 .. %6), processor median %7 ms "
                              "(%8 .. %9)\n")
                   .arg(scanOnly)
                   .arg(scans)
                   .arg(found)
                   .arg(walls.at(walls.size() / 2), 0, 'f', 1)
                   .arg(walls.first(), 0, 'f', 1)
                   .arg(walls.last(), 0, 'f', 1)
                   .arg(cpus.at(cpus.size() / 2), 0, 'f', 1)
                   .arg(cpus.first(), 0, 'f', 1)
                   .arg(cpus.last(), 0, 'f', 1);
        return;
    }

    StoreSaver saver(main.get(), &clock);
    const LibrarySources sources{store, main.get(), &saver, &clock, nullptr};
    BusyMeter meter;
    QRandomGenerator rng(7);
    int copies = 0;
    auto copy = [&](const QString &text) {
        ClipItem clip = generated(rng, copies + 1, now, board);
        clip.text = text;
        clip.lastUsedAt = now.addSecs(++copies);
        main->insert(clip);
        main->save();
    };

    // Searches: time to the first page of matches, and to the end of the scan (medians of three).
    struct Query
    {
        const char *name;
        QString text;
        const char *target;
    };
    const QList<Query> queries{
        {"search, first page: one term, rare (\"unicorn\")", "unicorn", "<= 50 ms"},
        {"search, first page: one term, common (\"budget\")", "budget", "<= 50 ms"},
        {"search, first page: two terms (\"budget kitchen\")", "budget kitchen", "<= 50 ms"},
        {"search, first page: phrase (\"quarterly budget review\")", "\"quarterly budget review\"",
         "<= 50 ms"},
        {"tolerant search, no plain match (\"unicron\")", "unicron", "<= 250 ms"},
        {"tolerant search, many hits (\"budgte\")", "budgte", "<= 300 ms, first page <= 100 ms"}};
    const QStringList onlySearches =
        qEnvironmentVariable("SNIPVALE_BENCH_LIBRARY_SEARCHES").split(u',', Qt::SkipEmptyParts);
    for (const Query &q : queries) {
        if (!onlySearches.isEmpty() && !onlySearches.contains(q.text))
            continue;
        // The median of the runs (three unless asked), each on a store of its own.
        QList<double> firstPages;
        QList<double> ends;
        QList<double> cpus;
        double busy = 0;
        qint64 matches = 0;
        for (int run = 0; run < runs; ++run) {
            LibraryStore library(sources, LibraryFilter::all(), 60, PagingMode::Pages);
            // The user types into a list that is on the screen: its own reading is done.
            waitFor([&] { return library.followsChanges(); });
            qint64 firstPage = -1;
            QObject::connect(&library, &LibraryStore::itemsChanged, &library, [&] {
                if (firstPage < 0 && library.matchIDs())
                    firstPage = t.nsecsElapsed();
            });
            meter.start();
            const double cpuBefore = processCpuMs();
            t.restart();
            library.setSearch(q.text);
            library.runSearch(false, true);
            waitFor([&] { return !library.searching(); });
            ends << ms(t.nsecsElapsed());
            cpus << processCpuMs() - cpuBefore;
            busy = std::max(busy, meter.stopMs());
            firstPages << ms(firstPage);
            matches = library.total();
        }
        std::sort(firstPages.begin(), firstPages.end());
        std::sort(ends.begin(), ends.end());
        std::sort(cpus.begin(), cpus.end());
        const qsizetype mid = ends.size() / 2;
        row(QString::fromUtf8(q.name),
            fmt(firstPages.at(mid)) + QStringLiteral(" (end %1)").arg(ends.at(mid), 0, 'f', 1),
            QString::fromLatin1(q.target) +
                QStringLiteral("   [%1 matches, main thread busy at most %2 ms, processor %3 ms]")
                    .arg(matches)
                    .arg(busy, 0, 'f', 1)
                    .arg(cpus.at(mid), 0, 'f', 1));
        if (ends.size() > 3)
            out << QStringLiteral("    (ends %1 .. %2 ms over %3 runs)\n")
                       .arg(ends.first(), 0, 'f', 1)
                       .arg(ends.last(), 0, 'f', 1)
                       .arg(ends.size());
        // The search starts as the pause after the last keystroke ends: its end, with the count, is the
        // time the user waits beyond the pause.
        if (clips == 0) {
            // The summary gives the figures of the sizes the targets are for.
        } else if (q.text == QLatin1String("budget")) {
            summaryRow(QStringLiteral("last keystroke -> results beyond the pause (Library store, a common "
                                      "term)"),
                       clips, QStringLiteral("%1 ms").arg(ends.at(mid), 0, 'f', 1), QStringLiteral("<= 60 ms"));
        } else if (q.text == QLatin1String("budgte")) {
            summaryRow(QStringLiteral("tolerant search with many hits"), clips,
                       QStringLiteral("%1 ms, first page %2 ms")
                           .arg(ends.at(mid), 0, 'f', 1)
                           .arg(firstPages.at(mid), 0, 'f', 1),
                       QStringLiteral("<= 300 ms, first page <= 100 ms"));
        }
    }
    if (!onlySearches.isEmpty())
        return;

    // A list following a change of the store: the time the main thread spends when the reload is due.
    auto onChange = [&]() {
        return timed(7, [&] {
            copy(QStringLiteral("copied text ") + QString::number(copies));
            saver.bumpRevision();
            QElapsedTimer d;
            d.start();
            clock.advance(LibraryStore::kReloadDelayMs);
            return d.nsecsElapsed();
        });
    };
    for (int depth : {2'000, 10'000}) {
        LibraryStore library(sources, LibraryFilter::all(), 60, PagingMode::Scroll);
        waitFor([&] { return library.followsChanges(); });
        while (library.loaded() < depth && library.canLoadMore())
            library.loadMore();
        row(QStringLiteral("LibraryStore on a store change, %1 rows loaded").arg(depth),
            medianMax(onChange()), QStringLiteral("<= 4 ms main thread"));
    }
    struct Filtered
    {
        QString name;
        LibraryFilter filter;
        bool lastPage;
    };
    const QList<Filtered> filtered{
        {QStringLiteral("Screenshots"), LibraryFilter::screenshots(), false},
        {QStringLiteral("a device"), LibraryFilter::device(QStringLiteral("desk")), false},
        {QStringLiteral("the last page of Text"), LibraryFilter::group(ClipGroup::Text), true}};
    for (const Filtered &f : filtered) {
        LibraryStore library(sources, LibraryFilter::all(), 60, PagingMode::Pages);
        waitFor([&] { return library.followsChanges(); });
        // Switching to the filter is one reload, going to its last page another: the longer one counts.
        t.restart();
        library.setFilter(f.filter);
        double switched = ms(t.nsecsElapsed());
        if (f.lastPage) {
            t.restart();
            library.goToPage(std::numeric_limits<qint64>::max());
            switched = std::max(switched, ms(t.nsecsElapsed()));
        }
        waitFor([&] { return library.followsChanges(); });
        row(QStringLiteral("filtered reload on a store change: ") + f.name, medianMax(onChange()),
            QStringLiteral("<= 4 ms main thread   [a reload on switching to it: %1 ms]")
                .arg(switched, 0, 'f', 2));
    }

    // The count of all clips (the clip service's count, and a list's total without its kept list).
    const Timing count = timed(21, [&] {
        QElapsedTimer d;
        d.start();
        const auto n = countClipsOf(main.get(), LibraryFilter::all(), std::nullopt, true, clock.now());
        Q_UNUSED(n);
        return d.nsecsElapsed();
    });
    row(QStringLiteral("count of All on each store change"), medianMax(count), QStringLiteral("<= 1 ms"));

    // A finished search and a copy: the search follows with the copied row alone.
    {
        LibraryStore library(sources, LibraryFilter::all(), 60, PagingMode::Pages);
        waitFor([&] { return library.followsChanges(); });
        library.setSearch(QStringLiteral("budget"));
        library.runSearch(false, true);
        waitFor([&] { return !library.searching(); });
        int followed = 0;
        QObject::connect(&library, &LibraryStore::resultFollowed, &library, [&] { ++followed; });
        QList<double> times;
        for (int i = 0; i < 5; ++i) {
            copy(i % 2 ? QStringLiteral("a budget line") : QStringLiteral("nothing to see"));
            saver.bumpRevision();
            t.restart();
            const int before = followed;
            clock.advance(LibraryStore::kReloadDelayMs);
            waitFor([&] { return followed > before || library.rescans() > 0; });
            times << ms(t.nsecsElapsed());
        }
        std::sort(times.begin(), times.end());
        CancelFlag flag;
        t.restart();
        scanMatches(store, LibraryFilter::all(), std::nullopt, QStringLiteral("budget"), flag, clock.now());
        const double rescan = ms(t.nsecsElapsed());
        row(QStringLiteral("a finished search on each copy"),
            QStringLiteral("%1 re-runs in 5 copies").arg(library.rescans()),
            QStringLiteral("re-run only when the change can affect it   [following: %1 ms; a re-run: %2 ms]")
                .arg(times.value(times.size() / 2), 0, 'f', 2)
                .arg(rescan, 0, 'f', 1));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = LibraryBench::storeFolder(temporary);
    out << "Library store and search (figure, measured, target)\n";
    QList<int> sizes{0, 10'000, 100'000};
    const QString asked = qEnvironmentVariable("SNIPVALE_BENCH_LIBRARY_SIZES");
    if (!asked.isEmpty()) {
        sizes.clear();
        for (const QString &size : asked.split(u',', Qt::SkipEmptyParts))
            sizes << size.toInt();
    }
    for (int clips : sizes)
        benchSize(clips, folder);
    out.flush();
    return 0;
}
