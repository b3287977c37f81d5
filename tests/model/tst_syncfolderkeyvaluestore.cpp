// The synced settings and view preferences on the sync folder, as two computers see them: one file per
// device, the strictly newer value winning the same way on both (a clock hours ahead included), one
// notification per change a peer brings, peer files that do not read skipped whole, and a folder that goes
// away or cannot be written costing no value.
#include "snipvaletest.h"

#include "model/defaults.h"
#include "model/settingsstore.h"
#include "model/syncfolderkeyvaluestore.h"
#include "model/uuidtext.h"
#include "model/viewprefssync.h"
#include "platform/fake/fakeclock.h"
#include "platform/linux/filekeyvaluestore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <sys/stat.h>

using Entry = SyncFolderKeyValueStore::Entry;
using Stamp = HybridClock::Stamp;

namespace {

const QUuid kA = QUuid::fromString(QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001"));
const QUuid kB = QUuid::fromString(QStringLiteral("BBBBBBBB-0000-4000-8000-000000000002"));
const QUuid kC = QUuid::fromString(QStringLiteral("CCCCCCCC-0000-4000-8000-000000000003"));
const QDateTime kBase(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
const QString kKey = QStringLiteral("k");

QString deviceDir(const QString &root, const QUuid &device)
{
    return root + QStringLiteral("/devices/") + uuidText(device);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A peer's file as a later device would write it: "theirs" under k, stamped far after this device's clock.
QByteArray peerFile(const QUuid &writer = kB)
{
    return SyncFolderKeyValueStore::encode(
        writer, {{kKey, Entry{QByteArray("theirs"), Stamp{kBase.addDays(1).toMSecsSinceEpoch(), 0}, writer}}});
}

QByteArray edited(const QByteArray &file, const std::function<void(QJsonObject &)> &edit)
{
    QJsonObject object = QJsonDocument::fromJson(file).object();
    edit(object);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class TestSyncFolderKeyValueStore : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_count = 0;
    QString fresh()
    {
        const QString path = m_dir.filePath(QString::number(++m_count));
        QDir().mkpath(path);
        return path;
    }

    std::unique_ptr<SyncFolderKeyValueStore> open(const QString &root, const QUuid &device, FakeClock *clock,
                                                  const QString &localFile = QString())
    {
        return std::make_unique<SyncFolderKeyValueStore>(root, device, clock, localFile);
    }

private Q_SLOTS:
    void valuesTravelBothWays()
    {
        const QString root = fresh();
        FakeClock clockA(kBase), clockB(kBase);
        // What a write cut short by a kill left in A's tmp/ goes at the next start.
        writeFile(deviceDir(root, kA) + QStringLiteral("/tmp/settings-Xy12Ab"), "{\"settings\":");
        auto a = open(root, kA, &clockA);
        auto b = open(root, kB, &clockB);
        const QVariantMap view{{QStringLiteral("viewMode"), QStringLiteral("grid")},
                               {QStringLiteral("_modified"), 1.5}};
        a->setValue(kKey, QByteArray("one"));
        a->setValue(QStringLiteral("view"), view);
        QVERIFY(b->synchronize());
        QCOMPARE(b->data(kKey), QByteArray("one"));
        QCOMPARE(b->dictionary(QStringLiteral("view")), view);
        QCOMPARE(b->dictionary(QStringLiteral("view")).value(QStringLiteral("_modified")).typeId(),
                 QMetaType::Double);
        // B's own file holds what B now has, and who made it: the values stay with B when A leaves.
        const auto held = SyncFolderKeyValueStore::decode(readFile(b->filePath()), kB, nullptr);
        QVERIFY(held);
        QCOMPARE(held->value(kKey).value, QVariant(QByteArray("one")));
        QCOMPARE(held->value(kKey).device, kA);

        clockB.advance(1000);
        b->setValue(kKey, QByteArray("two"));
        b->remove(QStringLiteral("view"));
        a->synchronize();
        QCOMPARE(a->data(kKey), QByteArray("two"));
        // A removal travels as one, so the older copy in A's own file does not bring the value back.
        QVERIFY(!a->value(QStringLiteral("view")).isValid());
        auto reopened = open(root, kA, &clockA);
        QVERIFY(!reopened->value(QStringLiteral("view")).isValid());
        QCOMPARE(reopened->data(kKey), QByteArray("two"));

        // Each device's own file, private, in the form a peer reads.
        const QString path = a->filePath();
        QCOMPARE(path, deviceDir(root, kA) + QStringLiteral("/settings.json"));
        const QJsonObject file = QJsonDocument::fromJson(readFile(path)).object();
        QCOMPARE(file.value(QStringLiteral("settings")).toString(), QStringLiteral("snipvale-kv"));
        QCOMPARE(file.value(QStringLiteral("version")).toInt(), 1);
        QCOMPARE(file.value(QStringLiteral("device")).toString(), uuidText(kA));
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QVERIFY(QDir(deviceDir(root, kA) + QStringLiteral("/tmp")).isEmpty());
    }

    // Two devices change one value before either has seen the other's change.
    void strictlyNewerWins_data()
    {
        QTest::addColumn<qint64>("aAtMs");
        QTest::addColumn<qint64>("bAtMs");
        QTest::addColumn<QByteArray>("winner");
        QTest::newRow("A later") << qint64(2000) << qint64(1000) << QByteArray("a");
        QTest::newRow("B later") << qint64(1000) << qint64(2000) << QByteArray("b");
        // The same stamp on both: the greater device id decides, the same way on both devices.
        QTest::newRow("same stamp") << qint64(1000) << qint64(1000) << QByteArray("b");
    }

    void strictlyNewerWins()
    {
        QFETCH(qint64, aAtMs);
        QFETCH(qint64, bAtMs);
        QFETCH(QByteArray, winner);
        const QString root = fresh();
        FakeClock clockA(kBase), clockB(kBase);
        auto a = open(root, kA, &clockA);
        auto b = open(root, kB, &clockB);
        clockA.advance(aAtMs);
        clockB.advance(bAtMs);
        a->setValue(kKey, QByteArray("a"));
        b->setValue(kKey, QByteArray("b"));
        a->synchronize();
        b->synchronize();
        a->synchronize();
        QCOMPARE(a->data(kKey), winner);
        QCOMPARE(b->data(kKey), winner);
    }

    void clockHoursAheadWinsOnlyUntilSeen()
    {
        const QString root = fresh();
        FakeClock ahead(kBase.addSecs(5 * 3600)), clockB(kBase);
        auto a = open(root, kA, &ahead);
        auto b = open(root, kB, &clockB);
        a->setValue(kKey, QByteArray("from the fast clock"));
        b->synchronize();
        QCOMPARE(b->data(kKey), QByteArray("from the fast clock"));

        // B's clock is five hours behind A's stamp, yet B's later change is stamped after it.
        clockB.advance(1000);
        b->setValue(kKey, QByteArray("later on B"));
        a->synchronize();
        QCOMPARE(a->data(kKey), QByteArray("later on B"));

        // And a change B makes after a restart still comes after everything it had seen.
        b.reset();
        auto restarted = open(root, kB, &clockB);
        restarted->setValue(kKey, QByteArray("after restart"));
        a->synchronize();
        QCOMPARE(a->data(kKey), QByteArray("after restart"));
    }

    void onePeerChangeIsOneNotification()
    {
        const QString root = fresh();
        FakeClock clockA(kBase), clockB(kBase);
        auto a = open(root, kA, &clockA);
        auto b = open(root, kB, &clockB);
        QSignalSpy changedA(a.get(), &CloudKeyValueStore::changedExternally);
        QSignalSpy changedB(b.get(), &CloudKeyValueStore::changedExternally);

        // Three keys written by B in one go: the watch tells A, and A reads them as one change.
        b->setValue(QStringLiteral("x"), 1);
        b->setValue(QStringLiteral("y"), 2);
        b->setValue(QStringLiteral("z"), 3);
        QVERIFY(changedA.wait(5000));
        QCOMPARE(changedA.count(), 1);
        QCOMPARE(a->value(QStringLiteral("z")), QVariant(qint64(3)));
        // Nothing new: no notification, and A's copy of B's values does not come back to B as a change.
        a->synchronize();
        QTest::qWait(3 * SyncFolderKeyValueStore::kSettleMs);
        QCOMPARE(changedA.count(), 1);
        QCOMPARE(changedB.count(), 0);

        // The same value set again is no change anywhere.
        b->setValue(QStringLiteral("x"), 1);
        a->synchronize();
        QCOMPARE(changedA.count(), 1);
    }

    // Where the watch hears of every write, nothing but a file's change wakes the store; where it does not
    // (a network folder), the minute's rescan finds what it missed.
    void rescanOnlyWhereTheWatchMissesWrites()
    {
        const QString root = fresh();
        FakeClock clockA(kBase);
        auto a = open(root, kA, &clockA);
        QSignalSpy changed(a.get(), &CloudKeyValueStore::changedExternally);
        QCOMPARE(clockA.activeTimerCount(), 0);
        writeFile(deviceDir(root, kB) + QStringLiteral("/settings.json"), peerFile());
        QVERIFY(changed.wait(5000));
        QCOMPARE(a->data(kKey), QByteArray("theirs"));
        QCOMPARE(clockA.activeTimerCount(), 0);

        const QString network = fresh();
        FakeClock clockN(kBase);
        auto n = open(network, kA, &clockN);
        n->setWatchSeesEveryWrite(false);
        QSignalSpy changedN(n.get(), &CloudKeyValueStore::changedExternally);
        writeFile(deviceDir(network, kB) + QStringLiteral("/settings.json"), peerFile());
        // Before the event loop has passed on any watch event, the minute's rescan has read it.
        clockN.advance(SyncFolderKeyValueStore::kRescanIntervalMs);
        QCOMPARE(changedN.count(), 1);
        QCOMPARE(n->data(kKey), QByteArray("theirs"));
        QTest::qWait(3 * SyncFolderKeyValueStore::kSettleMs);
        QCOMPARE(changedN.count(), 1);
    }

    void unreadablePeerFilesAreSkippedWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("status");

        const QByteArray good = peerFile();
        const QString settings = QStringLiteral("settings.json");
        const QString damaged = QStringLiteral("is damaged or incomplete");
        QTest::newRow("cut off") << settings << good.left(good.size() / 2) << damaged;
        QTest::newRow("not JSON") << settings << QByteArray("\x00\xff settings", 11) << damaged;
        QTest::newRow("empty") << settings << QByteArray() << damaged;
        QTest::newRow("another program's")
            << settings << QByteArray(R"({"settings":"other-app","version":1,"values":{}})")
            << QStringLiteral("is not one of Snipvale's");
        QTest::newRow("newer format") << settings
                                      << edited(good, [](QJsonObject &o) { o[QStringLiteral("version")] = 2; })
                                      << QStringLiteral("newer version of Snipvale");
        QTest::newRow("another device's") << settings << peerFile(kC) << damaged;
        // One value that does not read costs the whole file, the good value beside it included.
        QTest::newRow("one bad stamp") << settings << edited(good, [](QJsonObject &o) {
            QJsonObject values = o[QStringLiteral("values")].toObject();
            values[QStringLiteral("other")] = QJsonObject{{QStringLiteral("stamp"), QStringLiteral("soon")},
                                                          {QStringLiteral("device"), uuidText(kB)},
                                                          {QStringLiteral("value"), true}};
            o[QStringLiteral("values")] = values;
        }) << damaged;
        QTest::newRow("one bad value") << settings << edited(good, [](QJsonObject &o) {
            QJsonObject values = o[QStringLiteral("values")].toObject();
            QJsonObject entry = values[kKey].toObject();
            entry[QStringLiteral("value")] = QJsonObject{{QStringLiteral("weird"), 1}};
            values[QStringLiteral("other")] = entry;
            o[QStringLiteral("values")] = values;
        }) << damaged;
        // The engine's own files are not ours to read, and nothing to report.
        QTest::newRow("conflict copy") << QStringLiteral("settings.sync-conflict-20261227-101500-ABCDEF1.json")
                                       << good << QString();
        QTest::newRow("engine's temporary") << QStringLiteral(".syncthing.settings.json.tmp") << good
                                            << QString();
    }

    void unreadablePeerFilesAreSkippedWhole()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, status);
        const QString root = fresh();
        FakeClock clock(kBase);
        auto a = open(root, kA, &clock);
        a->setValue(kKey, QByteArray("mine"));
        const QByteArray own = readFile(a->filePath());
        QSignalSpy changed(a.get(), &CloudKeyValueStore::changedExternally);

        writeFile(deviceDir(root, kB) + QLatin1Char('/') + name, bytes);
        a->synchronize();
        QCOMPARE(a->data(kKey), QByteArray("mine"));
        QVERIFY(!a->value(QStringLiteral("other")).isValid());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(readFile(a->filePath()), own);
        if (status.isEmpty())
            QCOMPARE(a->statusText(), QString());
        else
            QVERIFY2(a->statusText().contains(status), qPrintable(a->statusText()));

        // Once the peer's file is whole, it is read and the status clears.
        writeFile(deviceDir(root, kB) + QStringLiteral("/settings.json"), peerFile());
        a->synchronize();
        QCOMPARE(a->data(kKey), QByteArray("theirs"));
        QCOMPARE(a->statusText(), QString());
    }

    void folderGoneOrUnwritableKeepsTheValues_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("status");
        QTest::newRow("gone") << true << QStringLiteral("is not there");
        QTest::newRow("cannot be written") << false << QStringLiteral("cannot be written");
    }

    void folderGoneOrUnwritableKeepsTheValues()
    {
        QFETCH(bool, gone);
        QFETCH(QString, status);
        const QString root = fresh();
        FakeClock clock(kBase);
        writeFile(deviceDir(root, kB) + QStringLiteral("/settings.json"), peerFile());
        auto a = open(root, kA, &clock);
        a->setValue(QStringLiteral("mine"), QByteArray("1"));
        QCOMPARE(a->data(kKey), QByteArray("theirs"));
        QSignalSpy statusChanged(a.get(), &SyncFolderKeyValueStore::statusChanged);

        // Unmounted, or taken away; or a folder this device cannot write in (made so in a way that holds for
        // root too).
        const QString tmp = deviceDir(root, kA) + QStringLiteral("/tmp");
        if (gone) {
            QVERIFY(QDir(root).removeRecursively());
        } else {
            QVERIFY(QDir(tmp).removeRecursively());
            writeFile(tmp, "in the way");
        }
        clock.advance(1000);
        a->setValue(QStringLiteral("mine"), QByteArray("2"));
        QVERIFY(!a->synchronize());
        QCOMPARE(a->data(QStringLiteral("mine")), QByteArray("2"));
        QCOMPARE(a->data(kKey), QByteArray("theirs"));
        QVERIFY2(a->statusText().contains(status), qPrintable(a->statusText()));
        QCOMPARE(statusChanged.count(), 1);
        QCOMPARE(a->property("statusText").toString(), a->statusText());

        // Back again: the value owed is written at the next pass, and the status clears.
        if (gone)
            QDir().mkpath(root);
        else
            QFile::remove(tmp);
        clock.advance(SyncFolderKeyValueStore::kRescanIntervalMs);
        QCOMPARE(a->statusText(), QString());
        QCOMPARE(statusChanged.count(), 2);
        FakeClock later(kBase.addDays(2));
        auto reopened = open(root, kA, &later);
        QCOMPARE(reopened->data(QStringLiteral("mine")), QByteArray("2"));
    }

    // Each write of this device's file is told once, so that the engine is asked to look at the folder; a
    // write that did not happen is not told.
    void writesAreAnnouncedOncePerTurn()
    {
        const QString root = fresh();
        FakeClock clock(kBase);
        auto a = open(root, kA, &clock);
        // The first file, written while the store opens, reaches whoever connects right after.
        QSignalSpy written(a.get(), &SyncFolderKeyValueStore::written);
        QTRY_COMPARE(written.count(), 1);
        a->setValue(kKey, QByteArray("one"));
        a->setValue(QStringLiteral("other"), QByteArray("two"));
        QTRY_COMPARE(written.count(), 2);
        a->setValue(kKey, QByteArray("one"));
        QTest::qWait(20);
        QCOMPARE(written.count(), 2);

        const QString tmp = deviceDir(root, kA) + QStringLiteral("/tmp");
        QVERIFY(QDir(tmp).removeRecursively());
        writeFile(tmp, "in the way");
        a->setValue(kKey, QByteArray("not written"));
        QTest::qWait(20);
        QCOMPARE(written.count(), 2);
        QVERIFY(!a->statusText().isEmpty());
    }

    void ownFileOfANewerFormatIsNeverWrittenOver()
    {
        const QString root = fresh();
        const QByteArray newer =
            edited(SyncFolderKeyValueStore::encode(kA, {}), [](QJsonObject &o) { o[QStringLiteral("version")] = 7; });
        writeFile(deviceDir(root, kA) + QStringLiteral("/settings.json"), newer);
        FakeClock clock(kBase);
        auto a = open(root, kA, &clock);
        a->setValue(kKey, QByteArray("here"));
        QCOMPARE(a->data(kKey), QByteArray("here"));
        QCOMPARE(readFile(a->filePath()), newer);
        QVERIFY(a->statusText().contains(QStringLiteral("newer version of Snipvale")));
    }

    void localValuesComeAlongOnce()
    {
        const QString root = fresh();
        const QString local = fresh() + QStringLiteral("/SyncedKeyValues.json");
        {
            FileKeyValueStore before(local);
            before.setValue(kKey, QByteArray("local"));
            before.setValue(QStringLiteral("only here"), QByteArray("kept"));
        }
        writeFile(deviceDir(root, kB) + QStringLiteral("/settings.json"), peerFile());
        // Days after the peer's change: a carried value still does not claim to be newer than it.
        FakeClock clock(kBase.addDays(2));
        auto a = open(root, kA, &clock, local);
        // A peer's real change wins over a carried value; what the folder lacks is filled in from here.
        QCOMPARE(a->data(kKey), QByteArray("theirs"));
        QCOMPARE(a->data(QStringLiteral("only here")), QByteArray("kept"));
        FakeClock clockB(kBase);
        auto b = open(root, kB, &clockB);
        QCOMPARE(b->data(QStringLiteral("only here")), QByteArray("kept"));

        // The local file is not read again once this device has its own file in the folder.
        a.reset();
        {
            FileKeyValueStore after(local);
            after.setValue(QStringLiteral("written later"), QByteArray("no"));
        }
        auto restarted = open(root, kA, &clock, local);
        QVERIFY(!restarted->value(QStringLiteral("written later")).isValid());
        QCOMPARE(restarted->data(QStringLiteral("only here")), QByteArray("kept"));
    }

    // The settings store and the view preferences on top of two devices' stores -----------------------------

    void settingsFollowAPeer()
    {
        const QString root = fresh();
        Defaults defaultsA(fresh()), defaultsB(fresh());
        FakeClock clockA(kBase), clockB(kBase);
        auto kvsA = open(root, kA, &clockA);
        auto kvsB = open(root, kB, &clockB);
        SettingsStore settingsA(&defaultsA, kvsA.get(), &clockA);
        SettingsStore settingsB(&defaultsB, kvsB.get(), &clockB);
        ViewPrefsSync viewA(&defaultsA, kvsA.get(), &clockA);
        ViewPrefsSync viewB(&defaultsB, kvsB.get(), &clockB);
        viewA.start();
        viewB.start();

        clockA.advance(60 * 1000);
        SyncedPrefs prefs = settingsA.prefs();
        prefs.historyLimit = 777;
        settingsA.setPrefs(prefs);
        clockA.advance(SettingsStore::kPersistDelayMs);
        defaultsA.setValue(QStringLiteral("viewMode"), QStringLiteral("grid"));
        QTRY_COMPARE_WITH_TIMEOUT(settingsB.prefs().historyLimit, qint64(777), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(defaultsB.string(QStringLiteral("viewMode")).value_or(QString()),
                                  QStringLiteral("grid"), 5000);
        QCOMPARE(*defaultsB.data(SettingsStore::kKey), settingsA.prefs().encode());
    }
};

SNIPVALE_TEST_MAIN(TestSyncFolderKeyValueStore)
#include "tst_syncfolderkeyvaluestore.moc"
