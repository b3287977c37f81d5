#include "library/librarystats.h"
#include "library/librarystatscounts.h"
#include "libraryseed.h"
#include "model/storesaver.h"
#include "model/uuidtext.h"
#include "platform/fake/fakeclock.h"
#include "snipvaletest.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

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

    // Clips whose every counted field is drawn from a few values, equal ones common.
    QList<ClipItem> fillVaried(LibrarySeed &fixture, int clips, quint32 seed) const
    {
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
        return added;
    }

    StatsSnapshot countedNow(LibrarySeed &fixture) const
    {
        const auto stored = fixture.context->fetchClips(ClipQuery());
        return stored ? countedOneByOne(*stored, m_now) : StatsSnapshot();
    }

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
        LibrarySeed fixture;
        fillVaried(fixture, clips, seed);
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
    }

    // The counts kept from one computation to the next follow the change log through every kind of
    // write, and come to what counting every clip again gives.
    void followsEveryChange()
    {
        LibrarySeed fixture;
        QList<ClipItem> clips = fillVaried(fixture, 600, 7);
        QVERIFY(fixture.save());
        LibraryStatsCounts counts;
        QCOMPARE(counts.update(fixture.store, m_now), countedNow(fixture));
        QVERIFY(counts.lastCountedEveryClip());
        auto check = [&](const char *step, bool followed = true) {
            const StatsSnapshot kept = counts.update(fixture.store, m_now);
            const StatsSnapshot expected = countedNow(fixture);
            QVERIFY2(kept == expected, step);
            QVERIFY2(kept == LibraryStats::computeSnapshot(fixture.store, m_now), step);
            QVERIFY2(counts.lastCountedEveryClip() != followed, step);
        };
        check("nothing changed");
        if (QTest::currentTestFailed())
            return;

        const auto appOf = [&](const QString &app) {
            QList<ClipItem> of;
            for (const ClipItem &c : std::as_const(clips)) {
                if (c.sourceApp == app)
                    of << c;
            }
            std::sort(of.begin(), of.end(),
                      [](const ClipItem &a, const ClipItem &b) { return a.lastUsedAt > b.lastUsedAt; });
            return of;
        };
        auto at = [&](const ClipItem &clip) {
            return std::find_if(clips.cbegin(), clips.cend(),
                                [&](const ClipItem &c) { return c.rowId == clip.rowId; }) -
                clips.cbegin();
        };
        auto write = [&](qsizetype at, const std::function<void(ClipItem &)> &change) {
            change(clips[at]);
            QVERIFY(fixture.context->update(clips[at]));
        };

        // Edits: kind, app, bundle, device, language and sensitivity; an old clip used again moves its app to
        // the top.
        write(0, [](ClipItem &c) { c.kindRaw = QStringLiteral("color"); });
        write(1, [](ClipItem &c) {
            c.sourceApp = QStringLiteral("Brand New");
            c.sourceBundleID = QStringLiteral("org.new");
        });
        write(2, [](ClipItem &c) { c.deviceName = QStringLiteral("tablet"); });
        write(3, [](ClipItem &c) { c.language = QStringLiteral("screenshot"); });
        write(4, [](ClipItem &c) { c.isSensitive = !c.isSensitive; });
        const ClipItem oldest = appOf(QStringLiteral("Konsole")).last();
        write(at(oldest), [&](ClipItem &c) {
            c.lastUsedAt = m_now.addSecs(7200);
            c.sourceBundleID = QStringLiteral("org.kde.konsole.latest");
        });
        QVERIFY(fixture.save());
        check("edits");
        if (QTest::currentTestFailed())
            return;

        // Pins: onto a new board, from one board to another, off a board.
        const QString board = uuidText(QUuid::createUuid());
        write(10, [&](ClipItem &c) { c.pinboardID = board; });
        write(11, [&](ClipItem &c) { c.pinboardID = board; });
        for (qsizetype i = 12; i < clips.size(); ++i) {
            if (!clips.at(i).pinboardID.isEmpty()) {
                write(i, [](ClipItem &c) { c.pinboardID.clear(); });
                break;
            }
        }
        QVERIFY(fixture.save());
        check("pins");
        if (QTest::currentTestFailed())
            return;

        // Deletes: the newest clip of an app, whose next one then names the app's bundle and place; every
        // clip of another app.
        auto removeClip = [&](const ClipItem &clip) {
            QVERIFY(fixture.context->remove(clip));
            clips.removeAt(at(clip));
        };
        removeClip(appOf(QStringLiteral("Kate")).first());
        for (const ClipItem &c : appOf(QStringLiteral("Firefox")))
            removeClip(c);
        QVERIFY(fixture.save());
        check("deletes");
        if (QTest::currentTestFailed())
            return;

        // A prune on a connection of its own, in slices, as the background deletions do.
        {
            auto other = fixture.store->newContext();
            QList<qint64> rows;
            for (qsizetype i = clips.size() / 2; i < clips.size(); ++i)
                rows << clips.at(i).rowId;
            for (qsizetype start = 0; start < rows.size(); start += 50) {
                QVERIFY(other->removeClipRows(rows.mid(start, 50)));
                QVERIFY(other->save());
            }
            clips.remove(clips.size() / 2, rows.size());
        }
        check("prune");
        if (QTest::currentTestFailed())
            return;

        // A write rolled back is not counted; the row of the newest clip, deleted, is given to the next one.
        {
            auto other = fixture.store->newContext();
            ClipItem gone = clips.first();
            QVERIFY(other->remove(gone));
            other->rollback();
        }
        qint64 newestRow = 0;
        for (const ClipItem &c : std::as_const(clips))
            newestRow = std::max(newestRow, c.rowId);
        const auto newest = std::find_if(clips.cbegin(), clips.cend(),
                                         [&](const ClipItem &c) { return c.rowId == newestRow; });
        removeClip(*newest);
        QVERIFY(fixture.save());
        clips << fixture.add(QStringLiteral("again"), m_now, [](ClipItem &c) {
            c.kindRaw = QStringLiteral("email");
            c.sourceApp = QStringLiteral("Mail");
            c.deviceName = QStringLiteral("laptop");
        });
        QVERIFY(fixture.save());
        QCOMPARE(clips.last().rowId, newestRow);
        check("undo and a row given again");
        if (QTest::currentTestFailed())
            return;

        // A log cut past what was counted: every clip is counted again.
        clips << fixture.add(QStringLiteral("before the cut"), m_now);
        clips << fixture.add(QStringLiteral("after the cut"), m_now);
        QVERIFY(fixture.save());
        {
            const QString name = QStringLiteral("cut-log");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(fixture.store->path());
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("DELETE FROM clip_changes WHERE seq < (SELECT max(seq) FROM "
                                              "clip_changes)")));
            }
            QSqlDatabase::removeDatabase(name);
        }
        check("log cut", false);
    }

    // Deletions all over the list, each fewer than half the clips so that they are followed, leave the row
    // numbers ever sparser until they are kept with their numbers; those are followed alike, and a new count
    // of such a store keeps them so from the start.
    void followsRowsLeftSparse()
    {
        LibrarySeed fixture;
        QList<ClipItem> clips = fillVaried(fixture, 5200, 11);
        QVERIFY(fixture.save());
        LibraryStatsCounts counts;
        QCOMPARE(counts.update(fixture.store, m_now), countedNow(fixture));
        auto check = [&](const QByteArray &step) {
            const StatsSnapshot kept = counts.update(fixture.store, m_now);
            QVERIFY2(kept == countedNow(fixture), step.constData());
            QVERIFY2(!counts.lastCountedEveryClip(), step.constData());
        };
        // The first and the last rows stay, so that the rows span the same numbers throughout.
        QRandomGenerator rng(5);
        for (const int keep : {3200, 1700, 900, 500, 300}) {
            auto other = fixture.store->newContext();
            QList<qint64> rows;
            while (clips.size() > keep) {
                const qsizetype at = 1 + qsizetype(rng.bounded(quint32(clips.size() - 2)));
                rows << clips.at(at).rowId;
                clips.removeAt(at);
            }
            for (qsizetype start = 0; start < rows.size(); start += 200) {
                QVERIFY(other->removeClipRows(rows.mid(start, 200)));
                QVERIFY(other->save());
            }
            check("thinned to " + QByteArray::number(keep));
            if (QTest::currentTestFailed())
                return;
        }

        // Edits, a delete and new clips on the sparse rows.
        clips[3].sourceApp = QStringLiteral("Brand New");
        QVERIFY(fixture.context->update(clips[3]));
        clips[4].pinboardID = uuidText(QUuid::createUuid());
        QVERIFY(fixture.context->update(clips[4]));
        QVERIFY(fixture.context->remove(clips[5]));
        clips.removeAt(5);
        clips << fixture.add(QStringLiteral("new"), m_now, [](ClipItem &c) { c.sourceApp = QStringLiteral("Mail"); });
        QVERIFY(fixture.save());
        check("changes on sparse rows");
        if (QTest::currentTestFailed())
            return;

        LibraryStatsCounts fresh;
        QCOMPARE(fresh.update(fixture.store, m_now), countedNow(fixture));
        QVERIFY(fresh.lastCountedEveryClip());
        clips[6].deviceName = QStringLiteral("tablet");
        QVERIFY(fixture.context->update(clips[6]));
        QVERIFY(fixture.save());
        QCOMPARE(fresh.update(fixture.store, m_now), countedNow(fixture));
        QVERIFY(!fresh.lastCountedEveryClip());

        // A small store whose one row is moved far beyond the others, as far as row numbers go.
        LibrarySeed small;
        const QList<ClipItem> few = fillVaried(small, 40, 3);
        QVERIFY(small.save());
        LibraryStatsCounts farCounts;
        QCOMPARE(farCounts.update(small.store, m_now), countedNow(small));
        {
            const QString name = QStringLiteral("far-row");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(small.store->path());
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("UPDATE clips SET rowid = 9223372036854775000 WHERE rowid = %1")
                                   .arg(few.at(7).rowId)));
            }
            QSqlDatabase::removeDatabase(name);
        }
        QCOMPARE(farCounts.update(small.store, m_now), countedNow(small));
        QVERIFY(!farCounts.lastCountedEveryClip());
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
