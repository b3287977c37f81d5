#include "snipvaletest.h"

#include "capture/toastcenter.h"
#include "clips/analysis.h"
#include "clips/clipservice.h"
#include "clips/imagerecognition.h"
#include "clips/spotlightindex.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "model/uuidtext.h"
#include "model/writeaheadlog.h"
#include "platform/fake/fakebarcodereader.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakesearchindex.h"
#include "platform/fake/faketextrecognizer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

SearchableItem itemWithId(const QString &id)
{
    SearchableItem item;
    item.uniqueId = id;
    item.domainId = kSpotlightDomain;
    return item;
}

template<typename T> void spinUntilFinished(const QFuture<T> &future)
{
    QDeadlineTimer deadline(10000);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!future.isFinished())
        qFatal("a future never finished");
}

template<typename T> T await(QFuture<T> future)
{
    spinUntilFinished(future);
    return future.result();
}

void awaitVoid(QFuture<void> future)
{
    spinUntilFinished(future);
}

// Lets the continuations of background work reach the main thread.
void settle()
{
    for (int i = 0; i < 20; ++i) {
        QThreadPool::globalInstance()->waitForDone(2000);
        ClipService::utilityPool()->waitForDone(2000);
        ClipService::deletionPool()->waitForDone(2000);
        QCoreApplication::processEvents();
    }
}

CapturedClip text(const QString &t, const QString &app = QString())
{
    CapturedClip c;
    c.kind = ClipKind::Text;
    c.text = t;
    c.sourceApp = app;
    c.sourceBundleID = app.isEmpty() ? QString() : QStringLiteral("org.example.") + app.toLower();
    return c;
}

QByteArray png(int w = 8, int h = 8)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<Defaults> defaults;
    FakeKeyValueStore kvs;
    FakeClock clock{QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC)};
    std::unique_ptr<SettingsStore> settings;
    std::shared_ptr<ModelStore> store;
    FakeSearchIndex index;
    FakeTextRecognizer recognizer{QStringList{QStringLiteral("Total: 42")}};
    FakeBarcodeReader barcodes;
    std::unique_ptr<ImageRecognition> recognition;
    std::unique_ptr<ClipService> service;

    explicit Fixture(std::function<void(SyncedPrefs &)> tweak = {},
                     QStringList ocrLines = {QStringLiteral("Total: 42")})
        : recognizer(ocrLines)
    {
        defaults = std::make_unique<Defaults>(dir.filePath(QStringLiteral("config")));
        Defaults::setStandard(defaults.get());
        settings = std::make_unique<SettingsStore>(defaults.get(), &kvs, &clock);
        if (tweak) {
            SyncedPrefs p = settings->prefs();
            tweak(p);
            settings->setPrefs(p);
        }
        store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")), nullptr);
        Spotlight::setIndex(&index);
        recognition = std::make_unique<ImageRecognition>(&recognizer, &barcodes);
        ClipService::Options options;
        options.store = store;
        options.settings = settings.get();
        options.clock = &clock;
        options.recognition = recognition.get();
        service = std::make_unique<ClipService>(options);
    }
    ~Fixture()
    {
        settle();
        service.reset();
        Spotlight::setIndex(nullptr);
        Defaults::setStandard(nullptr);
    }

    IngestResult add(const CapturedClip &clip)
    {
        auto result = await(service->ingest(clip));
        if (!result)
            qFatal("clip was dropped");
        return *result;
    }
    qint64 count() { return service->mainContext()->countClips(ClipQuery()).value_or(-1); }
    ClipItem seed(std::function<void(ClipItem &)> edit)
    {
        ClipItem clip;
        clip.createdAt = clip.lastUsedAt = clock.now();
        edit(clip);
        service->mainContext()->insert(clip);
        return clip;
    }
};

} // namespace

class TestClipService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void whitespaceIsDropped()
    {
        Fixture f;
        QCOMPARE(await(f.service->ingest(text(QStringLiteral(" \t\n  \r\n")))), std::nullopt);
        QCOMPARE(await(f.service->ingest(text(QString()))), std::nullopt);
        QCOMPARE(f.service->captureCount(), 0);
        QCOMPARE(f.count(), 0);
        QVERIFY(f.add(text(QStringLiteral("  x  "))).isNew);
    }

    void repeatedCopyRefreshes()
    {
        Fixture f;
        const IngestResult first = f.add(text(QStringLiteral("hello"), QStringLiteral("Editor")));
        QVERIFY(first.isNew);
        QVERIFY(!first.rewrittenText);
        f.clock.advance(60'000);
        const IngestResult quiet = f.add(text(QStringLiteral("hello")));
        QVERIFY(!quiet.isNew);
        QCOMPARE(quiet.item.id, first.item.id);
        QCOMPARE(quiet.item.sourceApp, QStringLiteral("Editor"));
        QCOMPARE(quiet.item.lastUsedAt, f.clock.now());
        QCOMPARE(quiet.item.createdAt, first.item.createdAt);
        const IngestResult named = f.add(text(QStringLiteral("hello"), QStringLiteral("Term")));
        QCOMPARE(named.item.sourceApp, QStringLiteral("Term"));
        QCOMPARE(named.item.sourceBundleID, QStringLiteral("org.example.term"));
        QCOMPARE(named.item.useCount, 0);
        QCOMPARE(f.count(), 1);
        QCOMPARE(f.service->captureCount(), 3);
    }

    // A captured text is looked up and written on a connection of its own, off the main thread: when the
    // service tells of the capture, it is in the file already, for every other connection to read.
    void capturesAreSavedWhenAnnounced()
    {
        Fixture f;
        auto reader = f.store->newContext();
        QList<QDateTime> seen;
        connect(f.service.get(), &ClipService::revisionChanged, this, [&] {
            const auto clips = reader->fetchClips(ClipQuery::all(ClipQuery::Sort::RecentFirst));
            seen << (clips && clips->size() == 1 ? clips->first().lastUsedAt : QDateTime());
        });
        const IngestResult first = f.add(text(QStringLiteral("announced once saved")));
        QVERIFY(first.isNew);
        QCOMPARE(seen, QList<QDateTime>{f.clock.now()});
        f.clock.advance(60'000);
        QVERIFY(!f.add(text(QStringLiteral("announced once saved"))).isNew);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.last(), f.clock.now());
        QVERIFY(!f.service->mainContext()->hasChanges());
        disconnect(f.service.get(), nullptr, this, nullptr);
    }

    void ingestsRunInOrder()
    {
        Fixture f;
        QList<QFuture<std::optional<IngestResult>>> futures;
        for (int i = 0; i < 20; ++i) {
            f.clock.advance(1000);
            futures << f.service->ingest(
                text(QStringLiteral("clip %1 ").arg(i) + QString(i * 300, QLatin1Char('x'))));
        }
        qint64 previousRow = 0;
        for (int i = 0; i < futures.size(); ++i) {
            const auto result = await(futures[i]);
            QVERIFY(result && result->isNew);
            QVERIFY(result->item.text.startsWith(QStringLiteral("clip %1 ").arg(i)));
            QVERIFY(result->item.rowId > previousRow);
            previousRow = result->item.rowId;
        }
        QCOMPARE(f.count(), 20);
    }

    void richTextKinds_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("keepsRich");
        QTest::newRow("plain text stays rich") << "Some words in bold"
                                               << "richText" << true;
        QTest::newRow("a link is a link") << "https://example.org/page"
                                          << "link" << false;
    }

    void richTextKinds()
    {
        QFETCH(QString, plain);
        QFETCH(QString, kind);
        QFETCH(bool, keepsRich);
        Fixture f;
        CapturedClip clip = text(plain);
        clip.kind = ClipKind::RichText;
        clip.richData = QByteArray("<b>") + plain.toUtf8() + QByteArray("</b>");
        clip.richType = QStringLiteral("html");
        const IngestResult r = f.add(clip);
        QCOMPARE(r.item.kindRaw, kind);
        QCOMPARE(r.item.richData.has_value(), keepsRich);
        QCOMPARE(r.item.richType, QStringLiteral("html"));
    }

    void trackingIsCleaned()
    {
        Fixture f([](SyncedPrefs &p) { p.stripTracking = true; });
        const IngestResult r = f.add(text(QStringLiteral(
            "see https://a.example/x?id=1&utm_source=mail. and https://b.example/?utm_medium=x! done")));
        QCOMPARE(r.rewrittenText,
                 QStringLiteral("see https://a.example/x?id=1. and https://b.example/! done"));
        QCOMPARE(r.item.text, *r.rewrittenText);
        QCOMPARE(f.service->cleanTracking(QStringLiteral("(https://a.example/?utm_x=1)")),
                 QStringLiteral("(https://a.example/)"));
        // A copy that differs only in tracking items is the same clip.
        const IngestResult again = f.add(text(QStringLiteral(
            "see https://a.example/x?id=1&utm_campaign=z. and https://b.example/?utm_medium=x! done")));
        QVERIFY(!again.isNew);
        QCOMPARE(again.item.id, r.item.id);
        const IngestResult untouched = f.add(text(QStringLiteral("no links here")));
        QVERIFY(!untouched.rewrittenText);
    }

    void everyTenthInsertPrunes()
    {
        Fixture f([](SyncedPrefs &p) { p.historyLimit = 1; });
        for (int i = 1; i <= 10; ++i) {
            f.clock.advance(1000);
            f.add(text(QStringLiteral("clip %1").arg(i)));
            settle();
        }
        // The first insert pruned (nothing over the limit then); the next nine did not.
        QCOMPARE(f.count(), 10);
        f.clock.advance(1000);
        f.add(text(QStringLiteral("repeat")));
        f.add(text(QStringLiteral("repeat")));
        settle();
        QCOMPARE(f.count(), 1);
        QCOMPARE(f.service->recent(5).first().text, QStringLiteral("repeat"));
    }

    void pruneRules_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>(
            "seeds"); // per clip: p(inned)/s(ensitive)/- then age of use in hours, created hours
        QTest::addColumn<QStringList>("expected");
        // Clips are named c0, c1 … in seed order.
        QTest::newRow("limit with boards")
            << 4 << 0 << 0 << "p:1:1 p:2:2 p:3:3 -:1:1 -:2:2 -:3:3 -:4:4 -:5:5" << QStringList{"c7"};
        QTest::newRow("exactly at the limit") << 3 << 0 << 0 << "-:1:1 -:2:2 -:3:3" << QStringList{};
        QTest::newRow("limit 0") << 0 << 0 << 0 << "-:1:1 p:2:2" << QStringList{"c0"};
        QTest::newRow("age boundary") << 100 << 1 << 0 << "-:24:24 -:25:25 p:99:99" << QStringList{"c1"};
        QTest::newRow("sensitive by creation")
            << 100 << 0 << 60 << "s:0:2 s:0:0 -:0:5 ps:0:9" << QStringList{"c0"};
        QTest::newRow("rules do not count twice")
            << 10 << 1 << 60
            << "s:30:30 -:30:30 -:30:30 -:1:1 -:1:1 -:1:1 -:1:1 -:1:1 -:1:1 -:1:1 -:1:1 -:1:1"
            << QStringList{"c0", "c1", "c2"};
        // Only a damaged or foreign record holds one: it means no count rule, never "keep none".
        QTest::newRow("negative limit") << -3 << 0 << 0 << "-:1:1 -:2:2 p:3:3" << QStringList{};
        QTest::newRow("negative limit, age rule on") << -1 << 1 << 0 << "-:1:1 -:30:30" << QStringList{"c1"};
    }

    void pruneRules()
    {
        QFETCH(int, limit);
        QFETCH(int, days);
        QFETCH(int, minutes);
        QFETCH(QString, seeds);
        QFETCH(QStringList, expected);
        Fixture f([&](SyncedPrefs &p) {
            p.historyLimit = limit;
            p.retentionDays = days;
            p.sensitiveTTLMinutes = minutes;
        });
        const QDateTime now = f.clock.now();
        QHash<QUuid, QString> names;
        int n = 0;
        for (const QString &seed : seeds.split(QLatin1Char(' '))) {
            const QStringList parts = seed.split(QLatin1Char(':'));
            ClipItem clip = f.seed([&](ClipItem &c) {
                c.text = QStringLiteral("c%1").arg(n);
                c.pinboardID = parts[0].contains(QLatin1Char('p')) ? uuidText(QUuid::createUuid())
                                                                   : QString();
                c.isSensitive = parts[0].contains(QLatin1Char('s'));
                // The age-boundary row puts one clip exactly at the cutoff.
                c.lastUsedAt = now.addSecs(-3600 * parts[1].toInt());
                c.createdAt = now.addSecs(-3600 * parts[2].toInt() - (parts[2].toInt() ? 1 : 0));
            });
            names.insert(clip.id, clip.text);
            ++n;
        }
        f.service->saveNow();
        QStringList chosen;
        for (const auto &c : ClipService::pruneCandidates(f.store, days, minutes, limit, now))
            chosen << names.value(c.id);
        chosen.sort();
        QCOMPARE(chosen, expected);
        // Planning changes nothing in the store.
        QCOMPARE(f.store->newContext()->countClips(ClipQuery()), n);

        f.service->prune();
        settle();
        QCOMPARE(f.count(), n - expected.size());
    }

    void pruneSparesClipsPinnedMeanwhile()
    {
        Fixture f([](SyncedPrefs &p) { p.historyLimit = 1; });
        ClipItem older = f.seed([&](ClipItem &c) {
            c.text = QStringLiteral("old");
            c.lastUsedAt = f.clock.now().addSecs(-100);
        });
        f.seed([](ClipItem &c) { c.text = QStringLiteral("new"); });
        f.service->saveNow();
        f.service->prune();
        // Pinned after the plan was made from the saved store.
        older.pinboardID = uuidText(QUuid::createUuid());
        f.service->updateItem(older, false);
        settle();
        QCOMPARE(f.count(), 2);
    }

    void duplicatesKeepTheEarliest()
    {
        Fixture f;
        const QUuid id = QUuid::createUuid();
        const QDateTime ten(QDate(2026, 6, 1), QTime(10, 0), Qt::UTC);
        ClipItem early = f.seed([&](ClipItem &c) {
            c.id = id;
            c.createdAt = ten;
            c.text = QStringLiteral("10:00");
        });
        f.seed([&](ClipItem &c) {
            c.id = id;
            c.createdAt = ten.addSecs(300);
            c.text = QStringLiteral("10:05");
        });
        f.index.indexItems({itemWithId(uuidText(id))});
        f.service->saveNow();
        f.service->dedupeIfDue();
        settle();
        auto left = f.service->mainContext()->fetchClips(ClipQuery::withId(id));
        QCOMPARE(left->size(), 1);
        QCOMPARE(left->first().text, QStringLiteral("10:00"));
        QVERIFY(f.index.contains(uuidText(id)));

        // Within the minute a new duplicate waits; after it, the scan runs again.
        f.seed([&](ClipItem &c) {
            c.id = id;
            c.createdAt = ten.addSecs(600);
        });
        f.service->saveNow();
        f.clock.advance(60'000);
        f.service->dedupeIfDue();
        settle();
        QCOMPARE(f.service->mainContext()->countClips(ClipQuery::withId(id)), 2);
        f.clock.advance(1'000);
        f.service->dedupeIfDue();
        settle();
        QCOMPARE(f.service->mainContext()->countClips(ClipQuery::withId(id)), 1);
        Q_UNUSED(early);
    }

    // A prune's deletions need nothing of the main thread once they have begun: a capture or a view that
    // keeps it busy never holds them up, and the prune never holds the main thread.
    void pruneGoesOnWithoutTheMainThread()
    {
        Fixture f([](SyncedPrefs &p) { p.historyLimit = 50; });
        for (int i = 0; i < 600; ++i)
            f.seed([&](ClipItem &c) {
                c.text = QStringLiteral("clip %1").arg(i);
                c.lastUsedAt = f.clock.now().addSecs(-600 + i);
            });
        f.service->saveNow();
        f.clock.advance(1000);
        auto reader = f.store->newContext();
        f.service->prune();
        QDeadlineTimer deadline(20000);
        while (reader->countClips(ClipQuery()).value_or(0) == 600 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // From here on the main thread's event loop does not turn.
        while (reader->countClips(ClipQuery()).value_or(0) > 50 && !deadline.hasExpired())
            QThread::msleep(5);
        QCOMPARE(reader->countClips(ClipQuery()), 50);
        settle();
        QCOMPARE(f.index.deletedIds().size(), 550);
    }

    // Pruning a large history, removing many duplicates and clearing all run in slices with the event loop
    // between them, each slice saved: a copy made meanwhile is stored at once and kept.
    void largeDeletionsRunInSlices_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("prune beyond the limit") << "prune" << 1000 << 100;
        QTest::newRow("duplicate records") << "dedupe" << 1050 << 350;
        QTest::newRow("clear all") << "clear" << 800 << 0;
    }

    void largeDeletionsRunInSlices()
    {
        QFETCH(QString, operation);
        QFETCH(int, before);
        QFETCH(int, after);
        const bool prune = operation == QLatin1String("prune");
        Fixture f([&](SyncedPrefs &p) { p.historyLimit = prune ? after : 100'000; });
        QList<QUuid> ids;
        for (int i = 0; i < before; ++i) {
            if (operation == QLatin1String("dedupe") && i % 3 != 0) {
                ClipItem copy = f.service->item(ids.last()).value();
                copy.createdAt = copy.createdAt.addSecs(i);
                copy.rowId = 0;
                f.service->mainContext()->insert(copy);
                continue;
            }
            ids << f.seed([&](ClipItem &c) {
                        c.text = QStringLiteral("clip %1").arg(i);
                        c.lastUsedAt = f.clock.now().addSecs(-before + i);
                    }).id;
        }
        f.service->saveNow();
        auto reader = f.store->newContext();
        QCOMPARE(reader->countClips(ClipQuery()), before);
        f.clock.advance(1000);

        QFuture<void> cleared;
        if (operation == QLatin1String("prune"))
            f.service->prune();
        else if (operation == QLatin1String("dedupe"))
            f.service->dedupeIfDue();
        else
            cleared = f.service->deleteItems(ids);
        const ClipQuery seeded = ClipQuery().andWhere(QStringLiteral("text <> ?"),
                                                      {QStringLiteral("copied while deleting")});
        QList<qint64> seen{before};
        QDeadlineTimer deadline(20000);
        std::optional<QFuture<std::optional<IngestResult>>> copied;
        while (!deadline.hasExpired()) {
            const qint64 now = reader->countClips(seeded).value_or(-1);
            if (now != seen.last())
                seen << now;
            if (seen.size() == 2 && !copied)
                copied = f.service->ingest(text(QStringLiteral("copied while deleting")));
            if (now == after)
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // Each slice showed in the saved store on its own. A clear and a prune write on a connection of
        // their own, at their own pace and in slices of their own size: whatever the main thread saw between
        // their slices is a whole number of the smallest.
        if (operation != QLatin1String("dedupe")) {
            for (qint64 count : std::as_const(seen))
                QCOMPARE((before - count) % ClipService::kMinDeleteBatch, 0);
            if (!prune)
                awaitVoid(cleared);
        } else {
            QCOMPARE(seen.size(),
                     1 + (before - after + ClipService::kDeleteBatch - 1) / ClipService::kDeleteBatch);
        }
        QVERIFY(copied);
        const auto stored = await(*copied);
        QVERIFY(stored && stored->isNew);
        settle();
        QVERIFY(f.service->item(stored->item.id));
        // The copy counts against the limit at the prune its own insert starts.
        QCOMPARE(f.count(), prune ? after : after + 1);
        // Every deleted clip left the desktop search; duplicates share their id with the record that stays.
        if (operation != QLatin1String("dedupe"))
            QCOMPARE(f.index.deletedIds().size(), before - f.count() + 1);
    }

    void deleteInBatches_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("directSave");
        QTest::newRow("one batch") << ClipService::kDeleteBatch << false;
        QTest::newRow("one more in two") << ClipService::kDeleteBatch + 1 << true;
    }

    void deleteInBatches()
    {
        QFETCH(int, n);
        QFETCH(bool, directSave);
        Fixture f;
        QList<QUuid> ids;
        for (int i = 0; i < n + 2; ++i)
            ids << f.seed([&](ClipItem &c) { c.text = QString::number(i); }).id;
        f.service->saveNow();
        auto reader = f.store->newContext();
        const qint64 revision = f.service->revision();
        auto done = f.service->deleteItems(ids.mid(0, n));
        // One batch is deleted at once in the main context and saved with the next coalesced save; more go
        // to a connection of their own, which saves each batch.
        if (!directSave) {
            QCOMPARE(reader->countClips(ClipQuery()), n + 2);
            QVERIFY(f.service->mainContext()->hasChanges());
        }
        awaitVoid(done);
        settle();
        QCOMPARE(reader->countClips(ClipQuery()), 2);
        QCOMPARE(f.service->revision(), revision + 1);
        awaitVoid(f.service->deleteItems({}));
        QCOMPARE(f.service->revision(), revision + 1);
    }

    // Texts too long to test, clean and hash on the main thread take a road of their own; what it stores is
    // what the short road does: the whole text, its UTF-8 length and its hash.
    void largeTextsAreStoredWhole_data()
    {
        QTest::addColumn<QString>("captured");
        QTest::addColumn<QString>("stored");
        QTest::newRow("short, for comparison") << QStringLiteral("short text ü ✓") << QStringLiteral("short text ü ✓");
        QTest::newRow("short link with tracking")
            << QStringLiteral("see https://example.org/p?utm_source=mail&id=7 end")
            << QStringLiteral("see https://example.org/p?id=7 end");
        const QString words = QStringLiteral("lorem ipsum dolor sit amet ").repeated(12'000);
        QTest::newRow("plain") << words << words;
        QTest::newRow("link with tracking")
            << words + QStringLiteral("https://example.org/p?utm_source=mail&id=7 end")
            << words + QStringLiteral("https://example.org/p?id=7 end");
        // A surrogate pair across the 1 MiB mark where the hash takes its next chunk.
        QString wide = QString(1 << 20, u'x');
        wide[(1 << 20) - 1] = QChar(0xD83D);
        wide += QChar(0xDE00) + QStringLiteral(" then text");
        QTest::newRow("emoji at a chunk boundary") << wide << wide;
    }

    void largeTextsAreStoredWhole()
    {
        QFETCH(QString, captured);
        QFETCH(QString, stored);
        Fixture f([](SyncedPrefs &p) { p.stripTracking = true; });
        const QByteArray utf8 = stored.toUtf8();
        const QString hash = sha256Hex(
            QCryptographicHash::hash(QByteArray(QByteArray("txt:") + utf8), QCryptographicHash::Sha256));

        const IngestResult first = f.add(text(captured, QStringLiteral("Editor")));
        QVERIFY(first.isNew);
        QCOMPARE(first.rewrittenText.has_value(), captured != stored);
        QCOMPARE(first.item.text, stored);
        QVERIFY(first.item.rowId > 0);
        auto reader = f.store->newContext();
        const auto rows = reader->fetchClips(ClipQuery::withId(first.item.id));
        QVERIFY(rows && rows->size() == 1);
        QCOMPARE(rows->first().text, stored);
        QCOMPARE(rows->first().byteCount, utf8.size());
        QCOMPARE(rows->first().contentHash, hash);
        QCOMPARE(rows->first().sourceApp, QStringLiteral("Editor"));
        QCOMPARE(f.index.contains(uuidText(first.item.id)), true);

        // The same text again refreshes its record and leaves the stored text as it is.
        f.clock.advance(5000);
        const IngestResult again = f.add(text(captured, QStringLiteral("Terminal")));
        QVERIFY(!again.isNew);
        QCOMPARE(again.item.id, first.item.id);
        QCOMPARE(again.item.text, stored);
        const auto refreshed = reader->fetchClips(ClipQuery::withId(first.item.id));
        QCOMPARE(refreshed->first().text, stored);
        QCOMPARE(refreshed->first().lastUsedAt, f.clock.now());
        QCOMPARE(refreshed->first().sourceApp, QStringLiteral("Terminal"));
        QCOMPARE(f.count(), 1);

        QCOMPARE(await(f.service->ingest(text(QString(captured.size(), u' ')))), std::nullopt);
        QCOMPARE(f.count(), 1);
    }

    // Futures that the service hands out are finished on the main thread, where their continuations are
    // attached: one finished by another thread at that moment could run its continuation twice.
    void futuresFinishOnTheMainThread()
    {
        Fixture f;
        for (int i = 0; i < 2000; ++i)
            f.seed([&](ClipItem &c) { c.text = QStringLiteral("clip %1").arg(i); });
        f.service->saveNow();
        const QString longText = QStringLiteral("word ").repeated(40'000);
        QThread *finishedOn = nullptr;
        auto check = [&](auto future, const char *what) {
            finishedOn = nullptr;
            auto next = future.then([&] { finishedOn = QThread::currentThread(); });
            spinUntilFinished(next);
            QVERIFY2(finishedOn == QThread::currentThread(), what);
        };
        check(Analysis::analyzeAsync(longText, true).then([](Analysis) {}), "analysis");
        check(f.service->matchingIDs(LibraryFilter::all(), std::nullopt, true).then([](QList<QUuid>) {}),
              "matching ids");
        check(f.service->ingest(text(longText)).then([](std::optional<IngestResult>) {}), "ingest");
        check(f.service->deleteItems(await(f.service->matchingIDs(LibraryFilter::all(), std::nullopt, true))),
              "deletion");
    }

    // The main thread's commits leave folding the log into the file to a background connection; it does
    // so after saves, so the log is reused instead of growing with everything ever written.
    void logIsFoldedInOffTheMainThread()
    {
        Fixture f;
        const QString wal = f.store->path() + QStringLiteral("-wal");
        for (int round = 0; round < 10; ++round) {
            for (int i = 0; i < 100; ++i)
                f.seed([&](ClipItem &c) {
                    c.text = QStringLiteral("round %1 clip %2").arg(round).arg(i);
                    c.thumbData = QByteArray(20 * 1024, char('a' + round));
                });
            f.service->markChanged(true);
            QCoreApplication::processEvents();
            settle();
        }
        QCOMPARE(f.count(), 1000);
        // About 20 MB went through the log.
        QVERIFY2(QFileInfo(wal).size() < 8 * 1024 * 1024, qPrintable(QString::number(QFileInfo(wal).size())));
    }

    // The same holds for the captures' own connection: it folds the log in after its writes.
    void capturesFoldTheLogIn()
    {
        Fixture f;
        const QString wal = f.store->path() + QStringLiteral("-wal");
        for (int i = 0; i < 300; ++i)
            f.add(text(QStringLiteral("capture %1 ").arg(i) + QString(20 * 1024, QChar(u'a' + i % 26))));
        settle();
        QCOMPARE(f.count(), 300);
        // About 6 MB of texts went through the log.
        QVERIFY2(QFileInfo(wal).size() < 3 * 1024 * 1024, qPrintable(QString::number(QFileInfo(wal).size())));
    }

    // A capture that comes on its own is folded into the file soon after, long before the log is long: only
    // the fold syncs the log to the disk.
    void aLoneCaptureIsFoldedIn()
    {
        Fixture f;
        f.add(text(QStringLiteral("first")));
        settle();
        const qint64 before = QFileInfo(f.store->path()).size();
        f.add(text(QStringLiteral("alone ") + QString(200 * 1024, u'x')));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(f.store->path()).size() > before + 100 * 1024, 20000);
    }

    // A reader holding an older view keeps the log from being folded in, so a burst of captures meanwhile
    // grows it; once the reader lets go, the next fold and write cut the file back, on the captures'
    // connection as on the main thread's.
    void logIsCutBackOnceAReaderLetsGo_data()
    {
        QTest::addColumn<bool>("mainWritesFirst");
        QTest::newRow("captures write next") << false;
        QTest::newRow("the main context writes next") << true;
    }
    void logIsCutBackOnceAReaderLetsGo()
    {
        QFETCH(bool, mainWritesFirst);
        Fixture f;
        const QString wal = f.store->path() + QStringLiteral("-wal");
        auto capture = [&](const QString &name) {
            f.add(text(name + QLatin1Char(' ') + QString(20 * 1024, QChar(u'a' + int(name.size() % 26)))));
        };
        capture(QStringLiteral("before the reader"));
        const QString name = QStringLiteral("held-reader");
        {
            QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            reader.setDatabaseName(f.store->path());
            QVERIFY(reader.open());
            QVERIFY(reader.transaction());
            QSqlQuery view(reader);
            QVERIFY(view.exec(QStringLiteral("SELECT count(*) FROM clips")) && view.next());
            for (int i = 0; i < 300; ++i)
                capture(QStringLiteral("held %1").arg(i));
            settle();
            // About 6 MB of texts went through the log; none of it could be folded in.
            QVERIFY2(QFileInfo(wal).size() > WriteAheadLog::kSizeLimit,
                     qPrintable(QString::number(QFileInfo(wal).size())));
            view.finish();
            QVERIFY(reader.commit());
            reader.close();
        }
        QSqlDatabase::removeDatabase(name);

        // The first write after the reader finds the log long and has it folded in; the second starts the
        // log over.
        for (const QString &name : {QStringLiteral("after the reader"), QStringLiteral("the next write")}) {
            if (mainWritesFirst) {
                f.seed([&](ClipItem &c) { c.text = name; });
                f.service->saveNow();
            } else {
                capture(name);
            }
            settle();
        }
        QCOMPARE(f.count(), 303);
        QVERIFY2(QFileInfo(wal).size() <= WriteAheadLog::kSizeLimit,
                 qPrintable(QString::number(QFileInfo(wal).size())));
    }

    // A large clear rewrites a page for every deleted picture (deleted data is overwritten); its connection
    // folds the log back as it goes, so the log does not grow to the size of what was deleted.
    void largeClearKeepsTheLogSmall()
    {
        Fixture f;
        const QString wal = f.store->path() + QStringLiteral("-wal");
        constexpr qint64 kSmall = 8 * 1024 * 1024;
        QList<QUuid> ids;
        for (int round = 0; round < 12; ++round) {
            for (int i = 0; i < 100; ++i)
                ids << f.seed([&](ClipItem &c) {
                            c.text = QStringLiteral("round %1 picture %2").arg(round).arg(i);
                            c.thumbData = QByteArray(20 * 1024, char('a' + round));
                        }).id;
            f.service->markChanged(true);
            QCoreApplication::processEvents();
            settle();
        }
        QVERIFY(QFileInfo(wal).size() < kSmall);
        awaitVoid(f.service->deleteItems(ids));
        settle();
        QCOMPARE(f.count(), 0);
        // About 24 MB of pages went through the log.
        QVERIFY2(QFileInfo(wal).size() < kSmall, qPrintable(QString::number(QFileInfo(wal).size())));
    }

    // At quit the service saves, closes its connection and then the store: no log files stay, and a store
    // that was not kept is gone.
    void shutDownClosesTheStore()
    {
        Fixture f;
        f.add(text(QStringLiteral("kept at quit")));
        QVERIFY(QFile::exists(f.store->path() + QStringLiteral("-wal")));
        f.service->shutDown();
        QVERIFY(!QFile::exists(f.store->path() + QStringLiteral("-wal")));
        QVERIFY(!QFile::exists(f.store->path() + QStringLiteral("-shm")));
        QCOMPARE(ModelStore::openFile(f.store->path(), nullptr)->newContext()->countClips(ClipQuery()), 1);

        auto unkept = ModelStore::openTemporary(f.dir.filePath(QStringLiteral("tmp")), nullptr);
        QVERIFY(unkept);
        ClipService::Options options;
        options.store = unkept;
        options.settings = f.settings.get();
        options.clock = &f.clock;
        options.recognition = f.recognition.get();
        ClipService service(options);
        QVERIFY(await(service.ingest(text(QStringLiteral("not kept")))));
        service.shutDown();
        QVERIFY(!QFile::exists(unkept->path()));
        QVERIFY(QDir(f.dir.filePath(QStringLiteral("tmp"))).entryList(QDir::Files).isEmpty());
    }

    // A clear small enough for one batch runs in the main context, a larger one on a connection of its
    // own: both keep the pinned clips unless asked otherwise, and every board.
    void clearingKeepsBoards_data()
    {
        QTest::addColumn<int>("unpinnedCount");
        QTest::newRow("one batch") << 3;
        QTest::newRow("several batches") << ClipService::kSpotlightRemovalPart + 7;
    }

    void clearingKeepsBoards()
    {
        QFETCH(int, unpinnedCount);
        Fixture f;
        Pinboard board = f.service->createBoard(QStringLiteral("Keep"), QStringLiteral("pin.fill"),
                                                QStringLiteral("#12A37F"));
        f.seed([&](ClipItem &c) { c.pinboardID = board.idText(); });
        for (int i = 0; i < unpinnedCount; ++i)
            f.seed([&](ClipItem &c) { c.text = QString::number(i); });
        QCOMPARE(f.service->count(LibraryFilter::all(), false), unpinnedCount);
        QCOMPARE(f.service->count(LibraryFilter::all(), true), unpinnedCount + 1);
        const QList<QUuid> unpinned = await(
            f.service->matchingIDs(LibraryFilter::all(), std::nullopt, false));
        QCOMPARE(unpinned.size(), unpinnedCount);
        const qint64 revision = f.service->revision();
        awaitVoid(f.service->deleteItems(unpinned));
        QCOMPARE(f.count(), 1);
        // The views hear of it once, at the end.
        QCOMPARE(f.service->revision(), revision + 1);
        settle();
        QCOMPARE(f.index.deletedIds().size(), unpinnedCount);
        awaitVoid(
            f.service->deleteItems(await(f.service->matchingIDs(LibraryFilter::all(), std::nullopt, true))));
        QCOMPARE(f.count(), 0);
        QCOMPARE(f.service->boards().size(), 1);
    }

    // Copies made while a large clear runs are stored and stay, also one that finds its text among the
    // clips being cleared (at the end of the list, so its batch comes after the copy); the desktop search
    // keeps both.
    void capturesDuringAClearAreKept()
    {
        Fixture f;
        QList<QUuid> ids;
        for (int i = 0; i < 12 * ClipService::kDeleteBatch; ++i)
            ids << f.seed([&](ClipItem &c) { c.text = QStringLiteral("old %1").arg(i); }).id;
        const ClipItem again = f.add(text(QStringLiteral("copied again"))).item;
        ids << again.id;
        f.service->saveNow();
        f.clock.advance(1000);

        QFuture<void> cleared = f.service->deleteItems(ids);
        auto bumped = f.service->ingest(text(QStringLiteral("copied again")));
        auto fresh = f.service->ingest(text(QStringLiteral("new while clearing")));
        QVERIFY(await(bumped));
        QVERIFY(await(fresh));
        awaitVoid(cleared);
        settle();

        const auto left = f.store->newContext()->fetchClips(ClipQuery::all(ClipQuery::Sort::RecentFirst));
        QVERIFY(left);
        QStringList texts;
        for (const ClipItem &clip : *left) {
            texts << clip.text;
            QVERIFY2(f.index.contains(uuidText(clip.id)), qPrintable(clip.text));
        }
        texts.sort();
        QCOMPARE(texts, (QStringList{QStringLiteral("copied again"), QStringLiteral("new while clearing")}));
        QCOMPARE(left->first().lastUsedAt, f.clock.now());
    }

    // A large deletion that cannot write (here another connection holds the lock past the wait) stops,
    // says so and leaves the store as it was; the next one goes through.
    void failedClearSaysSoAndKeepsTheStore()
    {
        Fixture f;
        ToastCenter toasts(&f.clock);
        connect(f.service.get(), &ClipService::failureToast, &toasts,
                [&toasts](const QString &message, const QString &symbol) {
                    toasts.showToast(message, symbol, true);
                });
        QList<QUuid> ids;
        for (int i = 0; i < 2 * ClipService::kDeleteBatch + 1; ++i)
            ids << f.seed([&](ClipItem &c) { c.text = QStringLiteral("clip %1").arg(i); }).id;
        f.service->saveNow();
        const qint64 revision = f.service->revision();

        auto holder = f.store->newContext();
        QVERIFY(holder->beginWrite());
        QFuture<void> cleared = f.service->deleteItems(ids);
        awaitVoid(cleared);
        holder->rollback();
        QCOMPARE(toasts.messageText(),
                 QStringLiteral("Couldn't delete 201 clips. They are still in the history."));
        QVERIFY(toasts.isError());
        QCOMPARE(f.count(), ids.size());
        QCOMPARE(f.service->revision(), revision + 1);

        awaitVoid(f.service->deleteItems(ids));
        QCOMPARE(f.count(), 0);
    }

    // Quitting during a large deletion stops it after the batch it is writing: the store opens again with
    // whole batches gone and the clips it was not asked to delete there.
    void quitDuringAClearStopsBetweenBatches()
    {
        Fixture f;
        QList<QUuid> ids;
        for (int i = 0; i < 30 * ClipService::kDeleteBatch; ++i)
            ids << f.seed([&](ClipItem &c) { c.text = QStringLiteral("clip %1").arg(i); }).id;
        for (int i = 0; i < 5; ++i)
            f.seed([&](ClipItem &c) { c.text = QStringLiteral("not asked %1").arg(i); });
        f.service->saveNow();
        const QString path = f.store->path();

        (void)f.service->deleteItems(ids);
        f.service->shutDown();
        QCoreApplication::processEvents();
        auto reopened = ModelStore::openFile(path, nullptr);
        QVERIFY(reopened);
        auto context = reopened->newContext();
        const qint64 left = context->countClips(ClipQuery()).value_or(-1);
        QVERIFY2(left >= 5, qPrintable(QString::number(left)));
        QCOMPARE((ids.size() + 5 - left) % ClipService::kMinDeleteBatch, 0);
        QCOMPARE(context->countClips(ClipQuery().andWhere(QStringLiteral("text LIKE 'not asked %'"))), 5);
    }

    void editingOperations()
    {
        Fixture f;
        ClipItem rich = f.add([] {
                             CapturedClip c = text(QStringLiteral("plain words"));
                             c.kind = ClipKind::RichText;
                             c.richData = QByteArray("<i>plain words</i>");
                             return c;
                         }())
                            .item;
        f.service->updateText(rich, QStringLiteral("https://example.org"));
        auto stored = f.service->item(rich.id);
        QCOMPARE(stored->kindRaw, QStringLiteral("link"));
        QVERIFY(!stored->hasRichData());
        QCOMPARE(stored->byteCount, 19);
        CapturedClip asLink = text(QStringLiteral("https://example.org"));
        asLink.kind = ClipKind::Link;
        QCOMPARE(stored->contentHash, computeContentHash(asLink));

        ClipItem secret = f.seed([](ClipItem &c) {
            c.text = QStringLiteral("secret");
            c.isSensitive = true;
        });
        f.service->updateText(secret, QStringLiteral("harmless"));
        QVERIFY(f.service->item(secret.id)->isSensitive);
        QVERIFY(!f.index.contains(uuidText(secret.id)));

        // markUsed with and without bumping.
        ClipItem used = *f.service->item(rich.id);
        const QDateTime before = used.lastUsedAt;
        f.clock.advance(5000);
        f.service->markUsed(used);
        QCOMPARE(f.service->item(rich.id)->useCount, 1);
        QCOMPARE(f.service->item(rich.id)->lastUsedAt, f.clock.now());
        SyncedPrefs p = f.settings->prefs();
        p.bumpOnUse = false;
        f.settings->setPrefs(p);
        f.clock.advance(5000);
        f.service->markUsed(used);
        QCOMPARE(f.service->item(rich.id)->useCount, 2);
        QCOMPARE(f.service->item(rich.id)->lastUsedAt, f.clock.now().addSecs(-5));
        Q_UNUSED(before);
    }

    void mergingAndSaving()
    {
        Fixture f;
        const QDateTime nine(QDate(2026, 6, 1), QTime(9, 0), Qt::UTC);
        ClipItem b = f.seed([&](ClipItem &c) {
            c.text = QStringLiteral("b");
            c.createdAt = nine.addSecs(300);
        });
        ClipItem a = f.seed([&](ClipItem &c) {
            c.text = QStringLiteral("a");
            c.createdAt = nine;
        });
        ClipItem picture = f.seed([&](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.isSensitive = true;
            c.sourceApp = QStringLiteral("Shots");
            c.createdAt = nine.addSecs(600);
        });
        auto merged = await(f.service->mergeClips({b, a}, QStringLiteral(", ")));
        QCOMPARE(merged->item.text, QStringLiteral("a, b"));
        QVERIFY(!merged->item.isSensitive);
        QVERIFY(merged->item.sourceApp.isEmpty());

        auto sensitive = await(f.service->mergeClips({picture, a, b}, QStringLiteral("\n")));
        QCOMPARE(sensitive->item.text, QStringLiteral("a\nb"));
        QVERIFY(sensitive->item.isSensitive);
        QCOMPARE(sensitive->item.sourceApp, QStringLiteral("Shots"));
        QVERIFY(!f.index.contains(uuidText(sensitive->item.id)));

        QCOMPARE(await(f.service->mergeClips({picture}, QStringLiteral(" "))), std::nullopt);

        // Saving a text that is already stored bumps that clip; a sensitive source marks it.
        auto saved = await(f.service->saveTextAsClip(QStringLiteral("a, b"), picture));
        QVERIFY(!saved->isNew);
        QCOMPARE(saved->item.id, merged->item.id);
        QVERIFY(f.service->item(merged->item.id)->isSensitive);
    }

    void boardsAndSnippets()
    {
        Fixture f;
        for (int i = 0; i < 3; ++i)
            f.service->createBoard(QStringLiteral("B%1").arg(i), QStringLiteral("pin.fill"),
                                   QStringLiteral("#12A37F"));
        Pinboard fourth = f.service->createBoard(QStringLiteral("Work"), QStringLiteral("star"),
                                                 QStringLiteral("#000000"));
        QCOMPARE(fourth.sortOrder, 3);
        ClipItem pinned = f.seed([&](ClipItem &c) { c.pinboardID = fourth.idText(); });
        ClipItem other = f.seed([&](ClipItem &c) { c.pinboardID = f.service->boards().first().idText(); });
        f.service->deleteBoard(fourth);
        QCOMPARE(f.service->boards().size(), 3);
        QVERIFY(f.service->item(pinned.id)->pinboardID.isEmpty());
        QVERIFY(f.service->item(other.id)->isPinned());
        const qint64 revision = f.service->revision();
        f.service->unpinAll();
        QVERIFY(!f.service->item(other.id)->isPinned());
        f.service->unpinAll();
        QCOMPARE(f.service->revision(), revision + 2);

        f.service->createSnippet(QStringLiteral("One"), QStringLiteral("x"),
                                 QStringLiteral("text.badge.plus"));
        f.service->createSnippet(QStringLiteral("Two"), QStringLiteral("y"),
                                 QStringLiteral("text.badge.plus"));
        auto snippets = *f.service->mainContext()->fetchSnippets();
        QCOMPARE(snippets.last().sortOrder, 1);
        f.service->recordSnippetUse(snippets.last());
        QCOMPARE(f.service->mainContext()->fetchSnippets()->last().useCount, 1);

        UserTransform lua(QStringLiteral("My Transform"), ScriptLanguage::Python, QStringLiteral("x"),
                          QStringLiteral("w"));
        lua.languageRaw = QStringLiteral("lua");
        f.service->mainContext()->insert(lua);
        const auto scripts = f.service->userScripts();
        QCOMPARE(scripts.size(), 1);
        QCOMPARE(scripts.first().language, ScriptLanguage::JavaScript);
        QCOMPARE(scripts.first().name, QStringLiteral("My Transform"));
    }

    void pictureScans()
    {
        Fixture f({}, {QStringLiteral("key: AKIAIOSFODNN7EXAMPLE")});
        QSignalSpy finished(f.service.get(), &ClipService::scanFinished);
        CapturedClip picture;
        picture.kind = ClipKind::Image;
        picture.imageData = png(16, 16);
        const IngestResult r = f.add(picture);
        QTRY_COMPARE(finished.count(), 1);
        auto stored = f.service->item(r.item.id);
        QCOMPARE(stored->ocrText, QStringLiteral("key: AKIAIOSFODNN7EXAMPLE"));
        QVERIFY(stored->isSensitive);
        QVERIFY(!f.index.contains(uuidText(r.item.id)));
        QCOMPARE(stored->imageWidth, 16);
        QVERIFY(stored->hasThumbData());

        // Once per clip per launch.
        ClipItem again = *stored;
        again.ocrText.clear();
        again.isSensitive = false;
        f.service->scanIfNeeded(again);
        settle();
        QCOMPARE(f.recognizer.calls(), 1);
    }

    void pictureFileSizeLimit()
    {
        Fixture f;
        QSignalSpy finished(f.service.get(), &ClipService::scanFinished);
        auto makeFile = [&](const QString &name, qint64 size) {
            const QString path = f.dir.filePath(name);
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(png());
            file.resize(size);
            return path;
        };
        const QString exact = makeFile(QStringLiteral("exact.PNG"), 25'000'000);
        const QString over = makeFile(QStringLiteral("over.png"), 25'000'001);
        auto fileClip = [&](const QString &paths) {
            return f.seed([&](ClipItem &c) {
                c.kindRaw = QStringLiteral("file");
                c.text = paths;
            });
        };
        ClipItem ok = fileClip(f.dir.filePath(QStringLiteral("a.pdf")) + QLatin1Char('\n') + exact);
        ClipItem big = fileClip(over);
        ClipItem none = fileClip(f.dir.filePath(QStringLiteral("a.pdf")) + QStringLiteral("\nb.txt"));
        f.service->scanIfNeeded(ok);
        f.service->scanIfNeeded(big);
        f.service->scanIfNeeded(none);
        QTRY_COMPARE(finished.count(), 2);
        settle();
        QCOMPARE(f.service->item(ok.id)->ocrText, QStringLiteral("Total: 42"));
        QVERIFY(f.service->item(big.id)->ocrText.isEmpty());
        QCOMPARE(f.recognizer.calls(), 1);

        // Nothing is scanned while recognition is off.
        SyncedPrefs p = f.settings->prefs();
        p.ocrImages = false;
        f.settings->setPrefs(p);
        ClipItem later = fileClip(exact);
        f.service->scanIfNeeded(later);
        settle();
        QCOMPARE(finished.count(), 2);
    }

    void filePreviewBackfillRunsOnce()
    {
        Fixture f;
        const QString picture = f.dir.filePath(QStringLiteral("shot.png"));
        {
            QFile file(picture);
            file.open(QIODevice::WriteOnly);
            file.write(png(1200, 600));
        }
        ClipItem fileClip = f.seed([&](ClipItem &c) {
            c.kindRaw = QStringLiteral("file");
            c.text = picture;
        });
        ClipItem withPreview = f.seed([&](ClipItem &c) {
            c.kindRaw = QStringLiteral("file");
            c.text = picture;
            c.thumbData = QByteArray("kept");
        });
        ClipItem image = f.seed([&](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.thumbData = QByteArray("thumb");
        });
        f.service->saveNow();
        f.service->backfillFilePreviews(false);
        settle();
        QVERIFY(f.service->item(fileClip.id)->hasThumbData());
        QVERIFY(f.defaults->boolean(QStringLiteral("filePreviewBackfill1"), false));

        f.service->removeSavedPreviews();
        QVERIFY(!f.service->item(fileClip.id)->hasThumbData());
        QVERIFY(!f.service->item(withPreview.id)->hasThumbData());
        QVERIFY(f.service->item(image.id)->hasThumbData());
        f.service->backfillFilePreviews(false);
        settle();
        QVERIFY(!f.service->item(fileClip.id)->hasThumbData());
        f.service->backfillFilePreviews(true);
        settle();
        QVERIFY(f.service->item(fileClip.id)->hasThumbData());
        const qint64 revision = f.service->revision();
        f.service->removeSavedPreviews();
        f.service->removeSavedPreviews();
        QCOMPARE(f.service->revision(), revision + 1);
    }

    void screenshotBackfillRunsOnce()
    {
        Fixture f;
        const QSize screen = QGuiApplication::primaryScreen()->size() *
            QGuiApplication::primaryScreen()->devicePixelRatio();
        ClipItem shot = f.seed([&](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.sourceApp = QStringLiteral("Viewer");
            c.imageWidth = screen.width();
            c.imageHeight = screen.height();
        });
        ClipItem photo = f.seed([&](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.imageWidth = 17;
            c.imageHeight = 11;
            c.sourceApp = QStringLiteral("Photos");
        });
        QCOMPARE(f.service->backfillScreenshots(), 1);
        QCOMPARE(f.service->item(shot.id)->language, QStringLiteral("screenshot"));
        QVERIFY(f.service->item(photo.id)->language.isEmpty());
        photo.imageWidth = screen.width();
        photo.imageHeight = screen.height();
        f.service->updateItem(photo);
        QCOMPARE(f.service->backfillScreenshots(), 0);
        QVERIFY(f.service->item(photo.id)->language.isEmpty());
    }

    void ruleMarkedSensitiveIsNeverEnriched()
    {
        // A rule that marks every clip sensitive, applied through the service like the rules engine does.
        struct MarkSensitive final : CaptureRules
        {
            ClipService *service = nullptr;
            QFuture<CaptureRulesResult> runAtCapture(const CapturedClip &, ClipKind, const QString &, bool,
                                                     const SyncedPrefs &) override
            {
                return QtFuture::makeReadyFuture(CaptureRulesResult());
            }
            void applyNow(const CaptureRulesResult &, const ClipItem &stored) override
            {
                ClipItem clip = stored;
                clip.isSensitive = true;
                service->updateItem(clip);
            }
            void resumeAfterOCR(const ClipItem &) override { }
        } rules;
        Fixture f;
        rules.service = f.service.get();
        f.service->setCaptureRules(&rules);
        int previews = 0;
        f.service->setLinkPreviewer(
            [&](const QString &, QObject *, std::function<void(std::optional<LinkPreview>)>) { ++previews; });
        const IngestResult link = f.add(text(QStringLiteral("https://example.org/secret")));
        CapturedClip picture;
        picture.kind = ClipKind::Image;
        picture.imageData = png();
        f.add(picture);
        settle();
        QCOMPARE(previews, 0);
        QCOMPARE(f.recognizer.calls(), 0);
        QVERIFY(link.item.isSensitive);
        f.service->setCaptureRules(nullptr);
    }

    void linkPreviewSkipsSensitiveClips()
    {
        Fixture f;
        QStringList asked;
        f.service->setLinkPreviewer(
            [&](const QString &t, QObject *, std::function<void(std::optional<LinkPreview>)> done) {
                asked << t;
                done(LinkPreview{QStringLiteral("Page"), QByteArray("icon"), std::nullopt});
            });
        const IngestResult link = f.add(text(QStringLiteral("https://example.org/a")));
        QCOMPARE(asked, QStringList{QStringLiteral("https://example.org/a")});
        QCOMPARE(f.service->item(link.item.id)->title, QStringLiteral("Page"));
        QCOMPARE(f.index.items().value(uuidText(link.item.id)).title, QStringLiteral("Page"));
    }
};

SNIPVALE_TEST_MAIN(TestClipService)
#include "tst_clipservice.moc"
