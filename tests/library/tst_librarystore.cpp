#include "library/librarystore.h"
#include "libraryseed.h"
#include "model/defaults.h"
#include "model/storesaver.h"
#include "platform/fake/fakeclock.h"
#include "snipvaletest.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include <atomic>

namespace {

struct Fixture
{
    LibrarySeed seed;
    QTemporaryDir configDir;
    Defaults defaults{configDir.path()};
    FakeClock clock{QDateTime::currentDateTime()};
    StoreSaver saver{seed.context.get(), &clock};

    LibrarySources sources() { return {seed.store, seed.context.get(), &saver, &clock, &defaults}; }

    void addClips(int n, const QString &prefix = QStringLiteral("clip"))
    {
        const QDateTime base = clock.now();
        for (int i = 0; i < n; ++i)
            seed.add(QStringLiteral("%1 %2").arg(prefix).arg(i), base.addSecs(-i));
        QVERIFY(seed.save());
    }
};

} // namespace

class TestLibraryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QThreadPool::globalInstance()->waitForDone(); }

    void reloadsEightyMsAfterTheLastChange()
    {
        Fixture f;
        LibraryStore store(f.sources(), LibraryFilter::all());
        QCOMPARE(store.total(), 0);
        f.addClips(3);
        f.saver.bumpRevision();
        f.clock.advance(50);
        f.saver.bumpRevision();
        f.clock.advance(79);
        QCOMPARE(store.total(), 0);
        QSignalSpy items(&store, &LibraryStore::itemsChanged);
        f.clock.advance(1);
        QCOMPARE(items.count(), 1);
        QCOMPARE(store.total(), 3);
        QCOMPARE(store.items().first().text, QStringLiteral("clip 0"));
    }

    void pageSizes_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("absent") << QVariant() << qint64(60);
        QTest::newRow("zero") << QVariant(0) << qint64(60);
        QTest::newRow("negative") << QVariant(-3) << qint64(60);
        QTest::newRow("set") << QVariant(25) << qint64(25);
    }
    void pageSizes()
    {
        QFETCH(QVariant, stored);
        QFETCH(qint64, expected);
        Fixture f;
        if (stored.isValid())
            f.defaults.setValue(QStringLiteral("libPageSize"), stored);
        LibraryStore store(f.sources(), LibraryFilter::all());
        QCOMPARE(store.pageSize(), expected);
        QCOMPARE(store.mode(), PagingMode::Pages);
        LibraryStore panel(f.sources(), LibraryFilter::all(), 40, PagingMode::Scroll);
        QCOMPARE(panel.pageSize(), qint64(40));
        QCOMPARE(panel.mode(), PagingMode::Scroll);
    }

    void pages()
    {
        Fixture f;
        LibraryStore empty(f.sources(), LibraryFilter::all());
        QCOMPARE(empty.pageCount(), 1);
        QCOMPARE(empty.page(), 0);
        f.addClips(130);
        LibraryStore store(f.sources(), LibraryFilter::all());
        QCOMPARE(store.pageCount(), 3);
        QCOMPARE(store.items().size(), 60);
        store.goToPage(2);
        QCOMPARE(store.page(), 2);
        QCOMPARE(store.items().size(), 10);
        QCOMPARE(store.items().first().text, QStringLiteral("clip 120"));
        QSignalSpy items(&store, &LibraryStore::itemsChanged);
        store.goToPage(2);
        QCOMPARE(items.count(), 0);
        store.goToPage(-5);
        QCOMPARE(store.page(), 0);
        store.goToPage(99);
        QCOMPARE(store.page(), 2);
        // Down to 100 clips while the last page shows: the next reload moves back a page.
        f.seed.context->removeClips(
            ClipQuery().andWhere(QStringLiteral("text IN (") + QStringList(30, "?").join(',') + ")", [] {
                QVariantList v;
                for (int i = 100; i < 130; ++i)
                    v << QStringLiteral("clip %1").arg(i);
                return v;
            }()));
        f.saver.bumpRevision();
        f.clock.advance(LibraryStore::kReloadDelayMs);
        QCOMPARE(store.total(), 100);
        QCOMPARE(store.page(), 1);
        QCOMPARE(store.items().size(), 40);
        // loadMore is for the scroll mode only.
        store.loadMore();
        QCOMPARE(store.items().size(), 40);
    }

    void scrolling()
    {
        Fixture f;
        f.addClips(200);
        LibraryStore store(f.sources(), LibraryFilter::all(), 60, PagingMode::Scroll);
        QCOMPARE(store.items().size(), 60);
        QVERIFY(store.canLoadMore());
        store.loadMore();
        store.loadMore();
        QCOMPARE(store.loaded(), 180);
        QCOMPARE(store.items().size(), 180);
        QCOMPARE(store.items().at(179).text, QStringLiteral("clip 179"));
        f.saver.bumpRevision();
        f.clock.advance(LibraryStore::kReloadDelayMs);
        QCOMPARE(store.items().size(), 180);
        store.loadMore();
        QCOMPARE(store.items().size(), 200);
        QVERIFY(!store.canLoadMore());
        store.loadMore();
        QCOMPARE(store.loaded(), 240);
        // A new filter goes back to one page.
        store.setFilter(LibraryFilter::today());
        QCOMPARE(store.loaded(), 60);
    }

    void searchWaitsForTheLastKeystroke()
    {
        Fixture f;
        f.addClips(50);
        f.addClips(5, QStringLiteral("needle"));
        LibraryStore store(f.sources(), LibraryFilter::all(), 60, PagingMode::Scroll);
        std::atomic<int> scans{0};
        store.setScanFunction([&](const LibraryStore::ScanRequest &r, const CancelFlag &flag) {
            ++scans;
            return LibraryStore::defaultScan(r, flag);
        });
        store.setSearch(QStringLiteral("nee"));
        QVERIFY(store.searching());
        f.clock.advance(100);
        store.setSearch(QStringLiteral("needle"));
        f.clock.advance(179);
        QCOMPARE(scans.load(), 0);
        QCOMPARE(store.total(), 55);
        f.clock.advance(1);
        QTRY_VERIFY(!store.searching());
        QCOMPARE(scans.load(), 1);
        QCOMPARE(store.total(), 5);
        QCOMPARE(store.matchIDs()->size(), 5);
        QCOMPARE(store.items().size(), 5);
        QVERIFY(!store.canLoadMore());

        // A trailing blank is a change, though the trimmed query is not.
        store.setSearch(QStringLiteral("needle "));
        QVERIFY(store.searching());
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY(!store.searching());
        QCOMPARE(scans.load(), 2);

        // Blanks and line breaks only: no scan, the whole list at once.
        store.setSearch(QStringLiteral(" \n\t"));
        QVERIFY(!store.searching());
        QVERIFY(!store.matchIDs());
        QCOMPARE(store.total(), 55);
        f.clock.advance(1000);
        QCOMPARE(scans.load(), 2);
    }

    void filterChangeScansAtOnceAndStoreChangeRescansQuietly()
    {
        Fixture f;
        f.addClips(10, QStringLiteral("needle"));
        LibraryStore store(f.sources(), LibraryFilter::all());
        store.setSearch(QStringLiteral("needle"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY(!store.searching());
        QCOMPARE(store.total(), 10);

        store.setFilter(LibraryFilter::pinned());
        QVERIFY(store.searching()); // no 180 ms wait
        QTRY_VERIFY(!store.searching());
        QCOMPARE(store.total(), 0);

        store.setFilter(LibraryFilter::all());
        QTRY_VERIFY(!store.searching());
        QSignalSpy searching(&store, &LibraryStore::searchingChanged);
        f.seed.add(QStringLiteral("needle new"), f.clock.now().addSecs(10));
        QVERIFY(f.seed.save());
        f.saver.bumpRevision();
        f.clock.advance(LibraryStore::kReloadDelayMs);
        QTRY_COMPARE(store.total(), 11);
        QCOMPARE(searching.count(), 0);
        QCOMPARE(store.items().first().text, QStringLiteral("needle new"));
    }

    void newerSearchWins()
    {
        Fixture f;
        f.addClips(3);
        LibraryStore store(f.sources(), LibraryFilter::all());
        QSemaphore release;
        std::atomic<bool> firstSawCancel{false};
        const QUuid stale = QUuid::createUuid();
        const QList<QUuid> fresh{f.seed.context->fetchClipIds(ClipQuery())->first()};
        store.setScanFunction(
            [&](const LibraryStore::ScanRequest &r, const CancelFlag &flag) -> std::optional<QList<QUuid>> {
                if (r.query == QLatin1String("first")) {
                    release.acquire();
                    firstSawCancel = flag.isCancelled();
                    return QList<QUuid>{stale}; // a scan that ignores its flag
                }
                return fresh;
            });
        store.setSearch(QStringLiteral("first"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        store.setSearch(QStringLiteral("second"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY(!store.searching());
        QCOMPARE(*store.matchIDs(), fresh);
        release.release();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(firstSawCancel);
        QCOMPARE(*store.matchIDs(), fresh);
        QCOMPARE(store.total(), 1);
        QVERIFY(!store.searching());
    }

    void failedScanShowsNothing()
    {
        Fixture f;
        f.addClips(3);
        LibraryStore store(f.sources(), LibraryFilter::all());
        store.setScanFunction([](const LibraryStore::ScanRequest &, const CancelFlag &) {
            return std::optional<QList<QUuid>>();
        });
        store.setSearch(QStringLiteral("x"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY(!store.searching());
        QCOMPARE(store.total(), 0);
        QVERIFY(store.items().isEmpty());
    }

    void searchResultPages()
    {
        Fixture f;
        f.addClips(130, QStringLiteral("needle"));
        f.addClips(20, QStringLiteral("hay"));
        LibraryStore store(f.sources(), LibraryFilter::all());
        store.setSearch(QStringLiteral("needle"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY(!store.searching());
        QCOMPARE(store.total(), 130);
        QCOMPARE(store.pageCount(), 3);
        store.goToPage(2);
        QCOMPARE(store.items().size(), 10);
        QCOMPARE(store.items().last().text, QStringLiteral("needle 129"));
    }

    void storeGoneWhileScanning()
    {
        Fixture f;
        f.addClips(3);
        QSemaphore release;
        auto *store = new LibraryStore(f.sources(), LibraryFilter::all());
        store->setScanFunction([&](const LibraryStore::ScanRequest &, const CancelFlag &flag) {
            release.acquire();
            return flag.isCancelled() ? std::optional<QList<QUuid>>()
                                      : std::optional<QList<QUuid>>(QList<QUuid>{});
        });
        store->setSearch(QStringLiteral("x"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        delete store;
        release.release();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
};

SNIPVALE_TEST_MAIN(TestLibraryStore)
#include "tst_librarystore.moc"
