// Merging a backup into a store: what is skipped, what is added, what the user is told, and a round trip.
#include "backupfixture.h"

#include "model/uuidtext.h"
#include "snipvaletest.h"

#include <QFutureWatcher>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace BackupFixture;

namespace {

// Pads the decimal number to the twelve digits of the last group, so uuid(999) ends in
// 000000000999. Different numbers give different ids, which lets a test say exactly which records
// share one.
QUuid uuid(int n)
{
    return QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

// The number sets both the id and the creation second, so sorting by creation date puts records in
// the order of their numbers.
ClipItem record(int id, const QString &hash, const QString &text = QStringLiteral("x"))
{
    ClipItem c = clip(text, id, hash);
    c.id = uuid(id);
    return c;
}

// The file keeps whole seconds, so expected dates lose their milliseconds the same way: at(6, 999)
// becomes at(6).
QDateTime toSecond(const QDateTime &date)
{
    return QDateTime::fromSecsSinceEpoch(date.toSecsSinceEpoch(), Qt::UTC);
}

} // namespace

// Builds backups in memory or from a source store, merges them into a fresh store and compares the
// counts with what the store then holds. Several slots make the database or its commits fail on
// purpose, to show that the result reports what was really saved.
class BackupMergeTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Counts up for the whole run, so slots and data rows never open a store that an earlier one
    // filled.
    int m_stores = 0;

    std::shared_ptr<ModelStore> freshStore()
    {
        return openStore(m_dir, QStringLiteral("store-%1.sqlite").arg(++m_stores));
    }

private Q_SLOTS:
    // The result text groups digits by the default locale. Fixing it keeps 1,234 from turning into
    // 1.234 on a machine set up differently.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void sameFileTwice()
    {
        auto source = freshStore();
        {
            auto context = source->newContext();
            Pinboard board;
            Snippet snippet;
            UserTransform transform;
            context->insert(board);
            context->insert(snippet);
            context->insert(transform);
            QVERIFY(context->save());
        }
        // Clip b has no hash, so on the second merge its id is the one thing that can identify it.
        insertClips(*source,
                    {clip(QStringLiteral("a"), 1, QStringLiteral("ha")), clip(QStringLiteral("b"), 2),
                     clip(QStringLiteral("c"), 3, QStringLiteral("hc"))});
        QString error;
        const QString path = m_dir.filePath(QStringLiteral("twice.json"));
        QVERIFY2(BackupService::exportToFile(*source, true, path, &error), qPrintable(error));
        const auto loaded = BackupService::load(path);
        QVERIFY(loaded.backup);

        auto target = freshStore();
        const auto first = BackupService::merge(*loaded.backup, *target);
        QCOMPARE(BackupService::resultText(first),
                 QStringLiteral("Imported 3 clips (0 already here) and 3 other items."));
        // The same loaded backup is merged again. Clips found in the store are counted as already
        // here, while known boards, snippets and transforms simply don't count.
        const auto second = BackupService::merge(*loaded.backup, *target);
        QCOMPARE(BackupService::resultText(second),
                 QStringLiteral("Imported 0 clips (3 already here) and 0 other items."));
        QCOMPARE(clipCount(*target), 3);
    }

    void skipping_data()
    {
        QTest::addColumn<QList<ClipItem>>("stored");
        QTest::addColumn<QList<ClipItem>>("records");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("skipped");
        // The stored clip has id 1 and a hash, and its twin below has the same id and no hash.
        // Each row then picks an id and a hash for the records to match or to miss.
        ClipItem stored = clip(QStringLiteral("s"), 0, QStringLiteral("hash"));
        stored.id = uuid(1);
        ClipItem storedWithoutHash = clip(QStringLiteral("s"), 0);
        storedWithoutHash.id = uuid(1);
        // The id alone decides here: the hashes differ and the clip is still skipped.
        QTest::newRow("stored id") << QList<ClipItem>{stored} << QList{record(1, QStringLiteral("other"))}
                                   << 0 << 1;
        QTest::newRow("stored hash, new id")
            << QList<ClipItem>{stored} << QList{record(2, QStringLiteral("hash"))} << 0 << 1;
        QTest::newRow("empty hash, new id")
            << QList<ClipItem>{stored} << QList{record(2, QString())} << 1 << 0;
        // Two clips without a hash say nothing about each other, so an empty hash must never enter
        // the comparison. Otherwise the first such clip would block the rest.
        QTest::newRow("empty hashes never match")
            << QList<ClipItem>{storedWithoutHash} << QList{record(2, QString())} << 1 << 0;
        // The store is empty, so the second record can only be recognised if the merge remembers
        // the ids it has added itself. The next row asks the same of hashes.
        QTest::newRow("same id twice in the file")
            << QList<ClipItem>{} << QList{record(5, QString()), record(5, QStringLiteral("h"))} << 1 << 1;
        QTest::newRow("same hash twice in the file")
            << QList<ClipItem>{} << QList{record(5, QStringLiteral("h")), record(6, QStringLiteral("h"))} << 1
            << 1;
        QTest::newRow("empty hash twice in the file")
            << QList<ClipItem>{} << QList{record(5, QString()), record(6, QString())} << 2 << 0;
    }

    void skipping()
    {
        QFETCH(QList<ClipItem>, stored);
        QFETCH(QList<ClipItem>, records);
        QFETCH(int, added);
        QFETCH(int, skipped);
        auto store = freshStore();
        insertClips(*store, stored);
        BackupFile file;
        file.clips = records;
        const auto result = BackupService::merge(loaded(m_dir, file), *store);
        QVERIFY(result.ok());
        QCOMPARE(result.added, added);
        QCOMPARE(result.skipped, skipped);
        QCOMPARE(result.other, 0);
        // Checks the store as well as the reported number, since a wrong count and a wrong insert
        // could otherwise hide each other.
        QCOMPARE(clipCount(*store), stored.size() + added);
        // The first of two records with one id is the one kept.
        if (QTest::currentDataTag() == QByteArray("same id twice in the file"))
            QCOMPARE(store->newContext()->fetchClips(ClipQuery::all())->first().contentHash, QString());
    }

    // The merge collects the known clips in batches. A scan that stopped after the first would
    // miss the two clips the backup repeats here and add them again.
    void knownClipsBeyondTheFirstBatch()
    {
        auto store = freshStore();
        QList<ClipItem> stored;
        for (int i = 0; i < BackupService::kScanBatch + 50; ++i)
            stored.append(clip(QStringLiteral("s%1").arg(i), i, QStringLiteral("h%1").arg(i)));
        insertClips(*store, stored);
        BackupFile file;
        // The id 100000 is new, so this record can be recognised by its hash alone, which belongs
        // to a clip stored after the first kScanBatch ones.
        file.clips = {record(100000, QStringLiteral("h%1").arg(BackupService::kScanBatch + 20)),
                      stored.last()};
        const auto result = BackupService::merge(loaded(m_dir, file), *store);
        QCOMPARE(result.added, 0);
        QCOMPARE(result.skipped, 2);
    }

    void boardsAreNeverChanged()
    {
        auto store = freshStore();
        Pinboard work(QStringLiteral("Work"), QStringLiteral("pin.fill"), QStringLiteral("#111111"), 0);
        {
            auto context = store->newContext();
            context->insert(work);
            QVERIFY(context->save());
        }
        BackupFile file;
        // The copy keeps the id and differs in its name. The merge must go by the id and leave the
        // user's board as it is, so nothing is counted as other.
        Pinboard renamed = work;
        renamed.name = QStringLiteral("Job");
        file.pinboards = {renamed};
        auto onBoard = record(1, QString());
        onBoard.pinboardID = work.idText();
        // Points at a board that is in neither the store nor the file. The clip is still added and
        // keeps the reference unchanged.
        auto dangling = record(2, QString());
        dangling.pinboardID = uuidText(uuid(999));
        file.clips = {onBoard, dangling};
        const auto result = BackupService::merge(loaded(m_dir, file), *store);
        QCOMPARE(result.added, 2);
        QCOMPARE(result.other, 0);
        auto context = store->newContext();
        const auto boards = context->fetchBoards();
        QCOMPARE(boards->size(), 1);
        QCOMPARE(boards->first().name, QStringLiteral("Work"));
        // Creation seconds 1 and 2 put onBoard first and dangling second.
        const auto clips = context->fetchClips(ClipQuery::all(ClipQuery::Sort::CreatedFirst));
        QCOMPARE(clips->at(0).pinboardID, work.idText());
        QCOMPARE(clips->at(1).pinboardID, uuidText(uuid(999)));
    }

    // A language the program doesn't know, or none at all, ends up as javascript. The transform is
    // still imported and counted.
    void transformLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::newRow("known") << QStringLiteral("python") << QStringLiteral("python");
        QTest::newRow("empty") << QString() << QStringLiteral("javascript");
        QTest::newRow("unknown") << QStringLiteral("cobol") << QStringLiteral("javascript");
    }

    void transformLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        auto store = freshStore();
        BackupFile file;
        UserTransform transform;
        transform.languageRaw = language;
        file.transforms = {transform};
        const auto result = BackupService::merge(loaded(m_dir, file), *store);
        QCOMPARE(result.other, 1);
        QCOMPARE(store->newContext()->fetchTransforms()->first().languageRaw, stored);
    }

    void saves_data()
    {
        QTest::addColumn<int>("clips");
        QTest::addColumn<int>("failingSaves");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("ok");
        // The merge saves after every 50 clips and once at the end, so 120 clips mean saves at 50,
        // at 100 and for the last 20.
        QTest::newRow("120 clips") << 120 << 0 << 120 << true;
        // A failed save at 50 is carried into the save at 100.
        QTest::newRow("one failed save on the way") << 120 << 1 << 120 << true;
        // With 30 clips the save at the end is the only one, so there is no later save that could
        // carry them.
        QTest::newRow("failed final save") << 30 << 1 << 0 << false;
        // The saves at 50 and 100 both fail. A second failure in a row stops the merge, so none of
        // the clips is stored.
        QTest::newRow("two failed saves in a row") << 120 << 2 << 0 << false;
    }

    void saves()
    {
        QFETCH(int, clips);
        QFETCH(int, failingSaves);
        QFETCH(int, stored);
        QFETCH(bool, ok);
        auto store = freshStore();
        BackupFile file;
        for (int i = 1; i <= clips; ++i)
            file.clips.append(record(i, QString::number(i)));
        // The callback receives the context the merge writes with, which is the one whose commits
        // have to fail.
        const auto result = BackupService::merge(
            loaded(m_dir, file), *store, [failingSaves](ModelContext &context) {
                context.injectCommitFailures(failingSaves, QStringLiteral("disk full"));
            });
        QCOMPARE(result.ok(), ok);
        // The number added covers clips that were really saved. After two failed saves it is 0,
        // although many clips had been inserted by then.
        QCOMPARE(result.added, stored);
        QCOMPARE(clipCount(*store), stored);
        QCOMPARE(result.added + result.skipped <= clips, true);
        if (ok) {
            QCOMPARE(BackupService::resultText(result),
                     QStringLiteral("Imported %1 clips (0 already here) and 0 other items.").arg(clips));
        } else {
            // The reason from the database must reach the user, and the sentence must not read
            // like a success.
            QVERIFY(result.failure.contains(QStringLiteral("disk full")));
            QVERIFY(!BackupService::resultText(result).startsWith(QStringLiteral("Imported")));
        }
    }

    void pendingWritesSavedDuringKnownClips()
    {
        // Unsaved writes hold the store's write lock. A board and a new clip, then a long run of clips that
        // are already there: the merge saves during the run, not only at the end. With every commit
        // failing, the second failed save (the first comes right after the board) stops it inside the run.
        auto store = freshStore();
        // One hundred more known clips than the merge lets pass before it saves waiting writes, so
        // that save falls inside the run and not at its end.
        QList<ClipItem> stored;
        for (int i = 0; i < BackupService::kIdleSaveAfter + 100; ++i)
            stored.append(clip(QStringLiteral("s%1").arg(i), i, QStringLiteral("h%1").arg(i)));
        insertClips(*store, stored);
        BackupFile file;
        file.pinboards = {Pinboard()};
        // A new id and no hash, so this clip is certain to be added and leaves a write waiting
        // when the known clips begin.
        file.clips = {record(100000, QString())};
        for (const ClipItem &c : stored)
            file.clips.append(c);
        const auto backup = loaded(m_dir, file);
        const auto failing = BackupService::merge(backup, *store, [](ModelContext &context) {
            // Far more failures than the merge has saves here, so every attempt to commit fails.
            context.injectCommitFailures(1000, QStringLiteral("disk full"));
        });
        QVERIFY(!failing.ok());
        // Stopping inside the run leaves some known clips unvisited. If the merge had saved at the
        // end only, all of them would have been counted as skipped.
        QVERIFY(failing.skipped < stored.size());
        QCOMPARE(clipCount(*store), stored.size());

        // The same backup without failures. The board and the new clip count as new again, which
        // shows that the stopped merge left neither behind.
        const auto result = BackupService::merge(backup, *store);
        QVERIFY(result.ok());
        QCOMPARE(result.added, 1);
        QCOMPARE(result.skipped, stored.size());
        QCOMPARE(result.other, 1);
    }

    // The known ids and hashes have to be read before anything is written. Going on without them
    // could add clips a second time, so a failed scan ends the merge.
    void failedScanAddsNothing()
    {
        auto store = freshStore();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("breaker"));
            db.setDatabaseName(store->path());
            QVERIFY(db.open());
            // The scan reads the hash column, so it fails once the column has another name, while
            // boards can still be fetched and clips counted for the checks below.
            QSqlQuery(db).exec(QStringLiteral("ALTER TABLE clips RENAME COLUMN contentHash TO lostHash"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("breaker"));
        BackupFile file;
        file.pinboards = {Pinboard()};
        file.clips = {record(1, QStringLiteral("h"))};
        const auto result = BackupService::merge(loaded(m_dir, file), *store);
        QVERIFY(!result.ok());
        QCOMPARE(result.added, 0);
        QCOMPARE(result.other, 0);
        // Boards come before clips in a backup, so a scan that started too late would have left
        // this one in the store.
        QCOMPARE(store->newContext()->fetchBoards()->size(), 0);
        QCOMPARE(clipCount(*store), 0);
    }

    void changedFileAddsNothingMore()
    {
        auto store = freshStore();
        BackupFile file;
        file.clips = {record(1, QString())};
        auto backup = loaded(m_dir, file, QStringLiteral("changing.json"));
        // The loaded backup goes back to its file during the merge instead of holding every clip
        // in memory. A file that no longer has the content that was checked must make the merge
        // fail.
        writeFile(m_dir, QStringLiteral("changing.json"), "{}");
        const auto result = BackupService::merge(backup, *store);
        QVERIFY(!result.ok());
        QCOMPARE(clipCount(*store), 0);
    }

    // Fills the fields with values that are easy to lose on the way: milliseconds, slashes,
    // quotes, line breaks, characters outside ASCII, zero bytes and a negative count. Everything
    // except the milliseconds has to come back.
    void roundTrip()
    {
        auto source = freshStore();
        Pinboard board(QStringLiteral("Work"), QStringLiteral("briefcase"), QStringLiteral("#ABCDEF"), 3);
        board.createdAt = at(5, 250);
        Snippet snippet(QStringLiteral("Sig"), QStringLiteral("Hi {{name}} / bye"), QStringLiteral("pen"), 2);
        snippet.useCount = 9;
        snippet.createdAt = at(6, 999);
        UserTransform transform(QStringLiteral("Up"), ScriptLanguage::Ruby, QStringLiteral("puts 1"),
                                QStringLiteral("wand"));
        transform.sortOrder = 4;
        ClipItem full = clip(QStringLiteral("/Users/me/file.txt\nsecond"), 7, QStringLiteral("abc123"));
        full.createdAt = at(7, 640);
        full.kindRaw = QStringLiteral("file");
        full.title = QStringLiteral("Title \"quoted\"");
        full.richData = QByteArray("{\\rtf1}");
        full.richType = QStringLiteral("public.rtf");
        full.imageData = QByteArray("\x00\xff\x10", 3);
        // Present but empty, which is not the same as absent. The check near the end expects an
        // empty value and not a missing one.
        full.thumbData = QByteArray("");
        full.imageWidth = 10;
        full.imageHeight = 20;
        full.ocrText = QStringLiteral("ocr");
        full.sourceApp = QStringLiteral("Files");
        full.sourceBundleID = QStringLiteral("org.example.files");
        full.deviceName = QStringLiteral("desk");
        full.pinboardID = board.idText();
        full.useCount = 4;
        full.isSensitive = true;
        full.language = QStringLiteral("swift");
        full.byteCount = -1;
        full.fileCount = 2;
        // The counterpart to the full clip: its optional data is unset and must still be unset
        // after the round trip.
        ClipItem plain = clip(QStringLiteral("plain ☕"), 8);
        {
            auto context = source->newContext();
            context->insert(board);
            context->insert(snippet);
            context->insert(transform);
            context->insert(full);
            context->insert(plain);
            QVERIFY(context->save());
        }
        QString error;
        // Must stay in scope until the merge is done. Its file is deleted along with it, and the
        // merge reads that file again.
        const auto document = BackupService::exportToDocument(*source, true, &error);
        QVERIFY2(document, qPrintable(error));
        const auto loadedBackup = BackupService::load(document->path());
        QVERIFY(loadedBackup.backup);
        auto target = freshStore();
        QVERIFY(BackupService::merge(*loadedBackup.backup, *target).ok());

        auto context = target->newContext();
        Pinboard boardBack = context->fetchBoards()->first();
        board.createdAt = toSecond(board.createdAt);
        // The row id belongs to the store a record sits in and isn't part of the backup, so it is
        // evened out before comparing. The snippet and the transform are treated the same way.
        boardBack.rowId = board.rowId;
        QCOMPARE(boardBack, board);
        Snippet snippetBack = context->fetchSnippets()->first();
        snippet.createdAt = toSecond(snippet.createdAt);
        snippetBack.rowId = snippet.rowId;
        QCOMPARE(snippetBack, snippet);
        UserTransform transformBack = context->fetchTransforms()->first();
        transform.createdAt = toSecond(transform.createdAt);
        transformBack.rowId = transform.rowId;
        QCOMPARE(transformBack, transform);
        const auto clips = context->fetchClips(
            ClipQuery::all(ClipQuery::Sort::CreatedFirst).includingLargeData());
        QCOMPARE(clips->size(), 2);
        // Both dates of a clip go through the file, so both expected values are cut to the second.
        for (ClipItem *original : {&full, &plain}) {
            original->createdAt = toSecond(original->createdAt);
            original->lastUsedAt = toSecond(original->lastUsedAt);
        }
        QVERIFY(clips->at(0).sameContentAs(full));
        QVERIFY(clips->at(1).sameContentAs(plain));
        QCOMPARE(clips->at(0).thumbData, std::optional<QByteArray>(QByteArray("")));
        QVERIFY(!clips->at(1).imageData);
    }

    void importOnTheMainThread()
    {
        auto store = freshStore();
        BackupService service(store);
        QStringList steps;
        // The three hooks record their names in one list, so their order can be checked as well as
        // the fact that they ran.
        service.setTrustMigration([&] { steps << QStringLiteral("trust"); });
        service.setSaveNow([&] { steps << QStringLiteral("save"); });
        service.setRevisionBump([&] { steps << QStringLiteral("revision"); });
        BackupFile file;
        file.clips = {record(1, QString())};
        auto future = service.importBackup(loaded(m_dir, file));
        // Trust and save have run, in that order, by the time importBackup returns. The exact list
        // also shows that the revision hook waits for the merge.
        QCOMPARE(steps, (QStringList{QStringLiteral("trust"), QStringLiteral("save")}));
        // Keeps the event loop running while it waits, so steps that return to the main thread can
        // happen.
        QTRY_VERIFY(future.isFinished());
        QCOMPARE(future.result().added, 1);
        QCOMPARE(steps.last(), QStringLiteral("revision"));
    }

    // All three numbers are grouped, which depends on the locale set in initTestCase.
    void resultTextNumbers()
    {
        BackupService::ImportResult result;
        result.added = 1234;
        result.skipped = 5678;
        result.other = 1234;
        QCOMPARE(BackupService::resultText(result),
                 QStringLiteral("Imported 1,234 clips (5,678 already here) and 1,234 other items."));
    }
};

SNIPVALE_TEST_MAIN(BackupMergeTest)
#include "tst_backupmerge.moc"
