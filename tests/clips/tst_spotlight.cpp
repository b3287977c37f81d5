/*
 * Tests how clips become search items, when the index is filled or rebuilt, and how the index on
 * disk and the D-Bus search provider answer. The tests of the Spotlight functions rely on
 * process-wide objects: init() installs fresh defaults, a fake index and a fake clock, and the
 * tests read the effects back from them. Indexing can go on in the background, so cleanup() waits
 * for it before it takes those objects away. The last two tests use a LocalSearchIndex of their
 * own on a file in the temporary folder, and the very last one queries it from another process
 * over the session bus.
 */
#include "snipvaletest.h"

#include "clips/spotlightindex.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/uuidtext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakesearchindex.h"
#include "platform/linux/localsearchindex.h"
#include "platform/linux/searchprovider.h"
#include "platform/platformlayers.h"

#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The domain is set because the index lists and deletes items by domain; the remaining fields keep
// their defaults.
SearchableItem itemWithId(const QString &id)
{
    SearchableItem item;
    item.uniqueId = id;
    item.domainId = kSpotlightDomain;
    return item;
}

// The kind is passed as raw text, so a test can also use one the program does not know. Id and
// dates keep the defaults of ClipItem, and tests read them back from the clip.
ClipItem clip(const QString &kind, const QString &text, const QString &title = {}, const QString &ocr = {})
{
    ClipItem c;
    c.kindRaw = kind;
    c.text = text;
    c.title = title;
    c.ocrText = ocr;
    return c;
}

// A file that cannot be opened reads as empty, which makes the caller's comparison fail.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A finished job may post an event, and handling that event may start another job. One pass over
// pool and event loop is therefore not enough, so the two take turns ten times.
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QThreadPool::globalInstance()->waitForDone(5000);
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestSpotlight : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests of the run, so they use different file names inside it.
    QTemporaryDir m_dir;
    // Owned here, while Defaults::setStandard() is given the bare pointer. It has to be withdrawn
    // before the object is replaced.
    std::unique_ptr<Defaults> m_defaults;
    FakeSearchIndex *m_index = nullptr;
    // Not reset between tests: time that one test advances stays advanced, so a test should read
    // the current time rather than assume it.
    FakeClock m_clock;

private Q_SLOTS:
    // Qt Test calls this before each test and each data row, so no settings or items carry over.
    void init()
    {
        // The random name gives every run an empty settings file inside the shared folder.
        m_defaults = std::make_unique<Defaults>(m_dir.filePath(QUuid::createUuid().toString()));
        Defaults::setStandard(m_defaults.get());
        m_index = new FakeSearchIndex(this);
        Spotlight::setIndex(m_index);
        // switchesAndLock() leaves a check behind that reports a lock, which would stop indexing
        // in later tests.
        Spotlight::setHistoryLockCheck(nullptr);
        PlatformLayers::setClock(&m_clock);
    }

    // The order matters: background jobs may still use the index and the clock, so they finish
    // first, then the global pointers are cleared, and only then is the index deleted.
    void cleanup()
    {
        settle();
        Spotlight::setIndex(nullptr);
        PlatformLayers::setClock(nullptr);
        Defaults::setStandard(nullptr);
        delete m_index;
    }

    void itemByKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("ocr");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QString>("expectedContent");
        QTest::newRow("link with title") << "link"
                                         << "https://a.example"
                                         << "A page"
                                         << ""
                                         << "A page"
                                         << "https://a.example";
        QTest::newRow("link without title") << "link"
                                            << "https://a.example"
                                            << ""
                                            << ""
                                            << "https://a.example"
                                            << "https://a.example";
        // The title is the name of the first file alone, while the content holds all paths and
        // then the recognised text on a line of its own.
        QTest::newRow("file") << "file"
                              << "/home/u/one.pdf\n/home/u/two.png\n/x/three"
                              << ""
                              << "read me"
                              << "one.pdf"
                              << "/home/u/one.pdf\n/home/u/two.png\n/x/three\nread me";
        // Of 60 recognised characters the title takes 50 after its prefix, and the content keeps
        // them all.
        QTest::newRow("image") << "image"
                               << ""
                               << "" << QString(60, QLatin1Char('w'))
                               << QStringLiteral("Image: ") + QString(50, QLatin1Char('w'))
                               << QString(60, QLatin1Char('w'));
        // Blank lines are passed over and the first line with text is trimmed for the title. The
        // content keeps the original spacing.
        QTest::newRow("text first line") << "text"
                                         << "\n  \n\t hello world \t\nmore"
                                         << ""
                                         << ""
                                         << "hello world"
                                         << "\n  \n\t hello world \t\nmore";
        QTest::newRow("unknown kind as text") << "note"
                                              << "body"
                                              << ""
                                              << ""
                                              << "body"
                                              << "body";
        // 600 characters exceed both limits: the title stops at 90 and the content at 500.
        QTest::newRow("cuts") << "code" << QString(600, QLatin1Char('c')) << ""
                              << "" << QString(90, QLatin1Char('c')) << QString(500, QLatin1Char('c'));
        // The title comes from the start of the text only; it is what trimming the whole line gives.
        const QString blanks = QString(5000, QLatin1Char(' '));
        const QString spaced = QStringLiteral("  hi") + blanks;
        QTest::newRow("short line, long blanks after") << "text" << spaced + QStringLiteral("\nmore") << ""
                                                       << ""
                                                       << "hi" << spaced.left(500);
        // The cut at 90 falls inside the three blanks, so the expected title is 88 letters and two
        // blanks. Trimming applies to the line before the cut, not to the result.
        const QString cut = QString(88, QLatin1Char('a')) + QStringLiteral("   ") +
            QString(1000, QLatin1Char('b'));
        QTest::newRow("cut among blanks") << "text" << cut << ""
                                          << "" << cut.left(90) << cut.left(500);
        // Each accented letter is two QChars but one visible character, and the limits count
        // visible ones. The title takes 90 letters, which is 180 QChars, and all 300 letters fit
        // within the 500 allowed for the content.
        const QString accents = QStringLiteral("e\u0301").repeated(300);
        QTest::newRow("clusters") << "text" << accents << ""
                                  << "" << accents.left(180) << accents;
    }

    void itemByKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, ocr);
        QFETCH(QString, expectedTitle);
        QFETCH(QString, expectedContent);
        ClipItem c = clip(kind, text, title, ocr);
        // Set for every row, so an item without a thumbnail shows that the kind left it out.
        c.thumbData = QByteArray("thumb");
        const auto item = spotlightItem(c);
        QVERIFY(item);
        QCOMPARE(item->title, expectedTitle);
        QCOMPARE(item->contentDescription, expectedContent);
        QCOMPARE(item->uniqueId, uuidText(c.id));
        QCOMPARE(item->domainId, kSpotlightDomain);
        QCOMPARE(item->creator, QStringLiteral("Snipvale"));
        QCOMPARE(item->contentCreationDate, c.createdAt);
        const bool thumb = kind == QLatin1String("link") || kind == QLatin1String("image");
        QCOMPARE(item->thumbnailData.isEmpty(), !thumb);
        // Only the fixed start is compared, since what follows depends on the kind and the source
        // app; keywords() checks that part.
        QCOMPARE(item->keywords.mid(0, 3), (QStringList{"clipboard", "clip", "snipvale"}));
    }

    void keywords()
    {
        ClipItem c = clip(QStringLiteral("note"), QStringLiteral("x"));
        c.sourceApp = QStringLiteral("Editor");
        // The unknown kind "note" is labelled as text, and the source app comes last.
        QCOMPARE(spotlightItem(c)->keywords,
                 (QStringList{"clipboard", "clip", "snipvale", "Text", "Editor"}));
        c.sourceApp = QStringLiteral("Universal Clipboard");
        // This app name must be neither dropped nor listed twice.
        QCOMPARE(spotlightItem(c)->keywords.count(QStringLiteral("Universal Clipboard")), 1);
    }

    void clipsWithoutItemsLeaveTheIndex()
    {
        ClipItem c = clip(QStringLiteral("text"), QStringLiteral("password = hunter2"));
        indexClipInSpotlight(c);
        // The wording of the text does not keep a clip out; the sensitive flag set below does.
        QVERIFY(m_index->contains(uuidText(c.id)));
        c.isSensitive = true;
        QVERIFY(!spotlightItem(c));
        // Indexing a clip that no longer yields an item removes the one it had, so callers can use
        // the same call after any change.
        indexClipInSpotlight(c);
        QVERIFY(!m_index->contains(uuidText(c.id)));
        // A picture without recognised text and a text clip without text offer nothing to search
        // for.
        QVERIFY(!spotlightItem(clip(QStringLiteral("image"), QString())));
        QVERIFY(!spotlightItem(clip(QStringLiteral("text"), QString())));
    }

    void switchesAndLock()
    {
        ClipItem c = clip(QStringLiteral("text"), QStringLiteral("findable"));
        // Indexed while the switch is still on, so there is an item left to remove once it is off.
        indexClipInSpotlight(c);
        m_defaults->setValue(QStringLiteral("spotlightIndex"), false);
        QVERIFY(!isSpotlightIndexingOn());
        ClipItem d = clip(QStringLiteral("text"), QStringLiteral("other"));
        indexClipInSpotlight(d);
        QVERIFY(!m_index->contains(uuidText(d.id)));
        // Removal has to work with indexing off, or items could not be cleared after the user
        // turns it off.
        removeClipsFromSpotlight({c.id});
        QVERIFY(!m_index->contains(uuidText(c.id)));
        // A stored text is not taken as a boolean: only a real false turned indexing off above,
        // and "no" leaves it on.
        m_defaults->setValue(QStringLiteral("spotlightIndex"), QStringLiteral("no"));
        QVERIFY(isSpotlightIndexingOn());
        // The lock wins over the setting, which counts as on at this point.
        Spotlight::setHistoryLockCheck([] { return true; });
        QVERIFY(!isSpotlightIndexingOn());
        indexClipInSpotlight(d);
        QVERIFY(!m_index->contains(uuidText(d.id)));
        // Even a forced rebuild is refused while locked. It must not record a time either, since
        // that would delay the next one that is due.
        reindexSpotlightIfDue(ModelStore::openFile(m_dir.filePath(QStringLiteral("lock.sqlite")), nullptr),
                              true);
        QVERIFY(!m_defaults->contains(QStringLiteral("spotlightLastReindex")));
    }

    void rebuildWhenDue()
    {
        auto store = ModelStore::openFile(m_dir.filePath(QStringLiteral("due.sqlite")), nullptr);
        // The stored time is in seconds with a fraction, while the clock gives milliseconds.
        const double now = double(m_clock.now().toMSecsSinceEpoch()) / 1000.0;
        // One second short of the interval of 21600 seconds, so the stored time must stay as it
        // is.
        m_defaults->setValue(QStringLiteral("spotlightLastReindex"), now - 21599);
        reindexSpotlightIfDue(store, false);
        QCOMPARE(*m_defaults->number(QStringLiteral("spotlightLastReindex")), now - 21599);
        // Exactly the interval is already enough, and the stored time moves to the present.
        m_defaults->setValue(QStringLiteral("spotlightLastReindex"), now - 21600);
        reindexSpotlightIfDue(store, false);
        QCOMPARE(*m_defaults->number(QStringLiteral("spotlightLastReindex")), now);
        // Ten milliseconds is far too soon, but the forced call runs all the same and stores a
        // time 0.01 seconds later.
        m_clock.advance(10);
        reindexSpotlightIfDue(store, true);
        QCOMPARE(*m_defaults->number(QStringLiteral("spotlightLastReindex")), now + 0.01);
    }

    void rebuildTakesTheNewestAndDropsStaleItems()
    {
        auto store = ModelStore::openFile(m_dir.filePath(QStringLiteral("rebuild.sqlite")), nullptr);
        auto ctx = store->newContext();
        const QDateTime base(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
        QList<ClipItem> clips;
        // A higher number means a newer clip, so the newest 3,000 are 500 to 3499. Every sixth of
        // these has text: 500, 506 and so on up to 3494, which makes 3000 / 6 = 500.
        for (int i = 0; i < 3500; ++i) {
            // 500 of the newest 3,000 are indexable; the rest are pictures without text.
            ClipItem c = i >= 500 && (i - 500) % 6 == 0 && clips.size() < 3500
                ? clip(QStringLiteral("text"), QStringLiteral("clip %1").arg(i))
                : clip(QStringLiteral("image"), QString());
            c.lastUsedAt = base.addSecs(i);
            ctx->insert(c);
            clips << c;
        }
        // Older than all the others, so it lies outside the newest 3,000 although it has text.
        ClipItem oldButFindable = clip(QStringLiteral("text"), QStringLiteral("old"));
        oldButFindable.lastUsedAt = base.addSecs(-100);
        ctx->insert(oldButFindable);
        // The rebuild is given the store and not this context, so the clips have to be saved
        // before it can find them.
        QVERIFY(ctx->save());
        int indexable = 0;
        for (int i = 500; i < 3500; ++i)
            indexable += spotlightItem(clips[i]).has_value();
        QCOMPARE(indexable, 500);

        // Items of clips that are gone, or that lost their text, must not survive a rebuild.
        const QString gone = uuidText(QUuid::createUuid());
        // Three items from before the rebuild: one without a clip, one whose clip is old but still
        // has text, and one whose clip is a picture without text. Only the second may stay.
        m_index->indexItems(
            {itemWithId(gone), itemWithId(uuidText(oldButFindable.id)), itemWithId(uuidText(clips[0].id))});
        rebuildSpotlightIndex(store).waitForFinished();
        settle();
        QList<int> sizes = m_index->indexBatchSizes();
        // The first batch is the one this test put in itself.
        sizes.removeFirst();
        // The 500 items arrive in batches of at most 200. The old clip is not among them.
        QCOMPARE(sizes, (QList<int>{200, 200, 100}));
        QVERIFY(!m_index->contains(gone));
        QVERIFY(!m_index->contains(uuidText(clips[0].id)));
        // It was not indexed again, so it is still there only because the rebuild removes stale
        // items one by one instead of emptying the index.
        QVERIFY(m_index->contains(uuidText(oldButFindable.id)));
        QVERIFY(m_index->contains(uuidText(clips[3494].id)) ||
                m_index->contains(uuidText(clips[3500 - 6].id)));
    }

    // The index lives in a file of its own and changes item by item; an index file of the earlier version
    // is taken over once and removed, since it held clip texts.
    void localIndexKeepsItsItemsInAFile()
    {
        const QString folder = m_dir.filePath(QStringLiteral("local"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/SearchIndex.sqlite");
        {
            QFile legacy(folder + QStringLiteral("/SearchIndex.json"));
            QVERIFY(legacy.open(QIODevice::WriteOnly));
            legacy.write(R"([{"id":"OLD-1","domain":"com.quillmark.snipvale.clips","title":"Old note",
                             "description":"groceries list","created":1000,"keywords":["clip","Notes"],
                             "kind":"Snipvale clip","creator":"Snipvale","thumbnail":"AAEC"}])");
        }
        // Text, date, keywords and thumbnail are all filled, so the comparison further down covers
        // the whole round trip.
        SearchableItem fresh = itemWithId(QStringLiteral("NEW-1"));
        fresh.title = QStringLiteral("Fresh");
        fresh.contentDescription = QStringLiteral("Ünïcode text");
        fresh.contentCreationDate = QDateTime::fromMSecsSinceEpoch(2000, Qt::UTC);
        fresh.keywords = {QStringLiteral("clip"), QStringLiteral("Editor")};
        fresh.thumbnailData = QByteArray("\x89PNG", 4);
        SearchableItem other = itemWithId(QStringLiteral("NEW-2"));
        // A second domain shows that deleting one leaves the other alone. The title shares a word
        // with the first item, so a search can find both.
        other.domainId = QStringLiteral("other.domain");
        other.title = QStringLiteral("Fresh too");
        {
            // The scope closes this index before the file is opened again, so what the second one
            // reads must have reached the disk.
            LocalSearchIndex index(path);
            QCOMPARE(index.itemIds(kSpotlightDomain), QStringList{QStringLiteral("OLD-1")});
            QVERIFY(!QFile::exists(folder + QStringLiteral("/SearchIndex.json")));
            // The length is given because the data starts with a zero byte, which would otherwise
            // end it at once.
            QCOMPARE(index.item(QStringLiteral("OLD-1"))->thumbnailData, QByteArray("\x00\x01\x02", 3));

            index.indexItems({fresh, other});
            // Reads see every change made before them, written or not.
            QCOMPARE(index.search({QStringLiteral("fresh")}),
                     (QStringList{QStringLiteral("NEW-1"), QStringLiteral("NEW-2")}));
            // Case is ignored beyond ASCII as well, which SQLite's built-in comparison does not do
            // by itself.
            QCOMPARE(index.search({QStringLiteral("ÜNÏCODE")}), QStringList{QStringLiteral("NEW-1")});
            // All terms have to match, but in any field: "notes" is found in the keywords and
            // "grocer" is the start of a word in the description.
            QCOMPARE(index.search({QStringLiteral("notes"), QStringLiteral("grocer")}),
                     QStringList{QStringLiteral("OLD-1")});
            // The search is limited to the given ids and to one result. Both items match, and
            // NEW-2 wins because it stands first in the list, although NEW-1 came first above.
            QCOMPARE(index.search({QStringLiteral("fresh")},
                                  {QStringLiteral("NEW-2"), QStringLiteral("NEW-1")}, 1),
                     QStringList{QStringLiteral("NEW-2")});
            QCOMPARE(*index.item(QStringLiteral("NEW-1")), fresh);
            // Both deletions come right before the index is closed, so closing must not lose
            // changes that are still waiting to be written.
            index.deleteItems({QStringLiteral("OLD-1")});
            index.deleteDomain(QStringLiteral("other.domain"));
        }
        LocalSearchIndex reopened(path);
        QCOMPARE(reopened.itemIds(kSpotlightDomain), QStringList{QStringLiteral("NEW-1")});
        QVERIFY(reopened.itemIds(QStringLiteral("other.domain")).isEmpty());
        QCOMPARE(readAll(path).left(15), QByteArray("SQLite format 3"));
        // The mask covers the permission bits of group and others. The file holds clip texts, so
        // only its owner may have access.
        QCOMPARE(QFile::permissions(path) & 0x0077, QFileDevice::Permissions());

        // The index only mirrors the store: a file that is no index is replaced by a working one.
        const QString garbage = folder + QStringLiteral("/damaged.sqlite");
        {
            QFile f(garbage);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("not a database at all ").repeated(300));
        }
        LocalSearchIndex replaced(garbage);
        replaced.indexItems({fresh});
        QCOMPARE(replaced.itemIds(kSpotlightDomain), QStringList{QStringLiteral("NEW-1")});
    }

    // Every request asks whether it may be answered, so an index that still holds clips gives none of them
    // out while it may not, and each one after it may again.
    void searchProviderOnTheSessionBus()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QFAIL("no session bus: this test runs under dbus-run-session");
        LocalSearchIndex index(m_dir.filePath(QStringLiteral("provider/SearchIndex.sqlite")));
        SearchableItem hello = itemWithId(QStringLiteral("AAAAAAAA-0000-0000-0000-000000000001"));
        hello.title = QStringLiteral("Hello there");
        hello.contentDescription = QStringLiteral("Hello there, general");
        SearchableItem other = itemWithId(QStringLiteral("AAAAAAAA-0000-0000-0000-000000000002"));
        other.title = QStringLiteral("Groceries");
        other.contentDescription = QStringLiteral("milk, eggs");
        index.indexItems({hello, other});
        auto *provider = new SearchProvider(&index);
        bool mayAnswer = true;
        int asked = 0;
        // Counting the questions shows that the provider asks anew for each request instead of
        // remembering an answer.
        provider->setMayAnswer([&] {
            ++asked;
            return mayAnswer;
        });
        QVERIFY(provider->registerOn(bus));
        QSignalSpy activated(&index, &SearchIndex::itemActivated);

        // Runs the gdbus tool as a separate process, so the request really crosses the bus. Output
        // and errors are returned together, which puts a D-Bus error into the failure message.
        auto gdbus = [&](const QString &method, const QStringList &args) {
            QProcess p;
            p.start(QStringLiteral("gdbus"),
                    QStringList{QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                                SearchProvider::kService, QStringLiteral("--object-path"),
                                SearchProvider::kPath, QStringLiteral("--method"),
                                QStringLiteral("org.gnome.Shell.SearchProvider2.") + method} +
                        args);
            // The provider answers from this thread, so the loop keeps running while gdbus waits.
            QDeadlineTimer deadline(10000);
            while (p.state() != QProcess::NotRunning && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        };
        // gdbus reads its arguments as GVariant text, so a list of strings needs brackets and
        // quotes.
        const QString helloList = QStringLiteral("['%1']").arg(hello.uniqueId);
        // The third round shows that a refusal does not last once answers are permitted again.
        for (const bool allowed : {true, false, true}) {
            mayAnswer = allowed;
            const int before = asked;
            const QString initial = gdbus(QStringLiteral("GetInitialResultSet"),
                                          {QStringLiteral("['hello']")});
            // The matching item may appear exactly when answers are allowed, and the other one in
            // no round.
            QVERIFY2(initial.contains(hello.uniqueId) == allowed && !initial.contains(other.uniqueId),
                     qPrintable(initial));
            const QString sub = gdbus(QStringLiteral("GetSubsearchResultSet"),
                                      {helloList, QStringLiteral("['hello', 'there']")});
            QVERIFY2(sub.contains(hello.uniqueId) == allowed, qPrintable(sub));
            const QString metas = gdbus(QStringLiteral("GetResultMetas"), {helloList});
            QVERIFY2(metas.contains(QStringLiteral("Hello there")) == allowed, qPrintable(metas));
            gdbus(QStringLiteral("ActivateResult"),
                  {hello.uniqueId, QStringLiteral("['hello']"), QStringLiteral("0")});
            // One question for each of the four calls above, in refused rounds too.
            QCOMPARE(asked - before, 4);
        }
        // Activation was requested three times, but the refused round must not send the signal.
        QCOMPARE(activated.count(), 2);
        QCOMPARE(activated.first().first().toString(), hello.uniqueId);
        // The session connection is shared by the whole process, so the name and the path are
        // given back.
        bus.unregisterService(SearchProvider::kService);
        bus.unregisterObject(SearchProvider::kPath);
    }
};

// As the class is defined in this source file, its moc output is included right after this.
SNIPVALE_TEST_MAIN(TestSpotlight)
#include "tst_spotlight.moc"
