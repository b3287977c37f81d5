/*
 * Checks what a LibraryStore shows its views: pages and scrolling, the delayed search with its
 * background scan, and how an open view keeps up with writes to the clips. A test writes clips
 * through a context, saves, calls bumpRevision on the saver and moves the fake clock past the
 * reload delay; a search needs its own delay to pass in the same way. The delays are measured on
 * the fake clock and are exact to the millisecond, while scans and list reads run on other threads
 * and are awaited in real time. The tests of following compare the view with a second LibraryStore
 * made after the change, which has to read the clips for itself.
 */
#include "library/leavingclips.h"
#include "library/librarystore.h"
#include "libraryseed.h"
#include "model/defaults.h"
#include "model/storesaver.h"
#include "platform/fake/fakeclock.h"
#include "snipvaletest.h"

// QTest::addColumn and QFETCH carry values through the meta-type system, so a filter can be a test
// column once its type is declared here, at global scope.
Q_DECLARE_METATYPE(LibraryFilter)

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include <atomic>
#include <limits>

namespace {

// Background reads and scans may take long on a loaded machine; a wait ends as soon as its condition holds.
constexpr int kWaitMs = 30'000;

// The order of the members matters. Defaults takes the path of configDir, and the saver takes the
// context of the seed and the address of the clock, so those come first; destruction runs the
// other way and takes the saver down before what it points to.
struct Fixture
{
    LibrarySeed seed;
    // Settings go to a temporary directory, so a test starts without any stored libPageSize unless
    // it writes one itself.
    QTemporaryDir configDir;
    Defaults defaults{configDir.path()};
    FakeClock clock{QDateTime::currentDateTime()};
    StoreSaver saver{seed.context.get(), &clock};

    // These are pointers into the fixture, so a store built from them has to go first; a
    // LibraryStore declared after the Fixture does. The leaving member is not filled here:
    // clipsBeingDeletedLeaveASearchResult sets it on its own copy.
    LibrarySources sources() { return {seed.store, seed.context.get(), &saver, &clock, &defaults}; }

    // Clip i is dated i seconds before the current fake time, so number 0 is the newest and the
    // numbers follow the list order. Two calls at the same fake time overlap: "clip 3" and "needle
    // 3" get the same time and lie mixed in the list.
    void addClips(int n, const QString &prefix = QStringLiteral("clip"))
    {
        const QDateTime base = clock.now();
        for (int i = 0; i < n; ++i)
            seed.add(QStringLiteral("%1 %2").arg(prefix).arg(i), base.addSecs(-i));
        // QVERIFY returns from the function it stands in. A failed save marks the test as failed,
        // but the calling test runs on; the same holds for the checks inside the lambdas further
        // down.
        QVERIFY(seed.save());
    }
};

} // namespace

// QtTest runs each private slot as a test, apart from cleanup and those ending in _data, which
// fill the rows for the test whose name they extend.
class TestLibraryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test and every data row, when the test's own stores and fixture are already
    // gone. Waiting for the pool keeps a leftover scan or list read from running on into the next
    // test.
    void cleanup() { QThreadPool::globalInstance()->waitForDone(); }

    // Each change starts the 80 ms wait anew. The changes come at 0 and 50 ms, so the reload is
    // due at 130 ms: at 129 the total is still 0, and the last millisecond brings it to 3. A wait
    // counted from the first change would have ended at 80 ms.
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
        // Made just before the last millisecond, so that it counts the signals of this one reload:
        // two changes give one itemsChanged.
        QSignalSpy items(&store, &LibraryStore::itemsChanged);
        f.clock.advance(1);
        QCOMPARE(items.count(), 1);
        QCOMPARE(store.total(), 3);
        QCOMPARE(store.items().first().text, QStringLiteral("clip 0"));
    }

    // A size that is absent, zero or negative falls back to 60, and one that is too large is cut
    // to kMaxPageSize.
    void pageSizes_data()
    {
        QTest::addColumn<QVariant>("stored");
        // QtTest checks each value against the exact type of its column, hence the qint64 casts on
        // plain numbers in the rows.
        QTest::addColumn<qint64>("expected");
        QTest::newRow("absent") << QVariant() << qint64(60);
        QTest::newRow("zero") << QVariant(0) << qint64(60);
        QTest::newRow("negative") << QVariant(-3) << qint64(60);
        QTest::newRow("set") << QVariant(25) << qint64(25);
        QTest::newRow("huge") << QVariant(std::numeric_limits<qint64>::max()) << LibraryStore::kMaxPageSize;
    }
    void pageSizes()
    {
        QFETCH(QVariant, stored);
        QFETCH(qint64, expected);
        Fixture f;
        // An invalid QVariant means that the setting was never written, so the key is left out
        // altogether instead of being stored with an empty value.
        if (stored.isValid())
            f.defaults.setValue(QStringLiteral("libPageSize"), stored);
        f.addClips(3);
        LibraryStore store(f.sources(), LibraryFilter::all());
        QCOMPARE(store.pageSize(), expected);
        QCOMPARE(store.mode(), PagingMode::Pages);
        // Page arithmetic stays in range whatever the stored size.
        QCOMPARE(store.pageCount(), 1);
        // The highest page number there is: multiplied by a page size of 25 or 60 it would
        // overflow a qint64, so the number has to be brought into range before it is used. Three
        // clips fill one page at every size tested, which leaves page 0.
        store.goToPage(std::numeric_limits<qint64>::max());
        QCOMPARE(store.page(), 0);
        QCOMPARE(store.items().size(), 3);
        // A size handed to the constructor wins over the stored one, in every row of the data, and
        // the mode is taken from the caller as well.
        LibraryStore panel(f.sources(), LibraryFilter::all(), 40, PagingMode::Scroll);
        QCOMPARE(panel.pageSize(), qint64(40));
        QCOMPARE(panel.mode(), PagingMode::Scroll);
    }

    // 130 clips at 60 a page make pages of 60, 60 and 10, so page 2 begins with clip 120. An empty
    // list still has one page, numbered 0, which spares callers a special case.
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
        // Asking for the page already shown must be silent; the moves after it go out of range on
        // purpose and end on the nearest page, -5 on 0 and 99 on 2.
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
                // One value for each of the 30 placeholders: clips 100 to 129, the oldest ones.
                // The two counts have to change together.
                QVariantList v;
                for (int i = 100; i < 130; ++i)
                    v << QStringLiteral("clip %1").arg(i);
                return v;
            }()));
        // 100 clips make two pages, 60 and 40, so page 2 no longer exists and the view ends on
        // page 1 with its 40 clips.
        f.saver.bumpRevision();
        f.clock.advance(LibraryStore::kReloadDelayMs);
        QCOMPARE(store.total(), 100);
        QCOMPARE(store.page(), 1);
        QCOMPARE(store.items().size(), 40);
        // loadMore is for the scroll mode only.
        store.loadMore();
        QCOMPARE(store.items().size(), 40);
    }

    // In scroll mode the list grows from the top by one page size at a time, 60, 120, 180, and a
    // reload keeps the depth reached instead of falling back to the first page.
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
        // loaded() is the depth asked for in whole pages, not the number of clips present: the
        // step from 180 went to 240 though only 200 clips exist. With everything shown, a further
        // loadMore leaves it at 240.
        QCOMPARE(store.loaded(), 240);
        // A new filter goes back to one page.
        store.setFilter(LibraryFilter::today());
        QCOMPARE(store.loaded(), 60);
    }

    // Each keystroke starts the 180 ms wait anew. "nee" comes at 0 and "needle" at 100 ms, so the
    // scan is due at 280; at 279 none has run and the list still shows all 55 clips. searching()
    // is true from the first keystroke on, before any scan starts.
    void searchWaitsForTheLastKeystroke()
    {
        Fixture f;
        f.addClips(50);
        f.addClips(5, QStringLiteral("needle"));
        LibraryStore store(f.sources(), LibraryFilter::all(), 60, PagingMode::Scroll);
        // Counts the scans while leaving the work to defaultScan. The count is atomic because the
        // scan function runs on a different thread from the checks.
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
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        QCOMPARE(scans.load(), 1);
        QCOMPARE(store.total(), 5);
        QCOMPARE(store.matchIDs()->size(), 5);
        QCOMPARE(store.items().size(), 5);
        QVERIFY(!store.canLoadMore());

        // A trailing blank is a change, though the trimmed query is not.
        store.setSearch(QStringLiteral("needle "));
        QVERIFY(store.searching());
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        QCOMPARE(scans.load(), 2);

        // Blanks and line breaks only: no scan, the whole list at once.
        store.setSearch(QStringLiteral(" \n\t"));
        QVERIFY(!store.searching());
        QVERIFY(!store.matchIDs());
        QCOMPARE(store.total(), 55);
        // Far past the search delay, to show that the blank text also left no scan waiting to
        // start.
        f.clock.advance(1000);
        QCOMPARE(scans.load(), 2);
    }

    // A new filter has no typing to wait for, so its scan starts without the delay. A rescan
    // caused by a change of the clips keeps the old result on show and leaves searching() alone,
    // so a view does not flicker while clips come in.
    void filterChangeScansAtOnceAndStoreChangeRescansQuietly()
    {
        Fixture f;
        f.addClips(10, QStringLiteral("needle"));
        LibraryStore store(f.sources(), LibraryFilter::all());
        store.setSearch(QStringLiteral("needle"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        QCOMPARE(store.total(), 10);

        store.setFilter(LibraryFilter::pinned());
        QVERIFY(store.searching()); // no 180 ms wait
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        QCOMPARE(store.total(), 0);

        store.setFilter(LibraryFilter::all());
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        // Made only after the filter's own scan has ended, since that one does report searching;
        // from here on any signal would come from the change of the clips.
        QSignalSpy searching(&store, &LibraryStore::searchingChanged);
        f.seed.add(QStringLiteral("needle new"), f.clock.now().addSecs(10));
        QVERIFY(f.seed.save());
        f.saver.bumpRevision();
        f.clock.advance(LibraryStore::kReloadDelayMs);
        QTRY_COMPARE_WITH_TIMEOUT(store.total(), 11, kWaitMs);
        QCOMPARE(searching.count(), 0);
        QCOMPARE(store.items().first().text, QStringLiteral("needle new"));
    }

    // The first scan is held on the semaphore until the second has finished, so its answer is sure
    // to arrive last. Being late must not make it win: the result stays that of the newer search.
    void newerSearchWins()
    {
        Fixture f;
        f.addClips(3);
        LibraryStore store(f.sources(), LibraryFilter::all());
        QSemaphore release;
        std::atomic<bool> firstSawCancel{false};
        // An id that belongs to no clip, so that matchIDs would give it away if the late answer
        // were taken.
        const QUuid stale = QUuid::createUuid();
        const QList<QUuid> fresh{f.seed.context->fetchClipIds(ClipQuery())->first()};
        store.setScanFunction(
            [&](const LibraryStore::ScanRequest &r, const CancelFlag &flag) -> std::optional<QList<QUuid>> {
                if (r.query == QLatin1String("first")) {
                    release.acquire();
                    // Read only after the release, when the second search has long replaced the
                    // first, so by now the flag has to be set.
                    firstSawCancel = flag.isCancelled();
                    return QList<QUuid>{stale}; // a scan that ignores its flag
                }
                return fresh;
            });
        store.setSearch(QStringLiteral("first"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        store.setSearch(QStringLiteral("second"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        QCOMPARE(*store.matchIDs(), fresh);
        // The order matters: let the first scan go, wait until it has returned, then run the event
        // loop, so that an answer posted to this thread has had its chance to do harm before the
        // checks.
        release.release();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(firstSawCancel);
        QCOMPARE(*store.matchIDs(), fresh);
        QCOMPARE(store.total(), 1);
        QVERIFY(!store.searching());
    }

    // The store's own scan keeps its hits' keys: the clips that a deletion under way takes out leave the
    // result at once, and come back if it ends without them gone.
    void clipsBeingDeletedLeaveASearchResult()
    {
        Fixture f;
        f.addClips(20);
        f.addClips(5, QStringLiteral("needle"));
        // Declared before the store, which is given its address, so that it outlives the store.
        LeavingClips leaving;
        LibrarySources sources = f.sources();
        sources.leaving = &leaving;
        LibraryStore store(sources, LibraryFilter::all());
        store.setSearch(QStringLiteral("needle"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        const QList<QUuid> found = *store.matchIDs();
        QCOMPARE(found.size(), 5);
        QCOMPARE(store.total(), 5);

        const QList<QUuid> going{found.at(1), found.at(3)};
        // Neither the clock nor the saver is touched here: the total falls from 5 to 3 within the
        // call itself, and the hits that remain keep their order.
        leaving.begin(going);
        QCOMPARE(store.total(), 3);
        QList<QUuid> shown;
        for (const ClipItem &clip : store.items())
            shown << clip.id;
        QCOMPARE(shown, (QList<QUuid>{found.at(0), found.at(2), found.at(4)}));
        // Nothing has removed the two clips from the database, so the end of the deletion finds
        // them still there and all five hits return in their old places.
        leaving.finish(going);
        QCOMPARE(store.total(), 5);
        QCOMPARE(store.items().size(), 5);
        QCOMPARE(*store.matchIDs(), found);
    }

    // An empty optional from the scan means that it failed, which is different from a scan that
    // found nothing. Both end the search with an empty list; the view must neither stay in the
    // searching state nor show all three clips as if they matched.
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
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        QCOMPARE(store.total(), 0);
        QVERIFY(store.items().isEmpty());
    }

    // A search whose regular expression ran out of the scan's time shows what it found and says so; the
    // next search that ends in time clears the mark.
    void cutShortSearchShowsWhatItFound()
    {
        Fixture f;
        f.addClips(30, QStringLiteral("match"));
        // The first page (5 clips) is looked for on a thread of its own and may take up to 5 of the 17
        // matches the budget allows; the scan itself then has at least 12 before it is spent.
        LibraryStore store(f.sources(), LibraryFilter::all(), 5, PagingMode::Pages);
        // Shared by the thread that looks for the first page and by the scan, so it is atomic. The
        // first 17 questions are answered with false and each later one with true, which means
        // that the time is spent.
        std::atomic<int> asked{0};
        store.setRegexBudget([&asked] { return ++asked > 17; });
        store.setSearch(QStringLiteral("re:^match"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        QVERIFY(store.searchCutShort());
        // A range and not one number, because how many of the 17 go to the first page depends on
        // how the two threads happen to run: 17 less at most 5 leaves at least 12.
        QVERIFY(store.total() >= 12);
        QVERIFY(store.total() <= 17);
        QCOMPARE(store.items().size(), 5);
        for (const ClipItem &clip : store.items())
            QVERIFY(clip.text.startsWith(QLatin1String("match")));

        // An empty function takes the budget away again. The blank at the end makes the text
        // differ from the last search, so a new scan starts, and every "match N" still fits the
        // pattern.
        store.setRegexBudget({});
        store.setSearch(QStringLiteral("re:^match "));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        QVERIFY(!store.searchCutShort());
        QCOMPARE(store.total(), 30);
    }

    void searchResultPages()
    {
        // Pages of a search count its hits and not all clips. Each hay clip shares its time with a
        // needle clip, so the two lie mixed in the full list, yet the 130 hits make pages of 60,
        // 60 and 10 and the last one ends with needle 129.
        Fixture f;
        f.addClips(130, QStringLiteral("needle"));
        f.addClips(20, QStringLiteral("hay"));
        LibraryStore store(f.sources(), LibraryFilter::all());
        store.setSearch(QStringLiteral("needle"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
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
        // On the heap, so that the test can delete it at a chosen moment, while its scan is still
        // held by the semaphore.
        auto *store = new LibraryStore(f.sources(), LibraryFilter::all());
        store->setScanFunction([&](const LibraryStore::ScanRequest &, const CancelFlag &flag) {
            release.acquire();
            return flag.isCancelled() ? std::optional<QList<QUuid>>()
                                      : std::optional<QList<QUuid>>(QList<QUuid>{});
        });
        store->setSearch(QStringLiteral("x"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        // First the store goes, then the scan is let go and returns, then the event loop runs. An
        // answer that comes in after its store has been deleted has to be dropped without touching
        // it. The scan function may see the flag either way and has an answer for both.
        delete store;
        release.release();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    // What a copy does to the store, written by a connection other than the views' (as captures are):
    // after it the views that follow the store from their kept lists show what views made afresh show.
    void capturesAreFollowedAsAFreshReadShows_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<LibraryFilter>("filter");
        const QStringList changes{QStringLiteral("capture"),       QStringLiteral("capture and prune"),
                                  QStringLiteral("duplicate"),     QStringLiteral("duplicate at the top"),
                                  QStringLiteral("delete shown"),  QStringLiteral("delete unseen"),
                                  QStringLiteral("burst"),         QStringLiteral("pin")};
        for (const QString &change : changes)
            QTest::addRow("%s", qPrintable(change)) << change << LibraryFilter::all();
        // Under the pinned filter these changes touch the list in different ways. A capture adds
        // one clip on a board and one without, a pin change lets one clip in and another out, and
        // a burst adds none but takes away the 13 pinned clips among the 40 oldest.
        for (const QString &change : {QStringLiteral("capture"), QStringLiteral("pin"), QStringLiteral("burst")})
            QTest::addRow("%s, pinned", qPrintable(change)) << change << LibraryFilter::pinned();
    }
    void capturesAreFollowedAsAFreshReadShows()
    {
        QFETCH(QString, change);
        QFETCH(LibraryFilter, filter);
        Fixture f;
        const QDateTime base = f.clock.now();
        constexpr int kCount = 300;
        for (int i = 0; i < kCount; ++i) {
            // Every third clip is pinned, 100 of the 300, beginning with clip 0.
            f.seed.add(QStringLiteral("clip %1").arg(i), base.addSecs(-i),
                       [&](ClipItem &c) { c.pinboardID = i % 3 ? QString() : QStringLiteral("B"); });
        }
        QVERIFY(f.seed.save());
        LibraryStore panel(f.sources(), filter, 40, PagingMode::Scroll);
        LibraryStore library(f.sources(), filter, 50, PagingMode::Pages);
        // Until a view holds its kept list, a change makes it read the clips again, and the test
        // would then prove nothing about following.
        for (LibraryStore *s : {&panel, &library})
            QTRY_VERIFY_WITH_TIMEOUT(s->followsChanges(), kWaitMs);
        // The second page, so that clips entering or leaving further up have to push others across
        // the page's edges.
        library.goToPage(1);

        const auto writer = f.seed.store->newContext();
        // Read before the change, newest first, so the index equals the clip's number: all.at(120)
        // is clip 120 and all.last() is clip 299.
        const QList<ClipItem> all = *writer->fetchClips(
            LibraryStore::fetchDescriptor(LibraryFilter::all(), std::nullopt, true, f.clock.now()));
        // The new clips are dated from 10 seconds after the newest stored one, each a second later
        // than the one before, so they enter at the top with the last one first.
        auto capture = [&](int n, const QString &board) {
            for (int i = 0; i < n; ++i) {
                // Every field set, so that a field read wrongly shows.
                ClipItem clip;
                clip.text = QStringLiteral("copy %1 é中").arg(i);
                clip.createdAt = base.addSecs(-5);
                clip.lastUsedAt = base.addSecs(10 + i);
                clip.pinboardID = board;
                clip.kindRaw = QStringLiteral("link");
                clip.title = QStringLiteral("title");
                clip.richType = QStringLiteral("public.html");
                clip.richData = QByteArray("<b>rich</b>");
                clip.imageWidth = 3;
                clip.imageHeight = 4;
                clip.ocrText = QStringLiteral("ocr");
                clip.sourceApp = QStringLiteral("Editor");
                clip.sourceBundleID = QStringLiteral("org.editor");
                clip.deviceName = QStringLiteral("desk");
                clip.useCount = 2;
                clip.contentHash = QStringLiteral("hash %1").arg(i);
                clip.isSensitive = true;
                clip.language = QStringLiteral("en");
                clip.byteCount = 17;
                clip.fileCount = 1;
                QVERIFY(writer->insert(clip));
            }
        };
        // Takes the clip by value, so the list in all keeps the old state. The new time is later
        // than that of every other clip, which moves this one to the top.
        auto useAgain = [&](ClipItem clip) {
            clip.lastUsedAt = base.addSecs(100);
            clip.useCount += 1;
            QVERIFY(writer->update(clip));
        };
        if (change == QLatin1String("capture")) {
            capture(1, QString());
            capture(1, QStringLiteral("B"));
        } else if (change == QLatin1String("capture and prune")) {
            capture(1, QString());
            QVERIFY(writer->remove(all.last()));
        } else if (change == QLatin1String("duplicate")) {
            // Clip 120 lies below the panel's 40 and beyond the library's page of 50 to 99, so a
            // clip that neither view shows comes in from below.
            useAgain(all.at(120));
        } else if (change == QLatin1String("duplicate at the top")) {
            // Already first, so the order stays as it was and only the fields of the clip change.
            useAgain(all.at(0));
        } else if (change == QLatin1String("delete shown")) {
            QVERIFY(writer->remove(all.at(3)));
        } else if (change == QLatin1String("delete unseen")) {
            // Clip 250 is outside both views: their items stay and the total alone falls by one.
            QVERIFY(writer->remove(all.at(250)));
        } else if (change == QLatin1String("burst")) {
            // 40 new clips are exactly the panel's depth, so with no filter all that it showed is
            // replaced at once, while the 40 oldest go and the total stays at 300.
            capture(40, QString());
            QList<qint64> oldest;
            for (int i = 0; i < 40; ++i)
                oldest << all.at(all.size() - 1 - i).rowId;
            QVERIFY(writer->removeClipRows(oldest));
        } else if (change == QLatin1String("pin")) {
            // Clip 4 has no board and gets one; clip 0 has one and loses it.
            ClipItem pinned = all.at(4);
            pinned.pinboardID = QStringLiteral("B");
            QVERIFY(writer->update(pinned));
            ClipItem unpinned = all.at(0);
            unpinned.pinboardID.clear();
            QVERIFY(writer->update(unpinned));
        }
        QVERIFY(writer->save());
        f.saver.bumpRevision();
        f.clock.advance(LibraryStore::kReloadDelayMs);

        // The second store is made after the change and reads the list itself, so it serves as the
        // measure. That followsChanges still holds shows that the view got there from its kept
        // list and not by dropping it.
        auto sameAsFresh = [&](LibraryStore &store, qint64 size, PagingMode mode) {
            LibraryStore fresh(f.sources(), filter, size, mode);
            if (mode == PagingMode::Pages)
                fresh.goToPage(store.page());
            QVERIFY(store.followsChanges());
            QCOMPARE(store.total(), fresh.total());
            QCOMPARE(store.page(), fresh.page());
            QCOMPARE(store.items().size(), fresh.items().size());
            for (qsizetype i = 0; i < fresh.items().size(); ++i) {
                const ClipItem &a = store.items().at(i);
                const ClipItem &b = fresh.items().at(i);
                // Every field: the rows a change brings in are read apart from a fresh read's.
                QVERIFY2(a == b, qPrintable(QStringLiteral("item %1: %2 / %3").arg(i).arg(a.text, b.text)));
            }
        };
        sameAsFresh(panel, 40, PagingMode::Scroll);
        sameAsFresh(library, 50, PagingMode::Pages);
    }

    // After each kind of change the store shows exactly what a store made afresh shows, at the top of the
    // list and deep in it, in both modes, without reading the whole list again.
    void theListTakesOverThePageShownWithoutReadingItAgain()
    {
        Fixture f;
        f.addClips(120);
        LibraryStore store(f.sources(), LibraryFilter::all(), 50, PagingMode::Pages);
        // This copy shares its string data with the records that the store first read. If the
        // background read replaced them with records of its own, the texts would be equal but
        // their data separate, and isSharedWith below would tell.
        const QList<ClipItem> first = store.items();
        QCOMPARE(first.size(), 50);
        QTRY_VERIFY_WITH_TIMEOUT(store.followsChanges(), kWaitMs);
        // The same records, not a second read of them: their texts still share their data.
        const QList<ClipItem> now = store.items();
        QCOMPARE(now.size(), first.size());
        for (qsizetype i = 0; i < first.size(); ++i) {
            QCOMPARE(now.at(i).id, first.at(i).id);
            QVERIFY(now.at(i).text.isSharedWith(first.at(i).text));
        }
    }

    void followsEveryKindOfChange_data()
    {
        QTest::addColumn<bool>("scroll");
        QTest::addColumn<int>("depth");
        QTest::addColumn<LibraryFilter>("filter");
        // 40 is the first page alone; the larger depths make the view hold, or page past,
        // thousands of clips, where changes above and inside what is shown have to shift it
        // correctly.
        for (int depth : {40, 2'000, 10'000}) {
            for (bool scroll : {true, false}) {
                QTest::addRow("%s at %d", scroll ? "scroll" : "pages", depth)
                    << scroll << depth << LibraryFilter::all();
            }
        }
        QTest::addRow("text group, pages at 2000") << false << 2'000 << LibraryFilter::group(ClipGroup::Text);
        QTest::addRow("pinned, scroll") << true << 40 << LibraryFilter::pinned();
    }
    void followsEveryKindOfChange()
    {
        QFETCH(bool, scroll);
        QFETCH(int, depth);
        QFETCH(LibraryFilter, filter);
        Fixture f;
        const QDateTime base = f.clock.now();
        // 300 more clips than the depth, so that there is always something below what is shown for
        // the changes to pull up.
        const int count = depth + 300;
        for (int i = 0; i < count; ++i) {
            f.seed.add(QStringLiteral("clip %1").arg(i), base.addSecs(-i), [&](ClipItem &c) {
                // Two clips in three are text and the others links, and every fifth is on a board.
                // With 2,300 clips the text group lists 1,533, and the pinned row has 68 of its
                // 340.
                c.kindRaw = i % 3 ? QStringLiteral("text") : QStringLiteral("link");
                c.pinboardID = i % 5 ? QString() : QStringLiteral("B");
            });
        }
        QVERIFY(f.seed.save());
        const qint64 size = 40;
        const PagingMode mode = scroll ? PagingMode::Scroll : PagingMode::Pages;
        LibraryStore store(f.sources(), filter, size, mode);
        QTRY_VERIFY_WITH_TIMEOUT(store.followsChanges(), kWaitMs);
        // Scrolling to 2,000 takes 49 more pages after the first 40 clips. In pages mode the
        // number may be too high for a filtered list: the text group asks for page 50, but 1,533
        // clips end at page 38, and the view stops there.
        auto goDeep = [&](LibraryStore &s) {
            if (scroll) {
                while (s.loaded() < depth && s.canLoadMore())
                    s.loadMore();
            } else {
                s.goToPage(depth / size);
            }
        };
        goDeep(store);
        auto sameAsFresh = [&](const char *change) {
            // A fresh store that loads as many clips at once (one page of that size) shows the same head.
            LibraryStore fresh(f.sources(), filter, scroll ? store.loaded() : size, mode);
            if (!scroll)
                fresh.goToPage(store.page());
            QVERIFY2(store.followsChanges(), change);
            QCOMPARE(store.total(), fresh.total());
            if (!scroll)
                QCOMPARE(store.page(), fresh.page());
            QCOMPARE(store.items().size(), fresh.items().size());
            for (qsizetype i = 0; i < fresh.items().size(); ++i) {
                const ClipItem &a = store.items().at(i);
                const ClipItem &b = fresh.items().at(i);
                QVERIFY2(a.rowId == b.rowId && a.text == b.text && a.pinboardID == b.pinboardID &&
                             a.lastUsedAt == b.lastUsedAt && a.useCount == b.useCount,
                         qPrintable(QStringLiteral("%1: item %2").arg(QLatin1String(change)).arg(i)));
            }
        };
        // Save before the bump: the view looks for changes when the delay ends, and what it is to
        // find must be in the database by then.
        auto settle = [&] {
            QVERIFY(f.seed.save());
            f.saver.bumpRevision();
            f.clock.advance(LibraryStore::kReloadDelayMs);
        };
        // Read once, before any change, and not renewed. The indexes below keep naming the same
        // clips, however the list has moved since.
        const QList<ClipItem> all = *f.seed.context->fetchClips(
            LibraryStore::fetchDescriptor(LibraryFilter::all(), std::nullopt, true, f.clock.now()));
        auto at = [&](int index) {
            return all.at(std::min<qsizetype>(index, all.size() - 1));
        };

        f.seed.add(QStringLiteral("new clip"), base.addSecs(30));
        settle();
        sameAsFresh("a new clip");

        // The first clip below the depth loaded when scrolling. Its new time is 60 seconds past
        // the base, later than the 30 of the new clip, so it passes that one and takes the first
        // place.
        ClipItem edited = at(depth);
        edited.text = QStringLiteral("edited");
        edited.useCount += 1;
        edited.lastUsedAt = base.addSecs(60); // used again: to the top
        f.seed.context->update(edited);
        settle();
        sameAsFresh("an edit");

        // A view that keeps a copy of the list keeps it intact.
        const QList<ClipItem> held = store.items();
        // One clip near the lower edge of what was loaded and one close to the top, removed in a
        // single save, so two gaps have to be closed in one go.
        f.seed.context->remove(at(depth - 1));
        f.seed.context->remove(at(2));
        settle();
        sameAsFresh("a delete");
        QVERIFY(std::all_of(held.begin(), held.end(), [](const ClipItem &c) { return !c.text.isEmpty(); }));

        // The clip at depth + 3 has no board, since 43, 2,003 and 10,003 are not multiples of 5,
        // and clip 5 has one. Under the pinned filter one enters and the other leaves.
        ClipItem pinned = at(depth + 3);
        pinned.pinboardID = QStringLiteral("B");
        f.seed.context->update(pinned);
        ClipItem unpinned = at(5);
        unpinned.pinboardID.clear();
        f.seed.context->update(unpinned);
        settle();
        sameAsFresh("a pin");

        // A prune: the oldest clips and a run in the middle go at once.
        QList<qint64> doomed;
        // 120 clips from the end and 120 from the middle. At depth 40 the middle run covers clips
        // 20 to 139 and so names clip 39, which was deleted above: a row that is already gone must
        // not upset the call or the view.
        for (int i = 0; i < 120; ++i)
            doomed << at(count - 1 - i).rowId << at(depth / 2 + i).rowId;
        QVERIFY(f.seed.context->removeClipRows(doomed));
        settle();
        sameAsFresh("a prune");
    }

    // A clear or a large prune is not followed row by row on the main thread: the list is read anew in the
    // background, and the view then shows what a fresh one does.
    void aBulkChangeReadsTheListAnew()
    {
        Fixture f;
        f.addClips(1'500);
        LibraryStore store(f.sources(), LibraryFilter::all(), 40, PagingMode::Scroll);
        QTRY_VERIFY_WITH_TIMEOUT(store.followsChanges(), kWaitMs);
        while (store.loaded() < 400 && store.canLoadMore())
            store.loadMore();
        const QList<ClipItem> all = *f.seed.context->fetchClips(
            LibraryStore::fetchDescriptor(LibraryFilter::all(), std::nullopt, true, f.clock.now()));
        // Most of what is loaded and most of what is not.
        QList<qint64> doomed;
        // Clips 100 to 1,299, so 300 of the 400 loaded and 900 of the 1,100 below them go, and 300
        // clips are left.
        for (int i = 100; i < 1'300; ++i)
            doomed << all.at(i).rowId;
        QVERIFY(f.seed.context->removeClipRows(doomed));
        QVERIFY(f.seed.save());
        f.saver.bumpRevision();
        f.clock.advance(LibraryStore::kReloadDelayMs);
        // Checked right after the reload, before the event loop can run: the kept list has been
        // given up, and following starts again when the background read has delivered a new one.
        QVERIFY(!store.followsChanges());
        QTRY_VERIFY_WITH_TIMEOUT(store.followsChanges(), kWaitMs);
        QCOMPARE(store.total(), qint64(all.size() - doomed.size()));
        // One page as large as all that the store has loaded, so that both lists reach equally
        // deep.
        LibraryStore fresh(f.sources(), LibraryFilter::all(), store.loaded(), PagingMode::Scroll);
        QTRY_COMPARE_WITH_TIMEOUT(fresh.items().size(), store.items().size(), kWaitMs);
        for (qsizetype i = 0; i < fresh.items().size(); ++i)
            QCOMPARE(store.items().at(i).rowId, fresh.items().at(i).rowId);

        // A few changes after it are followed again.
        f.seed.add(QStringLiteral("new clip"), f.clock.now().addSecs(30));
        QVERIFY(f.seed.save());
        f.saver.bumpRevision();
        f.clock.advance(LibraryStore::kReloadDelayMs);
        QVERIFY(store.followsChanges());
        QCOMPARE(store.items().constFirst().text, QStringLiteral("new clip"));
    }

    // Views of one store keep one list between them where they list the same clips, and each follows the
    // store on its own: a change one of them takes in never shows in the other's list, nor does one view's
    // list stand in for another filter's.
    void viewsOfOneStoreFollowItApart()
    {
        Fixture f;
        const QDateTime base = f.clock.now();
        for (int i = 0; i < 300; ++i) {
            f.seed.add(QStringLiteral("clip %1").arg(i), base.addSecs(-i),
                       [&](ClipItem &c) { c.pinboardID = i % 4 ? QString() : QStringLiteral("B"); });
        }
        QVERIFY(f.seed.save());
        LibraryStore panel(f.sources(), LibraryFilter::all(), 40, PagingMode::Scroll);
        LibraryStore library(f.sources(), LibraryFilter::all(), 40, PagingMode::Pages);
        LibraryStore pinned(f.sources(), LibraryFilter::pinned(), 40, PagingMode::Scroll);
        for (LibraryStore *s : {&panel, &library, &pinned})
            QTRY_VERIFY_WITH_TIMEOUT(s->followsChanges(), kWaitMs);
        // Compares only the head that both lists have, because the paged view holds one page while
        // the fresh one scrolls. The check on n keeps two empty lists from passing as equal.
        auto sameAsFresh = [&](LibraryStore &store, const LibraryFilter &filter, const char *change) {
            LibraryStore fresh(f.sources(), filter, store.loaded(), PagingMode::Scroll);
            QVERIFY2(store.followsChanges(), change);
            QCOMPARE(store.total(), fresh.total());
            const qsizetype n = std::min(store.items().size(), fresh.items().size());
            QVERIFY2(n > 0, change);
            for (qsizetype i = 0; i < n; ++i)
                QVERIFY2(store.items().at(i).rowId == fresh.items().at(i).rowId, change);
        };
        auto settle = [&] {
            QVERIFY(f.seed.save());
            f.saver.bumpRevision();
            f.clock.advance(LibraryStore::kReloadDelayMs);
        };

        f.seed.add(QStringLiteral("new clip"), base.addSecs(30));
        settle();
        sameAsFresh(panel, LibraryFilter::all(), "panel after a new clip");
        sameAsFresh(library, LibraryFilter::all(), "library after a new clip");
        sameAsFresh(pinned, LibraryFilter::pinned(), "pinned after a new clip");

        // One view goes its own way; the others keep following.
        library.setFilter(LibraryFilter::pinned());
        QTRY_VERIFY_WITH_TIMEOUT(library.followsChanges(), kWaitMs);
        const QList<ClipItem> all = *f.seed.context->fetchClips(
            LibraryStore::fetchDescriptor(LibraryFilter::all(), std::nullopt, true, f.clock.now()));
        // The list was read after the new clip came in and starts with it, so index 200 is clip
        // 199. That one has no board, as 199 % 4 is 3; given one and used again, it moves to the
        // top of the full list and enters both pinned lists in the same step.
        ClipItem used = all.at(200);
        used.lastUsedAt = base.addSecs(60);
        used.pinboardID = QStringLiteral("B");
        f.seed.context->update(used);
        f.seed.context->remove(all.at(3));
        settle();
        sameAsFresh(panel, LibraryFilter::all(), "panel after an edit");
        sameAsFresh(library, LibraryFilter::pinned(), "library after an edit");
        sameAsFresh(pinned, LibraryFilter::pinned(), "pinned after an edit");
        QCOMPARE(panel.items().first().rowId, used.rowId);
    }

    // A search result in force follows changes of the store by matching only the rows that changed; the
    // search runs again only when the change can turn the result over.
    void searchResultFollowsChanges()
    {
        Fixture f;
        f.addClips(30, QStringLiteral("hay"));
        f.addClips(20, QStringLiteral("needle"));
        LibraryStore store(f.sources(), LibraryFilter::all());
        QTRY_VERIFY_WITH_TIMEOUT(store.followsChanges(), kWaitMs);
        store.setSearch(QStringLiteral("needle"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        QCOMPARE(store.total(), 20);
        QSignalSpy followed(&store, &LibraryStore::resultFollowed);
        // Makes one change and waits until the store has dealt with it in either way: by following
        // the changed rows, which resultFollowed reports, or by running the search again, which
        // rescans() counts. Both counts are read before the bump, so that an answer to this change
        // cannot be missed.
        auto change = [&](const std::function<void()> &write) {
            write();
            QVERIFY(f.seed.save());
            const int before = followed.count();
            const int rescans = store.rescans();
            f.saver.bumpRevision();
            f.clock.advance(LibraryStore::kReloadDelayMs);
            // The follow that a finished search starts may still be under way and report first, without
            // this change; the one queued behind it then brings the change, so results are awaited below.
            QTRY_VERIFY_WITH_TIMEOUT(followed.count() > before || store.rescans() > rescans, kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        };
        // Runs the whole search directly, on the calling thread and past the store, to give the
        // ids and the order that the followed result must equal.
        auto fresh = [&] {
            CancelFlag flag;
            return *scanMatches(f.seed.store, LibraryFilter::all(), std::nullopt, QStringLiteral("needle"),
                                flag, f.clock.now());
        };

        change([&] { f.seed.add(QStringLiteral("more hay"), f.clock.now().addSecs(5)); });
        QCOMPARE(store.total(), 20);
        change([&] { f.seed.add(QStringLiteral("needle new"), f.clock.now().addSecs(6)); });
        QTRY_COMPARE_WITH_TIMEOUT(store.total(), 21, kWaitMs);
        QCOMPARE(store.items().first().text, QStringLiteral("needle new"));
        // "needle new" is now at 0, so this is needle 0, the best placed of the first 20 hits. Its
        // new text no longer matches, and the total goes from 21 back to 20.
        ClipItem first = store.items().at(1);
        change([&] {
            first.text = QStringLiteral("no longer");
            f.seed.context->update(first);
        });
        QTRY_COMPARE_WITH_TIMEOUT(store.total(), 20, kWaitMs);
        QCOMPARE(*store.matchIDs(), fresh());
        QCOMPARE(store.rescans(), 0);

        // Every match gone: the search runs again (it would try tolerant matching).
        change([&] {
            // 20 hits are in force at this point, needle 1 to 19 and "needle new", and all of them
            // begin with the word, so none is left.
            f.seed.context->removeClips(ClipQuery().andWhere(QStringLiteral("text LIKE 'needle%'")));
        });
        QTRY_COMPARE_WITH_TIMEOUT(store.rescans(), 1, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(store.total(), 0, kWaitMs);

        // A tolerant result gives way to a plain match as soon as one exists.
        store.setSearch(QStringLiteral("haay"));
        f.clock.advance(LibraryStore::kSearchDelayMs);
        QTRY_VERIFY_WITH_TIMEOUT(!store.searching(), kWaitMs);
        QVERIFY(store.total() > 0);
        change([&] { f.seed.add(QStringLiteral("a haay b"), f.clock.now().addSecs(7)); });
        QTRY_COMPARE_WITH_TIMEOUT(store.total(), 1, kWaitMs);
        QCOMPARE(store.items().first().text, QStringLiteral("a haay b"));
        QCOMPARE(store.rescans(), 1);
    }
};

// The Q_OBJECT class is defined in a source file and not in a header, so the code that moc
// generates for it has to be included in that same file, after the class.
SNIPVALE_TEST_MAIN(TestLibraryStore)
#include "tst_librarystore.moc"
