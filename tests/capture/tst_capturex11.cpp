/*
 * Drives the clipboard monitor and the pasteboard writer on a live X display, with other processes
 * as the far side. Copies made by xclip or by helper programs go through the monitor to an ingest
 * callback that appends them to a shared list, and the tests compare that list with what was
 * offered. The other way round, clips go out through the writer and are read back with xclip or
 * pasted into another window by synthetic keys. The board, monitor, writer and settings are built
 * once and shared by the tests, so the clipboard and any changed preference outlive a test unless
 * it puts them back. This process both watches and serves the selection, so waits on the clipboard
 * have to keep its event loop turning.
 */
#include "snipvaletest.h"

#include "capture/clipboardmonitor.h"
#include "capture/pasteboardwriter.h"
#include "capture/terminalapps.h"
#include "clips/clipservice.h"
#include "clips/imagerecognition.h"
#include "clips/spotlightindex.h"
#include "model/clipitem.h"
#include "model/defaults.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/fake/fakebarcodereader.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakesearchindex.h"
#include "platform/fake/faketextrecognizer.h"
#include "platform/linux/x11pasteboard.h"
#include "platform/linux/x11workspace.h"
#include "platform/linux/xtestkeysynth.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QPromise>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <unistd.h>

namespace {

// Returns what a foreign process receives for one target. xclip reports errors on stderr only, so
// a missing owner or a target not offered gives an empty array, which the wipe test relies on. If
// xclip still runs after 15 s, the QProcess destructor kills it.
QByteArray xclipOut(const QString &target)
{
    QProcess p;
    p.start(QStringLiteral("xclip"),
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
             QStringLiteral("-t"), target});
    // Our own process serves the selection, so the event loop must run while xclip waits for it.
    QElapsedTimer waited;
    waited.start();
    // start() sets the state to Starting at once, so the loop cannot take a process that is not up
    // yet for one that has ended. A start that fails falls back to NotRunning and ends the wait
    // early.
    while (p.state() != QProcess::NotRunning && waited.elapsed() < 15000)
        QTest::qWait(10);
    return p.readAllStandardOutput();
}

// xclip stays up as the owner until someone else takes the selection; each copy is one process.
QList<QProcess *> g_owners;

// Returns before the selection has changed hands: QProcess buffers the data and sends it as the
// event loop turns. Callers therefore wait for the capture, or for a fixed time, before they look
// at the result.
void xclipIn(const QByteArray &data, const QString &target = QStringLiteral("UTF8_STRING"))
{
    auto *p = new QProcess;
    p->start(QStringLiteral("xclip"),
             {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), target,
              QStringLiteral("-i")});
    p->waitForStarted();
    p->write(data);
    // xclip reads its input to the end before it takes the selection, so without the end of file
    // there would be no copy. The channel closes only after the buffered data has been written.
    p->closeWriteChannel();
    g_owners << p;
}

void setUtf8Property(QWidget *window, const char *name, const QByteArray &value)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11->connection();
    auto *atomReply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    // 11 is the length of "UTF8_STRING" without its terminator. The 0 before it is only_if_exists,
    // so the server makes the atom if nobody has used it yet.
    auto *utf8Reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "UTF8_STRING"), nullptr);
    // With format 8 the length is counted in bytes. Replace mode drops an earlier value instead of
    // adding to it.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atomReply->atom,
                        utf8Reply->atom, 8, uint32_t(value.size()), value.constData());
    // xcb queues requests on the client side. The flush sends the property off now, so that it is
    // on its way before another process is asked to activate the window.
    xcb_flush(c);
    free(atomReply);
    free(utf8Reply);
}

// WM_CLASS of a window of ours: instance and class name.
QStringList windowClass(QWidget *window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11->connection();
    // The length of 256 is counted in 32-bit units, so up to 1024 bytes of the property are
    // fetched.
    auto *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window->winId()), XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
        nullptr);
    if (!reply)
        return {};
    // WM_CLASS holds two strings, each ended by a zero byte: "inst\0Class\0" splits into "inst",
    // "Class" and an empty part, which the loop below drops. The byte array copies the value, so
    // the reply can be freed before the parts are used.
    const QList<QByteArray> parts = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                                               xcb_get_property_value_length(reply))
                                        .split('\0');
    free(reply);
    QStringList names;
    for (const QByteArray &part : parts) {
        if (!part.isEmpty())
            names << QString::fromLocal8Bit(part);
    }
    return names;
}

// Blocks for up to 15 s without turning the event loop and does not look at the exit code. A tool
// that failed shows up only in the checks that its callers make afterwards.
void runTool(const QStringList &args)
{
    QProcess p;
    p.start(args.first(), args.mid(1));
    p.waitForFinished(15000);
}

// The first window xdotool finds for its search arguments, waiting until one is mapped.
QString findWindow(const QStringList &search)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"),
            QStringList{QStringLiteral("search"), QStringLiteral("--sync")} + search);
    // With --sync xdotool waits until something matches, so a window that never appears has to be
    // cut off here. The empty string tells the caller that nothing was found.
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    // xdotool prints one window id per line; "123\n456\n" gives "123".
    return QString::fromLatin1(p.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// A program of another toolkit, stopped with its children at the end of the test.
class DesktopApp
{
public:
    DesktopApp(const QString &program, const QStringList &args)
    {
        // Their warnings about desktop services that the test session lacks (thumbnails, a11y) are noise.
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(program, args);
    }
    // Asks the program to quit first, which lets it close its own children, and kills it only
    // after 5 s. The second wait collects the killed process, so that QProcess is not destroyed
    // while it still runs.
    ~DesktopApp()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // True means only that the process runs. Its window may come much later, which is what
    // findWindow waits for.
    bool started() { return m_process.waitForStarted(10000); }

private:
    QProcess m_process;
};

// The buffer writes straight into the array, so png holds the whole encoded file once save()
// returns. Tests keep these bytes and compare them with what was captured or served.
QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The longest the main thread went without a turn of its event loop while the meter ran.
class MainThreadGaps
{
public:
    MainThreadGaps()
    {
        m_timer.setInterval(5);
        // restart() returns the milliseconds since the last tick and begins the next gap. A free
        // event loop gives about 5 a tick; a loop blocked for 300 ms gives one tick of about 300.
        // The timer is a member, so the connection to this ends with the object.
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_clock.restart()); });
        m_clock.start();
        m_timer.start();
    }
    // Includes the gap still running, so a stall that ends just before the call counts even though
    // the timer has not fired since.
    qint64 longestMs() const { return std::max(m_longest, m_clock.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// The test helper that owns the clipboard as told (silent, in bursts, serving large data).
class ClipOwner
{
public:
    explicit ClipOwner(const QStringList &args)
    {
        m_process.start(QStringLiteral(SNIPVALE_CLIP_OWNER), args);
    }
    // Ends the helper's ownership of the clipboard along with the process, so the object must live
    // as long as the test needs the selection served.
    ~ClipOwner()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Counts the lines with this prefix since the helper started, not since the last call. Reading
    // takes the output away from the process, so it is collected in m_seen, and polling gives a
    // running total. A line that has only partly arrived counts as soon as its prefix is there.
    int count(const QString &prefix)
    {
        m_seen += m_process.readAllStandardOutput();
        const QStringList lines = QString::fromUtf8(m_seen).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return int(std::count_if(lines.cbegin(), lines.cend(),
                                 [&](const QString &l) { return l.startsWith(prefix); }));
    }

private:
    QProcess m_process;
    QByteArray m_seen;
};

} // namespace

// The objects behind the raw pointers are children of the test object and live for the whole run.
// Qt Test runs the private slots in order; a slot ending in _data fills the table for the slot of
// the same name, which then runs once a row.
class TestCaptureX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    Defaults *m_defaults = nullptr;
    FakeKeyValueStore m_kvs;
    SettingsStore *m_settings = nullptr;
    X11Pasteboard *m_board = nullptr;
    X11Workspace *m_workspace = nullptr;
    XTestKeySynth *m_keys = nullptr;
    PasteboardWriter *m_writer = nullptr;
    ClipboardMonitor *m_monitor = nullptr;
    // Clips handed to the ingest callback, in order of arrival. Tests index into it and check its
    // size, so it has to start empty.
    QList<CapturedClip> m_ingested;

private Q_SLOTS:
    // The order matters: the settings need the defaults, the writer needs the board and the key
    // synthesizer, and the monitor's options point at all of them. Nothing is watched until
    // start(), which comes after the callbacks are in place.
    void initTestCase()
    {
        m_defaults = new Defaults(m_dir.path(), Defaults::kDomain, this);
        m_settings = new SettingsStore(m_defaults, &m_kvs, Clock::system(), this);
        m_board = new X11Pasteboard(this);
        m_workspace = new X11Workspace(this);
        m_keys = new XTestKeySynth(this);
        m_writer = new PasteboardWriter(m_board, m_keys, Clock::system(), this);
        ClipboardMonitor::Options options;
        options.pasteboard = m_board;
        options.workspace = m_workspace;
        options.clock = Clock::system();
        options.settings = m_settings;
        options.defaults = m_defaults;
        options.writer = m_writer;
        // Takes the place of the clip service: records the clip and hands back a future that has
        // already finished. The result must be added between start() and finish(), and without
        // finish() the promise's destructor would cancel the future.
        options.ingest = [this](const CapturedClip &clip) {
            m_ingested << clip;
            ClipItem item;
            item.text = clip.text;
            QPromise<std::optional<IngestResult>> promise;
            promise.start();
            promise.addResult(IngestResult{item, std::nullopt, true});
            promise.finish();
            return promise.future();
        };
        options.didCopy = [](const ClipItem &) {
        };
        options.addToQueue = [](const ClipItem &) {
        };
        options.showMessage = [](const QString &, const QString &) {
        };
        m_monitor = new ClipboardMonitor(options, this);
        // The monitor needs the writer in its options and the writer needs the monitor for this
        // callback, so one of the two links has to be set afterwards. Through it the monitor
        // learns which changes are our own and leaves them out of the captures.
        m_writer->setOwnChangeRecorder([this] { m_monitor->markOwnChange(); });
        m_monitor->start();
        // XFixes tells of every new owner: every capture below comes from the change reports alone.
        QVERIFY(m_board->reportsEveryChange());
        QVERIFY(m_monitor->isEventDriven());
        QVERIFY(!m_monitor->pollTimer());
        QVERIFY(m_keys->isTrusted());
    }

    void cleanupTestCase()
    {
        // These processes have no parent object, so they are deleted here. The wait after the kill
        // keeps QProcess from being destroyed while its process is still running.
        for (QProcess *p : std::as_const(g_owners)) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
    }

    // Qt Test calls this before each test function and before each data row, so sizes count from
    // zero. The clipboard itself is not reset: the last owner of the test before may still hold
    // it.
    void init() { m_ingested.clear(); }

public:
    // As the history panel would: a window of ours is in front when the paste is asked for.
    bool putInFront(QWidget &panel)
    {
        // Stays out of the slots sections, since Qt Test would run a private slot without
        // parameters as a test. The caller owns the panel and must keep it alive for as long as it
        // should stay in front.
        panel.setWindowTitle(QStringLiteral("panel"));
        panel.resize(200, 100);
        panel.show();
        if (!QTest::qWaitForWindowExposed(&panel))
            return false;
        runTool({QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                 QString::number(panel.winId())});
        // xdotool returns when the window manager has switched, but m_workspace gets the news
        // through our own event loop, so a second wait is needed. The panel belongs to this
        // process, hence the comparison with our own pid.
        return QTest::qWaitFor(
            [this] { return m_workspace->frontmostApp() && m_workspace->frontmostApp()->pid == getpid(); },
            10000);
    }

private Q_SLOTS:

    void textPictureAndFilesAreStoredOnceWithTheirKind()
    {
        xclipIn("copied text");
        // Each copy has to arrive before the next is made. Otherwise the next owner could replace
        // it unread, and the indexes below would no longer match.
        QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 1, 10000);
        QCOMPARE(m_ingested[0].kind, ClipKind::Text);
        QCOMPARE(m_ingested[0].text, QStringLiteral("copied text"));

        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QByteArray png = pngOf(image);
        xclipIn(png, QStringLiteral("image/png"));
        QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 2, 10000);
        QCOMPARE(m_ingested[1].kind, ClipKind::Image);
        // The captured bytes must be the ones offered, not a picture decoded and encoded again.
        QCOMPARE(m_ingested[1].imageData.value_or(QByteArray()), png);
        QVERIFY(!m_ingested[1].imageIsTIFF);

        const QString a = m_dir.filePath(QStringLiteral("a.txt"));
        const QString b = m_dir.filePath(QStringLiteral("b.txt"));
        // The temporary QFile creates an empty file and closes it at the end of the statement.
        QFile(a).open(QIODevice::WriteOnly);
        QFile(b).open(QIODevice::WriteOnly);
        // Two encoded URLs, one a line, must come back as a file count of 2 and as two plain local
        // paths joined by a single newline, without one at the end.
        xclipIn(QUrl::fromLocalFile(a).toEncoded() + "\n" + QUrl::fromLocalFile(b).toEncoded() + "\n",
                QStringLiteral("text/uri-list"));
        QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 3, 10000);
        QCOMPARE(m_ingested[2].kind, ClipKind::File);
        QCOMPARE(m_ingested[2].fileCount, 2);
        QCOMPARE(m_ingested[2].text, a + QLatin1Char('\n') + b);

        QTest::qWait(800); // two more polls find nothing new
        QCOMPARE(m_ingested.size(), 3);
    }

    // A copy made while paused is passed over for good: resuming does not bring it up later. The
    // first wait lets the change arrive during the pause, the second gives a late capture time to
    // show itself.
    void copyWhilePausedIsConsumed()
    {
        m_monitor->setPaused(true);
        xclipIn("while paused");
        QTest::qWait(700);
        m_monitor->setPaused(false);
        QTest::qWait(700);
        QVERIFY(m_ingested.isEmpty());
        xclipIn("after resuming");
        QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 1, 10000);
        QCOMPARE(m_ingested[0].text, QStringLiteral("after resuming"));
    }

    void markerTypesOfAnotherAppAreHonoured()
    {
        xclipIn(QByteArray(), QStringLiteral("org.nspasteboard.TransientType"));
        QTest::qWait(700);
        QVERIFY(m_ingested.isEmpty());
    }

    // Each offer has the form type=value, and the first one carries the plain text. The rows that
    // must not be captured offer ordinary text as well, so it is the extra type that has to stop
    // them. Their kind of 0 is a filler that is never compared.
    void copiesOfferingSeveralTypes_data()
    {
        QTest::addColumn<QStringList>("offer");
        QTest::addColumn<bool>("captured");
        QTest::addColumn<int>("kind");
        QTest::newRow("html fragment")
            << QStringList{QStringLiteral("text/plain=bold"), QStringLiteral("text/html=<b>bold</b>")} << true
            << int(ClipKind::RichText);
        QTest::newRow("text") << QStringList{QStringLiteral("text/plain=plain")} << true
                              << int(ClipKind::Text);
        QTest::newRow("transient") << QStringList{QStringLiteral("text/plain=t"),
                                                  QStringLiteral("org.nspasteboard.TransientType=")}
                                   << false << 0;
        QTest::newRow("auto-generated") << QStringList{QStringLiteral("text/plain=a"),
                                                       QStringLiteral("org.nspasteboard.AutoGeneratedType=")}
                                        << false << 0;
        QTest::newRow("concealed") << QStringList{QStringLiteral("text/plain=c"),
                                                  QStringLiteral("org.nspasteboard.ConcealedType=")}
                                   << false << 0;
        QTest::newRow("password manager hint")
            << QStringList{QStringLiteral("text/plain=k"), QStringLiteral("x-kde-passwordManagerHint=secret")}
            << false << 0;
    }

    void copiesOfferingSeveralTypes()
    {
        QFETCH(QStringList, offer);
        QFETCH(bool, captured);
        QFETCH(int, kind);
        QProcess other;
        other.start(QCoreApplication::applicationDirPath() + QStringLiteral("/snipvale_paste_target"),
                    QStringList{QStringLiteral("--offer")} + offer);
        // The helper's first output is taken as the sign that it is up; the fixed waits below
        // would prove little if they began before it had started.
        QVERIFY(other.waitForReadyRead(10000));
        if (captured) {
            QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 1, 10000);
            QCOMPARE(int(m_ingested[0].kind), kind);
            // Takes everything after the first equals sign, so "text/plain=bold" must be captured
            // as "bold".
            QCOMPARE(m_ingested[0].text, offer.first().section(QLatin1Char('='), 1));
            if (m_ingested[0].kind == ClipKind::RichText) {
                QCOMPARE(m_ingested[0].richType, QStringLiteral("html"));
                QCOMPARE(m_ingested[0].richData.value_or(QByteArray()), QByteArray("<b>bold</b>"));
            }
        } else {
            QTest::qWait(700);
            QVERIFY(m_ingested.isEmpty());
        }
        // Leaves time for a second capture of the same copy, which would make the size 2.
        QTest::qWait(400);
        QCOMPARE(m_ingested.size(), captured ? 1 : 0);
        other.kill();
        other.waitForFinished();
        // Gives any change caused by the owner's end time to arrive within this row, before the
        // list is emptied.
        QTest::qWait(100);
        m_ingested.clear();
    }

    // A sensitive rich clip must offer its text and its HTML, and beside them the two marks that
    // ask clipboard tools to leave it alone. The shared writer tells the monitor of the change, so
    // none of it comes back as a capture.
    void everyRepresentationOfOurWriteIsReadable()
    {
        ClipItem clip;
        clip.kindRaw = QStringLiteral("richText");
        clip.text = QStringLiteral("bold");
        clip.richData = QByteArray("<b>bold</b>");
        clip.richType = QStringLiteral("html");
        clip.isSensitive = true;
        m_writer->writeClip(clip, false);
        QCOMPARE(xclipOut(QStringLiteral("UTF8_STRING")), QByteArray("bold"));
        QCOMPARE(xclipOut(QStringLiteral("text/html")), QByteArray("<b>bold</b>"));
        // TARGETS is the standard request for the list of types on offer; xclip prints their names
        // one a line.
        const QByteArray targets = xclipOut(QStringLiteral("TARGETS"));
        QVERIFY2(targets.contains("org.nspasteboard.ConcealedType"), targets.constData());
        QCOMPARE(xclipOut(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
        QTest::qWait(700);
        QVERIFY(m_ingested.isEmpty()); // our own write
    }

    // The clip carries PNG data only, so the TIFF that xclip asks for has to be converted from it.
    void pictureTypeIsMadeOnDemand()
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QByteArray png = pngOf(image);
        ClipItem clip;
        clip.kindRaw = QStringLiteral("image");
        clip.imageData = png;
        m_writer->writeClip(clip, false);
        QCOMPARE(xclipOut(QStringLiteral("image/png")), png);
        const QByteArray tiff = xclipOut(QStringLiteral("image/tiff"));
        // A TIFF file starts with its byte order: "II" for little-endian, "MM" for big-endian.
        QVERIFY(tiff.startsWith("II*") || tiff.startsWith("MM"));
        QImage back;
        QVERIFY(back.loadFromData(tiff, "TIFF"));
        QCOMPARE(back.size(), QSize(4, 4));
    }

    void sensitiveWriteIsWipedAfterNinetySeconds_data()
    {
        QTest::addColumn<bool>("copyMeanwhile");
        QTest::newRow("nothing copied since") << false;
        QTest::newRow("another copy since") << true;
    }

    // Uses a writer of its own on a fake clock, so the time until the wipe passes only through
    // advance(), however long xclip takes. The clock is declared before the writer and so outlives
    // it. The writer needs its own change recorder, or the monitor would capture both its write
    // and its wipe.
    void sensitiveWriteIsWipedAfterNinetySeconds()
    {
        QFETCH(bool, copyMeanwhile);
        FakeClock clock;
        PasteboardWriter writer(m_board, m_keys, &clock);
        writer.setOwnChangeRecorder([this] { m_monitor->markOwnChange(); });
        ClipItem clip;
        clip.text = QStringLiteral("s3cret");
        clip.isSensitive = true;
        writer.writeClip(clip, false);
        QCOMPARE(xclipOut(QStringLiteral("UTF8_STRING")), QByteArray("s3cret"));
        QVERIFY(xclipOut(QStringLiteral("TARGETS")).contains("org.nspasteboard.ConcealedType"));
        if (copyMeanwhile) {
            xclipIn("later copy");
            QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 1, 10000);
        }
        // One millisecond before the limit the text must still be there, and the last millisecond
        // must remove it. In the row with a later copy the clipboard belongs to someone else by
        // then, and both reads must give "later copy".
        clock.advance(PasteboardWriter::kConcealedClearMs - 1);
        QCOMPARE(xclipOut(QStringLiteral("UTF8_STRING")),
                 copyMeanwhile ? QByteArray("later copy") : QByteArray("s3cret"));
        clock.advance(1);
        QCOMPARE(xclipOut(QStringLiteral("UTF8_STRING")),
                 copyMeanwhile ? QByteArray("later copy") : QByteArray());
        QTest::qWait(700);
        QCOMPARE(m_ingested.size(), copyMeanwhile ? 1 : 0); // neither the write nor the wipe is captured
    }

    void ownerThatNeverAnswersHoldsNothingUp()
    {
        // Made before the silent owner, so the measured time covers the unanswered request as well
        // as the copy that follows it.
        MainThreadGaps gaps;
        ClipOwner silent({QStringLiteral("silent")});
        // The helper prints a line for a request it receives. Waiting for the first one makes sure
        // that the reader is really stuck on this owner before its deadline is waited out.
        QTRY_COMPARE_WITH_TIMEOUT(silent.count(QStringLiteral("request ")), 1, 5000);
        // Past the reader's deadline, and a few polls more.
        QTest::qWait(XcbSelectionReader::kDefaultTimeoutMs + 800);
        QCOMPARE(silent.count(QStringLiteral("request ")), 1); // given up on after its first request
        QVERIFY(m_ingested.isEmpty());
        // Giving up on one owner must not stop the monitor from reading the next.
        xclipIn("after the silent owner");
        QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 1, 10000);
        QCOMPARE(m_ingested[0].text, QStringLiteral("after the silent owner"));
        // Waiting on an owner used to stop the main thread for five seconds a request.
        QVERIFY2(gaps.longestMs() < 2500, qPrintable(QString::number(gaps.longestMs())));
    }

    void largeCopiesAreReadOffTheMainThread_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("megabytes");
        QTest::newRow("picture of 20 MB") << QStringLiteral("image/png") << 20;
        QTest::newRow("text of 60 MB") << QStringLiteral("UTF8_STRING") << 60;
    }

    void largeCopiesAreReadOffTheMainThread()
    {
        QFETCH(QString, target);
        QFETCH(int, megabytes);
        const bool picture = target == QLatin1String("image/png");
        QByteArray payload;
        if (picture) {
            // A PNG reader stops at the end chunk; the size is what counts here.
            payload = pngOf(QImage(2, 2, QImage::Format_RGB32));
            // The fixed seed gives the same bytes in each run.
            QRandomGenerator rng(7);
            QByteArray filler(megabytes * 1024 * 1024, Qt::Uninitialized);
            for (char &b : filler)
                b = char(rng.bounded(256));
            payload += filler;
        } else {
            // The phrase is 23 bytes long. For 60 MB that is 62914560 / 23 = 2735415 repeats, or
            // 62914545 bytes, 15 short of the full size because the division rounds down.
            payload = QByteArray("a line of copied text, ").repeated(megabytes * 1024 * 1024 / 23);
        }
        QFile file(m_dir.filePath(QStringLiteral("large")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(payload);
        // Closing writes out what is still buffered, so the helper, which is given only the path,
        // finds the whole payload.
        file.close();
        // Started after the payload has been built and written, as that work on the main thread
        // would count as a gap.
        MainThreadGaps gaps;
        ClipOwner owner({QStringLiteral("serve"), QString::number(256 * 1024), target, file.fileName()});
        // Tens of megabytes in 256 KiB steps through the X server: on a machine busy with other builds this
        // took 42 s once, so the wait is for the transfer to end, not a speed (the benchmarks measure that).
        QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 1, 120000);
        if (picture) {
            QCOMPARE(m_ingested[0].kind, ClipKind::Image);
            QVERIFY(m_ingested[0].imageData == payload);
        } else {
            QCOMPARE(m_ingested[0].kind, ClipKind::Text);
            // The text is plain ASCII, so its length in UTF-16 units equals the number of bytes
            // sent.
            QCOMPARE(m_ingested[0].text.size(), payload.size());
        }
        // Four steps of 256 KiB make one megabyte, so the 20 MB row needs more than 80 such lines
        // and the 60 MB row more than 240. A transfer in one piece would fail here.
        QVERIFY(owner.count(QStringLiteral("sent ")) > megabytes * 4); // it came in INCR pieces
        QVERIFY2(gaps.longestMs() < 1000, qPrintable(QString::number(gaps.longestMs())));
        m_ingested.clear();
    }

    void lastCopyOfABurstIsStored_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("intervalMs");
        // The three rows have the same numbers; running them again gives a race between copying
        // and reading more chances to show.
        for (int run = 1; run <= 3; ++run)
            QTest::addRow("20 copies, 3 ms apart, run %d", run) << 20 << 3;
        QTest::newRow("400 copies, 1 ms apart") << 400 << 1;
    }

    // Copies follow each other faster than they may be read, so some may be missed, but never the
    // last one, which is what the user finds on the clipboard.
    void lastCopyOfABurstIsStored()
    {
        QFETCH(int, copies);
        QFETCH(int, intervalMs);
        ClipOwner burst({QStringLiteral("burst"), QString::number(copies), QString::number(intervalMs),
                         QStringLiteral("burst ")});
        QTRY_COMPARE_WITH_TIMEOUT(burst.count(QStringLiteral("burst done")), 1, 10000);
        // The copies are numbered from 0, so 20 of them end with "burst 19".
        const QString last = QStringLiteral("burst %1").arg(copies - 1);
        QTRY_VERIFY_WITH_TIMEOUT(!m_ingested.isEmpty() && m_ingested.last().text == last, 10000);
        // Checked again after a pause, so that a slower read of an older copy cannot slip in
        // behind the last one unnoticed.
        QTest::qWait(700);
        QCOMPARE(m_ingested.last().text, last);
        // Whatever was stored on the way came in the order it was copied.
        int previous = -1;
        for (const CapturedClip &clip : std::as_const(m_ingested)) {
            // "burst 17" gives 17. Gaps are allowed and repeats are not: 0, 4, 19 passes, while 4,
            // 4 or 7, 5 fails.
            const int index = clip.text.section(QLatin1Char(' '), 1).toInt();
            QVERIFY2(index > previous, qPrintable(clip.text));
            previous = index;
        }
    }

    void storedClipIsWrittenBackWhole()
    {
        FakeSearchIndex index;
        // The index, the recognizers and the service are locals, while the index and the service
        // are also published globally. Both globals are therefore set back to null at the end.
        Spotlight::setIndex(&index);
        FakeTextRecognizer text;
        FakeBarcodeReader barcodes;
        ImageRecognition recognition(&text, &barcodes);
        ClipService::Options options;
        options.store = ModelStore::openFile(m_dir.filePath(QStringLiteral("write-back/SnipvaleData.sqlite")),
                                             nullptr);
        options.settings = m_settings;
        options.clock = Clock::system();
        options.recognition = &recognition;
        auto service = std::make_unique<ClipService>(options);
        // The shared writer was built without a service, so this one is published before any clip
        // is written.
        ClipService::setShared(service.get());
        // Stored, then looked up as every caller of the writer does: without the large fields.
        auto storeAndLookUp = [&](const CapturedClip &clip) -> ClipItem {
            QFuture<std::optional<IngestResult>> stored = service->ingest(clip);
            // result() blocks until the future is finished, so it is read only after the wait has
            // succeeded. A timeout or an empty result gives an empty ClipItem, and the checks on
            // the clipboard content then fail.
            if (!QTest::qWaitFor([&] { return stored.isFinished(); }, 5000) || !stored.result())
                return {};
            return service->item(stored.result()->item.id).value_or(ClipItem());
        };

        QImage picture(12, 9, QImage::Format_RGB32);
        picture.fill(QColor(10, 200, 30));
        CapturedClip image;
        image.kind = ClipKind::Image;
        image.imageData = pngOf(picture);
        const ClipItem imageClip = storeAndLookUp(image);
        // Makes sure that the item really came back without its picture. Otherwise the write below
        // would not show that the missing data is fetched.
        QVERIFY(!imageClip.largeDataLoaded);
        m_writer->writeClip(imageClip, false);
        QImage back;
        QVERIFY(back.loadFromData(xclipOut(QStringLiteral("image/png")), "PNG"));
        // The PNG may load in another pixel format, so it is converted to the format of the
        // original before the pixels are compared.
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);
        QVERIFY(back.loadFromData(xclipOut(QStringLiteral("image/tiff")), "TIFF"));
        QCOMPARE(back.size(), picture.size());

        CapturedClip rich;
        rich.kind = ClipKind::RichText;
        rich.text = QStringLiteral("bold and plain");
        rich.richData = QByteArray("<b>bold</b> and plain");
        rich.richType = QStringLiteral("html");
        const ClipItem richClip = storeAndLookUp(rich);
        QVERIFY(!richClip.largeDataLoaded);
        m_writer->writeClip(richClip, false);
        QCOMPARE(xclipOut(QStringLiteral("text/html")), QByteArray("<b>bold</b> and plain"));
        QCOMPARE(xclipOut(QStringLiteral("UTF8_STRING")), QByteArray("bold and plain"));

        QTest::qWait(500);
        QVERIFY(m_ingested.isEmpty()); // our own writes
        // Withdrawn before the service is destroyed, so that nobody can reach a deleted object
        // through the shared pointer.
        ClipService::setShared(nullptr);
        service.reset();
        Spotlight::setIndex(nullptr);
    }

    void copyFromIgnoredAppIsSkipped_data()
    {
        QTest::addColumn<bool>("byClass");
        QTest::newRow("by desktop-file id") << false;
        QTest::newRow("by window class, no desktop entry") << true;
    }

    void copyFromIgnoredAppIsSkipped()
    {
        QFETCH(bool, byClass);
        // The settings object is shared with the other tests, so its preferences are kept here and
        // put back at the end. An ignored class left behind could suppress captures from our own
        // windows later on.
        const SyncedPrefs before = m_settings->prefs();
        QWidget window;
        window.setWindowTitle(QStringLiteral("vault"));
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString ignored = QStringLiteral("org.example.Vault");
        if (byClass)
            ignored = windowClass(&window).value(1).toUpper(); // classes match in any case
        else
            setUtf8Property(&window, "_GTK_APPLICATION_ID", "org.example.Vault");
        SyncedPrefs prefs = before;
        prefs.ignoredBundleIDs << ignored;
        m_settings->setPrefs(prefs);
        runTool(
            {QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QString::number(window.winId())});
        QTRY_VERIFY_WITH_TIMEOUT(m_workspace->frontmostApp() && m_workspace->frontmostApp()->pid == getpid(),
                                 10000);
        // The property gives the window an application id. Without it, and with no desktop entry,
        // the id is empty, and only the window class can match the ignored name.
        QCOMPARE(m_workspace->frontmostApp()->bundleId, byClass ? QString() : ignored);
        // xclip owns this selection and has no window in front. The copy is skipped because of the
        // window that is in front when it happens, not because of the process that made it.
        xclipIn("from the vault");
        QTest::qWait(800);
        QVERIFY(m_ingested.isEmpty());
        window.hide();
        m_settings->setPrefs(before);
    }

    // Follows one window through three states: known by its class alone, then matched by a desktop
    // entry that appears while the workspace is running, then back to its class when that entry is
    // removed.
    void windowWithoutAppIdIsFoundByItsClass()
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("classed"));
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList wmClass = windowClass(&window);
        QCOMPARE(wmClass.size(), 2);
        X11Workspace workspace;
        runTool(
            {QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QString::number(window.winId())});
        QTRY_VERIFY_WITH_TIMEOUT(workspace.frontmostApp() && workspace.frontmostApp()->pid == getpid(),
                                 10000);
        // No entry names the window yet: it is known by its class alone.
        QCOMPARE(workspace.frontmostApp()->bundleId, QString());
        QCOMPARE(workspace.frontmostApp()->windowClass, wmClass);
        QCOMPARE(workspace.frontmostApp()->name, wmClass.value(1));
        // An entry installed while we run is found without a restart, in a folder made meanwhile too.
        const QString apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        QDir(apps).removeRecursively();
        // Lets the workspace take in the removal of the folder before it is made again, so that
        // the two are not seen as one change.
        QTest::qWait(200);
        QDir().mkpath(apps);
        QFile desktop(apps + QStringLiteral("/org.example.Classed.desktop"));
        QVERIFY(desktop.open(QIODevice::WriteOnly));
        // StartupWMClass ties the entry to the window's class. The second group has a Name of its
        // own, and a parser that ignored group headers could report "Not this" as the name.
        desktop.write("[Desktop Entry]\nType=Application\nName=Classed, the test\nStartupWMClass=" +
                      wmClass.value(1).toUtf8() + "\n[Desktop Action other]\nName=Not this\n");
        desktop.close();
        // The expected id is the name of the desktop file without its suffix.
        QTRY_VERIFY_WITH_TIMEOUT(workspace.frontmostApp() &&
                                     workspace.frontmostApp()->bundleId ==
                                         QStringLiteral("org.example.Classed"),
                                 10000);
        QCOMPARE(workspace.frontmostApp()->name, QStringLiteral("Classed, the test"));
        desktop.remove();
        QTRY_COMPARE_WITH_TIMEOUT(workspace.frontmostApp()->bundleId, QString(), 10000);
        window.hide();
    }

    // No plain text is offered, so the text has to be derived from the HTML: the tags go and "only
    // html" is left. The HTML itself must be stored unchanged, meta element included.
    void copyOfHtmlAloneIsKeptAsRichText()
    {
        xclipIn("<meta charset=\"utf-8\"><b>only</b> html", QStringLiteral("text/html"));
        QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 1, 10000);
        QCOMPARE(m_ingested[0].kind, ClipKind::RichText);
        QCOMPARE(m_ingested[0].text, QStringLiteral("only html"));
        QCOMPARE(m_ingested[0].richType, QStringLiteral("html"));
        QCOMPARE(m_ingested[0].richData.value_or(QByteArray()),
                 QByteArray("<meta charset=\"utf-8\"><b>only</b> html"));
    }

    void fileClipIsOfferedInTheFileManagersForms()
    {
        const QString from = m_dir.filePath(QStringLiteral("from"));
        const QString to = m_dir.filePath(QStringLiteral("to"));
        QVERIFY(QDir().mkpath(from) && QDir().mkpath(to));
        // The space makes the encoding visible: the URL has to read "a%20report.txt", while the
        // pasted file must have the plain name again.
        const QString a = from + QStringLiteral("/a report.txt");
        const QString b = from + QStringLiteral("/b.txt");
        for (const QString &path : {a, b}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("content of " + path.toUtf8());
        }
        ClipItem clip;
        clip.kindRaw = QStringLiteral("file");
        clip.text = a + QLatin1Char('\n') + b;
        m_writer->writeClip(clip, false);
        const QByteArray targets = xclipOut(QStringLiteral("TARGETS"));
        for (const char *type :
             {"text/uri-list", "x-special/gnome-copied-files", "application/x-kde-cutselection"})
            QVERIFY2(targets.contains(type), targets.constData());
        const QByteArray urls = QUrl::fromLocalFile(a).toEncoded() + '\n' +
            QUrl::fromLocalFile(b).toEncoded();
        // This form starts with a line naming the operation, here "copy", followed by the URLs
        // without a newline at the end.
        QCOMPARE(xclipOut(QStringLiteral("x-special/gnome-copied-files")), "copy\n" + urls);
        // "0" stands for a copy, "1" for a cut, after which the file manager would move the files.
        QCOMPARE(xclipOut(QStringLiteral("application/x-kde-cutselection")), QByteArray("0"));

        // A file manager of the desktop pastes them into the folder it shows.
        DesktopApp manager(QStringLiteral("thunar"), {to});
        QVERIFY(manager.started());
        // The program runs before its window is mapped, and it may have windows that are never
        // shown, hence the search for a visible one of exactly this class.
        const QString window = findWindow(
            {QStringLiteral("--onlyvisible"), QStringLiteral("--class"), QStringLiteral("^thunar$")});
        QVERIFY(!window.isEmpty());
        runTool(
            {QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        // Activation does not yet mean that the window handles keys, so it gets a moment before
        // the key press.
        QTest::qWait(300);
        m_writer->postPasteKeystroke();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(to + QStringLiteral("/b.txt")), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(to + QStringLiteral("/a report.txt")), 15000);
        QVERIFY(QFile::exists(a)); // copied, not moved
        QTest::qWait(500);
        QVERIFY(m_ingested.isEmpty()); // our own write
    }

    // Terminals paste on Ctrl+Shift+V, so the writer has to recognise one by its window class. An
    // unknown class gets the ordinary shortcut and nothing is pasted, until the user adds the
    // class. The last row adds the name in lower case, as the class itself is written with
    // capitals.
    void terminalGetsCtrlShiftV_data()
    {
        QTest::addColumn<QString>("renamedClass"); // empty: the terminal keeps its own WM_CLASS
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<bool>("fromOwnWindow");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("known terminal") << QString() << QStringList() << false << true;
        QTest::newRow("known terminal, our window in front") << QString() << QStringList() << true << true;
        QTest::newRow("unknown class")
            << QStringLiteral("Snipvale-Odd-Term") << QStringList() << false << false;
        QTest::newRow("unknown class the user added")
            << QStringLiteral("Snipvale-Odd-Term") << QStringList{QStringLiteral("snipvale-odd-term")}
            << false << true;
    }

    void terminalGetsCtrlShiftV()
    {
        QFETCH(QString, renamedClass);
        QFETCH(QStringList, added);
        QFETCH(bool, fromOwnWindow);
        QFETCH(bool, pasted);
        // The added classes are stored in the test's own defaults. These are made the standard
        // ones for the duration of the row, and both are undone at the end.
        Defaults::setStandard(m_defaults);
        TerminalApps::setAdded(m_defaults, added);
        const QString out = m_dir.filePath(QStringLiteral("terminal-line"));
        QFile::remove(out);
        const QString script = m_dir.filePath(QStringLiteral("read-line.sh"));
        {
            QFile file(script);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The script waits for one line, writes it to the output file without its newline and
            // then sleeps, which keeps the terminal window open while the test checks the file.
            file.write("#!/bin/sh\nread line\nprintf '%s' \"$line\" > '" + out.toUtf8() + "'\nsleep 60\n");
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // The row's name becomes part of the window title, with spaces turned into hyphens: "known
        // terminal" gives "snipvale-terminal-known-terminal". findWindow then looks for this row's
        // terminal and not for just any open one.
        const QString title = QStringLiteral("snipvale-terminal-%1")
                                  .arg(QTest::currentDataTag())
                                  .replace(QLatin1Char(' '), QLatin1Char('-'));
        DesktopApp terminal(QStringLiteral("lxterminal"),
                            {QStringLiteral("--no-remote"), QStringLiteral("--title=") + title,
                             QStringLiteral("-e"), script});
        QVERIFY(terminal.started());
        const QString window = findWindow({QStringLiteral("--name"), QStringLiteral("^") + title});
        QVERIFY(!window.isEmpty());
        // The class is changed on the mapped window, before the paste looks at it. The instance
        // name gets the same word in lower case.
        if (!renamedClass.isEmpty())
            runTool({QStringLiteral("xdotool"), QStringLiteral("set_window"), QStringLiteral("--class"),
                     renamedClass, QStringLiteral("--classname"), renamedClass.toLower(), window});
        runTool(
            {QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        QTest::qWait(300);
        // Declared outside the condition so that the panel stays open until the end of the row; in
        // a narrower scope it would be gone before the paste.
        QWidget panel;
        if (fromOwnWindow)
            QVERIFY(putInFront(panel));
        // The newline completes the shell's read. Without it the script would go on waiting and
        // the output file would never appear, even after a good paste.
        m_writer->writePlainString(QStringLiteral("into the terminal\n"), false);
        m_writer->postPasteKeystroke();
        // Gives an empty array while the file does not exist yet, so the comparison below can
        // simply be repeated until the script has written it.
        const auto line = [&] {
            QFile file(out);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        if (pasted) {
            QTRY_COMPARE_WITH_TIMEOUT(line(), QByteArray("into the terminal"), 10000);
        } else {
            // That nothing was pasted can only be shown by waiting; the script creates the file
            // only after it has received a whole line.
            QTest::qWait(1500);
            QVERIFY(!QFile::exists(out));
        }
        TerminalApps::setAdded(m_defaults, {});
        Defaults::setStandard(nullptr);
    }

    void syntheticPasteReachesTheOtherApp_data()
    {
        QTest::addColumn<bool>("holdModifiers");
        QTest::addColumn<bool>("fromOwnWindow");
        QTest::newRow("no keys held") << false << false;
        QTest::newRow("Ctrl and Alt held") << true << false;
        QTest::newRow("our window took the focus") << true << true;
    }

    void syntheticPasteReachesTheOtherApp()
    {
        QFETCH(bool, holdModifiers);
        QFETCH(bool, fromOwnWindow);
        QProcess target;
        target.start(QCoreApplication::applicationDirPath() + QStringLiteral("/snipvale_paste_target"), {});
        QVERIFY(target.waitForReadyRead(10000));
        const QByteArray ready = target.readLine().trimmed();
        QVERIFY2(ready.startsWith("ready "), ready.constData());
        // Drops the six characters of "ready ", leaving the window id: "ready 123" gives "123".
        const QByteArray window = ready.mid(6);
        runTool({QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                 QString::fromLatin1(window)});
        QTest::qWait(200);
        QWidget panel;
        if (fromOwnWindow)
            QVERIFY(putInFront(panel));
        m_writer->writePlainString(QStringLiteral("pasted text"), false);
        // The keys are still down when the paste is posted, as they would be just after a global
        // shortcut. Unless they are dealt with, Ctrl+V would reach the other app as Ctrl+Alt+V.
        if (holdModifiers)
            runTool({QStringLiteral("xdotool"), QStringLiteral("keydown"), QStringLiteral("ctrl+alt")});
        // Calls the key synthesizer directly with the known terminals, where the terminal test
        // goes through the writer.
        m_keys->postPaste(TerminalApps::known());
        QByteArray seen;
        // The expression is evaluated again at each poll and adds what has arrived since, so text
        // that comes in several parts is still found.
        QTRY_VERIFY_WITH_TIMEOUT((seen += target.readAll()).contains("pasted text"), 5000);
        target.kill();
        target.waitForFinished();
    }
};

// The tests show widgets, so they need a QApplication. The moc output is included below because a
// class with Q_OBJECT is defined in this source file and not in a header.
SNIPVALE_TEST_MAIN_WITH(QApplication, TestCaptureX11)
#include "tst_capturex11.moc"
