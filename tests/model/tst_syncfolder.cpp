// The sync folder as two computers see it: stamps that survive a clock hours ahead, journal files that are
// whole or not used at all, and a reader that follows a peer's journal through files arriving late, cut off,
// out of order and beside the engine's own temporary files and conflict copies.
#include "snipvaletest.h"

#include "carryfile.h"

#include "model/hybridclock.h"
#include "model/syncfolder.h"
#include "model/syncjournal.h"
#include "model/syncjournalwriter.h"
#include "model/syncpeerreader.h"
#include "model/syncrecords.h"
#include "model/uuidtext.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

using Stamp = HybridClock::Stamp;

namespace {

const QUuid kA = QUuid::fromString(QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001"));
const QUuid kB = QUuid::fromString(QStringLiteral("BBBBBBBB-0000-4000-8000-000000000002"));
const QUuid kC = QUuid::fromString(QStringLiteral("CCCCCCCC-0000-4000-8000-000000000003"));

// The number becomes the last twelve digits of the id in decimal, so 3 gives
// 00000000-0000-4000-8000-000000000003, and clipNumbers reads it back from there. Calls with the
// same number therefore mean the same record, which the compaction tests rely on.
SyncChange put(int n, Stamp stamp, QJsonObject fields = {})
{
    SyncChange change;
    change.type = SyncChange::Type::Clip;
    change.id = QUuid::fromString(
        QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')));
    change.stamp = stamp;
    // Empty fields are replaced by a text made from the number, so a change without fields cannot
    // come out of this helper; tombstone clears them afterwards for that reason.
    if (fields.isEmpty())
        fields.insert(QStringLiteral("text"), QStringLiteral("clip %1").arg(n));
    change.fields = fields;
    return change;
}

// The type is Board while put makes a Clip, so put(7) and tombstone(7) share an id but are two
// records wherever type and id together form the key.
SyncChange tombstone(int n, Stamp stamp)
{
    SyncChange change = put(n, stamp);
    change.type = SyncChange::Type::Board;
    change.deleted = true;
    change.fields = {};
    return change;
}

// The kind is left at its default, which decodes as a segment. For a snapshot the caller sets kind
// and generation afterwards, and seq then means the last segment the snapshot covers, not a number
// of its own.
SyncJournalFile segment(const QUuid &device, qint64 seq, QList<SyncChange> changes)
{
    SyncJournalFile file;
    file.device = device;
    file.seq = seq;
    file.changes = std::move(changes);
    return file;
}

// Generation 0 and through 0 describe a journal that has no snapshot yet. The written time is
// fixed, so two manifests made from the same arguments compare equal.
SyncManifest manifest(const QUuid &device, qint64 lastSeq, qint64 generation = 0, qint64 through = 0)
{
    SyncManifest m;
    m.device = device;
    m.name = QStringLiteral("laptop");
    m.lastSeq = lastSeq;
    m.snapshotGeneration = generation;
    m.snapshotThrough = through;
    m.written = QDateTime(QDate(2026, 12, 27), QTime(8, 15), Qt::UTC);
    return m;
}

QString relative(const QUuid &device, const QString &name)
{
    return QStringLiteral("devices/") + uuidText(device) + QLatin1Char('/') + name;
}

// The name is the number as sixteen lower-case hex digits with leading zeros: 2 gives
// 0000000000000002.seg and 10 would give 000000000000000a.seg.
QString segmentFile(qint64 seq)
{
    return QStringLiteral("journal/%1.seg").arg(seq, 16, 16, QLatin1Char('0'));
}

// Flattens the batches in the order they came, so comparing with a list checks order and repeats
// as well as content. It does not look at the type: a deleted board counts too, and kC, whose id
// ends in 3, would show up as 3.
QList<int> clipNumbers(const SyncPeerReader::Result &result)
{
    QList<int> numbers;
    for (const SyncPeerBatch &batch : result.batches) {
        for (const SyncChange &change : batch.changes)
            numbers << change.id.toString(QUuid::WithoutBraces).right(12).toInt();
    }
    return numbers;
}

} // namespace

// There are no member variables: each test builds its own folders and clocks, so the tests can run
// alone or in a different order. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestSyncFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stampsAdvance_data()
    {
        QTest::addColumn<Stamp>("last");
        QTest::addColumn<qint64>("wall");
        QTest::addColumn<Stamp>("next");
        // A later wall time is taken as it is and the counter starts again at 0.
        QTest::newRow("the clock moved on") << Stamp{1000, 7} << qint64(2000) << Stamp{2000, 0};
        QTest::newRow("the same millisecond") << Stamp{1000, 7} << qint64(1000) << Stamp{1000, 8};
        // The stamp keeps its own 5000 rather than follow the clock down to 1000, and only the
        // counter moves. A stamp's wall part can therefore lie ahead of the real time.
        QTest::newRow("the clock went back") << Stamp{5000, 0} << qint64(1000) << Stamp{5000, 1};
        // With no counter left, the step carries into the wall part: 1000 becomes 1001 although
        // the clock still reads 1000.
        QTest::newRow("the counter is spent")
            << Stamp{1000, HybridClock::kMaxCounter} << qint64(1000) << Stamp{1001, 0};
    }
    void stampsAdvance()
    {
        QFETCH(Stamp, last);
        QFETCH(qint64, wall);
        QFETCH(Stamp, next);
        HybridClock clock(last);
        QCOMPARE(clock.next(wall), next);
        // Checks the rule behind all the rows: whatever the clock reads, the new stamp is strictly
        // greater than the last one.
        QVERIFY(next > last);
    }

    // A's clock runs three hours ahead. Its first change wins over B's made at the same real time, but once
    // B has seen it, B's later change wins: A does not win every change from then on.
    void aClockAheadWinsOnlyUntilItIsSeen()
    {
        const qint64 now = 1'800'000'000'000;
        HybridClock a, b;
        // Three hours are 10,800,000 ms, and A's stamp carries them in its wall part, so it beats
        // B's although both were made at the same moment.
        const Stamp fromA = a.next(now + 3 * 3600 * 1000);
        const Stamp fromB = b.next(now);
        QVERIFY(fromA > fromB);
        // Without this call B would stamp now + 1000, far below A's stamp, and its later change
        // would lose. Having observed fromA, B has to count on from there although its own clock
        // is still hours behind.
        b.observe(fromA);
        const Stamp later = b.next(now + 1000);
        QVERIFY(later > fromA);
        a.observe(later);
        // The same holds the other way round: A's clock has moved on by one millisecond since its
        // first stamp, and its next one must also lie above what it observed from B.
        QVERIFY(a.next(now + 3 * 3600 * 1000 + 1) > later);
    }

    // The one accepted form is sixteen lower-case hex digits, a dash and four more digits. Being
    // this strict gives each stamp a single spelling, which is why the test can demand that text()
    // returns exactly what was parsed.
    void stampText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ours") << QStringLiteral("0000018c2f3a1b2c-0003") << true;
        QTest::newRow("upper case") << QStringLiteral("0000018C2F3A1B2C-0003") << false;
        QTest::newRow("short wall") << QStringLiteral("18c2f3a1b2c-0003") << false;
        QTest::newRow("no counter") << QStringLiteral("0000018c2f3a1b2c") << false;
        // 8000000000000000 in hex is 2^63, one more than a signed 64-bit wall time can hold; it
        // must be refused, not wrapped to a negative time.
        QTest::newRow("past the signed range") << QStringLiteral("8000000000000000-0000") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void stampText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto stamp = Stamp::parse(text);
        QCOMPARE(stamp.has_value(), valid);
        if (stamp)
            QCOMPARE(stamp->text(), text);
    }

    // Every stored field travels, the large ones as blobs; a record missing a field or of the wrong type is
    // not taken, and the record handed in stays as it was.
    void recordsTravelWithEveryField()
    {
        QHash<QString, QByteArray> blobs;
        // Stands in for the blob folder: contents are kept under their SHA-256 sum, so equal
        // contents would take one entry, and the returned sum is what the record then carries.
        const SyncRecords::PutBlob put = [&blobs](const QByteArray &bytes) -> std::optional<QString> {
            const QString sum = SyncFolder::sha256(bytes);
            blobs.insert(sum, bytes);
            return sum;
        };
        // An unknown sum gives nullopt, the same answer as for a blob that has not arrived; one of
        // the broken records below depends on it.
        const SyncRecords::GetBlob get = [&blobs](const QString &sum) -> std::optional<QByteArray> {
            if (!blobs.contains(sum))
                return std::nullopt;
            return blobs.value(sum);
        };
        ClipItem clip;
        clip.createdAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
        clip.lastUsedAt = clip.createdAt.addMSecs(1);
        clip.kindRaw = QStringLiteral("image");
        clip.text = QString(70'000, QChar(0x263A)); // 210 KB of UTF-8: a blob
        clip.title = QStringLiteral("T");
        clip.richData = QByteArray("<b>r</b>");
        clip.richType = QStringLiteral("html");
        clip.imageData = QByteArray("\x89PNG", 4);
        // Present but empty, which is not the same as absent: it has to come back as an empty
        // array.
        clip.thumbData = QByteArray("");
        clip.imageWidth = 640;
        clip.imageHeight = 480;
        clip.ocrText = QStringLiteral("o");
        clip.sourceApp = QStringLiteral("Editor");
        clip.sourceBundleID = QStringLiteral("org.example.Editor");
        clip.deviceName = QStringLiteral("desk");
        clip.pinboardID = uuidText(kC);
        clip.useCount = 3;
        clip.contentHash = QStringLiteral("h");
        clip.isSensitive = true;
        clip.language = QStringLiteral("screenshot");
        clip.byteCount = 4;
        clip.fileCount = 0;
        clip.rowId = 42;
        const auto fields = SyncRecords::encode(clip, put);
        QVERIFY(fields);
        QCOMPARE(fields->size(), 23);
        QVERIFY(fields->value(QStringLiteral("text")).isObject());
        // The long text and the three byte arrays each become a blob, the empty thumbnail
        // included. They are counted by sum, so this also needs the four contents to differ.
        QCOMPARE(blobs.size(), 4);
        ClipItem back;
        QVERIFY(SyncRecords::decode(*fields, get, &back));
        QVERIFY(back.sameContentAs(clip));
        // The row id belongs to one database and does not travel: 42 went in and 0 is there
        // afterwards, while sameContentAs still holds.
        QCOMPARE(back.rowId, qint64(0));

        ClipItem plain;
        // An absent value is written by leaving its key out. The result is decoded into back,
        // which still holds the rich text of the first clip, so decode must clear the field and
        // not merely skip it.
        plain.richData.reset();
        const auto plainFields = SyncRecords::encode(plain, put);
        QVERIFY(!plainFields->contains(QStringLiteral("richData")));
        QVERIFY(SyncRecords::decode(*plainFields, get, &back));
        QCOMPARE(back.richData, std::nullopt);

        Pinboard board(QStringLiteral("Work"), QStringLiteral("star"), QStringLiteral("#FF8800"), 2);
        Pinboard boardBack;
        QVERIFY(SyncRecords::decode(*SyncRecords::encode(board, put), get, &boardBack));
        // The row id is no part of the record, so it is copied over before the comparison of the
        // whole objects.
        boardBack.rowId = board.rowId;
        QCOMPARE(boardBack, board);
        UserTransform transform(QStringLiteral("Up"), ScriptLanguage::Python, QStringLiteral("print()"),
                                QString());
        UserTransform transformBack;
        QVERIFY(SyncRecords::decode(*SyncRecords::encode(transform, put), get, &transformBack));
        QCOMPARE(transformBack, transform);
        Snippet snippet(QStringLiteral("Sig"), QStringLiteral("Regards"), QStringLiteral("pen"), 1);
        snippet.useCount = 9;
        Snippet snippetBack;
        QVERIFY(SyncRecords::decode(*SyncRecords::encode(snippet, put), get, &snippetBack));
        QCOMPARE(snippetBack, snippet);

        // From here back holds the plain clip. It is passed as the target of each failing decode
        // and must still equal this copy afterwards, so decode may not fill it in step by step and
        // give up halfway.
        const ClipItem before = back;
        // Each round breaks one field of the complete record: a fractional count, a number for a
        // flag, a date and an id that do not parse, and a blob whose sum is not in the hash. A
        // null value stands for removing the key, as with title.
        for (const auto &[key, value] :
             {std::pair{QStringLiteral("useCount"), QJsonValue(1.5)},
              std::pair{QStringLiteral("isSensitive"), QJsonValue(1)},
              std::pair{QStringLiteral("createdAt"), QJsonValue(QStringLiteral("yesterday"))},
              std::pair{QStringLiteral("id"), QJsonValue(QStringLiteral("{not-an-id}"))},
              std::pair{QStringLiteral("imageData"),
                        QJsonValue(QJsonObject{{QStringLiteral("blob"), QString(64, QLatin1Char('0'))},
                                               {QStringLiteral("size"), 4}})},
              std::pair{QStringLiteral("title"), QJsonValue()}}) {
            QJsonObject broken = *fields;
            if (value.isNull())
                broken.remove(key);
            else
                broken.insert(key, value);
            QVERIFY2(!SyncRecords::decode(broken, get, &back), qPrintable(key));
            QVERIFY(back.sameContentAs(before));
        }
    }

    void journalFilesRoundTrip()
    {
        SyncJournalFile seg = segment(kA, 3, {put(1, {10, 0}), tombstone(2, {10, 1}), put(3, {11, 0})});
        // Starts as Damaged so that the check for None passes only if decode sets the result
        // itself on success.
        SyncFileProblem problem = SyncFileProblem::Damaged;
        const SyncJournalFile back = SyncJournalFile::decode(seg.encode(), SyncJournalFile::Kind::Segment, kA,
                                                             3, &problem);
        QCOMPARE(problem, SyncFileProblem::None);
        QCOMPARE(back.changes, seg.changes);
        QCOMPARE(back.seq, qint64(3));

        SyncJournalFile snap = segment(kA, 9, {put(1, {12, 0})});
        snap.kind = SyncJournalFile::Kind::Snapshot;
        snap.generation = 2;
        // The expected number for a snapshot is its generation, here 2, and not the 9 in seq. The
        // 9 is read from the contents and is compared separately below.
        const SyncJournalFile snapBack = SyncJournalFile::decode(
            snap.encode(), SyncJournalFile::Kind::Snapshot, kA, 2, &problem);
        QCOMPARE(problem, SyncFileProblem::None);
        QCOMPARE(snapBack.seq, qint64(9));
        QCOMPARE(snapBack.changes, snap.changes);

        const SyncManifest m = manifest(kA, 12, 3, 9);
        QCOMPARE(SyncManifest::decode(m.encode(), kA, &problem), std::optional<SyncManifest>(m));
    }

    // Every way a peer's segment can be unusable: skipped whole, with the reason the status shows.
    void damagedSegmentsAreSkippedWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("problem");
        const QByteArray good = segment(kA, 1, {put(1, {10, 0}), put(2, {10, 1})}).encode();
        const int damaged = int(SyncFileProblem::Damaged);
        // An empty file counts as damaged and not as foreign: there is nothing in it that points
        // to another program.
        QTest::newRow("empty") << QByteArray() << damaged;
        QTest::newRow("cut in the trailer") << good.left(good.size() - 5) << damaged;
        // The inner search finds the end of the header line and the outer one the end of the first
        // change. What is left are two whole, readable lines, so the missing trailer is the one
        // sign that something was cut.
        QTest::newRow("cut after a change")
            << good.left(good.indexOf('\n', good.indexOf('\n') + 1) + 1) << damaged;
        QByteArray flipped = good;
        // Turns the digit of "clip 2" into a 3. The line stays valid JSON with a plausible text,
        // so nothing but the checksum can tell.
        flipped[flipped.indexOf("clip 2") + 5] = '3';
        QTest::newRow("a byte changed") << flipped << damaged;
        // This file and the next are whole and have correct checksums. They fail because device
        // and number inside must match the kA and 1 the reader asked for, so a file under the
        // wrong name is not applied.
        QTest::newRow("another device's") << segment(kB, 1, {put(1, {10, 0})}).encode() << damaged;
        QTest::newRow("another number") << segment(kA, 2, {put(1, {10, 0})}).encode() << damaged;
        QByteArray future = good;
        // The checksum is not renewed here, yet the expected answer is Newer and not Damaged. The
        // version therefore has to be judged before the checksum; with the order turned round this
        // row would fail.
        future.replace("\"version\":1", "\"version\":2");
        QTest::newRow("a newer version") << future << int(SyncFileProblem::Newer);
        QTest::newRow("not ours") << QByteArray("{\"hello\":\"world\"}\n") << int(SyncFileProblem::Foreign);
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n", 8) << int(SyncFileProblem::Foreign);
        SyncJournalFile unknown = segment(kA, 1, {put(1, {10, 0})});
        QByteArray strange = unknown.encode();
        strange.replace("\"t\":\"clip\"", "\"t\":\"alien\"");
        // Checksummed again, so that only the unknown type is wrong.
        const qsizetype trailer = strange.lastIndexOf('\n', strange.size() - 2) + 1;
        // The last byte is the newline that closes the trailer, so the search back from size - 2
        // stops at the one closing the last change. The sum covers everything up to and including
        // that newline.
        strange = strange.left(trailer) + QByteArray("{\"end\":1,\"sha256\":\"") +
            QCryptographicHash::hash(strange.left(trailer), QCryptographicHash::Sha256).toHex() + "\"}\n";
        QTest::newRow("an unknown record type") << strange << damaged;
    }
    void damagedSegmentsAreSkippedWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, problem);
        SyncFileProblem found = SyncFileProblem::None;
        const SyncJournalFile file = SyncJournalFile::decode(bytes, SyncJournalFile::Kind::Segment, kA, 1,
                                                             &found);
        QCOMPARE(int(found), problem);
        // Nothing is handed out even where the first change could be read, as in the row cut after
        // a change.
        QVERIFY(file.changes.isEmpty());

        // Read a line at a time from the folder, the file is judged the same.
        QTemporaryDir onA;
        SyncFolder a(onA.path(), kA);
        QCOMPARE(a.prepare(nullptr), SyncFileProblem::None);
        // The bytes are put straight into the journal folder made by prepare, since writeJournal
        // would only produce a correct file.
        QFile out(onA.filePath(relative(kA, segmentFile(1))));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        found = SyncFileProblem::None;
        // The callback drops what it gets, so this checks the return value and the reason alone.
        // It says nothing on whether changes are passed on before a file turns out to be bad.
        QVERIFY(!a.scanJournal(
            kA, SyncJournalFile::Kind::Segment, 1, [](const SyncChange &, qint64, qint64) {}, &found));
        QCOMPARE(int(found), problem);
    }

    // The folder and this device's files are private, whatever the umask; a folder of a newer version or of
    // another program is left exactly as it is.
    void preparesPrivateFilesAndLeavesForeignFoldersAlone()
    {
        QTemporaryDir root;
        // A mask of 0 takes no permission away, so the 0600 and 0700 found below must come from
        // the code that creates the files. The mask belongs to the whole process and is put back
        // right after the writes.
        const mode_t old = ::umask(0);
        SyncFolder folder(root.path(), kA);
        QCOMPARE(folder.prepare(nullptr), SyncFileProblem::None);
        QVERIFY(folder.writeManifest(manifest(kA, 0), nullptr));
        ::umask(old);
        struct stat st
        {
        };
        QCOMPARE(
            ::stat(
                QFile::encodeName(root.filePath(relative(kA, QStringLiteral("manifest.json")))).constData(),
                &st),
            0);
        // st_mode also holds the file type; the mask leaves the permission bits.
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QCOMPARE(::stat(QFile::encodeName(root.filePath(relative(kA, QStringLiteral("journal")))).constData(),
                        &st),
                 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0700));

        // The format name decides first: our own name with version 7 is Newer, another name is
        // Foreign even with version 1.
        for (const auto &[marker, expected] :
             {std::pair{QByteArray("{\"format\":\"snipvale-sync\",\"version\":7}\n"), SyncFileProblem::Newer},
              std::pair{QByteArray("{\"format\":\"photos\",\"version\":1}\n"), SyncFileProblem::Foreign}}) {
            QTemporaryDir other;
            QFile file(other.filePath(QStringLiteral("snipvale.json")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(marker);
            file.close();
            QCOMPARE(SyncFolder(other.path(), kA).prepare(nullptr), expected);
            // The marker must still be the sole entry, so prepare has to read it before it creates
            // any folder.
            QCOMPARE(QDir(other.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("snipvale.json")});
        }
    }

    // A's journal reaches B's copy of the folder the way an engine brings it: the manifest before the
    // segments, the second segment before the first, the first cut off at first, beside the engine's own
    // temporary files and a conflict copy. B applies nothing in part, nothing twice, and all of it in order.
    void aStoreKeepsItsDeviceId()
    {
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("Store.sqlite"));
        // Just the path of the store is used here; the database file itself is never created. The
        // id is kept in a file beside it, whose name is the store's path with -sync-device added.
        const QUuid id = SyncFolder::deviceIdFor(store);
        QVERIFY(!id.isNull());
        QCOMPARE(SyncFolder::deviceIdFor(store), id);
        QVERIFY(SyncFolder::deviceIdFor(dir.filePath(QStringLiteral("Other.sqlite"))) != id);
        // On Unix, Qt reports the rights of the current user beside those of the owner, so a file
        // with mode 0600 shows both pairs of flags.
        QCOMPARE(QFileInfo(store + QStringLiteral("-sync-device")).permissions(),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        // The folder does not exist, so the id cannot be saved. A null id is returned then, since
        // an unsaved one would be different at the next start.
        QVERIFY(SyncFolder::deviceIdFor(dir.filePath(QStringLiteral("missing/Store.sqlite"))).isNull());
    }

    void followsAPeerThroughFilesArrivingOutOfOrder()
    {
        // Two separate folders: what A writes is seen by B only after carryFile has brought it
        // over, whole or up to a given number of bytes.
        QTemporaryDir onA, onB;
        SyncFolder a(onA.path(), kA), b(onB.path(), kB);
        QCOMPARE(a.prepare(nullptr), SyncFileProblem::None);
        QCOMPARE(b.prepare(nullptr), SyncFileProblem::None);
        QVERIFY(a.writeJournal(segment(kA, 1, {put(1, {10, 0}), put(2, {10, 1})}), nullptr));
        QVERIFY(a.writeJournal(segment(kA, 2, {put(3, {11, 0})}), nullptr));
        QVERIFY(a.writeManifest(manifest(kA, 2), nullptr));

        carryFile(onA.path(), onB.path(), QStringLiteral("snipvale.json"));
        carryFile(onA.path(), onB.path(), relative(kA, QStringLiteral("manifest.json")));
        carryFile(onA.path(), onB.path(), relative(kA, segmentFile(2)));
        QHash<QUuid, SyncPeerPosition> positions;
        // The manifest names segment 2 as the last, and segment 2 is there, but 1 is missing.
        // Nothing may be applied past the gap, and a file that has not arrived yet is no problem
        // to report.
        SyncPeerReader::Result pass = SyncPeerReader::read(b, positions);
        QVERIFY(clipNumbers(pass).isEmpty());
        QVERIFY(pass.problems.isEmpty());

        const qint64 size = QFileInfo(onA.filePath(relative(kA, segmentFile(1)))).size();
        carryFile(onA.path(), onB.path(), relative(kA, segmentFile(1)), size / 2);
        // Opening for writing creates the empty file, and the temporary object closes it again at
        // once.
        QFile(onB.filePath(relative(kA, QStringLiteral("journal/.syncthing.x.seg.tmp"))))
            .open(QIODevice::WriteOnly);
        carryFile(onA.path(), onB.path(), relative(kA, segmentFile(2)));
        // The copy holds a complete and valid segment 2, so it is the name alone that keeps it
        // out. If it were read, change 3 could be applied twice.
        QFile::copy(
            onB.filePath(relative(kA, segmentFile(2))),
            onB.filePath(relative(
                kA, QStringLiteral("journal/0000000000000002.sync-conflict-20261227-081500-ABCDEF.seg"))));
        pass = SyncPeerReader::read(b, positions);
        QVERIFY(clipNumbers(pass).isEmpty());
        // One problem, and it names segment 1: the cut file is reported, while the temporary file
        // and the conflict copy are passed over in silence.
        QCOMPARE(pass.problems.size(), 1);
        QCOMPARE(pass.problems.first().problem, SyncFileProblem::Damaged);
        QCOMPARE(pass.problems.first().file, segmentFile(1));

        carryFile(onA.path(), onB.path(), relative(kA, segmentFile(1)));
        // With the gap closed one pass delivers both segments, 1 and 2 from the first file and 3
        // from the second, which had been waiting since the first pass.
        pass = SyncPeerReader::read(b, positions);
        QCOMPARE(clipNumbers(pass), (QList<int>{1, 2, 3}));
        QVERIFY(pass.problems.isEmpty());
        QCOMPARE(pass.batches.first().name, QStringLiteral("laptop"));
        // The reader does not move the positions on; the caller stores the new one once it has
        // taken the batch. Here that is snapshot generation 0 and segment 2, and from there the
        // next pass finds nothing.
        positions.insert(kA, pass.batches.first().position);
        QCOMPARE(positions.value(kA), (SyncPeerPosition{0, 2}));
        QVERIFY(SyncPeerReader::read(b, positions).batches.isEmpty());
    }

    // A change whose picture has not arrived waits, whole, for it.
    void aChangeWaitsForItsBlobs()
    {
        QTemporaryDir onA, onB;
        SyncFolder a(onA.path(), kA), b(onB.path(), kB);
        a.prepare(nullptr);
        b.prepare(nullptr);
        const QByteArray picture(70'000, 'p');
        const auto sum = a.putBlob(picture, nullptr);
        QVERIFY(sum);
        QVERIFY(a.writeJournal(
            segment(kA, 1,
                    {put(1, {10, 0},
                         {{QStringLiteral("imageData"),
                           QJsonObject{{QStringLiteral("blob"), *sum}, {QStringLiteral("size"), 70'000}}}})}),
            nullptr));
        QVERIFY(a.writeManifest(manifest(kA, 1), nullptr));
        carryFile(onA.path(), onB.path(), relative(kA, QStringLiteral("manifest.json")));
        carryFile(onA.path(), onB.path(), relative(kA, segmentFile(1)));
        // Blobs lie in subfolders named after the first two characters of their sum.
        const QString blob = QStringLiteral("blobs/%1/%2").arg(sum->left(2), *sum);
        // The first 1000 of 70,000 bytes: the file exists under its final name, so its existence
        // is not enough to count the blob as arrived.
        carryFile(onA.path(), onB.path(), relative(kA, blob), 1000);
        const auto waiting = SyncPeerReader::read(b, {});
        QVERIFY(clipNumbers(waiting).isEmpty());
        // Nothing tells of the blob's arrival: the reader says that a later look is needed.
        QVERIFY(waiting.waitingForBlobs);
        QCOMPARE(b.readBlob(kA, *sum), std::nullopt);
        carryFile(onA.path(), onB.path(), relative(kA, blob));
        // Starts from no position again, because the waiting change was not delivered and so
        // nothing was there to record.
        const auto arrived = SyncPeerReader::read(b, {});
        QCOMPARE(clipNumbers(arrived), QList<int>{1});
        QVERIFY(!arrived.waitingForBlobs);
        QCOMPARE(b.readBlob(kA, *sum), std::optional<QByteArray>(picture));
    }

    // A compacts its journal. B, which read everything the snapshot covers, only reads what came after it;
    // C, new, reads the snapshot and what came after.
    void peersFollowACompaction()
    {
        QTemporaryDir onA;
        SyncFolder a(onA.path(), kA);
        a.prepare(nullptr);
        const QByteArray old("old picture");
        const auto oldSum = a.putBlob(old, nullptr);
        const auto keptSum = a.putBlob(QByteArray("kept picture"), nullptr);
        for (int seq = 1; seq <= 3; ++seq)
            QVERIFY(a.writeJournal(segment(kA, seq, {put(seq, {10, seq})}), nullptr));
        // The snapshot repeats the three changes with the stamps they had in their segments; a new
        // stamp would make an old change look like a later one.
        SyncJournalFile snap = segment(kA, 3, {put(1, {10, 1}), put(2, {10, 2}), put(3, {10, 3})});
        snap.kind = SyncJournalFile::Kind::Snapshot;
        snap.generation = 1;
        QVERIFY(a.writeJournal(snap, nullptr));
        QVERIFY(a.writeJournal(segment(kA, 4, {put(4, {10, 4})}), nullptr));
        // The manifest that names snapshot 1 is written after the snapshot and before the segments
        // go. If they were removed first, a peer could find a manifest that still sends it to
        // files that are gone.
        QVERIFY(a.writeManifest(manifest(kA, 4, 1, 3), nullptr));
        // Arguments are the last segment covered, the generation to keep and the sums still in
        // use. No change here names a picture, so the kept one survives purely because it is in
        // this set.
        a.removeCompacted(3, 1, {*keptSum});
        QCOMPARE(a.ownBlobs(), QSet<QString>{*keptSum});
        QVERIFY(!QFile::exists(onA.filePath(relative(kA, segmentFile(3)))));
        QVERIFY(QFile::exists(onA.filePath(relative(kA, segmentFile(4)))));
        Q_UNUSED(oldSum);

        // The folder as B's and C's engines bring it: everything of A's that is there now.
        for (const QUuid &reader : {kB, kC}) {
            QTemporaryDir copy;
            QDirIterator files(onA.path(), QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext())
                carryFile(onA.path(), copy.path(), QDir(onA.path()).relativeFilePath(files.next()));
            SyncFolder folder(copy.path(), reader);
            QCOMPARE(folder.prepare(nullptr), SyncFileProblem::None);
            QHash<QUuid, SyncPeerPosition> positions;
            // B's position says that it read segments 1 to 3 before there was a snapshot. Snapshot
            // 1 covers exactly these, so segment 4 is all that is new; C has no entry and starts
            // with the snapshot.
            if (reader == kB)
                positions.insert(kA, {0, 3});
            const SyncPeerReader::Result pass = SyncPeerReader::read(folder, positions);
            QCOMPARE(clipNumbers(pass), reader == kB ? QList<int>{4} : (QList<int>{1, 2, 3, 4}));
            // Both end at the same place. B's generation also goes from 0 to 1 although it did not
            // need the snapshot's changes.
            QCOMPARE(pass.batches.first().position, (SyncPeerPosition{1, 4}));
        }
    }

    // Segments are numbered without gaps and stamped after each other; a write that fails leaves the state
    // as it was, so the same changes go out with the next attempt under the same number.
    void theWriterNumbersStampsAndRetries()
    {
        QTemporaryDir onA;
        SyncFolder a(onA.path(), kA);
        QCOMPARE(a.prepare(nullptr), SyncFileProblem::None);
        // An empty state means a new journal, so the first append writes segment 1. The writer
        // supplies the stamps and the numbers; the pending changes carry neither.
        SyncJournalWriter writer(&a, QStringLiteral("laptop"), {});
        const qint64 wall = 1'800'000'000'000;
        QVERIFY(writer.append({{SyncChange::Type::Clip, put(1, {}).id, false, put(1, {}).fields}}, wall,
                              nullptr));

        // The device's folder for writing is taken away: nothing is written and nothing moves on.
        const QString tmp = onA.filePath(relative(kA, QStringLiteral("tmp")));
        QVERIFY(QDir(tmp).removeRecursively());
        // A plain file where the folder should be makes writing fail whatever the user's rights,
        // which withdrawn permissions would not do for root.
        QFile blocker(tmp);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const SyncJournalWriter::State before = writer.state();
        QString error;
        const QList<SyncJournalWriter::Pending> second{{SyncChange::Type::Board, kC, true, {}}};
        QVERIFY(!writer.append(second, wall, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(writer.state(), before);
        QVERIFY(!QFile::exists(onA.filePath(relative(kA, segmentFile(2)))));
        QVERIFY(QFile::remove(tmp));
        // The same list goes out again and gets number 2, not 3: the failed attempt did not use up
        // a number, so peers see no gap.
        QVERIFY(writer.append(second, wall, nullptr));
        QCOMPARE(writer.state().lastSeq, qint64(2));

        SyncFileProblem problem = SyncFileProblem::None;
        const auto seg = a.readSegment(kA, 2, &problem);
        QVERIFY(seg);
        QVERIFY(seg->changes.first().deleted);
        // Both appends were given the same wall time, so the second stamp can be greater only
        // through its counter.
        QVERIFY(seg->changes.first().stamp > before.lastStamp);
        // append also brings the manifest up to date, without a separate call.
        QCOMPARE(a.readManifest(kA, &problem)->lastSeq, qint64(2));
        // A new writer on the kept state goes on after it.
        SyncJournalWriter again(&a, QStringLiteral("laptop"), writer.state());
        // The clock is a second behind the last append, as after a restart with a corrected clock.
        // The stamp in the kept state still makes the new one greater, which is why the state has
        // to be saved along with the number.
        QVERIFY(again.append(second, wall - 1000, nullptr));
        QCOMPARE(again.state().lastSeq, qint64(3));
        QVERIFY(again.state().lastStamp > writer.state().lastStamp);
    }

    // Compaction keeps the last change of each record and the young tombstones, drops the old ones and the
    // blobs nothing names any more, and a peer that had read it all reads nothing again.
    void compactionKeepsTheLastChangeOfEachRecord()
    {
        QTemporaryDir onA;
        SyncFolder a(onA.path(), kA);
        a.prepare(nullptr);
        const qint64 wall = 1'800'000'000'000;
        SyncJournalWriter writer(&a, QStringLiteral("laptop"), {});
        const auto oldPicture = a.putBlob(QByteArray("old"), nullptr);
        const auto newPicture = a.putBlob(QByteArray("new"), nullptr);
        auto picture = [](const QString &sum) {
            return QJsonObject{{QStringLiteral("imageData"),
                                QJsonObject{{QStringLiteral("blob"), sum}, {QStringLiteral("size"), 3}}}};
        };
        const QUuid one = put(1, {}).id, two = put(2, {}).id;
        QVERIFY(writer.append({{SyncChange::Type::Clip, one, false, picture(*oldPicture)}}, wall, nullptr));
        QVERIFY(writer.append({{SyncChange::Type::Board, kC, true, {}}}, wall, nullptr));
        // Stamped a full keeping time after the board's tombstone, so at the compaction below the
        // two tombstones fall on different sides of the limit.
        QVERIFY(writer.append({{SyncChange::Type::Clip, one, false, picture(*newPicture)},
                               {SyncChange::Type::Clip, two, true, {}}},
                              wall + SyncJournalWriter::kTombstoneKeepMs, nullptr));
        // The limit is far too high for this journal, so nothing is due. True means that nothing
        // failed, not that a compaction took place: the generation is still 0.
        QVERIFY(writer.compactIfDue(1'000'000'000, wall, nullptr));
        QCOMPARE(writer.state().snapshotGeneration, qint64(0));

        // Now kC's tombstone is the keeping time plus 10 ms old and leaves, while the one for
        // record two is about 10 ms old and stays.
        QVERIFY(writer.compact(wall + SyncJournalWriter::kTombstoneKeepMs + 10, nullptr));
        QCOMPARE(writer.state().snapshotGeneration, qint64(1));
        QCOMPARE(writer.state().snapshotThrough, qint64(3));
        SyncFileProblem problem = SyncFileProblem::None;
        const auto snapshot = a.readSnapshot(kA, 1, &problem);
        QVERIFY(snapshot);
        QCOMPARE(snapshot->changes.size(), 2);
        // Of the two changes to record one the later is kept, so the old picture is no longer
        // named by anything and its blob goes.
        QCOMPARE(snapshot->changes.at(0).fields, picture(*newPicture));
        QCOMPARE(snapshot->changes.at(1).id, two);
        QCOMPARE(a.ownBlobs(), QSet<QString>{*newPicture});
        QVERIFY(!QFile::exists(onA.filePath(relative(kA, segmentFile(1)))));

        // B reads A's folder directly here, with no carrying in between.
        SyncFolder b(onA.path(), kB);
        QHash<QUuid, SyncPeerPosition> positions{{kA, {0, 3}}};
        QVERIFY(clipNumbers(SyncPeerReader::read(b, positions)).isEmpty());
        // A new reader gets both records from the snapshot. The dropped board would appear as 3,
        // because kC ends in that digit.
        QCOMPARE(clipNumbers(SyncPeerReader::read(b, {})), (QList<int>{1, 2}));
        // This becomes segment 4: numbering goes on after a compaction. B, still at generation 0
        // and segment 3, receives this one change and nothing from the snapshot.
        QVERIFY(writer.append({{SyncChange::Type::Clip, two, false, put(2, {}).fields}}, wall, nullptr));
        QCOMPARE(clipNumbers(SyncPeerReader::read(b, positions)), QList<int>{2});
    }

    // Compacting a journal too large to hold writes, byte for byte, the snapshot of folding every file at
    // once: an older snapshot, records changed again in later segments (the greater stamp wins, a tie keeps
    // the first), young and old tombstones, pictures. A file gone bad on the way leaves everything as it was.
    void compactionWritesWhatTheWholeFoldWould()
    {
        QTemporaryDir onA;
        SyncFolder a(onA.path(), kA);
        a.prepare(nullptr);
        const qint64 wall = 1'800'000'000'000;
        const qint64 later = wall + SyncJournalWriter::kTombstoneKeepMs + 10;
        const auto blob = a.putBlob(QByteArray("picture"), nullptr);
        const auto gone = a.putBlob(QByteArray("replaced"), nullptr);
        auto picture = [](const QString &sum) {
            return QJsonObject{{QStringLiteral("imageData"),
                                QJsonObject{{QStringLiteral("blob"), sum}, {QStringLiteral("size"), 7}}}};
        };
        // This snapshot stands for segments 1 and 2, which are not written at all; the journal's
        // own segments start at 3.
        SyncJournalFile older = segment(kA, 2,
                                        {put(1, {wall, 0}, picture(*gone)), put(2, {wall, 1}),
                                         tombstone(3, {wall, 2}), put(4, {wall + 5, 0})});
        older.kind = SyncJournalFile::Kind::Snapshot;
        older.generation = 1;
        QVERIFY(a.writeJournal(older, nullptr));
        QList<SyncJournalFile> segments;
        for (qint64 seq = 3; seq <= 8; ++seq) {
            QList<SyncChange> changes;
            for (int n = 0; n < 40; ++n) {
                // For n below 40 the numbers within one segment are all different, but they come
                // again in later segments. Segment 3 with n = 10 gives (21 + 30) % 50 = 1, which
                // replaces record 1 of the snapshot and with it the last mention of the blob in
                // gone.
                const int record = int((seq * 7 + n * 3) % 50);
                // The spread inside a segment is at most 30 ms against 1000 ms between segments,
                // so the stamps are unsorted within a file but rise from one segment to the next.
                const Stamp stamp{wall + seq * 1000 + (n % 4) * 10, n % 3};
                changes << (n % 9 == 4 ? tombstone(record, stamp) : put(record, stamp));
            }
            // Record 60 gets a slightly greater stamp each time. Record 4 repeats wall + 5
            // although segment 3 has already given it wall + 3030 through n = 11, so a change that
            // comes later in the files but has the smaller stamp must lose.
            changes << put(60, {wall + seq, 0}, picture(*blob)) << put(4, {wall + 5, 0});
            segments << segment(kA, seq, changes);
            QVERIFY(a.writeJournal(segments.last(), nullptr));
        }
        // A young tombstone stays beside the old ones that leave.
        segments << segment(kA, 9, {tombstone(7, {later, 0})});
        QVERIFY(a.writeJournal(segments.last(), nullptr));

        // The whole fold, as every file held at once gives it.
        QHash<QPair<int, QUuid>, SyncChange> latest;
        QList<QPair<int, QUuid>> order;
        QList<SyncJournalFile> all{older};
        all += segments;
        for (const SyncJournalFile &file : all) {
            for (const SyncChange &change : file.changes) {
                const QPair<int, QUuid> key{int(change.type), change.id};
                if (!latest.contains(key)) {
                    // Only a strictly greater stamp replaces a change, so at a tie the first
                    // stays. The record also keeps its place in the order when it is replaced.
                    order << key;
                    latest.insert(key, change);
                } else if (change.stamp > latest[key].stamp) {
                    latest[key] = change;
                }
            }
        }
        SyncJournalFile expected = segment(kA, 9, {});
        expected.kind = SyncJournalFile::Kind::Snapshot;
        expected.generation = 2;
        for (const auto &key : order) {
            const SyncChange &change = latest[key];
            // Age is measured against the time of the compaction. Board 3, stamped at wall, is 10
            // ms over the limit and leaves; a tombstone from segment 3 is about 3 seconds younger
            // than that and stays, as does one exactly at the limit.
            if (!change.deleted || later - change.stamp.wall <= SyncJournalWriter::kTombstoneKeepMs)
                expected.changes << change;
        }
        // Old tombstones leave, and something is left.
        QVERIFY(expected.changes.size() > 10 && expected.changes.size() < order.size());

        // The files were written without a writer, so the state is given by hand and has to match
        // them: last segment 9, snapshot generation 1, covering segments through 2.
        const SyncJournalWriter::State state{{wall + 9000, 0}, 9, 1, 2};
        // A segment cut off: no snapshot, no state moved, nothing removed.
        const QString eight = onA.filePath(relative(kA, segmentFile(8)));
        // The list starts with segment 3, so index 5 is segment 8.
        const QByteArray whole = segments.at(5).encode();
        {
            // The inner scope closes the file, and so flushes it, before compact reads it.
            QFile cut(eight);
            QVERIFY(cut.open(QIODevice::WriteOnly));
            cut.write(whole.left(whole.size() / 2));
        }
        SyncJournalWriter broken(&a, QStringLiteral("laptop"), state);
        QString error;
        QVERIFY(!broken.compact(later, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(broken.state(), state);
        // The generation is written in the file name as sixteen hex digits, like a segment's
        // number. No file for generation 2 may be left behind, since the state still says 1.
        QVERIFY(!QFile::exists(onA.filePath(QStringLiteral("devices/%1/snapshot/%2.snap")
                                                .arg(uuidText(kA))
                                                .arg(2, 16, 16, QLatin1Char('0')))));
        QVERIFY(QFile::exists(onA.filePath(relative(kA, segmentFile(3)))));
        // Both pictures are still there, even the one that a successful compaction would drop.
        QCOMPARE(a.ownBlobs().size(), 2);

        // Writing segment 8 again replaces the cut file under the same name, and the unchanged
        // state is enough for a new writer to try again.
        QVERIFY(a.writeJournal(segments.at(5), nullptr));
        SyncJournalWriter writer(&a, QStringLiteral("laptop"), state);
        QVERIFY(writer.compact(later, nullptr));
        QCOMPARE(writer.state().snapshotGeneration, qint64(2));
        QCOMPARE(writer.state().snapshotThrough, qint64(9));
        QFile written(onA.filePath(QStringLiteral("devices/%1/snapshot/%2.snap")
                                       .arg(uuidText(kA))
                                       .arg(2, 16, 16, QLatin1Char('0'))));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Comparing the bytes checks more than the set of changes: their order, the stamps, the
        // header and the checksum must all agree with the fold above.
        QCOMPARE(written.readAll(), expected.encode());
        // Record 60 still names this picture, while record 1 lost the other one in segment 3.
        QCOMPARE(a.ownBlobs(), QSet<QString>{*blob});
        // All the segments, the last one included, are covered by the new snapshot, so none of
        // them stays.
        for (qint64 seq = 3; seq <= 9; ++seq)
            QVERIFY(!QFile::exists(onA.filePath(relative(kA, segmentFile(seq)))));
    }
};

SNIPVALE_TEST_MAIN(TestSyncFolder)
#include "tst_syncfolder.moc"
