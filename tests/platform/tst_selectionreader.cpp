/*
 * Runs XcbSelectionReader against clipboard owners in other processes. A test first creates a
 * Reader, which keeps the snapshots the reader signals, and then starts an Owner or xclip, which
 * takes the clipboard; it waits until changed() shows the new content, reads a target by that
 * snapshot's generation and compares the bytes. What the owner printed about requests and pieces
 * then tells how much the reader asked of it. The reader has to come first, since changed()
 * ignores generation 0.
 */
#include "snipvaletest.h"

#include "platform/linux/xcbselectionreader.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Another application owning the clipboard: the test helper, or xclip.
class Owner
{
public:
    explicit Owner(const QStringList &args)
    {
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/snipvale_clip_owner"),
                        args);
        m_process.waitForStarted();
    }
    ~Owner()
    {
        // Waiting for the exit keeps this owner from still holding the clipboard when the next
        // test starts its own.
        m_process.kill();
        m_process.waitForFinished();
    }

    QStringList lines()
    {
        // QProcess hands out each byte of output once, so everything read so far is kept and split
        // again on each call; otherwise a count would miss the lines an earlier call had fetched.
        m_seen += m_process.readAllStandardOutput();
        return QString::fromUtf8(m_seen).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    int count(const QString &prefix)
    {
        const QStringList all = lines();
        return int(
            std::count_if(all.cbegin(), all.cend(), [&](const QString &l) { return l.startsWith(prefix); }));
    }

private:
    QProcess m_process;
    QByteArray m_seen;
};

void xclipCopy(QProcess &xclip, const QByteArray &text)
{
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                 QStringLiteral("UTF8_STRING"), QStringLiteral("-i")});
    xclip.waitForStarted();
    xclip.write(text);
    // xclip reads its input to the end before it takes the clipboard, so it waits until the
    // channel is closed; QProcess sends the pending text first.
    xclip.closeWriteChannel();
}

struct Reader
{
    XcbSelectionReader reader;
    QList<XcbSelectionReader::Snapshot> snapshots;

    explicit Reader(int timeoutMs)
        : reader(XcbSelectionReader::Options{timeoutMs, {}})
    {
        QObject::connect(&reader, &XcbSelectionReader::snapshotReady,
                         [this](const XcbSelectionReader::Snapshot &s) { snapshots << s; });
    }

    // The latest snapshot of a change made after the reader started.
    std::optional<XcbSelectionReader::Snapshot> changed(const QString &target = {}) const
    {
        if (snapshots.isEmpty() || snapshots.last().generation == 0)
            return std::nullopt;
        if (!target.isEmpty() && !snapshots.last().targets.contains(target))
            return std::nullopt;
        return snapshots.last();
    }

    // Turns the callback into a return value. A snapshot must have arrived before, since last()
    // needs a non-empty list. A refused read also gives no bytes, so a flag of its own, not the
    // result, ends the wait.
    std::optional<QByteArray> read(const QString &target, qint64 maxBytes)
    {
        bool answered = false;
        std::optional<QByteArray> result;
        reader.read(snapshots.last().generation, target, maxBytes, [&](std::optional<QByteArray> bytes) {
            result = std::move(bytes);
            answered = true;
        });
        if (!QTest::qWaitFor([&] { return answered; }, 10000))
            qWarning("no answer from the reader");
        return result;
    }
};

} // namespace

class TestSelectionReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(Reader(1000).reader.isConnected()); }

    void transfersAreCappedWhileTheyRun_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("chunk");
        QTest::addColumn<int>("announced");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<int>("maxPiecesSent");
        QTest::newRow("INCR, whole") << 300'000 << 4096 << 300'000 << 1'000'000 << true << 1000;
        QTest::newRow("INCR, announced too large") << 300'000 << 4096 << 300'000 << 100'000 << false << 0;
        // An owner may announce less than it sends: the transfer stops once the limit is passed.
        QTest::newRow("INCR, grows too large") << 300'000 << 4096 << 0 << 100'000 << false << 26;
        QTest::newRow("INCR, exactly the limit") << 100'000 << 4096 << 0 << 100'000 << true << 1000;
        QTest::newRow("one property, too large") << 200'000 << 0 << 0 << 100'000 << false << 0;
        QTest::newRow("one property, exactly the limit") << 100'000 << 0 << 0 << 100'000 << true << 0;
    }

    void transfersAreCappedWhileTheyRun()
    {
        QFETCH(int, size);
        QFETCH(int, chunk);
        QFETCH(int, announced);
        QFETCH(int, limit);
        QFETCH(bool, delivered);
        QFETCH(int, maxPiecesSent);
        QTemporaryDir dir;
        QByteArray payload(size, Qt::Uninitialized);
        QRandomGenerator rng(size);
        for (char &b : payload)
            b = char(rng.bounded(256));
        QFile file(dir.filePath(QStringLiteral("payload")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(payload);
        file.close();
        Reader r(2000);
        Owner owner({QStringLiteral("serve"), QString::number(chunk), QStringLiteral("image/png"),
                     file.fileName(), QString::number(announced)});
        QTRY_VERIFY_WITH_TIMEOUT(r.changed(QStringLiteral("image/png")), 5000);
        const std::optional<QByteArray> bytes = r.read(QStringLiteral("image/png"), limit);
        QCOMPARE(bytes.has_value(), delivered);
        if (delivered)
            QVERIFY(*bytes == payload);
        // For 300,000 bytes in pieces of 4096 this is 73 + 2 = 75: 73 full pieces, one of 992
        // bytes and the empty one.
        if (chunk > 0 && delivered) // the pieces and the empty one that ends them
            QTRY_COMPARE_WITH_TIMEOUT(owner.count(QStringLiteral("sent ")), size / chunk + 2, 5000);
        // Gives a transfer that was not stopped time to send more pieces, which the count below
        // would then show.
        QTest::qWait(200);
        // In the row that grows too large, 24 pieces of 4096 bytes make 98,304 and the 25th makes
        // 102,400, past the limit of 100,000; 26 leaves room for one piece more.
        QVERIFY2(owner.count(QStringLiteral("sent ")) <= maxPiecesSent, qPrintable(owner.lines().join(' ')));
    }

    void silentOwnerIsAskedOnce()
    {
        Reader r(300);
        Owner silent({QStringLiteral("silent")});
        QTRY_VERIFY_WITH_TIMEOUT(r.changed() && r.changed()->unanswered, 5000);
        QCOMPARE(silent.count(QStringLiteral("request ")), 1);
        const int sent = r.reader.requestsSent();
        // Nothing more is asked of it: the read gives up at once.
        QVERIFY(!r.read(QStringLiteral("UTF8_STRING"), 1000));
        // Longer than the reader's deadline of 300 ms, so a request repeated after it would be
        // counted.
        QTest::qWait(400);
        QCOMPARE(r.reader.requestsSent(), sent);
        QCOMPARE(silent.count(QStringLiteral("request ")), 1);
    }

    void newOwnerEndsTheWaitForASilentOne()
    {
        // A deadline far beyond the test's patience: only the new owner's notice can end the wait.
        Reader r(60'000);
        Owner silent({QStringLiteral("silent")});
        // The request has reached the silent owner, so the reader is in the middle of its wait
        // when xclip takes over.
        QTRY_COMPARE_WITH_TIMEOUT(silent.count(QStringLiteral("request TARGETS")), 1, 5000);
        QProcess xclip;
        xclipCopy(xclip, "after the silent one");
        QTRY_VERIFY_WITH_TIMEOUT(r.changed(QStringLiteral("UTF8_STRING")), 5000);
        QVERIFY(!r.changed()->unanswered);
        QCOMPARE(r.read(QStringLiteral("UTF8_STRING"), 1000), QByteArray("after the silent one"));
        xclip.kill();
        xclip.waitForFinished();
    }
};

SNIPVALE_TEST_MAIN(TestSelectionReader)
#include "tst_selectionreader.moc"
