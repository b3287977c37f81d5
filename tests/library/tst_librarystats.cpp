#include "library/librarystats.h"
#include "libraryseed.h"
#include "model/storesaver.h"
#include "model/uuidtext.h"
#include "platform/fake/fakeclock.h"
#include "snipvaletest.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <algorithm>

namespace {

// The snapshot by its definitions, clip by clip, in the most recent use order: what the counts on the
// store must agree with.
StatsSnapshot countedOneByOne(QList<ClipItem> clips, const QDateTime &now)
{
    std::sort(clips.begin(), clips.end(), [](const ClipItem &a, const ClipItem &b) {
        if (a.lastUsedAt != b.lastUsedAt)
            return a.lastUsedAt > b.lastUsedAt;
        if (uuidText(a.id) != uuidText(b.id))
            return uuidText(a.id) > uuidText(b.id);
        return a.rowId > b.rowId;
    });
    const QDateTime startOfDay = now.date().startOfDay();
    StatsSnapshot s;
    QHash<QString, qsizetype> appAt;
    for (const ClipItem &c : std::as_const(clips)) {
        ++s.total;
        s.today += c.lastUsedAt >= startOfDay ? 1 : 0;
        if (!c.pinboardID.isEmpty()) {
            ++s.pinned;
            ++s.boards[c.pinboardID];
        }
        s.sensitive += c.isSensitive ? 1 : 0;
        s.screenshots += c.language == QLatin1String("screenshot") ? 1 : 0;
        ++s.groups[ClipGroups::raw(ClipGroups::ofStoredKind(c.kindRaw))];
        if (!c.deviceName.isEmpty())
            ++s.devices[c.deviceName];
        if (c.sourceApp.isEmpty())
            continue;
        if (!appAt.contains(c.sourceApp)) {
            appAt.insert(c.sourceApp, s.apps.size());
            s.apps.append({c.sourceApp, c.sourceBundleID, 0});
        }
        ++s.apps[appAt.value(c.sourceApp)].count;
    }
    return s;
}

} // namespace

class TestLibraryStats : public QObject
{
    Q_OBJECT

    const QDateTime m_now = QDateTime(QDate(2026, 6, 10), QTime(12, 0));

private Q_SLOTS:
    void emptyStore()
    {
        LibrarySeed seed;
        const StatsSnapshot s = LibraryStats::computeSnapshot(seed.store, m_now);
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
        const StatsSnapshot s = LibraryStats::computeSnapshot(seed.store, m_now);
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
        const StatsSnapshot s = LibraryStats::computeSnapshot(seed.store, m_now);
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

    void sameAsCountingEachClip_data()
    {
        QTest::addColumn<int>("clips");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("a few") << 40 << 1u;
        QTest::newRow("some") << 400 << 2u;
        QTest::newRow("many") << 3000 << 3u;
    }

    // Kinds of every group, unknown and empty ones; apps that differ only in case or accents, with bundle
    // ids that change between their clips; several boards and devices; sensitive clips and near-miss
    // languages; uses just before, at and after midnight, equal ones and repeated ids.
    void sameAsCountingEachClip()
    {
        QFETCH(int, clips);
        QFETCH(quint32, seed);
        QStringList kinds{QStringLiteral("bogus"), QString()};
        for (ClipKind kind : ClipKinds::all())
            kinds << ClipKinds::raw(kind);
        const QStringList apps{"", "Kate", "kate", "Käte", "Konsole", "Firefox"};
        const QStringList bundles{"", "org.kde.kate", "org.kde.kate.new", "org.mozilla"};
        const QStringList devices{"", "desk", "laptop", "Büro"};
        const QStringList boards{"", uuidText(QUuid::createUuid()), uuidText(QUuid::createUuid())};
        const QStringList languages{"", "screenshot", "Screenshot", "screenshot ", "python"};
        const QDateTime midnight = m_now.date().startOfDay();
        const QList<QDateTime> uses{midnight.addMSecs(-1), midnight,
                                    midnight.addMSecs(1),  m_now,
                                    m_now.addSecs(3600),   midnight.addDays(-1),
                                    midnight.addDays(-30)};
        QRandomGenerator rng(seed);
        auto pick = [&rng](const auto &list) {
            return list.at(int(rng.bounded(quint32(list.size()))));
        };

        LibrarySeed fixture;
        QList<ClipItem> added;
        for (int i = 0; i < clips; ++i) {
            // Most uses fall on the few moments above, so that equal ones are common.
            const QDateTime used = rng.bounded(4) ? pick(uses)
                                                  : m_now.addSecs(-qint64(rng.bounded(90 * 86400)));
            added << fixture.add(QStringLiteral("clip %1").arg(i), used, [&](ClipItem &c) {
                c.kindRaw = pick(kinds);
                c.sourceApp = pick(apps);
                c.sourceBundleID = pick(bundles);
                c.deviceName = pick(devices);
                c.pinboardID = pick(boards);
                c.isSensitive = rng.bounded(5) == 0;
                c.language = pick(languages);
                if (!added.isEmpty() && rng.bounded(10) == 0)
                    c.id = added.at(int(rng.bounded(quint32(added.size())))).id;
            });
        }
        QVERIFY(fixture.save());
        const auto stored = fixture.context->fetchClips(ClipQuery());
        QVERIFY(stored);
        QCOMPARE(stored->size(), clips);
        const StatsSnapshot expected = countedOneByOne(*stored, m_now);
        const StatsSnapshot s = LibraryStats::computeSnapshot(fixture.store, m_now);
        QCOMPARE(s.total, expected.total);
        QCOMPARE(s.today, expected.today);
        QCOMPARE(s.pinned, expected.pinned);
        QCOMPARE(s.sensitive, expected.sensitive);
        QCOMPARE(s.screenshots, expected.screenshots);
        QCOMPARE(s.groups, expected.groups);
        QCOMPARE(s.boards, expected.boards);
        QCOMPARE(s.devices, expected.devices);
        QCOMPARE(s.apps, expected.apps);

        // The snapshot before only guides the counting: right, wrong or of a device gone, the same answer.
        StatsSnapshot guess;
        for (const QString &device : {"desk", "Büro", "gone", "zzz"}) {
            guess.devices = {{device, 1'000'000}};
            const StatsSnapshot guided = LibraryStats::computeSnapshot(fixture.store, m_now, guess);
            QCOMPARE(guided.devices, expected.devices);
            QCOMPARE(guided, s);
        }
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
