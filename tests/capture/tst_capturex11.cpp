#include "snipvaletest.h"

#include "capture/clipboardmonitor.h"
#include "capture/pasteboardwriter.h"
#include "model/clipitem.h"
#include "model/defaults.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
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
#include <QTemporaryDir>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <unistd.h>

namespace {

QByteArray xclipOut(const QString &target)
{
    QProcess p;
    p.start(QStringLiteral("xclip"),
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
             QStringLiteral("-t"), target});
    // Our own process serves the selection, so the event loop must run while xclip waits for it.
    QElapsedTimer waited;
    waited.start();
    while (p.state() != QProcess::NotRunning && waited.elapsed() < 5000)
        QTest::qWait(10);
    return p.readAllStandardOutput();
}

// xclip stays up as the owner until someone else takes the selection; each copy is one process.
QList<QProcess *> g_owners;

void xclipIn(const QByteArray &data, const QString &target = QStringLiteral("UTF8_STRING"))
{
    auto *p = new QProcess;
    p->start(QStringLiteral("xclip"),
             {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), target,
              QStringLiteral("-i")});
    p->waitForStarted();
    p->write(data);
    p->closeWriteChannel();
    g_owners << p;
}

void setUtf8Property(QWidget *window, const char *name, const QByteArray &value)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11->connection();
    auto *atomReply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    auto *utf8Reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "UTF8_STRING"), nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atomReply->atom,
                        utf8Reply->atom, 8, uint32_t(value.size()), value.constData());
    xcb_flush(c);
    free(atomReply);
    free(utf8Reply);
}

void runTool(const QStringList &args)
{
    QProcess p;
    p.start(args.first(), args.mid(1));
    p.waitForFinished(5000);
}

} // namespace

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
    QList<CapturedClip> m_ingested;

private Q_SLOTS:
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
        m_writer->setOwnChangeRecorder([this] { m_monitor->markOwnChange(); });
        m_monitor->start();
        QVERIFY(m_keys->isTrusted());
    }

    void cleanupTestCase()
    {
        for (QProcess *p : std::as_const(g_owners)) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
    }

    void init() { m_ingested.clear(); }

    void textPictureAndFilesAreStoredOnceWithTheirKind()
    {
        xclipIn("copied text");
        QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 1, 2000);
        QCOMPARE(m_ingested[0].kind, ClipKind::Text);
        QCOMPARE(m_ingested[0].text, QStringLiteral("copied text"));

        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        xclipIn(png, QStringLiteral("image/png"));
        QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 2, 2000);
        QCOMPARE(m_ingested[1].kind, ClipKind::Image);
        QCOMPARE(m_ingested[1].imageData.value_or(QByteArray()), png);
        QVERIFY(!m_ingested[1].imageIsTIFF);

        const QString a = m_dir.filePath(QStringLiteral("a.txt"));
        const QString b = m_dir.filePath(QStringLiteral("b.txt"));
        QFile(a).open(QIODevice::WriteOnly);
        QFile(b).open(QIODevice::WriteOnly);
        xclipIn(QUrl::fromLocalFile(a).toEncoded() + "\n" + QUrl::fromLocalFile(b).toEncoded() + "\n",
                QStringLiteral("text/uri-list"));
        QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 3, 2000);
        QCOMPARE(m_ingested[2].kind, ClipKind::File);
        QCOMPARE(m_ingested[2].fileCount, 2);
        QCOMPARE(m_ingested[2].text, a + QLatin1Char('\n') + b);

        QTest::qWait(800); // two more polls find nothing new
        QCOMPARE(m_ingested.size(), 3);
    }

    void copyWhilePausedIsConsumed()
    {
        m_monitor->setPaused(true);
        xclipIn("while paused");
        QTest::qWait(700);
        m_monitor->setPaused(false);
        QTest::qWait(700);
        QVERIFY(m_ingested.isEmpty());
        xclipIn("after resuming");
        QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 1, 2000);
        QCOMPARE(m_ingested[0].text, QStringLiteral("after resuming"));
    }

    void markerTypesOfAnotherAppAreHonoured()
    {
        xclipIn(QByteArray(), QStringLiteral("org.nspasteboard.TransientType"));
        QTest::qWait(700);
        QVERIFY(m_ingested.isEmpty());
    }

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
        QVERIFY(other.waitForReadyRead(10000));
        if (captured) {
            QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 1, 2000);
            QCOMPARE(int(m_ingested[0].kind), kind);
            QCOMPARE(m_ingested[0].text, offer.first().section(QLatin1Char('='), 1));
            if (m_ingested[0].kind == ClipKind::RichText) {
                QCOMPARE(m_ingested[0].richType, QStringLiteral("html"));
                QCOMPARE(m_ingested[0].richData.value_or(QByteArray()), QByteArray("<b>bold</b>"));
            }
        } else {
            QTest::qWait(700);
            QVERIFY(m_ingested.isEmpty());
        }
        QTest::qWait(400);
        QCOMPARE(m_ingested.size(), captured ? 1 : 0);
        other.kill();
        other.waitForFinished();
        QTest::qWait(100);
        m_ingested.clear();
    }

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
        const QByteArray targets = xclipOut(QStringLiteral("TARGETS"));
        QVERIFY2(targets.contains("org.nspasteboard.ConcealedType"), targets.constData());
        QCOMPARE(xclipOut(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
        QTest::qWait(700);
        QVERIFY(m_ingested.isEmpty()); // our own write
    }

    void pictureTypeIsMadeOnDemand()
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        ClipItem clip;
        clip.kindRaw = QStringLiteral("image");
        clip.imageData = png;
        m_writer->writeClip(clip, false);
        QCOMPARE(xclipOut(QStringLiteral("image/png")), png);
        const QByteArray tiff = xclipOut(QStringLiteral("image/tiff"));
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
            QTRY_COMPARE_WITH_TIMEOUT(m_ingested.size(), 1, 2000);
        }
        clock.advance(PasteboardWriter::kConcealedClearMs - 1);
        QCOMPARE(xclipOut(QStringLiteral("UTF8_STRING")),
                 copyMeanwhile ? QByteArray("later copy") : QByteArray("s3cret"));
        clock.advance(1);
        QCOMPARE(xclipOut(QStringLiteral("UTF8_STRING")),
                 copyMeanwhile ? QByteArray("later copy") : QByteArray());
        QTest::qWait(700);
        QCOMPARE(m_ingested.size(), copyMeanwhile ? 1 : 0); // neither the write nor the wipe is captured
    }

    void copyFromIgnoredAppIsSkipped()
    {
        SyncedPrefs prefs = m_settings->prefs();
        prefs.ignoredBundleIDs << QStringLiteral("org.example.Vault");
        m_settings->setPrefs(prefs);
        QWidget window;
        window.setWindowTitle(QStringLiteral("vault"));
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        setUtf8Property(&window, "_GTK_APPLICATION_ID", "org.example.Vault");
        runTool(
            {QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QString::number(window.winId())});
        QTRY_VERIFY_WITH_TIMEOUT(m_workspace->frontmostApp() &&
                                     m_workspace->frontmostApp()->bundleId ==
                                         QStringLiteral("org.example.Vault"),
                                 3000);
        xclipIn("from the vault");
        QTest::qWait(800);
        QVERIFY(m_ingested.isEmpty());
        window.hide();
    }

    void windowWithoutAppIdIsFoundByItsClass()
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("classed"));
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *c = x11->connection();
        auto *reply = xcb_get_property_reply(
            c,
            xcb_get_property(c, 0, xcb_window_t(window.winId()), XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
            nullptr);
        QVERIFY(reply);
        const QList<QByteArray> wmClass = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                                                     xcb_get_property_value_length(reply))
                                              .split('\0');
        free(reply);
        const QString apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        QDir().mkpath(apps);
        QFile desktop(apps + QStringLiteral("/org.example.Classed.desktop"));
        QVERIFY(desktop.open(QIODevice::WriteOnly));
        desktop.write("[Desktop Entry]\nType=Application\nName=Classed, the test\nStartupWMClass=" +
                      wmClass.value(1) + "\n[Desktop Action other]\nName=Not this\n");
        desktop.close();
        X11Workspace workspace;
        runTool(
            {QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QString::number(window.winId())});
        QTRY_VERIFY_WITH_TIMEOUT(workspace.frontmostApp() &&
                                     workspace.frontmostApp()->bundleId ==
                                         QStringLiteral("org.example.Classed"),
                                 3000);
        QCOMPARE(workspace.frontmostApp()->name, QStringLiteral("Classed, the test"));
        desktop.remove();
        QCOMPARE(workspace.frontmostApp()->pid, qint64(getpid()));
        window.hide();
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
        const QByteArray window = ready.mid(6);
        runTool({QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                 QString::fromLatin1(window)});
        QTest::qWait(200);
        QWidget panel;
        if (fromOwnWindow) {
            // As the history panel would: our window is in front when the paste is asked for.
            panel.setWindowTitle(QStringLiteral("panel"));
            panel.resize(200, 100);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            runTool({QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                     QString::number(panel.winId())});
            QTRY_VERIFY_WITH_TIMEOUT(
                m_workspace->frontmostApp() && m_workspace->frontmostApp()->pid == getpid(), 3000);
        }
        m_writer->writePlainString(QStringLiteral("pasted text"), false);
        if (holdModifiers)
            runTool({QStringLiteral("xdotool"), QStringLiteral("keydown"), QStringLiteral("ctrl+alt")});
        m_keys->postPaste();
        QByteArray seen;
        QTRY_VERIFY_WITH_TIMEOUT((seen += target.readAll()).contains("pasted text"), 5000);
        target.kill();
        target.waitForFinished();
    }
};

SNIPVALE_TEST_MAIN_WITH(QApplication, TestCaptureX11)
#include "tst_capturex11.moc"
