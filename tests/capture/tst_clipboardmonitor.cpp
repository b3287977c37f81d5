/*
 * Drives a clipboard monitor with fake clipboard, workspace, session events and clock, and checks
 * which copies reach its ingest callback and in what form. A copy placed on the fake board signals
 * the monitor, and the fake clock can fire its poll timer; the monitor then filters and reads the
 * content and calls the fixture's lambdas, which record it. Reading takes several event loop
 * turns, and some of it runs on a thread pool, so tests turn the loop through poll() or settle()
 * before they look. The last tests cover the timer-free mode, the watchdog and sleep.
 */
#include "snipvaletest.h"

#include "capture/clipboardmonitor.h"
#include "capture/pasteboardwriter.h"
#include "model/clipitem.h"
#include "model/defaults.h"
#include "model/settingsstore.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakesessionevents.h"
#include "platform/fake/fakeworkspace.h"

#include <QPromise>
#include <QTemporaryDir>

namespace {

struct Shown
{
    QString text;
    QString symbol;
};

// A monitor on fakes: every ingest is recorded and answered at once with a stored clip.
struct Fixture
{
    // Member order matters: the defaults use the directory, the settings use the defaults, and the
    // monitor comes last so that it is destroyed first, while the fakes it points to are still
    // alive.
    QTemporaryDir dir;
    FakeClock clock;
    FakePasteboard board;
    FakeWorkspace workspace;
    FakeSessionEvents events;
    FakeKeyValueStore kvs;
    Defaults defaults{dir.path()};
    SettingsStore settings{&defaults, &kvs, &clock};
    PasteboardWriter writer{&board, nullptr, &clock};
    QList<CapturedClip> ingested;
    QList<ClipItem> copied;
    QList<Shown> messages;
    // Handed back with each ingest result as the text to put on the clipboard in place of the
    // copied one. Unset means the clipboard is left alone.
    std::optional<QString> rewrite;
    bool sensitive = false;
    std::unique_ptr<ClipboardMonitor> monitor;

    Fixture() { makeMonitor(); }

    // May be called again to replace the monitor on the same board, which gives a new monitor that
    // meets content already there.
    void makeMonitor()
    {
        ClipboardMonitor::Options options;
        options.pasteboard = &board;
        options.workspace = &workspace;
        options.sessionEvents = &events;
        options.clock = &clock;
        options.settings = &settings;
        options.defaults = &defaults;
        options.writer = &writer;
        options.ingest = [this](const CapturedClip &clip) {
            ingested << clip;
            ClipItem item;
            item.id = QUuid::createUuid();
            item.text = clip.text;
            item.isSensitive = sensitive;
            // The promise is finished before its future is returned, so the monitor gets an answer
            // that is already complete and no store is needed.
            QPromise<std::optional<IngestResult>> promise;
            promise.start();
            promise.addResult(IngestResult{item, rewrite, true});
            promise.finish();
            return promise.future();
        };
        options.didCopy = [this](const ClipItem &item) {
            copied << item;
        };
        options.addToQueue = [](const ClipItem &) {
        };
        options.showMessage = [this](const QString &text, const QString &symbol) {
            messages << Shown{text, symbol};
        };
        monitor = std::make_unique<ClipboardMonitor>(options);
        // The lambda looks up the monitor when it is called, so it reaches the current one after a
        // replacement. Without this link the monitor would take the writer's changes for copies by
        // the user.
        writer.setOwnChangeRecorder([this] { monitor->markOwnChange(); });
    }

    // One poll period, and the queued work it starts.
    void poll(int periods = 1)
    {
        for (int i = 0; i < periods; ++i) {
            clock.advance(ClipboardMonitor::kPollMs);
            // One advance of the clock only starts the work; its queued steps each need a further
            // turn of the loop.
            for (int j = 0; j < 5; ++j)
                QCoreApplication::processEvents();
        }
    }

    // Turns the loop without moving the clock, so whatever is captured here came from the change
    // signal and not from the poll timer.
    void settle()
    {
        for (int j = 0; j < 10; ++j)
            QCoreApplication::processEvents();
    }
};

// Markers count by being present, so they are added with empty data.
PasteboardContent textContent(const QString &text, const QStringList &markers = {})
{
    PasteboardContent content;
    content.setData(PasteboardType::string, text.toUtf8());
    for (const QString &marker : markers)
        content.setData(marker, {});
    return content;
}

} // namespace

class TestClipboardMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contentAtStartIsNotCaptured()
    {
        Fixture f;
        f.board.simulateCopyText(QStringLiteral("before"));
        f.makeMonitor(); // as a fresh start finds it
        f.monitor->start();
        // Three periods leave room for a late capture of the old content before the test concludes
        // that there is none.
        f.poll(3);
        QVERIFY(f.ingested.isEmpty());
        f.board.simulateCopyText(QStringLiteral("after"));
        f.poll();
        QCOMPARE(f.ingested.size(), 1);
    }

    void pollCapturesOnceAndTwoCopiesGiveTheLater()
    {
        Fixture f;
        f.monitor->start();
        f.board.simulateCopyText(QStringLiteral("one"));
        f.board.simulateCopyText(QStringLiteral("two"));
        // The change signal polls at once; the timer's next poll finds nothing new.
        f.settle();
        f.poll(3);
        // Two copies before the loop turns give one capture, because only the content present at
        // reading time can be read.
        QCOMPARE(f.ingested.size(), 1);
        QCOMPARE(f.ingested.first().text, QStringLiteral("two"));
        QCOMPARE(f.copied.size(), 1);
    }

    void burstOfCopiesEndsWithItsLastStored()
    {
        Fixture f;
        f.monitor->start();
        for (int i = 0; i < 20; ++i) {
            f.board.simulateCopyText(QStringLiteral("copy %1").arg(i));
            // Each change comes while the capture of the one before is still reading.
            QCoreApplication::processEvents();
        }
        f.settle();
        f.poll(2);
        QVERIFY(!f.ingested.isEmpty());
        // How many of the 20 copies are stored depends on timing, so the test fixes only that the
        // last one is there and that at least one was skipped.
        QCOMPARE(f.ingested.last().text, QStringLiteral("copy 19"));
        // A capture whose content was replaced before it was read stores nothing.
        QVERIFY2(f.ingested.size() < 20, qPrintable(QString::number(f.ingested.size())));
    }

    void copyWhilePausedStaysConsumed()
    {
        Fixture f;
        f.monitor->start();
        f.monitor->setPaused(true);
        f.board.simulateCopyText(QStringLiteral("secret"));
        f.poll(2);
        // Resuming must not look back: the change made during the pause was already counted as
        // seen, so later polls find nothing new.
        f.monitor->setPaused(false);
        f.poll(2);
        QVERIFY(f.ingested.isEmpty());
        f.board.simulateCopyText(QStringLiteral("after"));
        f.poll();
        QCOMPARE(f.ingested.size(), 1);
        QCOMPARE(f.ingested.first().text, QStringLiteral("after"));
    }

    void ownWritesAreNotCaptured()
    {
        Fixture f;
        f.monitor->start();
        ClipItem clip;
        clip.text = QStringLiteral("mine");
        f.writer.writeClip(clip, false);
        // The second argument asks for a concealed write, which the writer wipes after
        // kConcealedClearMs.
        f.writer.writePlainString(QStringLiteral("also mine"), true);
        f.poll(2);
        QVERIFY(f.ingested.isEmpty());
        // The concealed write's wipe is ours too.
        f.clock.advance(PasteboardWriter::kConcealedClearMs);
        f.settle();
        QVERIFY(f.board.types().isEmpty());
        f.poll(2);
        QVERIFY(f.ingested.isEmpty());
    }

    void ignoredApps_data()
    {
        QTest::addColumn<QString>("bundleId");
        QTest::addColumn<QStringList>("windowClass");
        QTest::addColumn<bool>("captured");
        // The rows run with the default ignore list. An app is matched by its desktop-file id or
        // by either of its two window class strings, so an AppImage without a known id is still
        // recognised.
        QTest::newRow("desktop-file id")
            << QStringLiteral("org.keepassxc.KeePassXC") << QStringList{"keepassxc", "KeePassXC"} << false;
        QTest::newRow("no desktop entry, by class")
            << QString() << QStringList{"bitwarden-appimage", "Bitwarden"} << false;
        QTest::newRow("no desktop entry, by instance")
            << QString() << QStringList{"keepassxc", "Keepassxc-x86_64"} << false;
        QTest::newRow("an entry of its own, ignored class")
            << QStringLiteral("appimagekit_1f2e-Bitwarden") << QStringList{"bitwarden", "Bitwarden"} << false;
        // The same words in another order and case do not match. No window class is given, so
        // nothing else could cause a match.
        QTest::newRow("ids match exactly")
            << QStringLiteral("org.KeePassXC.keepassxc") << QStringList() << true;
        QTest::newRow("another app") << QStringLiteral("org.example.Editor")
                                     << QStringList{"editor", "Editor"} << true;
        // An app that cannot be identified is captured, not ignored.
        QTest::newRow("no name at all") << QString() << QStringList() << true;
    }

    void ignoredApps()
    {
        QFETCH(QString, bundleId);
        QFETCH(QStringList, windowClass);
        QFETCH(bool, captured);
        Fixture f;
        f.monitor->start();
        RunningApp app{QStringLiteral("Front"), bundleId, 42, true, windowClass};
        f.workspace.setFrontmostApp(app);
        f.board.simulateCopyText(QStringLiteral("hunter2"));
        f.poll();
        QCOMPARE(f.ingested.size(), captured ? 1 : 0);
        if (captured) {
            QCOMPARE(f.ingested.first().sourceApp, QStringLiteral("Front"));
            QCOMPARE(f.ingested.first().sourceBundleID, bundleId);
        }
    }

    void markers_data()
    {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<bool>("ignoreConcealed");
        QTest::addColumn<bool>("captured");
        // This row and the next turn ignoreConcealed off and still expect no capture: these two
        // markers are refused whatever the setting, while a concealed one follows it.
        QTest::newRow("transient") << QStringList{PasteboardType::transient} << false << false;
        QTest::newRow("auto-generated") << QStringList{PasteboardType::autoGenerated} << false << false;
        QTest::newRow("concealed, ignored") << QStringList{PasteboardType::concealed} << true << false;
        QTest::newRow("concealed, kept") << QStringList{PasteboardType::concealed} << false << true;
        QTest::newRow("password manager") << QStringList{PasteboardType::passwordManager} << true << false;
        QTest::newRow("plain") << QStringList{} << true << true;
    }

    void markers()
    {
        QFETCH(QStringList, markers);
        QFETCH(bool, ignoreConcealed);
        QFETCH(bool, captured);
        Fixture f;
        SyncedPrefs prefs = f.settings.prefs();
        prefs.ignoreConcealed = ignoreConcealed;
        // Set before start(), so the first poll already sees the preference.
        f.settings.setPrefs(prefs);
        f.monitor->start();
        f.board.simulateCopy(textContent(QStringLiteral("x"), markers));
        f.poll();
        QCOMPARE(f.ingested.size(), captured ? 1 : 0);
    }

    void copyOfHtmlAloneIsKeptAsRichText_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<int>("kind"); // -1: nothing stored
        QTest::addColumn<QString>("text");
        QTest::newRow("fragment of a web app")
            << QByteArray("<meta charset=\"utf-8\"><b>Bold</b> &amp; <i>plain</i>") << false
            << int(ClipKind::RichText) << QStringLiteral("Bold & plain");
        QTest::newRow("blocks become lines, non-ASCII kept")
            << QByteArray("<html><body><p>Gr\xc3\xbc\xc3\x9f dich</p><ul><li>one</li></ul></body></html>")
            << false << int(ClipKind::RichText) << QStringLiteral("Grüß dich\none");
        QTest::newRow("style and script are no text")
            << QByteArray("<style>p { color: red }</style><script>var x = 1;</script><p>styled</p>") << false
            << int(ClipKind::RichText) << QStringLiteral("styled");
        // The markup is 200,014 bytes and yields 200,003 characters of text: 40,000 times the five
        // of "word ", then "end".
        QTest::newRow("a long page, turned into text on the pool")
            << QByteArray("<div>") + QByteArray("word ").repeated(40'000) + QByteArray("end</div>") << false
            << int(ClipKind::RichText)
            << QString(QStringLiteral("word ").repeated(40'000) + QStringLiteral("end"));
        // With a picture present, markup without text gives way to it and the clip is an image.
        // Without one, as in the next row, nothing is left to store.
        QTest::newRow("a picture's markup beside the picture")
            << QByteArray("<img src=\"https://e.x/a.png\">") << true << int(ClipKind::Image) << QString();
        QTest::newRow("markup that shows nothing, no picture")
            << QByteArray("<p>  </p><img src=\"a.png\">") << false << -1 << QString();
        // The three bytes of the tag and 1,500,000 letters make 1,500,003 bytes. The text is not
        // cut to fit; the copy is dropped whole.
        QTest::newRow("over the rich-text limit")
            << QByteArray("<p>") + QByteArray(1'500'000, 'a') << false << -1 << QString();
    }

    void copyOfHtmlAloneIsKeptAsRichText()
    {
        QFETCH(QByteArray, html);
        QFETCH(bool, withPicture);
        QFETCH(int, kind);
        QFETCH(QString, text);
        Fixture f;
        f.monitor->start();
        PasteboardContent content;
        content.setData(PasteboardType::html, html);
        if (withPicture)
            content.setData(PasteboardType::png, QByteArray("\x89PNG....."));
        f.board.simulateCopy(content);
        f.poll(2);
        if (kind < 0) {
            // The pool runs in real time, which the fake clock cannot move. A missing capture
            // cannot be waited for, so the test gives a late one a chance to show up.
            QTest::qWait(50); // a larger fragment is read on the pool
            f.settle();
            QVERIFY(f.ingested.isEmpty());
            return;
        }
        QTRY_COMPARE(f.ingested.size(), 1);
        const CapturedClip &clip = f.ingested.first();
        QCOMPARE(int(clip.kind), kind);
        if (clip.kind == ClipKind::RichText) {
            QCOMPARE(clip.text, text);
            QCOMPARE(clip.richType, QStringLiteral("html"));
            // The original markup is kept byte for byte beside the text drawn from it.
            QCOMPARE(clip.richData.value_or(QByteArray()), html);
        } else {
            QVERIFY(!clip.richData);
        }
    }

    void kdeSecretHintCountsAsConcealed()
    {
        Fixture f;
        f.monitor->start();
        PasteboardContent content = textContent(QStringLiteral("pw"));
        // This hint carries its meaning in its value, so it is given data, unlike the empty
        // markers above.
        content.setData(PasteboardType::kdePasswordManagerHint, "secret");
        f.board.simulateCopy(content);
        f.poll();
        QVERIFY(f.ingested.isEmpty());
    }

    void fileSizeRefusalNamesItsLimit()
    {
        Fixture f;
        f.defaults.setValue(QStringLiteral("maxFileMB"), 1);
        QFile big(f.dir.filePath(QStringLiteral("big.bin")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // 1,048,577 bytes, a single byte over the 1 MB limit of 1,048,576.
        big.write(QByteArray(1024 * 1024 + 1, 'x'));
        big.close();
        f.monitor->start();
        PasteboardContent content;
        // The URL is encoded and ends in a line break, as in a URI list. The capture must undo
        // both, since the stored text is compared with the plain file name.
        content.setData(PasteboardType::fileUrl, QUrl::fromLocalFile(big.fileName()).toEncoded() + "\r\n");
        f.board.simulateCopy(content);
        f.poll();
        QTRY_COMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages.first().text, QStringLiteral("Not saved: files over 1 MB"));
        QCOMPARE(f.messages.first().symbol, QStringLiteral("arrow.down.circle.dotted"));
        QVERIFY(f.ingested.isEmpty());
        // With the limit off no size test is made.
        f.defaults.setValue(QStringLiteral("maxFileMB"), 0);
        // Copying the same content again is a new change, so the earlier refusal does not stick to
        // it.
        f.board.simulateCopy(content);
        f.poll();
        QTRY_COMPARE(f.ingested.size(), 1);
        QCOMPARE(f.ingested.first().kind, ClipKind::File);
        QCOMPARE(f.ingested.first().text, big.fileName());
    }

    void largePictureBesideLargerTiff()
    {
        Fixture f;
        f.defaults.setValue(QStringLiteral("maxImageMB"), 1);
        f.monitor->start();
        PasteboardContent content;
        // Four signature bytes and 1,048,586 more make 1,048,590, just over the limit of
        // 1,048,576, so the PNG is passed over and the TIFF beside it is taken.
        content.setData(PasteboardType::png, QByteArray("\x89PNG") + QByteArray(1024 * 1024 + 10, 'p'));
        // The explicit length keeps the zero byte of the signature, where a plain string would
        // end. At 3,145,732 bytes this is three times the limit and is still accepted, so the
        // limit is not a plain test of the TIFF's raw size.
        content.setData(PasteboardType::tiff, QByteArray("II*\0", 4) + QByteArray(3 * 1024 * 1024, 't'));
        f.board.simulateCopy(content);
        f.poll();
        QTRY_COMPARE(f.ingested.size(), 1);
        QVERIFY(f.ingested.first().imageIsTIFF);
        QVERIFY(f.ingested.first().isScreenshot); // nothing but picture types, no source app
        // The PNG alone, over the limit: nothing.
        PasteboardContent alone;
        alone.setData(PasteboardType::png, QByteArray(1024 * 1024 + 10, 'p'));
        f.board.simulateCopy(alone);
        f.poll(2);
        // Still the one capture from before: without a TIFF to fall back on, the oversized PNG
        // stores nothing.
        QCOMPARE(f.ingested.size(), 1);
    }

    void pictureOverwrittenWhileReadIsDropped()
    {
        Fixture f;
        f.monitor->start();
        PasteboardContent picture;
        picture.setData(PasteboardType::png, QByteArray("\x89PNG....."));
        f.board.simulateCopy(picture);
        // The change signal's poll runs first; the picture answer comes a turn later.
        QCoreApplication::processEvents();
        f.board.simulateCopyText(QStringLiteral("newer"));
        f.poll(2);
        QCOMPARE(f.ingested.size(), 1);
        QCOMPARE(f.ingested.first().text, QStringLiteral("newer"));
    }

    void rewrittenTextOfSensitiveClipIsConcealed()
    {
        Fixture f;
        f.monitor->start();
        f.sensitive = true;
        f.rewrite = QStringLiteral("clean");
        f.board.simulateCopyText(QStringLiteral("dirty"));
        f.poll();
        QCOMPARE(f.ingested.size(), 1);
        // The monitor has put the rewritten text back through the writer. As the stored clip is
        // sensitive, that write is concealed and later wiped like any other.
        QCOMPARE(QString::fromUtf8(*f.board.data(PasteboardType::string)), QStringLiteral("clean"));
        QVERIFY(f.board.isConcealed());
        f.poll(2);
        QCOMPARE(f.ingested.size(), 1); // the write-back is ours
        f.clock.advance(PasteboardWriter::kConcealedClearMs);
        QVERIFY(f.board.types().isEmpty());
    }

    void backendReportingEveryChangeIsNeverPolled()
    {
        Fixture f;
        f.board.setReportsEveryChange(true);
        // Counted before start(), because the fixture's other objects may have timers of their
        // own; an equal count afterwards shows that the monitor added none.
        const int timersBefore = f.clock.activeTimerCount();
        f.monitor->start();
        QVERIFY(f.monitor->isEventDriven());
        QVERIFY(!f.monitor->pollTimer());
        QVERIFY(!f.monitor->isWatchdogRunning());
        QCOMPARE(f.clock.activeTimerCount(), timersBefore);

        // A quiet minute: nothing to restart, and the last check is now, since every change would be told.
        f.clock.advance(60 * 1000);
        f.settle();
        QCOMPARE(f.monitor->restarts(), 0);
        QVERIFY(!f.monitor->isStalled());
        // Without polls there is no tick to record, so the monitor reports the present time. An
        // old tick would make a quiet clipboard look like a stall.
        QCOMPARE(f.monitor->lastTick(), f.clock.now());

        // Every copy is still taken at once, without the clock moving.
        f.board.simulateCopyText(QStringLiteral("told"));
        f.settle();
        QCOMPARE(f.ingested.size(), 1);
        QCOMPARE(f.ingested.last().text, QStringLiteral("told"));

        ClipItem mine;
        mine.text = QStringLiteral("mine");
        f.writer.writeClip(mine, false);
        f.settle();
        QCOMPARE(f.ingested.size(), 1);

        // With no poll to pass over the change, the pause itself has to mark it as seen, or
        // resuming would capture it.
        f.monitor->setPaused(true);
        f.board.simulateCopyText(QStringLiteral("while paused"));
        f.settle();
        f.monitor->setPaused(false);
        f.settle();
        QCOMPARE(f.ingested.size(), 1);

        // Waking reads the clipboard once, so a change that went untold in the sleep is still taken, and
        // starts no timer.
        {
            // The board changes while its signal is held back. The block ends before the wake, so
            // signals work again and the capture below can only come from the read on waking.
            const QSignalBlocker untold(f.board);
            f.board.simulateCopyText(QStringLiteral("in the sleep"));
        }
        Q_EMIT f.events.aboutToSleep();
        Q_EMIT f.events.wokeUp();
        f.settle();
        QCOMPARE(f.ingested.size(), 2);
        QCOMPARE(f.ingested.last().text, QStringLiteral("in the sleep"));
        QVERIFY(!f.monitor->pollTimer());
        QCOMPARE(f.clock.activeTimerCount(), timersBefore);
    }

    void watchdogRestartsAStalledPoll()
    {
        Fixture f;
        f.monitor->start();
        f.poll();
        // Stopping the timer from outside imitates a poll that died without notice; the monitor is
        // not told, so only the watchdog can find out.
        f.monitor->pollTimer()->stop();
        f.clock.advance(ClipboardMonitor::kFirstWatchdogMs);
        // The restart may arrive in a later turn of the loop, so it is waited for.
        QTRY_COMPARE(f.monitor->restarts(), 1);
        QVERIFY(f.monitor->lastRestartAt().has_value());
        QVERIFY(!f.monitor->isStalled()); // the restart polled at once
        QVERIFY(f.monitor->pollTimer()->isActive());
        f.board.simulateCopyText(QStringLiteral("after restart"));
        f.poll();
        QCOMPARE(f.ingested.size(), 1);
    }

    void watchdogWaitsWhileAsleepAndAfterWaking()
    {
        Fixture f;
        f.monitor->start();
        Q_EMIT f.events.aboutToSleep();
        // Moves the last heartbeat far back, which counts as a stall when awake. During sleep no
        // polls are expected, so it must not.
        f.monitor->heartbeat().last -= 100;
        QVERIFY(!f.monitor->isStalled());
        Q_EMIT f.events.wokeUp();
        {
            std::lock_guard guard(f.monitor->heartbeat().lock);
            f.monitor->heartbeat().last -= 100; // stalled again at once, but within the wake grace
        }
        QVERIFY(!f.monitor->isStalled());
        // The grace after waking lasts ten seconds: at 9,000 ms the old heartbeat is still
        // excused, and the further 1,000 ms end it. setNow() is used because the heartbeat has to
        // stay old; a poll in between would refresh it and hide the stall.
        f.clock.setNow(f.clock.now().addMSecs(9000));
        QVERIFY(!f.monitor->isStalled());
        f.clock.setNow(f.clock.now().addMSecs(1000));
        QVERIFY(f.monitor->isStalled());
        // Being stalled is only a state here; the watchdog has not acted on it yet.
        QCOMPARE(f.monitor->restarts(), 0);
    }
};

SNIPVALE_TEST_MAIN(TestClipboardMonitor)
#include "tst_clipboardmonitor.moc"
