/*
 * Exercises the clip store against real SQLite files in a temporary directory: round trips,
 * ordering, failed commits and their replay, damaged, locked or newer files, and the fall back to
 * a store that is not kept. A test mostly opens a ModelStore, takes a ModelContext from it,
 * writes, saves and reads back, often through a second context, because a context sees its own
 * unsaved rows while another sees only committed ones. The tests share one temporary directory, so
 * each picks its own file or folder name in it. Contexts and stores are closed or dropped before a
 * store file's bytes are compared, since recent writes may still sit in the write-ahead log.
 */
#include "snipvaletest.h"

#include "model/modelcontainer.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
#include "model/uuidtext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakecloudmirror.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>

#include <sys/stat.h>

namespace {

// Gives nearly every field a value that differs from its default and is awkward to store, so that
// a column left out, swapped or narrowed shows up when the clip is compared after a round trip.
ClipItem fullClip()
{
    ClipItem c;
    c.createdAt = QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7, 890), Qt::UTC);
    c.lastUsedAt = c.createdAt.addSecs(60);
    c.kindRaw = QStringLiteral("image");
    c.text = QString::fromUtf8("tëxt\nwith ☃ and '); DROP TABLE clips; --");
    c.title = QStringLiteral("Title");
    c.richData = QByteArray("<b>rich</b>");
    c.richType = QStringLiteral("html");
    // The explicit length counts 0x89, P, N, G, 0, 1 and 2, seven bytes. Without it the array
    // would end at the zero byte and hold four, and nothing would test binary data with zeros in
    // it.
    c.imageData = QByteArray("\x89PNG\0\1\2", 7);
    // Present but empty, which is different from absent; everyFieldRoundTrips checks that the
    // store keeps the two apart.
    c.thumbData = QByteArray("");
    c.imageWidth = 640;
    c.imageHeight = 480;
    c.ocrText = QStringLiteral("QR code: hello");
    c.sourceApp = QStringLiteral("Editor");
    c.sourceBundleID = QStringLiteral("org.example.editor");
    c.deviceName = QStringLiteral("desk");
    c.pinboardID = uuidText(QUuid::createUuid());
    c.useCount = 3;
    c.contentHash = QStringLiteral("ab12");
    c.isSensitive = true;
    c.language = QStringLiteral("screenshot");
    // The largest signed 64-bit value, so a column or conversion that passes through 32 bits or a
    // double would change it.
    c.byteCount = std::numeric_limits<qint64>::max();
    c.fileCount = 2;
    return c;
}

// Gives the permission bits alone. The struct starts zeroed, so a path that cannot be read gives
// 0, which matches neither 0700 nor 0600 and fails the comparison instead of passing by chance.
mode_t modeOf(const QString &path)
{
    struct stat st
    {
    };
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

// Gives an empty array when the file cannot be opened, the same as for an empty file, so a test
// that keeps the bytes for a later comparison first checks that they are not empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name. QVERIFY and QCOMPARE leave the current function with a plain
// return, so helpers that return a value report failure through that value instead.
class TestStore : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object, so files of earlier tests are still there when later ones
    // run; the directory is removed with the object.
    QTemporaryDir m_dir;
    // A store of 3,000 clips, closed, with a page from the middle of the file, where the clips' rows are,
    // overwritten with noise; gives the file's bytes, or nothing when it could not be made.
    QByteArray damagedPastItsFirstPage(const QString &path)
    {
        {
            // The block ends before the file is read, so that the context and the store are gone
            // and every row has reached the main file.
            auto store = ModelStore::openFile(path, nullptr);
            auto ctx = store->newContext();
            for (int i = 0; i < 3000; ++i) {
                ClipItem clip;
                // Each text is 112 to 136 bytes long, so 3,000 of them take at least 336,000
                // bytes, far above the 81,920 bytes (20 pages) that the size check below asks for.
                clip.text = QStringLiteral("clip number %1 ").arg(i).repeated(8);
                if (!ctx->insert(clip))
                    return {};
            }
            if (!ctx->save())
                return {};
            ctx->close();
            if (!store->close(5000))
                return {};
        }
        const int pageSize = 4096;
        QByteArray bytes = readAll(path);
        // A log that is still there would mean that some rows are not in the main file yet, and in
        // a file this small the middle page might not hold clip rows. Either case gives up, so the
        // tests never run on a file whose damage is uncertain.
        if (QFile::exists(path + QStringLiteral("-wal")) || bytes.size() <= 20 * pageSize)
            return {};
        // Whole pages, halved: a file of 101 pages gives page 50, which covers bytes 204,800 to
        // 208,895. The first page, with the header and the schema, stays intact.
        const int page = int(bytes.size() / pageSize) / 2;
        // A fixed pattern rather than random bytes, so each run damages the file in the same way:
        // the first byte is 0xA5, the second 0xA5 ^ 7 = 0xA2, and so on, cut to eight bits.
        for (int i = 0; i < pageSize; ++i)
            bytes[page * pageSize + i] = char(0xA5 ^ (i * 7));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        return bytes;
    }

    // Opens or creates a store in the data folder of the temporary directory. On failure it prints
    // the reason and gives null, since the caller sees no error text of its own.
    std::shared_ptr<ModelStore> openStore(const QString &name = QStringLiteral("SnipvaleData.sqlite"))
    {
        QString error;
        auto store = ModelStore::openFile(m_dir.filePath(QStringLiteral("data/") + name), &error);
        if (!store)
            qWarning() << error;
        return store;
    }

private Q_SLOTS:
    void everyFieldRoundTrips()
    {
        auto store = openStore(QStringLiteral("fields.sqlite"));
        QVERIFY(store);
        auto ctx = store->newContext();
        ClipItem clip = fullClip();
        // A clip with nothing set, the opposite extreme to fullClip: defaults must come back as
        // defaults and absent data as absent, not as empty.
        ClipItem plain;
        Pinboard board(QStringLiteral("Work"), QStringLiteral("star.fill"), QStringLiteral("#FF0000"), 4);
        UserTransform transform(QStringLiteral("Shout"), ScriptLanguage::Ruby, QStringLiteral("puts 1"),
                                QStringLiteral("bolt"));
        transform.sortOrder = 7;
        Snippet snippet(QStringLiteral("Sig"), QStringLiteral("Hi {{name}}"), QStringLiteral("pencil"), 2);
        snippet.useCount = 9;
        QVERIFY(ctx->insert(clip));
        QVERIFY2(ctx->insert(plain), qPrintable(ctx->lastError()));
        QVERIFY(ctx->insert(board));
        QVERIFY(ctx->insert(transform));
        QVERIFY(ctx->insert(snippet));
        QVERIFY(ctx->save());

        // A second context reads only what was committed, so these checks cannot be met by pending
        // state in the context that wrote.
        auto other = store->newContext();
        auto clips = other->fetchClips(ClipQuery::withId(clip.id).includingLargeData());
        QVERIFY(clips && clips->size() == 1);
        QVERIFY(clips->first().sameContentAs(clip));
        // An empty thumbnail must come back as a value that is empty; turning it into null would
        // make hasThumbData wrong further down.
        QVERIFY(clips->first().thumbData.has_value() && clips->first().thumbData->isEmpty());

        auto fresh = other->fetchClips(ClipQuery::withId(plain.id).includingLargeData());
        QVERIFY(fresh && fresh->size() == 1);
        QVERIFY(fresh->first().sameContentAs(plain));
        QCOMPARE(fresh->first().kindRaw, QStringLiteral("text"));
        QVERIFY(!fresh->first().imageData);

        // Without the large fields, a list still knows which are present, and an update leaves them alone.
        auto light = other->fetchClips(ClipQuery::withId(clip.id));
        QVERIFY(light && light->size() == 1);
        ClipItem lazy = light->first();
        QVERIFY(!lazy.largeDataLoaded && !lazy.imageData);
        QVERIFY(lazy.hasImageData() && lazy.hasRichData() && lazy.hasThumbData());
        lazy.title = QStringLiteral("Renamed");
        // This record carries no image because none was loaded, so an update that wrote every
        // field would erase the stored one. Loading the large data after the save shows that the
        // bytes survived the rename.
        QVERIFY(other->update(lazy));
        QVERIFY(other->save());
        QVERIFY(other->loadLargeData(lazy));
        QCOMPARE(lazy.imageData, clip.imageData);

        auto boards = other->fetchBoards();
        QVERIFY(boards && boards->size() == 1);
        QCOMPARE(boards->first(), board);
        auto transforms = other->fetchTransforms();
        QVERIFY(transforms && transforms->size() == 1);
        QCOMPARE(transforms->first(), transform);
        auto snippets = other->fetchSnippets();
        QVERIFY(snippets && snippets->size() == 1);
        QCOMPARE(snippets->first(), snippet);
    }

    // Ids are not unique in the store, so a count is of rows and not of ids, and every list needs
    // an order that does not depend on dates being different.
    void duplicateIdsAndOrder()
    {
        auto store = openStore(QStringLiteral("order.sqlite"));
        auto ctx = store->newContext();
        const QDateTime when(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
        ClipItem a;
        ClipItem b = a; // same id
        ClipItem c;
        for (ClipItem *clip : {&a, &b, &c}) {
            clip->lastUsedAt = when;
            QVERIFY(ctx->insert(*clip));
        }
        QVERIFY(ctx->save());
        QCOMPARE(ctx->countClips(ClipQuery::withId(a.id)), 2);
        auto ids = ctx->fetchClipIds(ClipQuery::all(ClipQuery::Sort::RecentFirst));
        QVERIFY(ids);
        QList<QUuid> expected{a.id, a.id, c.id};
        // With equal dates the order falls to the id, descending, compared as text. The expected
        // list sorts by uuidText for that reason, since comparing QUuid values directly need not
        // give the same order. The two rows that share an id end up next to each other.
        std::sort(expected.begin(), expected.end(),
                  [](const QUuid &x, const QUuid &y) { return uuidText(x) > uuidText(y); });
        QCOMPARE(*ids, expected);
        // Paging keeps one order even though every date is equal.
        auto page1 = ctx->fetchClipIds(ClipQuery::all(ClipQuery::Sort::RecentFirst).limited(2, 0));
        // An offset of 2 into three rows leaves one, so this page is shorter than its limit.
        // Joined, 2 + 1 rows must give the full list, with none repeated or skipped at the page
        // boundary.
        auto page2 = ctx->fetchClipIds(ClipQuery::all(ClipQuery::Sort::RecentFirst).limited(2, 2));
        QCOMPARE(*page1 + *page2, expected);

        // Text that looks like SQL is only ever a value.
        ClipItem tricky;
        tricky.text = QStringLiteral("%_\\'; DROP TABLE clips; --");
        QVERIFY(ctx->insert(tricky));
        auto found = ctx->fetchClips(ClipQuery().andWhere(QStringLiteral("text = ?"), {tricky.text}));
        QVERIFY(found && found->size() == 1);
        // Three clips from before plus this one. It has not been saved, yet it counts, because a
        // context sees its own pending rows.
        QCOMPARE(ctx->countClips(ClipQuery()), 4);

        // A list of 451 ids, of which only the first is stored, on two rows: the unknown ids add
        // nothing and the result is 2.
        auto many = QList<QUuid>{a.id};
        for (int i = 0; i < 450; ++i)
            many << QUuid::createUuid();
        QCOMPARE(ctx->countClips(ClipQuery::withIds(many)), 2);
        // An empty list of ids must match nothing. If the condition were simply dropped, the count
        // would be 4, and a removal by the same query would take every clip.
        QCOMPARE(ctx->countClips(ClipQuery::withIds({})), 0);
    }

    // Boards sort by their sort order first and by creation time within it. C has 0 and leads; A
    // and B both have 1, and A is ten seconds older, so it precedes B although it was inserted
    // later.
    void boardsListInOrder()
    {
        auto store = openStore(QStringLiteral("boards.sqlite"));
        auto ctx = store->newContext();
        Pinboard newer(QStringLiteral("B"), QStringLiteral("pin.fill"), QStringLiteral("#12A37F"), 1);
        // The copy also takes the id and the creation time, so both are replaced below to make it
        // a separate, older board.
        Pinboard older = newer;
        older.id = QUuid::createUuid();
        older.name = QStringLiteral("A");
        older.createdAt = newer.createdAt.addSecs(-10);
        Pinboard first(QStringLiteral("C"), QStringLiteral("pin.fill"), QStringLiteral("#12A37F"), 0);
        for (Pinboard *b : {&newer, &older, &first})
            QVERIFY(ctx->insert(*b));
        auto boards = ctx->fetchBoards();
        QStringList names;
        for (const Pinboard &b : *boards)
            names << b.name;
        QCOMPARE(names, (QStringList{"C", "A", "B"}));
    }

    // A failed save must lose nothing: the changes stay pending in the context, stay invisible to
    // others, can still be edited, and go through with a later save.
    void failedCommitKeepsChanges()
    {
        auto store = openStore(QStringLiteral("fail.sqlite"));
        auto ctx = store->newContext();
        auto reader = store->newContext();
        ClipItem clip;
        QVERIFY(ctx->insert(clip));
        // Two failures are queued, so the next two saves fail and the third commits.
        ctx->injectCommitFailures(2, QStringLiteral("disk full"));
        QString error;
        QVERIFY(!ctx->save(&error));
        QCOMPARE(error, QStringLiteral("disk full"));
        QVERIFY(ctx->hasChanges());
        // The writer still sees its own clip while the reader sees none, which shows that the
        // failure neither dropped the change nor let it through.
        QCOMPARE(ctx->countClips(ClipQuery()), 1);
        QCOMPARE(reader->countClips(ClipQuery()), 0);
        QVERIFY(!ctx->save());
        clip.text = QStringLiteral("edited while failing");
        // An edit made between two attempts has to join the pending insert. The reader must then
        // find one row with the new text, not the first text and not two rows.
        QVERIFY(ctx->update(clip));
        QVERIFY(ctx->save());
        QVERIFY(!ctx->hasChanges());
        auto stored = reader->fetchClips(ClipQuery());
        QVERIFY(stored && stored->size() == 1);
        QCOMPARE(stored->first().text, QStringLiteral("edited while failing"));
    }

    void rollbackDropsChanges()
    {
        auto store = openStore(QStringLiteral("rollback.sqlite"));
        auto ctx = store->newContext();
        ClipItem kept;
        QVERIFY(ctx->insert(kept));
        QVERIFY(ctx->save());
        ClipItem dropped;
        QVERIFY(ctx->insert(dropped));
        QVERIFY(ctx->remove(kept));
        // One saved clip, one inserted and one removed make 1 + 1 - 1 = 1. After the rollback the
        // count would be 1 as well, so the test compares ids there to tell the two clips apart.
        QCOMPARE(ctx->countClips(ClipQuery()), 1);
        ctx->rollback();
        QVERIFY(!ctx->hasChanges());
        auto ids = ctx->fetchClipIds(ClipQuery());
        QCOMPARE(*ids, QList<QUuid>{kept.id});
    }

    void backgroundSeesOnlySaved()
    {
        auto store = openStore(QStringLiteral("threads.sqlite"));
        auto main = store->newContext();
        ClipItem saved;
        QVERIFY(main->insert(saved));
        QVERIFY(main->save());
        ClipItem unsaved;
        QVERIFY(main->insert(unsaved));

        std::optional<qint64> seen;
        // The context is made inside the worker because a Qt SQL connection may be used only in
        // the thread that created it. The result is written through a reference and read after the
        // wait, so it needs no lock.
        QThread *worker = QThread::create([&] { seen = store->newContext()->countClips(ClipQuery()); });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QCOMPARE(seen, 1);
        // The worker's read must not leave anything behind that stops the pending transaction from
        // committing.
        QVERIFY(main->save());
    }

    void deletingAClipDropsItsData()
    {
        auto store = openStore(QStringLiteral("cascade.sqlite"));
        auto ctx = store->newContext();
        ClipItem clip = fullClip();
        QVERIFY(ctx->insert(clip));
        QCOMPARE(ctx->removeClips(ClipQuery::withId(clip.id)), 1);
        QVERIFY(ctx->save());
        // A new clip on a reused row must not inherit the old picture.
        ClipItem next;
        next.rowId = 0;
        QVERIFY(ctx->insert(next));
        auto back = ctx->fetchClips(ClipQuery::withId(next.id).includingLargeData());
        // The deleted clip had an image and this one was given none, so a value here could only be
        // data left behind under the old row.
        QVERIFY(back && !back->first().imageData);
    }

    // The context stays open during the checks, since closing the last connection would remove the
    // log whose mode is tested. A missing log would give mode 0 and fail.
    void filePermissions()
    {
        auto store = openStore(QStringLiteral("perm.sqlite"));
        QVERIFY(store);
        auto ctx = store->newContext();
        ClipItem clip;
        QVERIFY(ctx->insert(clip));
        QVERIFY(ctx->save());
        QCOMPARE(modeOf(m_dir.filePath(QStringLiteral("data"))), mode_t(0700));
        QCOMPARE(modeOf(store->path()), mode_t(0600));
        QCOMPARE(modeOf(store->path() + QStringLiteral("-wal")), mode_t(0600));
    }

    // Two running copies of the program each open the store: rows come from the file, not from a counter of
    // each process, so neither save ever collides with the other's rows.
    void twoInstancesShareOneFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("data/shared.sqlite"));
        auto first = ModelStore::openFile(path, nullptr);
        auto second = ModelStore::openFile(path, nullptr);
        QVERIFY(first && second);
        auto a = first->newContext();
        auto b = second->newContext();
        QList<QUuid> ids;
        // Three rounds with two contexts make six clips and six boards. Taking turns means that
        // each insert after the first follows a commit by the other store, which is when a row
        // number remembered from before would collide.
        for (int round = 0; round < 3; ++round) {
            for (ModelContext *ctx : {a.get(), b.get()}) {
                ClipItem clip;
                Pinboard board(QStringLiteral("B"), QStringLiteral("pin.fill"), QStringLiteral("#12A37F"), 0);
                QVERIFY2(ctx->insert(clip) && ctx->insert(board), qPrintable(ctx->lastError()));
                // Saved before the other context takes its turn, because SQLite lets one
                // connection write at a time and an open transaction here would hold up the
                // other's insert.
                QVERIFY2(ctx->save(), qPrintable(ctx->lastError()));
                ids << clip.id;
            }
        }
        QCOMPARE(a->countClips(ClipQuery::withIds(ids)), 6);
        QCOMPARE(b->fetchBoards()->size(), 6);
    }

    // A commit fails and lets go of the lock; another process stores a clip on the row the first one had.
    // The replay moves the first clip to a free row, and writes through the old record follow it.
    void replayedInsertMovesOffATakenRow()
    {
        const QString path = m_dir.filePath(QStringLiteral("data/moved.sqlite"));
        auto store = ModelStore::openFile(path, nullptr);
        auto other = ModelStore::openFile(path, nullptr);
        auto ctx = store->newContext();
        auto otherCtx = other->newContext();
        ClipItem mine;
        mine.text = QStringLiteral("mine");
        mine.imageData = QByteArray("picture");
        QVERIFY(ctx->insert(mine));
        // The insert has already given the record a row number, although nothing is committed yet.
        // It is kept to compare with the row after the replay.
        const qint64 firstRow = mine.rowId;
        ClipItem theirs;
        theirs.text = QStringLiteral("theirs");
        // The callback runs within the failing save, once the lock is free; at any earlier moment
        // the other store's insert would have to wait for it. A failed check inside the lambda
        // leaves only the lambda, not the test.
        ctx->injectCommitFailures(1, QStringLiteral("disk full"), [&] {
            QVERIFY(otherCtx->insert(theirs));
            QVERIFY(otherCtx->save());
        });
        QVERIFY(!ctx->save());
        // The test depends on this collision: had the other clip landed on another row, the replay
        // would have no reason to move anything.
        QCOMPARE(theirs.rowId, firstRow);
        QVERIFY(ctx->save());

        // Looks up where a row handed out earlier is now. The old record still carries the first
        // number, so the id goes along to say which clip is meant.
        const qint64 moved = ctx->currentRow(QStringLiteral("clips"), firstRow, mine.id);
        QVERIFY(moved != firstRow);
        // An edit through the record handed out before the move lands on the moved clip.
        mine.title = QStringLiteral("edited");
        QVERIFY(ctx->update(mine));
        QVERIFY(ctx->save());
        auto reader = store->newContext();
        auto stored = reader->fetchClips(ClipQuery::withId(mine.id).includingLargeData());
        QVERIFY(stored && stored->size() == 1);
        QCOMPARE(stored->first().rowId, moved);
        QCOMPARE(stored->first().title, QStringLiteral("edited"));
        QCOMPARE(stored->first().imageData, mine.imageData);
        auto theirsStored = reader->fetchClips(ClipQuery::withId(theirs.id).includingLargeData());
        QVERIFY(theirsStored && theirsStored->size() == 1);
        QCOMPARE(theirsStored->first().text, QStringLiteral("theirs"));
        // The other clip now owns the old row, so a write that went by the old number alone would
        // have put the title or picture of the first clip here.
        QVERIFY(theirsStored->first().title.isEmpty() && !theirsStored->first().imageData);
    }

    // A clips table damaged past its first page still lists its tables and reads its last row; the open
    // reads every page and refuses it, and the run goes on in a store that is not kept.
    void damagedPagesAreRefused()
    {
        const QString path = m_dir.filePath(QStringLiteral("damaged-pages/SnipvaleData.sqlite"));
        const QByteArray bytes = damagedPastItsFirstPage(path);
        QVERIFY(!bytes.isEmpty());
        QString error;
        QVERIFY(!ModelStore::openFile(path, &error));
        QVERIFY2(error.contains(QStringLiteral("damaged")), qPrintable(error));
        // The refused open must leave the file byte for byte as it was, so that it can still be
        // recovered from.
        QCOMPARE(readAll(path), bytes);

        StoreOpenOptions options;
        options.iCloudSyncEnabled = false;
        options.localPath = path;
        options.temporaryFolder = m_dir.filePath(QStringLiteral("damaged-pages-tmp"));
        QDir().mkpath(options.temporaryFolder);
        auto result = openModelStore(options);
        // The same file through the full opening sequence: the refusal ends in a working store
        // marked as not kept, with the reason passed on.
        QVERIFY(result.store && !result.kept);
        QVERIFY2(result.localStoreError.contains(QStringLiteral("damaged")),
                 qPrintable(result.localStoreError));
        auto ctx = result.store->newContext();
        ClipItem clip;
        QVERIFY(ctx->insert(clip));
        QVERIFY(ctx->save());
    }

    // With the check after the open, the launch goes on at once; what is captured meanwhile waits for the
    // verdict. A damaged file is then left exactly as it is and the run moves to a store that is not kept,
    // with the clips captured before the verdict in it; a sound file is kept and written as usual.
    void damageFoundAfterTheOpenMovesTheRun_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("damaged") << true;
        QTest::newRow("sound") << false;
    }

    void damageFoundAfterTheOpenMovesTheRun()
    {
        QFETCH(bool, damaged);
        // The row's name is part of the folder, so the damaged and the sound run do not find each
        // other's files.
        const QString folder = m_dir.filePath(QStringLiteral("late-check-%1").arg(QTest::currentDataTag()));
        const QString path = folder + QStringLiteral("/SnipvaleData.sqlite");
        QByteArray bytes;
        if (damaged) {
            bytes = damagedPastItsFirstPage(path);
        } else {
            // Creating and closing a store leaves a complete empty file with no log, whose bytes
            // can be compared at the end.
            auto store = ModelStore::openFile(path, nullptr);
            QVERIFY(store && store->close(5000));
            bytes = readAll(path);
        }
        QVERIFY(!bytes.isEmpty());

        StoreOpenOptions options;
        options.iCloudSyncEnabled = false;
        options.localPath = path;
        options.temporaryFolder = folder + QStringLiteral("-tmp");
        QDir().mkpath(options.temporaryFolder);
        options.checkInBackground = true;
        QStringList told;
        options.onDamaged = [&told](const QString &reason) {
            told << reason;
        };
        auto result = openModelStore(options);
        // Even the damaged file opens as kept and without an error here, because the check has not
        // reported yet.
        QVERIFY(result.store && result.kept && result.localStoreError.isEmpty());

        auto ctx = result.store->newContext();
        FakeClock clock;
        StoreSaver saver(ctx.get(), &clock);
        QSignalSpy saved(&saver, &StoreSaver::saved);
        ClipItem clip;
        clip.text = QStringLiteral("copied while the check ran");
        QVERIFY(ctx->insert(clip));
        saver.markChanged(true);
        // Waits in real time, since the check runs on a real thread. The fake clock is never
        // advanced in this test, so a retry timed by it could not bring the signal: the first
        // attempt itself has to wait for the verdict and succeed.
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 30000);
        QCOMPARE(saver.saveFailures(), 0);

        QCOMPARE(result.store->integrity(),
                 damaged ? ModelStore::Integrity::Damaged : ModelStore::Integrity::Sound);
        QCOMPARE(result.store->isKept(), !damaged);
        // The temporary folder ends in -tmp, so it is no prefix of the original path, and this is
        // true exactly when the run has moved.
        QCOMPARE(result.store->path().startsWith(options.temporaryFolder), damaged);
        auto reader = result.store->newContext();
        // One in both cases: the sound store began empty, and none of the 3,000 clips of the
        // damaged file are carried over to the new store.
        QCOMPARE(reader->countClips(ClipQuery()), 1);
        auto stored = reader->fetchClips(ClipQuery::withId(clip.id));
        QVERIFY(stored && stored->size() == 1);
        QCOMPARE(stored->first().text, clip.text);
        if (damaged) {
            // Retried while events are handled, because the report may arrive after the save has
            // been announced.
            QTRY_COMPARE(told.size(), 1);
            QVERIFY2(told.first().contains(QStringLiteral("damaged")), qPrintable(told.first()));
            // A later edit through the record handed out before the move lands in the new store.
            clip.title = QStringLiteral("edited");
            QVERIFY(ctx->update(clip));
            QVERIFY(ctx->save());
            QCOMPARE(reader->fetchClips(ClipQuery::withId(clip.id))->first().title, clip.title);
        }
        // Read while the store exists; the path is needed after it is gone, to see whether its
        // file was removed.
        const QString runPath = result.store->path();
        // Both contexts go first, since close waits for open ones and the file is complete only
        // after the last connection has closed.
        reader.reset();
        ctx.reset();
        QVERIFY(result.store->close(5000));
        result.store.reset();
        QCoreApplication::processEvents();
        if (damaged) {
            QCOMPARE(readAll(path), bytes);
            QVERIFY(!QFile::exists(runPath));
        } else {
            QVERIFY(told.isEmpty());
            // The saved clip has been folded into the file, so its bytes must differ from those of
            // the empty store.
            QVERIFY(readAll(path) != bytes);
        }
    }

    // Another connection that holds the whole file for a while is no damage: the check waits, tries again
    // once the file is let go, and the run stays on the file.
    void checkMeetingALockedFileWaitsForIt()
    {
        const QString folder = m_dir.filePath(QStringLiteral("locked-check"));
        const QString path = folder + QStringLiteral("/SnipvaleData.sqlite");
        {
            auto store = ModelStore::openFile(path, nullptr);
            QVERIFY(store && store->close(5000));
        }
        // The check runs on the shared pool; held back there until the file is locked, so that the open
        // itself, which waits for locks, does not meet the lock.
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        // With a single thread, one blocked job keeps the whole pool busy, and the check queues
        // behind it until the test lets it go.
        pool->setMaxThreadCount(1);
        // The pool is shared by the whole process, so its size is restored on every way out, a
        // failed check included.
        auto restorePool = qScopeGuard([&] { pool->setMaxThreadCount(threads); });
        // Shared with the job rather than captured by reference, because the job may still be
        // using the semaphores when an early return ends this function.
        auto blocking = std::make_shared<QSemaphore>();
        auto letGo = std::make_shared<QSemaphore>();
        pool->start([blocking, letGo] {
            blocking->release();
            letGo->acquire();
        });
        // Returns once the job is running. Without this wait the check could be queued before the
        // pool is blocked.
        blocking->acquire();
        // Frees the blocked job if the test returns early; it is dismissed further down, just
        // before the release done by hand, so that the semaphore is released once.
        auto letPoolGo = qScopeGuard([letGo] { letGo->release(); });

        QStringList told;
        auto store = ModelStore::openFile(path, nullptr, ModelStore::Check::InBackground,
                                          folder + QStringLiteral("-tmp"),
                                          [&told](const QString &reason) { told << reason; });
        QVERIFY(store);
        // Certain rather than a matter of timing, since the check cannot start while the pool is
        // blocked.
        QCOMPARE(store->integrity(), ModelStore::Integrity::Checking);

        const QString writerName = QStringLiteral("locked-check-writer");
        {
            // The connection and its query live in this block because Qt requires every copy to be
            // gone before removeDatabase is called with the name.
            QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), writerName);
            writer.setDatabaseName(path);
            QVERIFY(writer.open());
            QSqlQuery q(writer);
            // Held from the first write until the connection closes; no reader gets in meanwhile.
            QVERIFY(q.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
            QVERIFY2(q.exec(QStringLiteral("CREATE TABLE held (x)")), qPrintable(q.lastError().text()));
            letPoolGo.dismiss();
            letGo->release();
            // Longer than the check waits for a lock at one go, so it meets the lock more than once.
            QTest::qWait(2500);
            // Still undecided after the wait: a lock must count neither as damage nor as a sound
            // result.
            QCOMPARE(store->integrity(), ModelStore::Integrity::Checking);
            writer.close();
        }
        QSqlDatabase::removeDatabase(writerName);

        QCOMPARE(store->awaitVerdict(), ModelStore::Integrity::Sound);
        // Delivers a report that might be queued for this thread, so that the empty list below
        // really means that none was sent.
        QCoreApplication::processEvents();
        QVERIFY(told.isEmpty());
        QVERIFY(store->isKept());
        QCOMPARE(store->path(), QFileInfo(path).absoluteFilePath());
        QVERIFY(store->close(5000));
    }

    // A file another process holds for longer than SQLite's own wait is in use, not damaged: the open waits
    // for it and keeps the store.
    void openWaitsForAFileAnotherProcessHolds()
    {
        const QString path = m_dir.filePath(QStringLiteral("held-open/SnipvaleData.sqlite"));
        {
            auto store = ModelStore::openFile(path, nullptr);
            QVERIFY(store && store->close(5000));
        }
        QSemaphore locked;
        std::atomic<bool> lockedOk{false};
        // The lock is held from a second thread because openFile blocks this one while it waits.
        // The connection is opened, used and removed within that thread, as Qt requires.
        std::unique_ptr<QThread> holder(QThread::create([&] {
            const QString name = QStringLiteral("held-open-writer");
            {
                QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                writer.setDatabaseName(path);
                if (writer.open()) {
                    QSqlQuery q(writer);
                    // Held from the first write until the connection closes; no reader gets in meanwhile.
                    lockedOk = q.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")) &&
                        q.exec(QStringLiteral("CREATE TABLE held (x)"));
                }
                // Released even when the lock could not be taken, so the main thread does not
                // hang; it then reads lockedOk and fails there.
                locked.release();
                QThread::msleep(6500);
                writer.close();
            }
            QSqlDatabase::removeDatabase(name);
        }));
        holder->start();
        // The open must start only after the lock is held, otherwise it could finish first and
        // test nothing.
        locked.acquire();
        QVERIFY(lockedOk);
        QString error;
        auto store = ModelStore::openFile(path, &error);
        holder->wait();
        QVERIFY2(store, qPrintable(error));
        QVERIFY(store->isKept());
        QVERIFY(store->close(5000));
    }

    // The store that is not kept goes when it is closed at quit, and one left by a run that ended without
    // closing goes at the next start, while one a running process still uses stays.
    void unkeptStoresAreRemoved()
    {
        const QString folder = m_dir.filePath(QStringLiteral("unkept"));
        QDir().mkpath(folder);
        auto closed = ModelStore::openTemporary(folder, nullptr);
        QVERIFY(closed);
        const QString closedPath = closed->path();
        {
            // The block writes a real clip, so there is data to remove, and drops its context so
            // that close has nothing to wait for.
            auto ctx = closed->newContext();
            ClipItem clip;
            QVERIFY(ctx->insert(clip));
            QVERIFY(ctx->save());
        }
        QVERIFY(closed->close(1000));
        // No file of any kind may remain: neither the database nor its log, its shared memory or
        // its lock.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());

        // What a run that ended without closing leaves behind: the store, its log and an unheld lock.
        const QString stale = folder +
            QStringLiteral("/SnipvaleData-00000000-DEAD-BEEF-0000-000000000000.sqlite");
        for (const char *suffix : {"", "-wal", "-shm", ".lock"}) {
            QFile f(stale + QLatin1String(suffix));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("secret");
        }
        // Opened in the same folder before the sweep, so that removal has to tell a store in use
        // from an abandoned one.
        auto running = ModelStore::openTemporary(folder, nullptr);
        QVERIFY(running);
        ModelStore::removeStaleTemporaryStores(folder);
        for (const char *suffix : {"", "-wal", "-shm", ".lock"})
            QVERIFY2(!QFile::exists(stale + QLatin1String(suffix)), suffix);
        QVERIFY(QFile::exists(running->path()));
        auto ctx = running->newContext();
        // The running store must be usable as well as present: a new context still opens on it and
        // can query.
        QVERIFY(ctx->countClips(ClipQuery()).has_value());
    }

    // At quit every connection closes, the one on another thread included, so the write-ahead log is
    // folded into the file and removed; nothing opens after.
    void closingLeavesNoLogBehind()
    {
        auto store = openStore(QStringLiteral("closing.sqlite"));
        auto main = store->newContext();
        ClipItem clip;
        QVERIFY(main->insert(clip));
        QVERIFY(main->save());
        QVERIFY(QFile::exists(store->path() + QStringLiteral("-wal")));
        // Signals that the worker's context is open and has read, so the count of open contexts
        // below does not depend on how fast the thread starts.
        QSemaphore opened;
        QThread *worker = QThread::create([&] {
            auto ctx = store->newContext();
            ctx->countClips(ClipQuery());
            opened.release();
            // Keeps the worker's context open a little longer, so that close meets it and has to
            // wait; it goes when the lambda ends.
            QThread::msleep(200);
        });
        worker->start();
        opened.acquire();
        main->close();
        QCOMPARE(store->openContexts(), 1);
        QVERIFY(store->close(10000));
        QVERIFY(worker->wait(10000));
        delete worker;
        // SQLite removes the log and the shared memory file when the last connection closes, so
        // either one remaining would point to a connection that is still open.
        QVERIFY(!QFile::exists(store->path() + QStringLiteral("-wal")));
        QVERIFY(!QFile::exists(store->path() + QStringLiteral("-shm")));
        // A closed store still gives a context object, not null, but one that is not open. In the
        // same way, an insert through a closed context reports failure through its result.
        QVERIFY(!store->newContext()->isOpen());
        QVERIFY(!main->insert(clip));
    }

    // Folders that the store creates, the data folder's parents included, are 0700 whatever the umask.
    void foldersArePrivateFromTheStart()
    {
        // With a umask of 0 nothing is masked out, so the modes seen below are the ones the store
        // asked for. The umask belongs to the whole process and is put back before the first check
        // that could leave the function.
        const mode_t before = ::umask(0);
        const QString top = m_dir.filePath(QStringLiteral("umask/local"));
        auto store = ModelStore::openFile(top + QStringLiteral("/share/snipvale/SnipvaleData.sqlite"),
                                          nullptr);
        ::umask(before);
        QVERIFY(store);
        // Each created level is checked, since setting the mode of the innermost folder alone
        // would leave its parents open to others.
        for (const QString &folder :
             QStringList{top, top + QStringLiteral("/share"), top + QStringLiteral("/share/snipvale")})
            QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(store->path()), mode_t(0600));
    }

    void refusedFilesStayUntouched_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a database") << QByteArray("this is a text file, not a store\n").repeated(200);
        // The length of 16 takes in the zero byte that ends SQLite's file signature. The signature
        // is right and the 100 bytes after it are not, so a check of the signature alone would
        // accept this file.
        QTest::newRow("truncated header") << QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\xff');
    }

    void refusedFilesStayUntouched()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(
            QStringLiteral("data/damaged-%1.sqlite").arg(QTest::currentDataTag()));
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QString error;
        QVERIFY(!ModelStore::openFile(path, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), content);
        // A refused open must not leave files beside the original either.
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    }

    void newerStoreRefused()
    {
        const QString path = m_dir.filePath(QStringLiteral("data/newer.sqlite"));
        {
            auto store = ModelStore::openFile(path, nullptr);
            QVERIFY(store);
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bump"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // Sets the version in the file header through a plain connection, as a later program
            // would, while the tables stay as this one made them.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 7"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bump"));
        // Read after the block, when the store and the extra connection are both gone, so that
        // nothing but the refused open could still change the file.
        const QByteArray before = readAll(path);
        QString error;
        QVERIFY(!ModelStore::openFile(path, &error));
        // The reason has to say that the store is newer, since the file is intact and must not be
        // reported as damaged.
        QVERIFY2(error.contains(QStringLiteral("newer")), qPrintable(error));
        QCOMPARE(readAll(path), before);
    }

    // Walks down the choices of openModelStore in order, each step taking away what the one before
    // relied on: the mirror, then the local file, then the temporary folder.
    void openChain()
    {
        FakeCloudMirror mirror;
        StoreOpenOptions options;
        options.mirror = &mirror;
        options.localPath = m_dir.filePath(QStringLiteral("chain/SnipvaleData.sqlite"));
        options.temporaryFolder = m_dir.filePath(QStringLiteral("tmp"));
        QDir().mkpath(options.temporaryFolder);

        mirror.opens = true;
        auto mirrored = openModelStore(options);
        QVERIFY(mirrored.store && mirrored.cloudSyncActive && mirrored.kept);
        QVERIFY(!mirrored.cloudSyncStatusText);
        {
            auto ctx = mirrored.store->newContext();
            ClipItem clip;
            QVERIFY(ctx->insert(clip));
            QVERIFY(ctx->save());
        }

        mirror.opens = false;
        auto local = openModelStore(options);
        QVERIFY(local.store && !local.cloudSyncActive && local.kept);
        QCOMPARE(local.cloudSyncStatusText, mirror.openError);
        // Finds the clip that was saved while the mirror was active, so both ways of opening use
        // the same local file.
        QCOMPARE(local.store->newContext()->countClips(ClipQuery()), 1);

        options.iCloudSyncEnabled = false;
        // With sync switched off the mirror must not even be tried, which the unchanged count
        // shows; the status text alone would not.
        const int opensBefore = mirror.openCount;
        auto off = openModelStore(options);
        QCOMPARE(mirror.openCount, opensBefore);
        QCOMPARE(off.cloudSyncStatusText, QStringLiteral("Sync is switched off on this device."));
        QCOMPARE(off.store->newContext()->countClips(ClipQuery()), 1);

        // The local file is damaged: the run goes on in a store that is not kept, the file stays as it is,
        // and the reason is kept for the user.
        options.iCloudSyncEnabled = true;
        options.localPath = m_dir.filePath(QStringLiteral("chain/damaged.sqlite"));
        const QByteArray garbage("garbage garbage garbage garbage");
        {
            QFile f(options.localPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
        auto memory = openModelStore(options);
        QVERIFY(memory.store);
        QVERIFY(!memory.kept && !memory.store->isKept());
        QVERIFY(!memory.localStoreError.isEmpty());
        QCOMPARE(memory.cloudSyncStatusText, mirror.openError);
        QCOMPARE(readAll(options.localPath), garbage);
        const QString temporaryPath = memory.store->path();
        QVERIFY(temporaryPath.startsWith(options.temporaryFolder));
        {
            auto ctx = memory.store->newContext();
            ClipItem clip;
            QVERIFY(ctx->insert(clip));
            QVERIFY(ctx->save());
        }
        // Here the store is dropped without a call to close, and its file must go all the same.
        memory.store.reset();
        QVERIFY(!QFile::exists(temporaryPath));

        // Without a folder for the temporary store, and with the local file still damaged, nothing
        // is left to open: the result has no store and gives a fatal error.
        options.temporaryFolder.clear();
        auto none = openModelStore(options);
        QVERIFY(!none.store);
        QVERIFY(!none.fatalError.isEmpty());
    }

    // The first attempt to save comes from the event loop and the retries from the fake clock, so
    // the test decides exactly when each one happens.
    void saverCoalescesAndRetries()
    {
        auto store = openStore(QStringLiteral("saver.sqlite"));
        auto ctx = store->newContext();
        FakeClock clock;
        StoreSaver saver(ctx.get(), &clock);
        QSignalSpy failures(&saver, &StoreSaver::saveFailed);

        ClipItem clip;
        QVERIFY(ctx->insert(clip));
        for (int i = 0; i < 10; ++i)
            saver.markChanged(true);
        // Ten marks raise the revision ten times but leave a single save pending, which one pass
        // of the event loop carries out.
        QCOMPARE(saver.revision(), 10);
        QVERIFY(saver.savePending());
        QCoreApplication::processEvents();
        QVERIFY(!ctx->hasChanges());
        QCOMPARE(failures.count(), 0);

        // A mark with false still raises the revision, to 11, but asks for no save.
        saver.markChanged(false);
        QCOMPARE(saver.revision(), 11);
        QVERIFY(!saver.savePending());

        // Six failures in a row: five retries 3 s apart, then none.
        QVERIFY(ctx->insert(clip));
        // Far more failures than there are attempts, so it is the saver's own limit that ends the
        // retries and not a commit that succeeds.
        ctx->injectCommitFailures(100, QStringLiteral("disk full"));
        // Each expected warning is announced beforehand with its number. Qt Test fails the test if
        // one of them never appears, so this also checks the count in the messages.
        for (int n = 1; n <= 6; ++n)
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("Snipvale: save failed (%1): disk full").arg(n)));
        saver.markChanged(true);
        QCoreApplication::processEvents();
        QCOMPARE(failures.count(), 1);
        // One millisecond short of the 3,000 ms delay nothing may happen; the next millisecond
        // brings the second attempt.
        clock.advance(2999);
        QCOMPARE(failures.count(), 1);
        clock.advance(1);
        QCOMPARE(failures.count(), 2);
        // A minute has room for twenty more retries, but only four follow: 2 + 4 = 6. No timer is
        // left afterwards, so the saver has given up and is not merely waiting.
        clock.advance(60000);
        QCOMPARE(failures.count(), 6);
        QCOMPARE(saver.saveFailures(), 6);
        QCOMPARE(clock.activeTimerCount(), 0);

        // Nothing to save: nothing happens, the count stays.
        auto idleContext = store->newContext();
        StoreSaver idle(idleContext.get(), &clock);
        idle.saveNow();
        QCOMPARE(idle.saveFailures(), 0);

        // A new change after the failures: its save succeeds and resets the count.
        ctx->injectCommitFailures(0, QString());
        saver.markChanged(true);
        QCoreApplication::processEvents();
        QCOMPARE(saver.saveFailures(), 0);
        // The clip that failed six times was still pending and has now been committed, so giving
        // up on the retries did not drop it.
        QVERIFY(!ctx->hasChanges());
    }
};

SNIPVALE_TEST_MAIN(TestStore)
#include "tst_store.moc"
