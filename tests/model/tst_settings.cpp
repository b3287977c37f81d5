/*
 * Checks how settings are coded, kept and merged, from one record's JSON up to the exchange with a
 * shared key-value store and the import of older files. Most tests put a Defaults on a fresh
 * folder, add a FakeKeyValueStore and a FakeClock, build the object under test on top, then
 * compare both stores and the write count. Two rules recur: the later modification stamp wins, and
 * data taken from the other side is not written back to it. Order matters, since values and static
 * hooks must be in place before the store that reads them is constructed or started. Those hooks
 * outlive a test, so they are set back to nullptr after use.
 */
#include "snipvaletest.h"

#include "model/defaults.h"
#include "model/legacyimport.h"
#include "model/settingsstore.h"
#include "model/syncedprefs.h"
#include "model/viewprefssync.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/linux/filekeyvaluestore.h"
#include "platform/propertylistjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <sys/stat.h>

namespace {

// Text that does not parse gives an empty object here, so a bad encoding shows up in the callers
// as missing members rather than as an error.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Takes the record by value, so the caller's copy keeps its own stamp and can be encoded again
// with another date.
QByteArray stamped(SyncedPrefs prefs, const QDateTime &when)
{
    prefs.modified = when;
    return prefs.encode();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data feeds
// its rows to the slot of the same name. A failed QVERIFY or QCOMPARE returns from the current
// function at once, so the lines after it in that function, resets included, do not run.
class TestSettings : public QObject
{
    Q_OBJECT
private:
    // Holds the files of all tests in this class and is deleted with its contents when the test
    // object goes.
    QTemporaryDir m_dir;
    // Counts up and is never reset, so no two calls of freshFolder share a folder, not even two
    // rows of one data-driven test.
    int m_folder = 0;
    // Only makes up a path (the first is "1" inside m_dir) and creates nothing on disk. A test
    // that places a file there before the code under test runs has to call mkpath first.
    QString freshFolder() { return m_dir.filePath(QString::number(++m_folder)); }

private Q_SLOTS:
    // The record's coded form ------------------------------------------------------------------------------

    void decodeTolerates_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Selects the branch of checks in decodeTolerates. A word that matches no branch would
        // leave only the check that decoding succeeds, so a new row needs a branch or an existing
        // word.
        QTest::addColumn<QString>("check");
        QTest::newRow("empty object") << QByteArray("{}") << "defaults";
        QTest::newRow("wrong-typed member")
            << QByteArray(R"({"historyLimit":"lots","retentionDays":7})") << "limit";
        QTest::newRow("nulls") << QByteArray(
                                      R"({"ocrImages":null,"stripTracking":null,"rulesMigrated":null})")
                               << "nulls";
        QTest::newRow("unknown raw values")
            << QByteArray(R"({"appearance":"sepia","accent":"teal"})") << "raw";
        QTest::newRow("empty ignore list")
            << QByteArray(R"({"ignoredBundleIDs":[],"favoriteTransforms":[]})") << "lists";
        QTest::newRow("date as text") << QByteArray(R"({"modified":"2024-01-01T00:00:00Z"})") << "date";
        QTest::newRow("fraction is no integer")
            << QByteArray(R"({"historyLimit":10.5,"useless":1})") << "fraction";
        QTest::newRow("list with a number") << QByteArray(R"({"ignoredBundleIDs":["a",3]})") << "badlist";
        QTest::newRow("rule that is no object") << QByteArray(R"({"rulesV2":[{"id":"x"},7]})") << "badrules";
    }

    // The rule behind the rows is that one bad member costs only that member: it falls back to its
    // own default while the rest of the record is still read.
    void decodeTolerates()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, check);
        const auto decoded = SyncedPrefs::decode(json);
        QVERIFY(decoded);
        const SyncedPrefs defaults;
        const SyncedPrefs &p = *decoded;
        if (check == QLatin1String("defaults")) {
            QCOMPARE(p, defaults);
            QVERIFY(SyncedPrefs::isDistantPast(p.modified));
        } else if (check == QLatin1String("limit")) {
            // "lots" is no number, so the limit falls back to 5000, but the valid 7 beside it must
            // survive.
            QCOMPARE(p.historyLimit, 5000);
            QCOMPARE(p.retentionDays, 7);
        } else if (check == QLatin1String("nulls")) {
            // A null reads like an absent member and not like false, which is why ocrImages comes
            // out true here.
            QVERIFY(p.ocrImages);
            QVERIFY(!p.stripTracking);
            QVERIFY(!p.rulesMigrated);
        } else if (check == QLatin1String("raw")) {
            QCOMPARE(p.appearance, AppearanceMode::System);
            QCOMPARE(p.accent, AccentPalette::Vale);
        } else if (check == QLatin1String("lists")) {
            // An empty list is a real choice and stays empty. It must not be mistaken for a
            // missing list, which would bring the default entries back.
            QVERIFY(p.ignoredBundleIDs.isEmpty());
            QVERIFY(p.favoriteTransforms.isEmpty());
        } else if (check == QLatin1String("date")) {
            // The stamp is expected as a number. Text counts as no stamp at all, so the record
            // ranks as never modified.
            QVERIFY(SyncedPrefs::isDistantPast(p.modified));
        } else if (check == QLatin1String("fraction")) {
            // 10.5 is neither rounded nor cut to 10: it is refused as an integer and the default
            // of 5000 applies. The unknown member "useless" is passed over.
            QCOMPARE(p.historyLimit, 5000);
        } else if (check == QLatin1String("badlist")) {
            // One wrong element rejects the whole list: "a" is not kept, and the default list
            // takes its place.
            QCOMPARE(p.ignoredBundleIDs, SyncedPrefs::defaultIgnoredBundleIDs());
        } else if (check == QLatin1String("badrules")) {
            // Here too the list is dropped whole, so the well-formed rule "x" goes together with
            // the 7.
            QVERIFY(p.rulesV2.isEmpty());
        }
    }

    // Tolerance ends at the outer level. Without a JSON object there is no record, and the empty
    // result lets a caller tell this from a record full of defaults, which "{}" would give.
    void decodeRefusesNonObjects()
    {
        QVERIFY(!SyncedPrefs::decode("[]"));
        QVERIFY(!SyncedPrefs::decode("null"));
        QVERIFY(!SyncedPrefs::decode("{broken"));
        QVERIFY(!SyncedPrefs::decode(QByteArray()));
    }

    void encodeWritesTwentyMembers()
    {
        SyncedPrefs p;
        // Stamps are coded as seconds since 2001-01-01 UTC. This date lies one day and 1.5 seconds
        // after that, so 86400 + 1.5 = 86401.5 is expected below, with the milliseconds kept as a
        // fraction.
        p.modified = QDateTime(QDate(2001, 1, 2), QTime(0, 0, 1, 500), Qt::UTC);
        p.accent = AccentPalette::Rose;
        const QByteArray bytes = p.encode();
        QVERIFY(!bytes.contains('\n'));
        const QJsonObject o = object(bytes);
        // The exact count makes this test fail when a member is added to or dropped from the coded
        // form, so such a change has to be made here as well.
        QCOMPARE(o.size(), 20);
        QCOMPARE(o.value(QLatin1String("modified")).toDouble(), 86401.5);
        QCOMPARE(o.value(QLatin1String("accent")).toString(), QStringLiteral("rose"));
        QCOMPARE(o.value(QLatin1String("ignoredBundleIDs")).toArray().size(),
                 SyncedPrefs::defaultIgnoredBundleIDs().size());
        QCOMPARE(SyncedPrefs::decode(bytes), p);
        QCOMPARE(SyncedPrefs::decode(SyncedPrefs().encode()), SyncedPrefs());
        // Equality takes in the stamp: two records with the same settings but stamps one second
        // apart are different.
        SyncedPrefs q = p;
        q.modified = q.modified.addSecs(1);
        QVERIFY(!(p == q));
        // The stamp of an untouched record is the fixed "distant past" value, 730487 whole days
        // before 2001-01-01. It has to survive coding exactly, because isDistantPast is what tells
        // a never-changed record from a stamped one.
        QCOMPARE(object(SyncedPrefs().encode()).value(QLatin1String("modified")).toDouble(), -63114076800.0);
    }

    // The effective getters clamp only what they return. The stored numbers stay as they were, so
    // the raw limit is still -4 after the calls.
    void effectiveValuesNeverNegative()
    {
        SyncedPrefs p;
        p.historyLimit = -4;
        p.retentionDays = std::numeric_limits<qint64>::max();
        p.sensitiveTTLMinutes = std::numeric_limits<qint64>::min();
        QCOMPARE(p.effectiveHistoryLimit(), 0);
        QVERIFY(p.effectiveRetentionDays() < 10'000'000);
        QCOMPARE(p.effectiveSensitiveTTLMinutes(), 0);
        QCOMPARE(p.historyLimit, -4);
        // A negative limit is no count rule at all, never a limit of none.
        QCOMPARE(p.countRuleLimit(), std::nullopt);
        // Zero and negative differ: 0 is a count rule that keeps nothing, while -4 above gave no
        // rule.
        p.historyLimit = 0;
        QCOMPARE(p.countRuleLimit(), 0);
    }

    // The typed defaults -----------------------------------------------------------------------------------

    void defaultsKeepTypes()
    {
        const QString folder = freshFolder();
        {
            // The inner scope destroys the first instance, so the checks after it read what
            // reached the file and not values still held in memory.
            Defaults d(folder);
            d.setValue(QStringLiteral("flag"), true);
            d.setValue(QStringLiteral("count"), qint64(1) << 60);
            d.setValue(QStringLiteral("ratio"), 2.0);
            d.setValue(QStringLiteral("text"), QStringLiteral("NO"));
            // The length is given explicitly because the first byte is zero; without it the array
            // would end there and be empty.
            d.setValue(QStringLiteral("bytes"), QByteArray("\0\1", 2));
            d.setValue(QStringLiteral("map"), QVariantMap{{QStringLiteral("a"), 1}});
            QVERIFY(d.sync());
        }
        Defaults d(folder);
        QCOMPARE(d.boolean(QStringLiteral("flag")), true);
        QCOMPARE(d.integer(QStringLiteral("count")), qint64(1) << 60);
        // A value stored as a double stays a double, even when it is whole like 2.0, so integer()
        // returns nothing while number() finds it.
        QVERIFY(!d.integer(QStringLiteral("ratio")));
        QCOMPARE(d.number(QStringLiteral("ratio")), 2.0);
        // Text is never turned into another type: "NO" is neither a boolean nor a number.
        QVERIFY(!d.boolean(QStringLiteral("text")));
        QVERIFY(!d.integer(QStringLiteral("text")));
        QCOMPARE(d.data(QStringLiteral("bytes")), QByteArray("\0\1", 2));
        QCOMPARE(d.value(QStringLiteral("map")).toMap().value(QStringLiteral("a")).toLongLong(), 1);
        QVERIFY(!d.contains(QStringLiteral("missing")));
        // Zeroed first, so that if the stat call fails the mode is 0 and the comparison fails
        // instead of reading stray memory.
        struct stat st
        {
        };
        ::stat(QFile::encodeName(d.filePath()).constData(), &st);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));

        // An argument overrides the stored value when reading but does not replace it: boolean()
        // now says false while persistentValues() still holds true.
        d.setArgument(QStringLiteral("flag"), false);
        QCOMPARE(d.boolean(QStringLiteral("flag")), false);
        QCOMPARE(d.persistentValues().value(QStringLiteral("flag")).toBool(), true);
    }

    void damagedDefaultsFileIsLeftAlone()
    {
        const QString folder = freshFolder();
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/com.quillmark.snipvale.json");
        // Cut off in the middle of "true", as a half-finished write would leave it.
        const QByteArray damaged("{\"flag\": tru");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(damaged);
        }
        {
            Defaults d(folder);
            QVERIFY(!d.loadError().isEmpty());
            // The instance stays usable in memory after a failed load, but sync() must refuse.
            // Writing would replace a file that a person might still repair with one holding this
            // single key.
            d.setValue(QStringLiteral("flag"), true);
            QCOMPARE(d.boolean(QStringLiteral("flag")), true);
            QVERIFY(!d.sync());
        }
        // Read only after the instance above is gone, so a write made by its destructor would be
        // noticed too.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), damaged);
    }

    void plainNumbersInTheFileRead()
    {
        // Written by hand or by another tool: plain JSON numbers beside the typed forms.
        const QString folder = freshFolder();
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/com.quillmark.snipvale.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"libPageSize": 120, "fontScale": 1.25, "whole": 2.0, "big": 9007199254740993,)"
                R"( "typed": {"int": "7"}, "list": [1, -2.5], "flag": true})");
        // Closing flushes the text to disk; otherwise Defaults could read an empty or partial
        // file.
        f.close();
        Defaults d(folder);
        QVERIFY2(d.loadError().isEmpty(), qPrintable(d.loadError()));
        QCOMPARE(d.integer(QStringLiteral("libPageSize")), qint64(120));
        QVERIFY(!d.integer(QStringLiteral("fontScale")));
        QCOMPARE(d.number(QStringLiteral("fontScale")), 1.25);
        // A plain 2.0 in the file answers as integer and as number, because plain JSON does not
        // say which was meant. This differs from a double saved through setValue, which is refused
        // as an integer.
        QCOMPARE(d.integer(QStringLiteral("whole")), qint64(2));
        QCOMPARE(d.number(QStringLiteral("whole")), 2.0);
        // This is 2^53 + 1, the first whole number a double cannot hold. Parsed through a double
        // it would come back as 9007199254740992.
        QCOMPARE(d.integer(QStringLiteral("big")), qint64(9007199254740993));
        // The typed form wraps the number as text in an object with one member, and reading
        // unwraps it to 7.
        QCOMPARE(d.integer(QStringLiteral("typed")), qint64(7));
        QCOMPARE(d.value(QStringLiteral("list")).toList().value(1).toDouble(), -2.5);
        QCOMPARE(d.boolean(QStringLiteral("flag")), true);
    }

    // The settings store -----------------------------------------------------------------------------------

    void editsAreDebounced()
    {
        Defaults defaults(freshFolder());
        FakeKeyValueStore kvs;
        FakeClock clock;
        SettingsStore store(&defaults, &kvs, &clock);
        // A baseline, so that the checks count only writes made after construction.
        const int writesAtStart = kvs.writeCount;

        for (int i = 0; i < 3; ++i) {
            SyncedPrefs p = store.prefs();
            p.historyLimit = 100 + i;
            store.setPrefs(p);
            // The stamp is set at the moment of the edit, not when the record is saved later.
            QCOMPARE(store.prefs().modified, clock.now());
            clock.advance(100);
        }
        QCOMPARE(kvs.writeCount, writesAtStart);
        QVERIFY(!defaults.contains(SettingsStore::kKey));
        // The last edit was 100 ms ago, so this makes 399 ms without a write, although the first
        // edit is already 599 ms old. Each edit therefore restarts the 400 ms wait, and the next
        // single millisecond ends it.
        clock.advance(299);
        QCOMPARE(kvs.writeCount, writesAtStart);
        clock.advance(1);
        QCOMPARE(kvs.writeCount, writesAtStart + 1);
        const auto saved = SyncedPrefs::decode(*defaults.data(SettingsStore::kKey));
        // Three edits end in one write, which carries the last value, 100 + 2.
        QCOMPARE(saved->historyLimit, 102);
        QCOMPARE(kvs.data(SettingsStore::kKey), *defaults.data(SettingsStore::kKey));

        // Assigning an equal record stamps nothing and saves nothing.
        const QDateTime stamp = store.prefs().modified;
        clock.advance(1000);
        store.setPrefs(store.prefs());
        QCOMPARE(store.prefs().modified, stamp);
        QVERIFY(!store.hasPendingPersist());

        // Quitting 0.2 s after a change writes the record at once.
        SyncedPrefs p = store.prefs();
        p.accent = AccentPalette::Amber;
        store.setPrefs(p);
        // The accent takes effect as soon as it is assigned, before anything is saved.
        QCOMPARE(AccentPalettes::current(), AccentPalette::Amber);
        clock.advance(200);
        store.flushPendingPersist();
        QCOMPARE(SyncedPrefs::decode(kvs.data(SettingsStore::kKey))->accent, AccentPalette::Amber);
        QVERIFY(!store.hasPendingPersist());
    }

    void startupReconciles_data()
    {
        QTest::addColumn<int>("localOffset"); // seconds after base; -1 = no local record
        QTest::addColumn<int>("remoteOffset"); // -1 = no remote record
        QTest::addColumn<QString>("winner"); // "local", "remote", "none"
        QTest::addColumn<bool>("pushed");
        QTest::newRow("remote newer") << 10 << 20 << "remote" << false;
        QTest::newRow("local newer") << 20 << 10 << "local" << true;
        QTest::newRow("equal dates") << 10 << 10 << "local" << false;
        // Only a local record that is newer than the remote one, or has no remote one beside it,
        // is pushed. Equal dates count as already in step.
        QTest::newRow("no remote copy") << 10 << -1 << "local" << true;
        QTest::newRow("only remote") << -1 << 10 << "remote" << false;
        QTest::newRow("nothing anywhere") << -1 << -1 << "none" << false;
    }

    void startupReconciles()
    {
        QFETCH(int, localOffset);
        QFETCH(int, remoteOffset);
        QFETCH(QString, winner);
        QFETCH(bool, pushed);
        const QDateTime base(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC);
        Defaults defaults(freshFolder());
        FakeKeyValueStore kvs;
        SyncedPrefs local;
        local.historyLimit = 111;
        // Marks the rule conversion as done on both sides. That conversion can restamp a record,
        // which would upset the comparison of dates these rows are about.
        local.rulesMigrated = true;
        SyncedPrefs remote;
        remote.historyLimit = 222;
        remote.appearance = AppearanceMode::Dark;
        remote.rulesMigrated = true;
        if (localOffset >= 0)
            defaults.setValue(SettingsStore::kKey, stamped(local, base.addSecs(localOffset)));
        QByteArray remoteBytes;
        if (remoteOffset >= 0) {
            remoteBytes = stamped(remote, base.addSecs(remoteOffset));
            // Goes straight into the fake's map and so does not raise writeCount, which must count
            // only what the store pushes.
            kvs.values.insert(SettingsStore::kKey, remoteBytes);
        }
        QList<AppearanceMode> applied;
        // Set before construction because the store applies the appearance while it is being
        // built. It is cleared right after, since the lambda refers to a local list.
        SettingsStore::setAppearanceApplier([&](AppearanceMode m) { applied << m; });
        FakeClock clock(base.addDays(1));
        SettingsStore store(&defaults, &kvs, &clock);
        SettingsStore::setAppearanceApplier(nullptr);

        if (winner == QLatin1String("remote")) {
            QCOMPARE(store.prefs().historyLimit, 222);
            QCOMPARE(applied.last(), AppearanceMode::Dark);
            // The winning remote record is saved locally byte for byte, with its stamp, so the
            // next start finds equal dates and pushes nothing.
            QCOMPARE(*defaults.data(SettingsStore::kKey), remoteBytes);
        } else if (winner == QLatin1String("local")) {
            QCOMPARE(store.prefs().historyLimit, 111);
        } else {
            QCOMPARE(store.prefs().historyLimit, 5000);
        }
        QCOMPARE(kvs.writeCount > 0, pushed);
        if (pushed)
            QCOMPARE(SyncedPrefs::decode(kvs.data(SettingsStore::kKey))->historyLimit, 111);
        // Nothing on either side: a fresh install uploads nothing and stamps nothing.
        if (winner == QLatin1String("none")) {
            QVERIFY(SyncedPrefs::isDistantPast(store.prefs().modified));
            QVERIFY(store.prefs().rulesMigrated);
            QVERIFY(!store.hasPendingPersist());
        }
    }

    void remoteChangeNotification()
    {
        Defaults defaults(freshFolder());
        FakeKeyValueStore kvs;
        FakeClock clock;
        SettingsStore store(&defaults, &kvs, &clock);
        SyncedPrefs p = store.prefs();
        p.historyLimit = 300;
        store.setPrefs(p);
        clock.advance(400);
        const QDateTime localStamp = store.prefs().modified;

        SyncedPrefs older;
        older.historyLimit = 1;
        // The stamp equals the local one, it is not earlier. A tie keeps the local record, so the
        // limit stays 300 and does not become 1.
        kvs.setRemoteValue(SettingsStore::kKey, stamped(older, localStamp));
        QCoreApplication::processEvents();
        QCOMPARE(store.prefs().historyLimit, 300);

        const int writes = kvs.writeCount;
        SyncedPrefs newer;
        newer.historyLimit = 2;
        kvs.setRemoteValue(SettingsStore::kKey, stamped(newer, localStamp.addSecs(5)));
        QCoreApplication::processEvents();
        QCOMPARE(store.prefs().historyLimit, 2);
        QCOMPARE(store.prefs().modified, localStamp.addSecs(5));
        // Well past the 400 ms wait, so a save caused by adopting the remote record would have
        // shown up as another write.
        clock.advance(1000);
        QCOMPARE(kvs.writeCount, writes);
    }

    // A copy from a computer whose clock runs hours ahead is adopted; a change made here after it is
    // stamped after it, so that the other computer takes the change too instead of keeping its own.
    void changeAfterACopyFromAheadIsNewer()
    {
        Defaults defaults(freshFolder());
        FakeKeyValueStore kvs;
        FakeClock clock;
        SettingsStore store(&defaults, &kvs, &clock);
        const QDateTime ahead = clock.now().addSecs(5 * 3600);
        SyncedPrefs remote;
        remote.historyLimit = 3333;
        kvs.setRemoteValue(SettingsStore::kKey, stamped(remote, ahead));
        QCoreApplication::processEvents();
        QCOMPARE(store.prefs().historyLimit, 3333);

        // The local clock is now still almost five hours behind the adopted stamp. Using its time
        // as it is would make the new edit look older than the copy it changes.
        clock.advance(1000);
        SyncedPrefs p = store.prefs();
        p.historyLimit = 4444;
        store.setPrefs(p);
        clock.advance(400);
        const auto written = SyncedPrefs::decode(kvs.value(SettingsStore::kKey).toByteArray());
        QVERIFY(written);
        QCOMPARE(written->historyLimit, 4444);
        QVERIFY(written->modified > ahead);
    }

    void legacyRulesMigrate()
    {
        const QDateTime base(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC);
        // Runs one start of the store on a stored record and returns the resulting preferences
        // with the clock's time. The conversion happens inside the constructor, so the hook is
        // needed only around that line.
        auto run = [&](const SyncedPrefs &stored, bool withMigrator) {
            Defaults defaults(freshFolder());
            FakeKeyValueStore kvs;
            defaults.setValue(SettingsStore::kKey, stored.encode());
            if (withMigrator) {
                SettingsStore::setLegacyRuleMigrator([](const QJsonObject &old) {
                    return QJsonObject{{QStringLiteral("id"), old.value(QLatin1String("id"))},
                                       {QStringLiteral("converted"), true}};
                });
            }
            FakeClock clock(base.addDays(1));
            SettingsStore store(&defaults, &kvs, &clock);
            SettingsStore::setLegacyRuleMigrator(nullptr);
            return std::make_pair(store.prefs(), clock.now());
        };

        SyncedPrefs twoOld;
        twoOld.modified = base;
        twoOld.rules = QJsonArray{QJsonObject{{"id", "A"}}, QJsonObject{{"id", "B"}}};
        auto [migrated, now] = run(twoOld, true);
        QCOMPARE(migrated.rulesV2.size(), 2);
        QCOMPARE(migrated.rulesV2.at(1).toObject().value(QLatin1String("id")).toString(),
                 QStringLiteral("B"));
        // The old rules stay in the record beside the converted ones.
        QCOMPARE(migrated.rules, twoOld.rules);
        QVERIFY(migrated.rulesMigrated);
        // Converting counts as a change to a record that already had a stamp, so it gets the
        // current time, one day after base.
        QCOMPARE(migrated.modified, now);

        // When converted rules already exist they are kept as they are, and only the flag is set;
        // "A" and "B" must not be added to them.
        SyncedPrefs alreadyNew = twoOld;
        alreadyNew.rulesV2 = QJsonArray{QJsonObject{{"id", "kept"}}};
        auto [onlyFlag, unused] = run(alreadyNew, true);
        QCOMPARE(onlyFlag.rulesV2, alreadyNew.rulesV2);
        QVERIFY(onlyFlag.rulesMigrated);

        // Without the converter the step waits instead of marking unconverted rules as done.
        auto [waiting, unused2] = run(twoOld, false);
        QVERIFY(!waiting.rulesMigrated);
        QVERIFY(waiting.rulesV2.isEmpty());
    }

    void legacyRulesOfANeverChangedRecordConvertOnce()
    {
        const QString folder = freshFolder();
        FakeKeyValueStore kvs;
        SyncedPrefs old;
        old.rules = QJsonArray{QJsonObject{{"id", "A"}}};
        QVERIFY(SyncedPrefs::isDistantPast(old.modified));
        // A temporary that is gone at the end of the statement, so the record has to be in the
        // file for the launches below to find it.
        Defaults(folder).setValue(SettingsStore::kKey, old.encode());
        int conversions = 0;
        // Every conversion gives new condition and action ids, as the real one does.
        SettingsStore::setLegacyRuleMigrator([&](const QJsonObject &rule) {
            ++conversions;
            return QJsonObject{{QStringLiteral("id"), rule.value(QLatin1String("id"))},
                               {QStringLiteral("action"), QUuid::createUuid().toString()}};
        });
        FakeClock clock;
        QJsonArray first;
        // Each pass stands for one start of the app on the same folder. The second must find the
        // flag and the rules saved by the first; a repeated conversion would produce a new random
        // action id and differ from the first result.
        for (int launch = 0; launch < 2; ++launch) {
            Defaults defaults(folder);
            SettingsStore store(&defaults, &kvs, &clock);
            QVERIFY(store.prefs().rulesMigrated);
            QCOMPARE(store.prefs().rulesV2.size(), 1);
            if (launch == 0)
                first = store.prefs().rulesV2;
            QCOMPARE(store.prefs().rulesV2, first);
            QVERIFY(SyncedPrefs::isDistantPast(store.prefs().modified));
        }
        SettingsStore::setLegacyRuleMigrator(nullptr);
        QCOMPARE(conversions, 1);
        // Kept on this device; an unstamped record is never offered to the other devices.
        QCOMPARE(kvs.writeCount, 0);
    }

    void perDeviceSettings()
    {
        Defaults defaults(freshFolder());
        // The static getters read from the standard instance. It is taken away again at the end,
        // before the local object it points to is destroyed.
        Defaults::setStandard(&defaults);
        QCOMPARE(SettingsStore::previewCacheMB(), 200);
        defaults.setValue(QStringLiteral("previewCacheMB"), QStringLiteral("512"));
        // Text does not count as a number, so "512" is ignored and the built-in 200 still applies.
        QCOMPARE(SettingsStore::previewCacheMB(), 200);
        defaults.setValue(QStringLiteral("previewCacheMB"), qint64(64));
        QCOMPARE(SettingsStore::previewCacheMB(), 64);
        QVERIFY(SettingsStore::confirmDeleteBulk());
        defaults.setValue(QStringLiteral("confirmDeleteSingle"), false);
        QVERIFY(!SettingsStore::confirmDeleteSingle());
        QVERIFY(SettingsStore::previewFiles());
        Defaults::setStandard(nullptr);
    }

    // The view-preference mirror ---------------------------------------------------------------------------

    void viewPrefsStartup()
    {
        const QDateTime now(QDate(2026, 5, 2), QTime(8, 0), Qt::UTC);
        // These stamps count seconds since 1970, unlike the coded record's, which count from 2001.
        // This date gives 1777708800.0.
        const double nowStamp = double(now.toMSecsSinceEpoch()) / 1000.0;

        { // Nothing set anywhere: nothing pushed, no stamp.
            Defaults d(freshFolder());
            FakeKeyValueStore kvs;
            FakeClock clock(now);
            ViewPrefsSync sync(&d, &kvs, &clock);
            sync.start();
            QCOMPARE(kvs.writeCount, 0);
            QVERIFY(!d.contains(ViewPrefsSync::kStampKey));
        }
        { // Keys set but no stamp on either side: this device has nothing newer to offer.
            Defaults d(freshFolder());
            d.setValue(QStringLiteral("viewMode"), QStringLiteral("grid"));
            FakeKeyValueStore kvs;
            FakeClock clock(now);
            ViewPrefsSync sync(&d, &kvs, &clock);
            sync.start();
            QCOMPARE(kvs.writeCount, 0);
        }
        { // Equal stamps: nothing moves.
            Defaults d(freshFolder());
            d.setValue(QStringLiteral("viewMode"), QStringLiteral("grid"));
            d.setValue(ViewPrefsSync::kStampKey, 100.0);
            FakeKeyValueStore kvs;
            // The two sides hold different view modes, so a copy in either direction would be
            // visible even though the stamps agree.
            kvs.values.insert(ViewPrefsSync::kKvsKey,
                              QVariantMap{{"_modified", 100.0}, {"viewMode", "list"}});
            FakeClock clock(now);
            ViewPrefsSync sync(&d, &kvs, &clock);
            sync.start();
            QCOMPARE(kvs.writeCount, 0);
            QCOMPARE(*d.string(QStringLiteral("viewMode")), QStringLiteral("grid"));
        }
        { // Newer remote without "cardStyle": the others are taken, the local cardStyle stays.
            Defaults d(freshFolder());
            d.setValue(QStringLiteral("cardStyle"), QStringLiteral("compact"));
            d.setValue(QStringLiteral("viewMode"), QStringLiteral("grid"));
            d.setValue(ViewPrefsSync::kStampKey, 100.0);
            FakeKeyValueStore kvs;
            kvs.values.insert(
                ViewPrefsSync::kKvsKey,
                QVariantMap{{"_modified", 200.0}, {"viewMode", "list"}, {"libPageSize", qint64(60)}});
            FakeClock clock(now);
            ViewPrefsSync sync(&d, &kvs, &clock);
            sync.start();
            QCOMPARE(*d.string(QStringLiteral("viewMode")), QStringLiteral("list"));
            QCOMPARE(*d.integer(QStringLiteral("libPageSize")), 60);
            QCOMPARE(*d.string(QStringLiteral("cardStyle")), QStringLiteral("compact"));
            // The pulled stamp is stored as it came, not replaced by the current time. Both sides
            // then hold 200.0 and count as equal.
            QCOMPARE(*d.number(ViewPrefsSync::kStampKey), 200.0);
            // The pull's own writes come back as change notifications; they must not be pushed back.
            QCoreApplication::processEvents();
            QCOMPARE(kvs.writeCount, 0);

            // A local change is stamped now and pushed whole.
            d.setValue(QStringLiteral("groupBy"), QStringLiteral("app"));
            QCoreApplication::processEvents();
            QCOMPARE(kvs.writeCount, 1);
            const QVariantMap pushed = kvs.dictionary(ViewPrefsSync::kKvsKey);
            QCOMPARE(pushed.value(QStringLiteral("_modified")).toDouble(), nowStamp);
            QCOMPARE(pushed.value(QStringLiteral("groupBy")).toString(), QStringLiteral("app"));
            QCOMPARE(pushed.value(QStringLiteral("cardStyle")).toString(), QStringLiteral("compact"));

            // The same value again, or an unrelated key: no push.
            d.setValue(QStringLiteral("groupBy"), QStringLiteral("app"));
            d.setValue(QStringLiteral("unrelated"), true);
            QCoreApplication::processEvents();
            QCOMPARE(kvs.writeCount, 1);

            // An older external change does nothing; a newer one is taken.
            kvs.setRemoteValue(ViewPrefsSync::kKvsKey, QVariantMap{{"_modified", 1.0}, {"groupBy", "kind"}});
            QCoreApplication::processEvents();
            QCOMPARE(*d.string(QStringLiteral("groupBy")), QStringLiteral("app"));
            kvs.setRemoteValue(ViewPrefsSync::kKvsKey,
                               QVariantMap{{"_modified", nowStamp + 50}, {"groupBy", "kind"}});
            QCoreApplication::processEvents();
            // The first pass delivers the external change, and the second delivers notifications
            // that the pull itself may have queued, so an echo would be seen in writeCount.
            QCoreApplication::processEvents();
            QCOMPARE(*d.string(QStringLiteral("groupBy")), QStringLiteral("kind"));
            QCOMPARE(kvs.writeCount, 1);
            // Starting again compares the stamps anew. They are equal after the pull, so nothing
            // is pushed.
            sync.start();
            QCOMPARE(kvs.writeCount, 1);
        }
        { // Local stamp newer than the remote: pushed at start.
            Defaults d(freshFolder());
            d.setValue(QStringLiteral("viewMode"), QStringLiteral("grid"));
            d.setValue(ViewPrefsSync::kStampKey, 300.0);
            FakeKeyValueStore kvs;
            kvs.values.insert(ViewPrefsSync::kKvsKey, QVariantMap{{"_modified", 200.0}});
            FakeClock clock(now);
            ViewPrefsSync sync(&d, &kvs, &clock);
            sync.start();
            QCOMPARE(kvs.writeCount, 1);
            // A push at start sends the stored stamp of 300.0 unchanged. Only a new local change
            // is stamped with the current time.
            QCOMPARE(kvs.dictionary(ViewPrefsSync::kKvsKey).value(QStringLiteral("_modified")).toDouble(),
                     300.0);
        }
    }

    // The file stand-in of the key-value store -------------------------------------------------------------

    void keyValueFileIsSharedBetweenProcesses()
    {
        // The folder does not exist yet, so the store has to create it along with the file.
        const QString path = freshFolder() + QStringLiteral("/kvs.json");
        FileKeyValueStore store(path);
        store.setValue(QStringLiteral("mine"), QByteArray("1"));
        QSignalSpy changed(&store, &CloudKeyValueStore::changedExternally);

        const QString writer = QCoreApplication::applicationDirPath() + QStringLiteral("/kvs_writer");
        // Runs a helper program from the test's own folder and waits for it to end. A real second
        // process is needed, because the store has to notice a change to the file that it did not
        // make itself.
        QCOMPARE(QProcess::execute(writer, {path, QStringLiteral("theirs"), QStringLiteral("2")}), 0);
        QVERIFY(changed.wait(5000));
        QCOMPARE(store.data(QStringLiteral("theirs")), QByteArray("2"));
        QCOMPARE(store.data(QStringLiteral("mine")), QByteArray("1"));

        // Our own write does not count as an outside change, and keeps the other process's key.
        changed.clear();
        store.setValue(QStringLiteral("mine"), QByteArray("3"));
        QVERIFY(!changed.wait(300));
        // A new instance reads from disk, which shows that the last write merged both keys into
        // the file and did not just keep them in memory.
        FileKeyValueStore reread(path);
        QCOMPARE(reread.data(QStringLiteral("theirs")), QByteArray("2"));
        QCOMPARE(reread.data(QStringLiteral("mine")), QByteArray("3"));
        struct stat st
        {
        };
        ::stat(QFile::encodeName(path).constData(), &st);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
    }

    // Older settings ---------------------------------------------------------------------------------------

    void legacyPrefsCopyOnce()
    {
        const QString folder = freshFolder();
        QDir().mkpath(folder);
        auto writeDomain = [&](const QString &domain, const QVariantMap &values) {
            QFile f(folder + QLatin1Char('/') + domain + QStringLiteral(".json"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(PropertyListJson::encodeDictionary(values));
        };
        // This key sits in the other older domain. With both domain files present it must not
        // arrive, as the list of skipped keys below checks.
        writeDomain(QStringLiteral("com.brannock.notewhirl"), {{"fromEarlier", true}});
        writeDomain(QStringLiteral("com.brannock.snipvale"),
                    {{"NSWindowFrame", "x"},
                     {"AppleLanguages", QVariantList{"de"}},
                     {"com.apple.thing", 1},
                     {"legacyClipsImported2", true},
                     {"notewhirl.syncedPrefs", QByteArray("{}")},
                     {"historyLimitUI", qint64(5)},
                     {"kept", "theirs"}});
        Defaults d(folder);
        // Set before the import, so the same key in the old file must lose against it.
        d.setValue(QStringLiteral("kept"), QStringLiteral("ours"));
        LegacyImport::migrateLegacyPrefs(&d);
        QCOMPARE(*d.boolean(LegacyImport::kPrefsFlag), true);
        QCOMPARE(*d.string(QStringLiteral("kept")), QStringLiteral("ours"));
        QCOMPARE(*d.integer(QStringLiteral("historyLimitUI")), 5);
        // The old record arrives under the new key name with its bytes unchanged, and the old name
        // is not carried over.
        QCOMPARE(*d.data(QStringLiteral("snipvale.syncedPrefs")), QByteArray("{}"));
        for (const char *skipped : {"NSWindowFrame", "AppleLanguages", "com.apple.thing",
                                    "legacyClipsImported2", "notewhirl.syncedPrefs", "fromEarlier"})
            QVERIFY2(!d.contains(QString::fromLatin1(skipped)), skipped);

        // With the key removed, a second copy would bring it back. The flag set by the first run
        // prevents that, so a setting the user has cleared stays cleared.
        d.remove(QStringLiteral("historyLimitUI"));
        LegacyImport::migrateLegacyPrefs(&d);
        QVERIFY(!d.contains(QStringLiteral("historyLimitUI")));
    }

    void legacyClipImportWaitsForItsImporter()
    {
        const QString folder = freshFolder();
        const QString data = folder + QStringLiteral("/share");
        const QString temp = folder + QStringLiteral("/tmp");
        QDir().mkpath(data);
        QDir().mkpath(temp);
        for (const char *name : {"Snipvale.store", "Snipvale.store-wal", "Notewhirl.store"}) {
            QFile f(data + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(name);
        }
        Defaults d(folder);
        LegacyImport::importLegacyClips(&d, data, temp);
        // With no importer set the flag stays off, so the clips are still waiting for a later run
        // that has one.
        QVERIFY(!d.boolean(LegacyImport::kClipsFlag, false));

        QString copied;
        // The importer is handed the path of a copy, noted here so that its folder and the files
        // beside it can be checked.
        LegacyImport::setClipImporter([&](const QString &path, const QString &) { copied = path; });
        LegacyImport::importLegacyClips(&d, data, temp);
        LegacyImport::setClipImporter(nullptr);
        QVERIFY(d.boolean(LegacyImport::kClipsFlag, false));
        // Both old stores are present, and the Snipvale one is chosen over the Notewhirl one.
        QVERIFY(copied.endsWith(QStringLiteral("/Snipvale.store")));
        // The -wal file must travel with the store, as it can hold data not yet merged into the
        // main file. There was no -shm file, and its absence neither stops the copy nor creates
        // one.
        QVERIFY(QFile::exists(copied + QStringLiteral("-wal")));
        QVERIFY(!QFile::exists(copied + QStringLiteral("-shm")));
        QVERIFY(QFileInfo(copied).absolutePath().contains(QStringLiteral("snipvale-legacy-")));
        // The original stays where it was; the import works on the copy in the temporary folder.
        QVERIFY(QFile::exists(data + QStringLiteral("/Snipvale.store")));
    }
};

// The class is declared in a .cpp file, so its moc code has to be included after it; otherwise the
// functions that Q_OBJECT declares would be missing at link time.
SNIPVALE_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
