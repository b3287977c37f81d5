// The processor time that one copy costs while no window is open, at 0, 10,000 and 100,000 clips: the
// store write and the statistics it causes. The statistics used to walk every row of the store; that walk
// is kept here, so that each size measures the former way and the present one alternately, in one run, and
// checks that both give the same snapshot, and the same as counting every clip again. Each figure is
// printed with its target; nothing is asserted.
//
// bench_stats [clips ...] measures only the sizes named. SNIPVALE_BENCH_DIR keeps the generated stores in a
// folder of one's choice and reuses them next time.
#include "library/clipfetch.h"
#include "library/librarystats.h"
#include "library/librarystatscounts.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
#include "model/uuidtext.h"
#include "platform/fake/fakeclock.h"

#include "librarybench.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <ctime>
#include <functional>

namespace {

using LibraryBench::row;

// The former computation: every row read in three runs at once, ten columns each.
namespace Former {

// Rows per fetch. The walk also takes a shorter batch as the sign that its span is done.
constexpr qint64 kBatch = 600;
constexpr int kMaxSpans = 3;

// The newest clip seen of one app, together with the number of that app's clips seen so far. The
// bundle identifier is that of the newest clip.
struct AppSeen
{
    qint64 lastUsedAt = 0;
    QString idText;
    qint64 row = 0;
    QString bundleID;
    qint64 count = 0;

    // Newer use comes first, then the greater id text, then the greater rowid. As no two clips
    // share a rowid, there are no ties, and the outcome does not depend on the order in which rows
    // or spans are merged.
    bool before(const AppSeen &o) const
    {
        if (lastUsedAt != o.lastUsedAt)
            return lastUsedAt > o.lastUsedAt;
        if (idText != o.idText)
            return idText > o.idText;
        return row > o.row;
    }
};

// The tallies of one span. Each task fills its own, so the tasks need no lock.
struct Partial
{
    StatsSnapshot counts;
    // Keyed by app name. Kept beside the snapshot because the snapshot's app list has no room for
    // the time and id that the comparison needs.
    QHash<QString, AppSeen> apps;
};

// The order is a contract with countSpan, which reads the values by position: 0 is the rowid, 9
// the device name.
const QStringList kColumns{
    QStringLiteral("rowid"),     QStringLiteral("lastUsedAt"), QStringLiteral("id"),
    QStringLiteral("kindRaw"),   QStringLiteral("pinboardID"), QStringLiteral("isSensitive"),
    QStringLiteral("language"),  QStringLiteral("sourceApp"),  QStringLiteral("sourceBundleID"),
    QStringLiteral("deviceName")};

// Adds the clips of one span to the tallies, a batch at a time, each fetch starting above the
// highest rowid read so far instead of using an offset.
void countSpan(ModelContext *context, ClipRowSpan span, qint64 startOfDay, Partial &out)
{
    // Built once by whichever task comes first; the language makes the others wait for it, and
    // after that it is only read.
    static const QHash<QString, QString> groupOfKind = [] {
        QHash<QString, QString> map;
        for (ClipGroup group : ClipGroups::all()) {
            for (ClipKind kind : ClipGroups::kinds(group))
                map.insert(ClipKinds::raw(kind), ClipGroups::raw(group));
        }
        return map;
    }();
    const QString textGroup = ClipGroups::raw(ClipGroup::Text);
    StatsSnapshot &s = out.counts;
    // The query leaves out its lower bound, so a span starting at rowid 1 begins with 0.
    qint64 after = span.first - 1;
    for (;;) {
        ClipQuery q;
        q.andWhere(QStringLiteral("clips.rowid > ? AND clips.rowid <= ?"), {after, span.last});
        q.limited(kBatch);
        const auto rows = context->fetchClipColumns(kColumns, q);
        if (!rows)
            return;
        for (const QVariantList &r : *rows) {
            const qint64 rowId = r.at(0).toLongLong();
            after = std::max(after, rowId);
            const qint64 used = r.at(1).toLongLong();
            s.today += used >= startOfDay ? 1 : 0;
            const QString board = r.at(4).toString();
            if (!board.isEmpty()) {
                ++s.pinned;
                ++s.boards[board];
            }
            s.sensitive += r.at(5).toLongLong() != 0 ? 1 : 0;
            s.screenshots += r.at(6).toString() == QLatin1String("screenshot") ? 1 : 0;
            // A kind that is not in the map counts as Text. Text itself is not tallied here:
            // snapshot derives it from the total.
            const QString group = groupOfKind.value(r.at(3).toString(), textGroup);
            if (group != textGroup)
                ++s.groups[group];
            const QString device = r.at(9).toString();
            if (!device.isEmpty())
                ++s.devices[device];
            const QString app = r.at(7).toString();
            // Clips without an app name are in all the other tallies but not in the app list, so
            // this has to stay the last part of the loop.
            if (app.isEmpty())
                continue;
            const AppSeen seen{used, r.at(2).toString(), rowId, r.at(8).toString(), 1};
            auto it = out.apps.find(app);
            if (it == out.apps.end()) {
                out.apps.insert(app, seen);
                continue;
            }
            // Taken before the entry may be replaced, since the new one comes with a count of 1.
            // If 4 clips were seen and a newer fifth arrives, the entry becomes the fifth clip's
            // and its count 5.
            const qint64 n = it->count + 1;
            if (seen.before(*it))
                *it = seen;
            it->count = n;
        }
        // A span whose rows exactly fill its batches costs one more, empty fetch: 1,200 rows take
        // three.
        if (rows->size() < kBatch)
            return;
    }
}

// Counts the spans in parallel on the thread pool, then merges the parts on the calling thread,
// which is blocked until the last one is in.
StatsSnapshot snapshot(const std::shared_ptr<ModelStore> &store, const QDateTime &now)
{
    auto context = store->newContext();
    StatsSnapshot s;
    s.total = context->countClips(ClipQuery()).value_or(0);
    const auto spans = clipRowSpans(context.get(), kMaxSpans, kBatch * 4);
    if (!spans)
        return s;
    // Local midnight in milliseconds since the epoch, the unit in which lastUsedAt is compared.
    const qint64 startOfDay = now.toLocalTime().date().startOfDay().toMSecsSinceEpoch();
    QList<QFuture<Partial>> futures;
    for (const ClipRowSpan &span : *spans) {
        // The task holds the store by shared pointer and opens a context of its own, so the
        // caller's context stays on the caller's thread.
        futures << QtConcurrent::run([store, span, startOfDay] {
            Partial part;
            auto own = store->newContext();
            countSpan(own.get(), span, startOfDay, part);
            return part;
        });
    }
    QHash<QString, AppSeen> apps;
    for (auto &future : futures) {
        const Partial p = future.result();
        s.today += p.counts.today;
        s.pinned += p.counts.pinned;
        s.sensitive += p.counts.sensitive;
        s.screenshots += p.counts.screenshots;
        for (auto it = p.counts.groups.cbegin(); it != p.counts.groups.cend(); ++it)
            s.groups[it.key()] += it.value();
        for (auto it = p.counts.boards.cbegin(); it != p.counts.boards.cend(); ++it)
            s.boards[it.key()] += it.value();
        for (auto it = p.counts.devices.cbegin(); it != p.counts.devices.cend(); ++it)
            s.devices[it.key()] += it.value();
        for (auto it = p.apps.cbegin(); it != p.apps.cend(); ++it) {
            auto mine = apps.find(it.key());
            if (mine == apps.end()) {
                apps.insert(it.key(), it.value());
                continue;
            }
            // The same rule as within a span: counts add up and the newer clip gives the rest. An
            // app with 3 clips in one span and 2 in another ends with 5.
            const qint64 n = mine->count + it->count;
            if (it->before(*mine))
                *mine = *it;
            mine->count = n;
        }
    }
    qint64 sum = 0;
    for (qint64 n : std::as_const(s.groups))
        sum += n;
    // Whatever no other group claimed is Text: of 100 clips with 30 in other groups, 70. A zero is
    // left out, as the other tallies hold no zero entries either.
    if (s.total - sum > 0)
        s.groups.insert(ClipGroups::raw(ClipGroup::Text), s.total - sum);
    QList<std::pair<QString, AppSeen>> ordered;
    for (auto it = apps.cbegin(); it != apps.cend(); ++it)
        ordered.append({it.key(), it.value()});
    // The hash yields the apps in arbitrary order; sorting by newest clip makes the list
    // comparable with the other snapshots.
    std::sort(ordered.begin(), ordered.end(),
              [](const auto &a, const auto &b) { return a.second.before(b.second); });
    for (const auto &[name, seen] : ordered)
        s.apps.append({name, seen.bundleID, seen.count});
    return s;
}

} // namespace Former

// Clips of the sizes the Library benchmark writes, with its spread of the other fields.
ClipItem generated(QRandomGenerator &rng, int i, const QDateTime &now, const QString &board)
{
    ClipItem clip;
    // One letter repeated 20 to 2,000 times, the letter following the number: clip 27 is made of
    // b.
    clip.text = QString(20 + int(rng.bounded(1981)), QLatin1Char('a' + i % 26));
    LibraryBench::fillGenerated(clip, rng, i, now, board);
    return clip;
}

// Processor time used so far on the given clock, in nanoseconds; only the difference of two
// readings means anything here.
qint64 cpuNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Covers all threads of the process, so work handed to the pool or to another thread is charged as
// well.
qint64 processCpuNs()
{
    return cpuNs(CLOCK_PROCESS_CPUTIME_ID);
}

// Takes the list by value, since it sorts it and the callers' lists keep their order. An even
// number of values gives the upper middle one.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The list must not be empty, because the maximum is read without a check; benchSize passes nine
// values.
QString spread(const QList<double> &values)
{
    return QString::asprintf("%.2f ms (max %.2f)", median(values),
                             *std::max_element(values.begin(), values.end()));
}

// Fills or reopens the store of one size, lets both forms of the statistics count it once, then
// measures nine rounds and prints medians.
void benchSize(int clips, const QString &folder)
{
    LibraryBench::out() << QStringLiteral("\n== %1 clips\n").arg(clips);
    const QString path = folder + QStringLiteral("/stats-%1.sqlite").arg(clips);
    // Asked before the store is opened, as opening creates a missing file.
    const bool reuse = QFile::exists(path);
    QString error;
    auto store = ModelStore::openFile(path, &error);
    if (!store) {
        LibraryBench::out() << "cannot open store: " << error << '\n';
        return;
    }
    auto main = store->newContext();
    FakeClock clock(QDateTime::currentDateTime());
    const QDateTime now = clock.now();
    const QString board = uuidText(QUuid::createUuid());
    QRandomGenerator rng(42);
    if (!reuse) {
        for (int i = 0; i < clips; ++i) {
            ClipItem clip = generated(rng, i, now, board);
            main->insert(clip);
            if ((i + 1) % 2000 == 0 && !main->save(&error)) {
                LibraryBench::out() << "save failed: " << error << '\n';
                return;
            }
        }
        main->save(&error);
    }

    StoreSaver saver(main.get(), &clock);
    LibraryStats stats(store, &saver, &clock);
    // Waits asleep: a loop that polls would add its own processor time to the copy's.
    auto waitForStats = [&](int computations) {
        QEventLoop loop;
        // Bound to the loop object, so the connection ends with this call.
        QObject::connect(&stats, &LibraryStats::valueChanged, &loop, [&] {
            if (stats.computations() >= computations)
                loop.quit();
        });
        QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
        // Checked after connecting, so that a computation already finished does not leave the loop
        // waiting for a signal that has passed. The timer above ends the wait after two minutes in
        // any case.
        if (stats.computations() < computations)
            loop.exec();
    };
    // The first computation is over before anything is measured.
    waitForStats(1);
    // The statistics' own computation, on this thread, following the same store.
    LibraryStatsCounts kept;
    // Likewise the first count of every clip; the updates in the rounds are then expected to
    // follow the changes alone.
    kept.update(store, now);
    int copies = 0;
    auto write = [&] {
        ClipItem clip = generated(rng, ++copies, now, board);
        // Each copy is a second newer than the one before and newer than the clips generated at
        // the start. Saving is left to the caller, because the two ways save differently.
        clip.lastUsedAt = now.addSecs(copies);
        main->insert(clip);
    };

    // A copy as the capture makes it: the write marked for saving, the save on the next turn, and the
    // statistics once the save is in the file; the former way computed on the same write at once.
    QList<double> former;
    QList<double> present;
    QList<double> formerStats;
    QList<double> presentStats;
    QList<double> everyClip;
    bool same = true;
    for (int i = 0; i < 9; ++i) {
        // Lets what the throttle held back come due and run now, so that it is not charged to the
        // measurement that follows.
        clock.advance(LibraryStats::kThrottleMs);
        QCoreApplication::processEvents();

        qint64 start = processCpuNs();
        write();
        main->save();
        // Splits the figure: the whole from the start, the statistics alone from here.
        qint64 written = processCpuNs();
        const StatsSnapshot old = Former::snapshot(store, clock.now());
        former << (processCpuNs() - start) / 1e6;
        formerStats << (processCpuNs() - written) / 1e6;

        clock.advance(LibraryStats::kThrottleMs);
        QCoreApplication::processEvents();
        // Read after the pending work has been delivered, so that the wait below is for the
        // computation that this write causes.
        const int before = stats.computations();
        start = processCpuNs();
        write();
        saver.markChanged(true);
        waitForStats(before + 1);
        present << (processCpuNs() - start) / 1e6;
        // The former way serves as the reference here and is not timed.
        same = same && stats.value() == Former::snapshot(store, clock.now());

        written = cpuNs(CLOCK_THREAD_CPUTIME_ID);
        // Takes in both clips written in this round. It runs on this thread, so the thread's clock
        // is enough and leaves out the others.
        const StatsSnapshot fresh = kept.update(store, clock.now());
        presentStats << (cpuNs(CLOCK_THREAD_CPUTIME_ID) - written) / 1e6;
        // Also fails the check if the update fell back to counting every clip, as its time would
        // then not be that of following a change.
        same = same && fresh == stats.value() && !kept.lastCountedEveryClip();
        written = cpuNs(CLOCK_THREAD_CPUTIME_ID);
        const StatsSnapshot counted = LibraryStats::computeSnapshot(store, clock.now());
        everyClip << (cpuNs(CLOCK_THREAD_CPUTIME_ID) - written) / 1e6;
        same = same && fresh == counted;
        Q_UNUSED(old);
    }
    row(QStringLiteral("processor time of one copy, no window open"), spread(present),
        QStringLiteral("<= 5 ms   [before: %1]").arg(spread(former)));
    row(QStringLiteral("  of which the statistics"), spread(presentStats),
        QStringLiteral("[before: %1; same snapshot: %2]")
            .arg(spread(formerStats), same ? QStringLiteral("yes") : QStringLiteral("NO")));
    row(QStringLiteral("  counting every clip (the first time, or after the log was cut)"), spread(everyClip),
        QString());
    LibraryBench::out() << QStringLiteral("row: processor time of one copy, no window open | %1 clips | %2 | "
                                          "target <= 5 ms at any size\n")
                               .arg(QLocale(QLocale::English).toString(clips), spread(present));
    LibraryBench::out().flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = LibraryBench::storeFolder(temporary);
    LibraryBench::out() << "Statistics on a copy (figure, measured, target)\n";
    // Sizes may be named on the command line, so that a profiler can be run on one of them.
    QList<int> sizes;
    // Skips the program's own name.
    for (const QString &argument : app.arguments().mid(1))
        sizes << argument.toInt();
    if (sizes.isEmpty())
        sizes = {0, 10'000, 100'000};
    for (int clips : std::as_const(sizes))
        benchSize(clips, folder);
    LibraryBench::out().flush();
    return 0;
}
