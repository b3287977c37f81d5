#include "library/librarystats.h"
#include "libraryseed.h"
#include "model/storesaver.h"
#include "model/uuidtext.h"
#include "platform/fake/fakeclock.h"
#include "snipvaletest.h"

#include <QSignalSpy>

class TestLibraryStats : public QObject
{
    Q_OBJECT

    const QDateTime m_now = QDateTime(QDate(2026, 6, 10), QTime(12, 0));

private Q_SLOTS:
    void emptyStore()
    {
        LibrarySeed seed;
        const StatsSnapshot s = LibraryStats::computeSnapshot(seed.context.get(), m_now);
        QCOMPARE(s, StatsSnapshot());
        QCOMPARE(LibraryStats::groupCount(ClipGroup::Text, s.groups), 0);
        // Column names are checked, never pasted in.
        QVERIFY(!seed.context->fetchClipColumns({QStringLiteral("id FROM clips; DROP TABLE clips; --")},
                                                ClipQuery()));
        QVERIFY(seed.context->countClips(ClipQuery()));
    }

    void onlyLinks()
    {
        LibrarySeed seed;
        for (int i = 0; i < 3; ++i)
            seed.add(QStringLiteral("l"), m_now, [](ClipItem &c) { c.kindRaw = QStringLiteral("link"); });
        QVERIFY(seed.save());
        const StatsSnapshot s = LibraryStats::computeSnapshot(seed.context.get(), m_now);
        QCOMPARE(s.groups, (QHash<QString, qint64>{{"links", 3}}));
    }

    void seededStore()
    {
        LibrarySeed seed;
        const QString board = uuidText(QUuid::createUuid());
        seed.add("a", m_now.addDays(-2), [](ClipItem &c) {
            c.sourceApp = "Notes";
            c.sourceBundleID = "org.old";
            c.deviceName = "desk";
        });
        seed.add("b", m_now.addSecs(-60), [&](ClipItem &c) {
            c.sourceApp = "Notes";
            c.sourceBundleID = "org.new";
            c.kindRaw = "richText";
            c.pinboardID = board;
        });
        seed.add("c", m_now.addSecs(-30), [](ClipItem &c) {
            c.sourceApp = "Mail";
            c.kindRaw = "email";
            c.isSensitive = true;
        });
        seed.add("d", m_now.addDays(-5), [&](ClipItem &c) {
            c.kindRaw = "image";
            c.language = "screenshot";
            c.pinboardID = board;
            c.deviceName = "desk";
        });
        seed.add("e", m_now.addDays(-6), [](ClipItem &c) { c.kindRaw = "bogus"; });
        // Many clips without an app, so the enumerations need more than one batch.
        // Many clips without an app, so the walk needs several batches and runs of rows.
        for (int i = 0; i < 5000; ++i)
            seed.add("x", m_now.addDays(-30).addSecs(-i), [](ClipItem &c) { c.deviceName = "laptop"; });
        // Late rows: an older use of Notes, and the newest clip of all.
        seed.add("f", m_now.addDays(-40), [](ClipItem &c) {
            c.sourceApp = "Notes";
            c.sourceBundleID = "org.oldest";
        });
        seed.add("g", m_now.addSecs(-1), [](ClipItem &c) { c.sourceApp = "Late"; });
        QVERIFY(seed.save());
        const StatsSnapshot s = LibraryStats::computeSnapshot(seed.context.get(), m_now);
        QCOMPARE(LibraryStats::computeSnapshot(seed.store, m_now), s);
        QCOMPARE(s.total, 5007);
        QCOMPARE(s.today, 3);
        QCOMPARE(s.pinned, 2);
        QCOMPARE(s.sensitive, 1);
        QCOMPARE(s.screenshots, 1);
        QCOMPARE(s.groups, (QHash<QString, qint64>{{"text", 5005}, {"contacts", 1}, {"images", 1}}));
        QCOMPARE(s.boards, (QHash<QString, qint64>{{board, 2}}));
        QCOMPARE(s.devices, (QHash<QString, qint64>{{"desk", 2}, {"laptop", 5000}}));
        QCOMPARE(s.apps, (QList<AppEntry>{{"Late", "", 1}, {"Mail", "", 1}, {"Notes", "org.new", 3}}));
    }

    void throttledToOnceEveryTwoSeconds()
    {
        LibrarySeed seed;
        FakeClock clock(m_now);
        StoreSaver saver(seed.context.get(), &clock);
        LibraryStats stats(seed.store, &saver, &clock);
        QTRY_COMPARE(stats.computations(), 1);
        seed.add("a", m_now);
        QVERIFY(seed.save());
        saver.bumpRevision(); // opens an interval and computes at once
        QTRY_COMPARE(stats.computations(), 2);
        QCOMPARE(stats.value().total, 1);
        seed.add("b", m_now);
        QVERIFY(seed.save());
        saver.bumpRevision();
        clock.advance(500);
        saver.bumpRevision();
        clock.advance(1499);
        QCoreApplication::processEvents();
        QCOMPARE(stats.computations(), 2);
        clock.advance(1);
        QTRY_COMPARE(stats.computations(), 3);
        QCOMPARE(stats.value().total, 2);
        // A quiet interval ends without a computation.
        clock.advance(LibraryStats::kThrottleMs);
        QCoreApplication::processEvents();
        QCOMPARE(stats.computations(), 3);
    }

    void changesDuringAComputationGiveOneMore()
    {
        LibrarySeed seed;
        FakeClock clock(m_now);
        LibraryStats stats(seed.store, nullptr, &clock);
        QVERIFY(stats.running());
        stats.recompute();
        stats.recompute();
        stats.recompute();
        QTRY_COMPARE(stats.computations(), 2);
        QTRY_VERIFY(!stats.running());
        QCoreApplication::processEvents();
        QCOMPARE(stats.computations(), 2);
    }
};

SNIPVALE_TEST_MAIN(TestLibraryStats)
#include "tst_librarystats.moc"
