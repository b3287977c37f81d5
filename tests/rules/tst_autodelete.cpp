/*
 * Checks the timed-delete scheduler against a fake clock, a clip table in memory and a Defaults
 * file in a temporary directory. schedule() writes due times into a map in Defaults; after
 * start(), a timer on the fake clock sweeps that map, fetching clips through FakeClips, deleting
 * the ones that are due and logging it. Time moves when a test calls advance(), while the first
 * sweep after start() needs a turn of the real event loop. Some tests leave start() out and call
 * sweep() by hand, so that no timer interferes.
 */
#include "snipvaletest.h"

#include "model/defaults.h"
#include "model/uuidtext.h"
#include "platform/fake/fakeclock.h"
#include "rules/autodeletescheduler.h"
#include "rules/rulelog.h"

#include <QTemporaryDir>

namespace {

// A clip store in a table: what the sweep fetches, what it deletes, and fetches that fail on demand.
struct FakeClips
{
    QHash<QUuid, ClipItem> clips;
    QList<QUuid> removed;
    bool failing = false;

    // Hands the scheduler two callbacks that capture this, so the FakeClips must stay where it is
    // and outlive the scheduler. The double optional tells two misses apart: an empty outer value
    // means the fetch failed, an empty inner one means the clip does not exist.
    AutoDeleteScheduler::ClipAccess access()
    {
        AutoDeleteScheduler::ClipAccess a;
        a.fetch = [this](const QUuid &id) -> std::optional<std::optional<ClipItem>> {
            if (failing)
                return std::nullopt;
            if (!clips.contains(id))
                return std::optional<ClipItem>();
            return std::optional<ClipItem>(clips.value(id));
        };
        a.remove = [this](const ClipItem &clip) {
            removed.append(clip.id);
            clips.remove(clip.id);
        };
        return a;
    }
    QUuid add(bool pinned = false)
    {
        ClipItem c;
        c.id = QUuid::createUuid();
        if (pinned)
            c.pinboardID = uuidText(QUuid::createUuid());
        clips.insert(c.id, c);
        return c.id;
    }
};

struct Fixture
{
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("config"))};
    FakeClock clock;
    RuleLog log{&clock};
    FakeClips clips;
    // Last in the struct, because it is built from the members above and has to be destroyed
    // before them.
    AutoDeleteScheduler scheduler{&defaults, &clock, clips.access(), &log};

    // Seconds with a fraction, the unit of the due map, so a delay of 60 minutes compares as t +
    // 3600.
    double now() const { return double(clock.now().toMSecsSinceEpoch()) / 1000.0; }
};

} // namespace

class TestAutoDelete : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scheduleKeepsTheEarlierTime()
    {
        Fixture f;
        const QUuid id = f.clips.add();
        const double t = f.now();
        f.scheduler.schedule(id, 60);
        QCOMPARE(f.scheduler.dueMap().value(uuidText(id)), t + 3600);
        f.scheduler.schedule(id, 120);
        QCOMPARE(f.scheduler.dueMap().value(uuidText(id)), t + 3600);
        f.scheduler.schedule(id, 1);
        QCOMPARE(f.scheduler.dueMap().value(uuidText(id)), t + 60);
        const QUuid other = f.clips.add();
        // A delay below one minute counts as one minute: -5 gives t + 60.
        f.scheduler.schedule(other, -5);
        QCOMPARE(f.scheduler.dueMap().value(uuidText(other)), t + 60);
        // Huge delays are clamped, never wrapped into the past.
        const QUuid far = f.clips.add();
        f.scheduler.schedule(far, std::numeric_limits<qint64>::max());
        QVERIFY(f.scheduler.dueMap().value(uuidText(far)) > t + 3600);
    }

    void sweepDeletesDueClipsAndSparesPinnedOnes()
    {
        Fixture f;
        const QUuid due = f.clips.add();
        const QUuid pinned = f.clips.add(true);
        const QUuid later = f.clips.add();
        const QUuid gone = QUuid::createUuid();
        f.scheduler.schedule(due, 1);
        f.scheduler.schedule(pinned, 1);
        f.scheduler.schedule(gone, 1);
        f.scheduler.schedule(later, 30);
        // An unreadable key is planted beside the real entries. The sweep drops it along with the
        // entries of the pinned, missing and deleted clips, which leaves later's entry alone in
        // the map.
        QVariantMap raw = f.defaults.value(AutoDeleteScheduler::kKey).toMap();
        raw.insert(QStringLiteral("not-a-uuid"), 0.0);
        f.defaults.setValue(AutoDeleteScheduler::kKey, raw);

        f.scheduler.start();
        f.scheduler.start(); // one timer only
        QCOMPARE(f.clock.activeTimerCount(), 1);
        f.clock.advance(61'000);
        QCOMPARE(f.clips.removed, QList<QUuid>{due});
        QVERIFY(f.clips.clips.contains(pinned));
        QCOMPARE(f.scheduler.dueMap().keys(), QStringList{uuidText(later)});
        QCOMPARE(f.log.entries().size(), 1);
        const RuleLogEntry e = f.log.entries().first();
        QCOMPARE(e.rule, QStringLiteral("Timed delete"));
        QCOMPARE(e.action, QStringLiteral("Delete"));
        QVERIFY(e.ok);
        QCOMPARE(e.message, QStringLiteral("Deleted a clip as scheduled."));
    }

    void timerRunsOnlyWhileADeleteWaits()
    {
        Fixture f;
        f.scheduler.start();
        QCoreApplication::processEvents();
        QCOMPARE(f.clock.activeTimerCount(), 0);

        const QUuid id = f.clips.add();
        f.scheduler.schedule(id, 1);
        QCOMPARE(f.clock.activeTimerCount(), 1);
        // Due after 60 s, taken by the sweep on the 20 s grid that follows, and then nothing waits.
        f.clock.advance(60'000 + AutoDeleteScheduler::kSweepIntervalMs);
        QCOMPARE(f.clips.removed, QList<QUuid>{id});
        QCOMPARE(f.clock.activeTimerCount(), 0);

        // Due times written from outside are swept as well.
        const QUuid restored = f.clips.add();
        // The write alone arms the timer again, without a call to schedule().
        f.defaults.setValue(AutoDeleteScheduler::kKey, QVariantMap{{uuidText(restored), f.now()}});
        QCOMPARE(f.clock.activeTimerCount(), 1);
        f.clock.advance(AutoDeleteScheduler::kSweepIntervalMs);
        QCOMPARE(f.clips.removed.size(), 2);
        QCOMPARE(f.clock.activeTimerCount(), 0);
    }

    void failedFetchKeepsTheEntryForTheNextSweep()
    {
        Fixture f;
        const QUuid id = f.clips.add();
        f.scheduler.schedule(id, 1);
        // Brings the clock exactly to the due time, which already counts as due. The scheduler was
        // not started, so nothing is swept before the manual calls.
        f.clock.advance(60'000);
        f.clips.failing = true;
        f.scheduler.sweep();
        QVERIFY(f.scheduler.dueMap().contains(uuidText(id)));
        QVERIFY(f.clips.removed.isEmpty());
        f.clips.failing = false;
        f.scheduler.sweep();
        QCOMPARE(f.clips.removed, QList<QUuid>{id});
        QVERIFY(f.scheduler.dueMap().isEmpty());
    }

    void startSweepsOnceBeforeTheFirstTimer()
    {
        Fixture f;
        const QUuid id = f.clips.add();
        f.scheduler.schedule(id, 1);
        f.clock.advance(120'000); // due while "not running"
        f.scheduler.start();
        // start() itself deletes nothing; its first sweep waits for the event loop.
        QVERIFY(f.clips.removed.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(f.clips.removed, QList<QUuid>{id});
    }

    void damagedMapCountsAsEmpty()
    {
        Fixture f;
        f.defaults.setValue(AutoDeleteScheduler::kKey, QStringLiteral("junk"));
        f.scheduler.sweep();
        QCOMPARE(f.defaults.value(AutoDeleteScheduler::kKey).toString(), QStringLiteral("junk"));
        // One value of the wrong type voids the whole map, the good entry included, so the later
        // schedule() starts from nothing and ends with a size of 1.
        QVariantMap mixed{{uuidText(QUuid::createUuid()), 1.0},
                          {uuidText(QUuid::createUuid()), QStringLiteral("x")}};
        f.defaults.setValue(AutoDeleteScheduler::kKey, mixed);
        QVERIFY(f.scheduler.dueMap().isEmpty());
        const QUuid id = f.clips.add();
        f.scheduler.schedule(id, 5);
        QCOMPARE(f.scheduler.dueMap().size(), 1);
    }

    void nothingDueWritesNothing()
    {
        Fixture f;
        f.scheduler.schedule(f.clips.add(), 10);
        int writes = 0;
        // Connected after schedule(), whose own write must not be counted.
        connect(&f.defaults, &Defaults::changed, this, [&writes](const QString &) { ++writes; });
        f.scheduler.sweep();
        QCOMPARE(writes, 0);
    }
};

SNIPVALE_TEST_MAIN(TestAutoDelete)
#include "tst_autodelete.moc"
