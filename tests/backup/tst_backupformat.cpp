// The backup file's bytes: the layout the writer produces, and what the reader accepts and refuses.
#include "backupfixture.h"

#include "backup/backupreader.h"
#include "backup/jsonstreamreader.h"
#include "backup/jsonstreamwriter.h"
#include "model/uuidtext.h"
#include "platform/privatetemp.h"
#include "snipvaletest.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/stat.h>

using namespace BackupFixture;

namespace {

// A valid document with one record of each kind, which the refused and accepted rows alter in one
// place. The clip has all 23 members, an upper-case id and an escaped slash in its text, and
// accepted() checks those values after a merge. Changing a value here means changing the checks
// and the strings passed to replaced().
const QByteArray kBase =
    R"({"version":1,"app":"Snipvale","created":"2025-03-01T09:30:00Z",)"
    R"("pinboards":[{"id":"11111111-1111-1111-1111-111111111111","name":"Work","symbol":"pin.fill","colorHex":"#12A37F","sortOrder":0,"createdAt":"2025-03-01T09:30:00Z"}],)"
    R"("snippets":[{"id":"22222222-2222-2222-2222-222222222222","name":"Sig","body":"Hi {{name}}","symbol":"text.badge.plus","sortOrder":0,"useCount":2,"createdAt":"2025-03-01T09:30:00Z"}],)"
    R"("transforms":[{"id":"33333333-3333-3333-3333-333333333333","name":"Up","language":"python","code":"up","symbol":"wand.and.stars","sortOrder":1,"createdAt":"2025-03-01T09:30:00Z"}],)"
    R"("clips":[{"id":"44444444-4444-4444-4444-44444444ABCD","createdAt":"2025-03-01T09:30:00Z","lastUsedAt":"2025-03-01T09:31:00Z",)"
    R"("kind":"image","text":"a\/b","title":"","richData":"aGk=","richType":"public.rtf","imageData":"iVBORw==","thumbData":"AAEC",)"
    R"("imageWidth":4,"imageHeight":3,"ocrText":"","sourceApp":"Viewer","sourceBundleID":"org.example.viewer","deviceName":"desk",)"
    R"("pinboardID":"11111111-1111-1111-1111-111111111111","useCount":1,"contentHash":"ab12","isSensitive":false,"language":"","byteCount":4,"fileCount":0}]})";

// Sets (or, with an undefined value, removes) the member at a path such as "clips/0/text".
QJsonValue changed(QJsonValue node, QStringList path, const QJsonValue &value)
{
    const QString head = path.takeFirst();
    // JSON values are copies, so each level changes its own copy and returns it for the level
    // above to store. A path must end in an object member: with an index as its last step, the
    // next call would have no step left to take.
    if (node.isArray()) {
        QJsonArray array = node.toArray();
        const int index = head.toInt();
        array[index] = changed(array[index], path, value);
        return array;
    }
    QJsonObject object = node.toObject();
    if (path.isEmpty()) {
        if (value.isUndefined())
            object.remove(head);
        else
            object[head] = value;
    } else {
        object[head] = changed(object[head], path, value);
    }
    return object;
}

// Parses and writes the whole document again, so more changes than the one asked for: QJsonObject
// sorts its keys, which puts clips ahead of pinboards, and the escaped slash comes out plain. The
// accepted rows built this way therefore also show that the reader doesn't depend on member order.
QByteArray withChange(const QString &path, const QJsonValue &value)
{
    const QJsonValue root = QJsonDocument::fromJson(kBase).object();
    return QJsonDocument(changed(root, path.split(QLatin1Char('/')), value).toObject())
        .toJson(QJsonDocument::Compact);
}

// Edits the raw text, for input that a parsed value would lose or normalise, such as 1.0, an
// integer beyond 64 bits or half a surrogate pair. The text to replace must occur in kBase
// exactly; otherwise the row would test the unchanged document.
QByteArray replaced(const QByteArray &from, const QByteArray &to)
{
    QByteArray bytes = kBase;
    return bytes.replace(from, to);
}

// Keeps the nine permission bits and drops the file type. A path that cannot be examined gives -1,
// which matches no mode.
int modeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// Without clips this is an empty object, because reading past the end of a QJsonArray gives an
// undefined value.
QJsonObject firstClip(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes)
        .object()
        .value(QStringLiteral("clips"))
        .toArray()
        .first()
        .toObject();
}

} // namespace

// Follows the format in both directions: exact bytes out of the writer and the export, then
// altered documents into the reader. The slots share one folder, so stores get distinct names,
// with the row's tag or value worked in where a slot runs once per row.
class BackupFormatTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Reads the file while the document is still in scope, since its file is deleted along with
    // it. A failed export is logged and gives empty bytes, so the caller's checks fail on content.
    QByteArray exportOf(const ModelStore &store, bool includeImages)
    {
        QString error;
        const auto document = BackupService::exportToDocument(store, includeImages, &error);
        if (!document) {
            qWarning() << error;
            return {};
        }
        return readFile(document->path());
    }

private Q_SLOTS:
    void emptyStoreLayout()
    {
        auto store = openStore(m_dir, QStringLiteral("empty.sqlite"));
        const QByteArray bytes = exportOf(*store, true);
        // Fixes the member order, the lack of white space, the empty arrays that stay in the file,
        // and a creation date in whole seconds ending in Z.
        static const QRegularExpression layout(QString::fromLatin1(
            R"(^\{"version":1,"app":"Snipvale","created":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ","pinboards":\[\],"snippets":\[\],"transforms":\[\],"clips":\[\]\}$)"));
        QVERIFY2(layout.match(QString::fromUtf8(bytes)).hasMatch(), bytes.constData());
        // The pattern's $ would also match before a final line break, so this check is what rules
        // one out.
        QVERIFY(bytes.endsWith(R"(,"clips":[]})"));
    }

    void valueEncodings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");
        // The writer escapes slashes although JSON doesn't require it, so the expected bytes hold
        // \/ for each one.
        QTest::newRow("path") << QStringLiteral("/Users/me/file.txt")
                              << QByteArray(R"("\/Users\/me\/file.txt")");
        QTest::newRow("quote and backslash")
            << QStringLiteral("say \"hi\" \\") << QByteArray("\"say \\\"hi\\\" \\\\\"");
        QTest::newRow("controls") << QStringLiteral("a\nb\tc\x01") << QByteArray(R"("a\nb\tc\u0001")");
        QTest::newRow("non-ASCII as UTF-8")
            << QStringLiteral("café ☕") << QStringLiteral("\"café ☕\"").toUtf8();
    }

    void valueEncodings()
    {
        // Compares the exact bytes first, then reads them back. The byte check pins the layout,
        // and the read shows that the reader undoes each escape and hands back UTF-8.
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        QByteArray out;
        JsonStreamWriter writer(&out);
        writer.string(text);
        QCOMPARE(out, json);
        QBuffer buffer(&out);
        buffer.open(QIODevice::ReadOnly);
        JsonStreamReader reader(&buffer, 1024);
        QByteArray back;
        QVERIFY(reader.readString(&back));
        QCOMPARE(QString::fromUtf8(back), text);
    }

    void datesAndIds()
    {
        // Milliseconds are cut off, not rounded: 999 ms past 21:20:00 still gives 21:20:00.
        QCOMPARE(JsonStreamWriter::dateText(at(0, 999)), QStringLiteral("2025-02-19T21:20:00Z"));
        const QUuid id = QUuid::fromString(QStringLiteral("44444444-4444-4444-4444-44444444abcd"));
        QByteArray out;
        // QUuid writes its text in lower case, so the upper-case letters have to come from the
        // writer.
        JsonStreamWriter(&out).uuid(id);
        QCOMPARE(out, QByteArray(R"("44444444-4444-4444-4444-44444444ABCD")"));
    }

    void imagesAreOptional_data()
    {
        QTest::addColumn<bool>("includeImages");
        QTest::newRow("with images") << true;
        QTest::newRow("without images") << false;
    }

    void imagesAreOptional()
    {
        QFETCH(bool, includeImages);
        auto store = openStore(m_dir, QStringLiteral("images-%1.sqlite").arg(includeImages));
        ClipItem picture = clip(QString(), 1, QStringLiteral("h1"));
        picture.kindRaw = QStringLiteral("image");
        picture.imageData = QByteArray("\x89PNG", 4);
        picture.thumbData = QByteArray("thumb");
        picture.imageWidth = 640;
        picture.imageHeight = 480;
        insertClips(*store, {picture});
        const QByteArray bytes = exportOf(*store, includeImages);
        // Data a clip doesn't have is left out of its record, not written as null.
        QVERIFY(!bytes.contains("null"));
        const QJsonObject record = firstClip(bytes);
        QCOMPARE(record.contains(QStringLiteral("imageData")), includeImages);
        QCOMPARE(record.contains(QStringLiteral("thumbData")), includeImages);
        QVERIFY(!record.contains(QStringLiteral("richData")));
        QCOMPARE(record.value(QStringLiteral("imageWidth")).toInt(), 640);
        QCOMPARE(record.value(QStringLiteral("kind")).toString(), QStringLiteral("image"));
        QCOMPARE(record.value(QStringLiteral("contentHash")).toString(), QStringLiteral("h1"));
        // A full record has 23 members. This clip has no richData, which leaves 22, and an export
        // without images also drops imageData and thumbData, which leaves 20. The width and height
        // stay either way.
        QCOMPARE(record.size(), includeImages ? 22 : 20);
    }

    void clipsInCreatedOrder()
    {
        auto store = openStore(m_dir, QStringLiteral("order.sqlite"));
        // More clips than one page of the walk, inserted newest first, with runs of equal dates.
        QList<ClipItem> clips;
        // Integer division puts three clips on each second: 449, 448 and 447 all get second 149.
        // That makes 150 dates for 450 clips, so runs of equal dates can fall across a page
        // border.
        for (int i = 449; i >= 0; --i)
            clips.append(clip(QStringLiteral("c%1").arg(i), i / 3));
        insertClips(*store, clips);
        const QJsonArray records =
            QJsonDocument::fromJson(exportOf(*store, true)).object().value(QStringLiteral("clips")).toArray();
        QCOMPARE(records.size(), 450);
        for (int i = 1; i < records.size(); ++i) {
            const QString before = records[i - 1].toObject().value(QStringLiteral("createdAt")).toString();
            const QString after = records[i].toObject().value(QStringLiteral("createdAt")).toString();
            // Dates of one width in one zone sort as text just as they do in time, hence the plain
            // string comparison above.
            QVERIFY(before <= after);
            // Equal dates keep the order the clips were stored in.
            if (before == after) {
                const int a =
                    records[i - 1].toObject().value(QStringLiteral("text")).toString().mid(1).toInt();
                const int b = records[i].toObject().value(QStringLiteral("text")).toString().mid(1).toInt();
                // Insertion counted down, so a run is stored as c2, c1, c0 and the number must
                // fall from one record to the next.
                QVERIFY(a > b);
            }
        }
    }

    void privateFiles()
    {
        auto store = openStore(m_dir, QStringLiteral("files.sqlite"));
        insertClips(*store, {clip(QStringLiteral("secret"), 1)});
        QString error;
        // Declared outside the block so that the path outlives the document, whose end must delete
        // the file.
        QString documentPath;
        {
            auto document = BackupService::exportToDocument(*store, true, &error);
            QVERIFY2(document, qPrintable(error));
            documentPath = document->path();
            QVERIFY(QFileInfo(documentPath).fileName().startsWith(QStringLiteral("snipvale-backup-")));
            // Backups hold clip text in the clear, so the exported document and the copies made
            // from it must be readable and writable by the owner alone.
            QCOMPARE(modeOf(documentPath), 0600);
            const QString saved = m_dir.filePath(QStringLiteral("saved.json"));
            QVERIFY2(document->saveTo(saved, &error), qPrintable(error));
            QCOMPARE(modeOf(saved), 0600);
            QCOMPARE(readFile(saved), readFile(documentPath));
        }
        QVERIFY(!QFile::exists(documentPath));

        const QString direct = m_dir.filePath(QStringLiteral("direct.json"));
        QVERIFY2(BackupService::exportToFile(*store, true, direct, &error), qPrintable(error));
        QCOMPARE(modeOf(direct), 0600);
        QVERIFY(BackupService::load(direct).backup);

        BackupService service(store);
        const QString picked = m_dir.filePath(QStringLiteral("picked.json"));
        auto saving = service.saveBackup(false, picked);
        // Waits with the event loop running, so work that finishes through the main thread can
        // complete. An empty result text means success.
        QTRY_VERIFY(saving.isFinished());
        QCOMPARE(saving.result(), QString());
        QCOMPARE(modeOf(picked), 0600);

        // A folder that cannot take the file: an error, and nothing left behind.
        QVERIFY(!BackupService::exportToDocument(*store, true, &error,
                                                 m_dir.filePath(QStringLiteral("missing"))));
        QCOMPARE(error, QStringLiteral("The backup file couldn't be written."));
        // Looks through the whole folder the first document was in, so a document still held by
        // this test would show up here too.
        const QStringList left =
            QDir(QFileInfo(documentPath).absolutePath()).entryList({QStringLiteral("snipvale-backup-*")});
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    }

    void failedExportLeavesNothing()
    {
        auto store = openStore(m_dir, QStringLiteral("broken.sqlite"));
        insertClips(*store, {clip(QStringLiteral("a"), 1)});
        {
            // A second connection renames a column the export needs, so the store opens normally
            // and the failure comes later, when clips are read. The block ends the handle's life
            // before removeDatabase, which requires that the connection is no longer in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("breaker"));
            db.setDatabaseName(store->path());
            QVERIFY(db.open());
            QVERIFY(
                QSqlQuery(db).exec(QStringLiteral("ALTER TABLE clips RENAME COLUMN createdAt TO lostDate")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("breaker"));
        QString error;
        QVERIFY(!BackupService::exportToDocument(*store, true, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QDir(privateTemporaryFolder()).entryList({QStringLiteral("snipvale-backup-*")}).isEmpty());
        const QString path = m_dir.filePath(QStringLiteral("never.json"));
        QVERIFY(!BackupService::exportToFile(*store, true, path, &error));
        QVERIFY(!QFile::exists(path));
        // The trailing * and the hidden entries also catch a temporary file written next to the
        // target under a longer name.
        QVERIFY(QDir(m_dir.path())
                    .entryList({QStringLiteral("never.json*")}, QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
    }

    // Each row spoils one thing, so a row that loads points straight at the missing check.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("hello");
        QTest::newRow("top-level array") << QByteArray("[]");
        QTest::newRow("truncated") << kBase.left(kBase.size() / 2);
        // Every record is complete here; just the brace that closes the document is gone. The
        // reader has to reach the end of the root object before it accepts anything.
        QTest::newRow("cut before the last brace") << kBase.left(kBase.size() - 1);
        QTest::newRow("trailing bytes") << kBase + "x";
        // An undefined value removes the member. An empty list must still be present as [], as the
        // writer leaves it.
        QTest::newRow("missing transforms")
            << withChange(QStringLiteral("transforms"), QJsonValue::Undefined);
        QTest::newRow("missing clip date")
            << withChange(QStringLiteral("clips/0/lastUsedAt"), QJsonValue::Undefined);
        QTest::newRow("missing board name")
            << withChange(QStringLiteral("pinboards/0/name"), QJsonValue::Undefined);
        QTest::newRow("fractional number") << withChange(QStringLiteral("clips/0/useCount"), 1.5);
        QTest::newRow("number as string")
            << withChange(QStringLiteral("snippets/0/useCount"), QStringLiteral("3"));
        QTest::newRow("number where text is") << withChange(QStringLiteral("clips/0/kind"), 5);
        QTest::newRow("number as boolean") << withChange(QStringLiteral("clips/0/isSensitive"), 1);
        // This is 2 to the power of 63, one more than a signed 64-bit integer can hold. It must be
        // refused, not wrapped or clamped.
        QTest::newRow("integer out of range")
            << replaced(R"("byteCount":4)", R"("byteCount":9223372036854775808)");
        // The length is still a multiple of four, so the character outside the alphabet is the
        // sole reason to refuse.
        QTest::newRow("bad base64") << withChange(QStringLiteral("clips/0/imageData"),
                                                  QStringLiteral("iVBO?w=="));
        QTest::newRow("base64 without fill")
            << withChange(QStringLiteral("clips/0/richData"), QStringLiteral("aGk"));
        QTest::newRow("bad UUID") << withChange(QStringLiteral("clips/0/id"),
                                                QStringLiteral("44444444-4444-4444-4444"));
        // QUuid itself parses the form with braces, so the reader must check the shape of the text
        // and not rely on that conversion.
        QTest::newRow("UUID with braces") << withChange(
            QStringLiteral("pinboards/0/id"), QStringLiteral("{11111111-1111-1111-1111-111111111111}"));
        // Null stands for absent data in members such as imageData, but a text member has to be a
        // string.
        QTest::newRow("null text") << withChange(QStringLiteral("clips/0/text"), QJsonValue::Null);
        QTest::newRow("fractional seconds")
            << withChange(QStringLiteral("clips/0/createdAt"), QStringLiteral("2025-03-01T09:30:00.250Z"));
        QTest::newRow("date without zone")
            << withChange(QStringLiteral("created"), QStringLiteral("2025-03-01T09:30:00"));
        // Half a surrogate pair is no character and has no UTF-8 form, though the escape itself is
        // well formed.
        QTest::newRow("unpaired surrogate") << replaced(R"("title":"")", R"("title":"\ud800")");
        // A skip that calls itself for each bracket could exhaust the stack on this input.
        QTest::newRow("unclosed nesting")
            << replaced(R"("version":1,)", "\"version\":1,\"x\":" + QByteArray(100000, '[') + ",");
        // The brackets balance, so this is well-formed JSON and depth is the one ground for
        // refusing it. The accepted rows include 500 levels, which places the limit between the
        // two.
        QTest::newRow("nesting beyond reason") << replaced(
            R"("version":1,)", "\"version\":1,\"x\":" + QByteArray(5000, '[') + QByteArray(5000, ']') + ",");
    }

    void refused()
    {
        QFETCH(QByteArray, bytes);
        auto store = openStore(m_dir, QStringLiteral("refused-%1.sqlite").arg(QTest::currentDataTag()));
        insertClips(*store, {clip(QStringLiteral("kept"), 1)});
        const auto result = BackupService::load(writeFile(m_dir, QStringLiteral("refused.json"), bytes));
        QVERIFY(!result.backup);
        // The user gets the same sentence whatever the cause, from broken JSON to a single bad
        // field.
        QCOMPARE(result.message, QStringLiteral("That file isn't a Snipvale backup."));
        QCOMPARE(clipCount(*store), 1);
    }

    // Variations the reader must tolerate. They leave the clip's id, creation instant and text
    // with the same meaning, because accepted() compares those three for every row.
    void accepted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("as written") << kBase;
        QTest::newRow("no data members")
            << withChange(QStringLiteral("clips/0/richData"), QJsonValue::Undefined);
        QTest::newRow("null data members")
            << withChange(QStringLiteral("clips/0/imageData"), QJsonValue::Null);
        QTest::newRow("unknown top-level member")
            << withChange(QStringLiteral("future"), QJsonObject{{QStringLiteral("a"), QJsonArray{1, 2}}});
        QTest::newRow("unknown clip member")
            << withChange(QStringLiteral("clips/0/colour"), QStringLiteral("red"));
        QTest::newRow("nested unknown member") << replaced(
            R"("version":1,)", "\"version\":1,\"x\":" + QByteArray(500, '[') + QByteArray(500, ']') + ",");
        // The version and app members must have the right form, but their values don't decide
        // whether a file loads.
        QTest::newRow("other version") << withChange(QStringLiteral("version"), 2);
        QTest::newRow("other app") << withChange(QStringLiteral("app"), QStringLiteral("Elsewhere"));
        QTest::newRow("lower-case UUID") << withChange(
            QStringLiteral("clips/0/id"), QStringLiteral("44444444-4444-4444-4444-44444444abcd"));
        QTest::newRow("unknown kind")
            << withChange(QStringLiteral("clips/0/kind"), QStringLiteral("hologram"));
        QTest::newRow("negative count") << withChange(QStringLiteral("clips/0/useCount"), -7);
        // A number counts as whole by its value, not its spelling: 1.0 passes where 1.5 is
        // refused.
        QTest::newRow("whole number with fraction") << replaced(R"("useCount":1)", R"("useCount":1.0)");
        // 10:30 at +01:00 is 09:30 UTC, the instant accepted() expects.
        QTest::newRow("date with offset")
            << withChange(QStringLiteral("clips/0/createdAt"), QStringLiteral("2025-03-01T10:30:00+01:00"));
        // Indented output ends with a line break, so this covers white space before, inside and
        // after the document.
        QTest::newRow("white space") << QByteArray(" \n") +
                QJsonDocument::fromJson(kBase).toJson(QJsonDocument::Indented);
    }

    void accepted()
    {
        QFETCH(QByteArray, bytes);
        const auto result = BackupService::load(writeFile(m_dir, QStringLiteral("accepted.json"), bytes));
        QVERIFY(result.backup);
        QCOMPARE(result.backup->clipCount, 1);
        // A new store per row is needed because every row carries the same clip id, and a store
        // that already had it would skip the clip.
        auto store = openStore(m_dir, QStringLiteral("accepted-%1.sqlite").arg(QTest::currentDataTag()));
        const auto merged = BackupService::merge(*result.backup, *store);
        QVERIFY2(merged.ok(), qPrintable(merged.failure));
        QCOMPARE(merged.added, 1);
        // The board, the snippet and the transform make the three other items.
        QCOMPARE(merged.other, 3);
        const ClipItem stored =
            store->newContext()->fetchClips(ClipQuery::all().includingLargeData())->first();
        QCOMPARE(uuidText(stored.id), QStringLiteral("44444444-4444-4444-4444-44444444ABCD"));
        QCOMPARE(stored.createdAt, QDateTime(QDate(2025, 3, 1), QTime(9, 30), Qt::UTC));
        QCOMPARE(stored.text, QStringLiteral("a/b"));
    }

    void dataMembersDecode()
    {
        const auto full = BackupFile::decode(kBase);
        QVERIFY(full);
        QCOMPARE(full->clips.first().richData, std::optional<QByteArray>(QByteArray("hi")));
        // The length is given because the data starts with a zero byte, which would end a C string
        // at once.
        QCOMPARE(full->clips.first().thumbData, std::optional<QByteArray>(QByteArray("\x00\x01\x02", 3)));
        const auto none = BackupFile::decode(
            withChange(QStringLiteral("clips/0/thumbData"), QJsonValue::Null));
        QVERIFY(none);
        QVERIFY(!none->clips.first().thumbData);
        // The whole document written again reads back the same.
        QCOMPARE(BackupFile::decode(full->encode())->clips, full->clips);
    }

    void oversizedValue()
    {
        // Sixteen characters against a limit of eight. The reader must fail with its own error
        // code instead of returning a shortened value.
        QByteArray bytes = R"("0123456789abcdef")";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        JsonStreamReader reader(&buffer, 8);
        QByteArray value;
        QVERIFY(!reader.readString(&value));
        QCOMPARE(reader.error(), JsonStreamReader::Error::TooLarge);
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in a source file and
// not in a header.
SNIPVALE_TEST_MAIN(BackupFormatTest)
#include "tst_backupformat.moc"
