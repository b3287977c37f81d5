// The settings window on a real X server: the built application opens it with its hot key and raises the
// same window on a second press; in this process, with the X11 clipboard, Pause keeps an xclip copy out and
// Resume lets the next one in, and the AI page's Copy puts its text on the clipboard without storing a clip.
#include "privatehome.h"
#include "settingsfixture.h"
#include "snipvalewidgettest.h"

#include "mcp/ui/aiaccesstab.h"
#include "platform/linux/x11pasteboard.h"
#include "platform/linux/x11workspace.h"
#include "platform/linux/xtestkeysynth.h"
#include "settings/excludedappssection.h"
#include "settings/generaltab.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// Blocks without running the event loop, so it must not be used for a command that needs an answer
// from this process, such as reading a clipboard it owns. A program that doesn't start or runs
// past the limit gives an empty result, the same as one that printed nothing.
QByteArray run(const QStringList &command, int timeoutMs = 10000)
{
    QProcess p;
    p.start(command.first(), command.mid(1));
    if (!p.waitForFinished(timeoutMs)) {
        // The second wait collects the killed process before the QProcess is destroyed.
        p.kill();
        p.waitForFinished();
        return {};
    }
    return p.readAllStandardOutput();
}

// The pattern is a regular expression to xdotool, so callers that want an exact title must anchor
// it. Hidden windows are left out.
QStringList windowsNamed(const QString &pattern)
{
    QStringList ids;
    // xdotool prints one ID per line, so "123\n" splits into "123" and an empty piece, which is
    // dropped.
    for (const QByteArray &id : run({"xdotool", "search", "--onlyvisible", "--name", pattern}).split('\n')) {
        if (!id.trimmed().isEmpty())
            ids << QString::fromLatin1(id.trimmed());
    }
    return ids;
}

// The clipboard as another application reads it; this process may own it, so the loop runs meanwhile.
QByteArray xclipOut()
{
    QProcess p;
    p.start(QStringLiteral("xclip"),
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
             QStringLiteral("-t"), QStringLiteral("UTF8_STRING")});
    QElapsedTimer waited;
    waited.start();
    // Each short wait lets this process answer xclip's request for the selection. With
    // waitForFinished() the two would wait for each other until the limit.
    while (p.state() != QProcess::NotRunning && waited.elapsed() < 15000)
        QTest::qWait(10);
    return p.readAllStandardOutput();
}

// xclip stays up as the owner until another copy takes the selection.
QList<QProcess *> g_owners;

// The process is deliberately left running and kept in g_owners; cleanupTestCase() ends it.
// QProcess sends the written bytes from the event loop, so the caller has to wait afterwards for
// the copy to arrive.
void xclipIn(const QByteArray &text)
{
    auto *p = new QProcess;
    p->start(QStringLiteral("xclip"),
             {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
              QStringLiteral("UTF8_STRING"), QStringLiteral("-i")});
    p->waitForStarted();
    p->write(text);
    // xclip reads its input to the end before it takes the selection, so without closing the
    // channel there would be no copy.
    p->closeWriteChannel();
    g_owners << p;
}

} // namespace

// Most tests here act on an OnX11 object inside this process; the hot key test starts the built
// program instead and sees it only through xdotool and its files.
class TestSettingsX11 : public QObject
{
    Q_OBJECT

    // The fixture's services on the X11 clipboard and the system clock.
    struct OnX11
    {
        // Member order matters: the writer keeps pointers to the board and the keys, and the
        // monitor to all of these. Members are destroyed in reverse, so what is pointed to goes
        // last.
        SettingsFixture f;
        X11Pasteboard board;
        XTestKeySynth keys;
        PasteboardWriter writer{&board, &keys, Clock::system()};
        std::unique_ptr<ClipboardMonitor> monitor;
        SettingsServices services;

        OnX11()
        {
            ClipboardMonitor::Options options;
            options.pasteboard = &board;
            options.workspace = &f.workspace;
            options.clock = Clock::system();
            options.settings = f.clips.settings.get();
            options.defaults = f.defaults();
            options.writer = &writer;
            // This callback and the recorder below capture the object itself, so it has to stay
            // where it was built.
            options.ingest = [this](const CapturedClip &clip) {
                return f.clips.service->ingest(clip);
            };
            options.didCopy = [](const ClipItem &) {
            };
            options.addToQueue = [](const ClipItem &) {
            };
            options.showMessage = [](const QString &, const QString &) {
            };
            monitor = std::make_unique<ClipboardMonitor>(options);
            // Set once the monitor exists, because the recorder dereferences it. It tells the
            // monitor that a change came from the writer, which is how the app's own copies stay
            // out of the history.
            writer.setOwnChangeRecorder([this] { monitor->markOwnChange(); });
            // The fixture's services are taken over with just the monitor and writer replaced, so
            // the tabs under test pause and copy on the real clipboard.
            services = f.services;
            services.monitor = monitor.get();
            services.writer = &writer;
            monitor->start();
        }
        // Ends the monitor before any member is destroyed, while everything its callbacks reach is
        // still there.
        ~OnX11() { monitor.reset(); }

        QStringList texts()
        {
            // Saving first makes clips still held in memory visible to the new context. A failed
            // fetch gives an empty list.
            f.clips.service->saveNow();
            QStringList texts;
            for (const ClipItem &clip :
                 f.clips.store->newContext()->fetchClips(ClipQuery{}).value_or(QList<ClipItem>()))
                texts << clip.text;
            return texts;
        }
        // Lets the monitor see what is on the clipboard now and store it.
        void settle()
        {
            // The number of pending captures is also zero before the monitor has noticed a copy,
            // so a fixed wait must come before that check.
            QTest::qWait(1200);
            SettingsFixture::waitFor([&] { return monitor->pendingCaptures() == 0; }, 5000);
            ClipFixture::settle();
        }
    };

private Q_SLOTS:
    // Runs once after the last test. The processes are stopped and waited for before their objects
    // are deleted.
    void cleanupTestCase()
    {
        for (QProcess *p : std::as_const(g_owners)) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
    }

    void pauseKeepsCopiesOut()
    {
        OnX11 x;
        GeneralTab tab(x.services, {});
        tab.show();
        // Whatever was on the clipboard before the test may be stored first, so the list to
        // compare with is taken after that.
        x.settle();
        const QStringList before = x.texts();

        tab.pauseButton()->click();
        QVERIFY(x.monitor->isPaused());
        xclipIn("copied while paused");
        // Waiting while still paused gives the monitor its chance to see the copy. The second
        // wait, after Resume, would reveal it being picked up late, since it is still on the
        // clipboard.
        x.settle();
        tab.pauseButton()->click();
        QVERIFY(!x.monitor->isPaused());
        x.settle();
        QCOMPARE(x.texts(), before);

        xclipIn("copied after resuming");
        // This also proves that copies do get stored in this setup; without it, the unchanged list
        // above could just mean that nothing works.
        QTRY_VERIFY_WITH_TIMEOUT(x.texts().contains(QStringLiteral("copied after resuming")), 10000);
        QVERIFY(!x.texts().contains(QStringLiteral("copied while paused")));
    }

    void copyPutsTheTextOnTheClipboard()
    {
        OnX11 x;
        AIAccessTab tab(x.services);
        tab.show();
        x.settle();
        const QStringList before = x.texts();

        tab.copyButton(QStringLiteral("Claude Code"))->click();
        // Read back through xclip, so the text has made the full trip over the X selection and
        // isn't just what the board remembers.
        QCOMPARE(QString::fromUtf8(xclipOut()), AIAccessTab::commandText(AIAccessTab::executablePath()));
        x.settle();
        QCOMPARE(x.texts(), before);
    }

    // A program without a desktop entry (xmessage) is offered by its window class, and what it adds keeps
    // its copies out.
    void runningWindowWithoutAnEntryCanBeExcluded()
    {
        OnX11 x;
        // The section gets the real workspace, while the monitor in OnX11 keeps the fixture's.
        // That is why the end of this test asks isIgnored() directly and doesn't make a copy.
        X11Workspace workspace;
        QProcess message;
        // The -name option sets only the instance half of the window class. The class half stays
        // Xmessage, so the window is found by one and offered under the other.
        message.start(QStringLiteral("xmessage"),
                      {QStringLiteral("-name"), QStringLiteral("snipvaletool"),
                       QStringLiteral("a window without a desktop entry")});
        QVERIFY(message.waitForStarted());
        // A new section is made on each call, so each retry reads the running windows afresh. An
        // empty result means the window isn't offered.
        const auto offered = [&] {
            ExcludedAppsSection apps(x.f.clips.settings.get(), &workspace);
            for (const RunningApp &app : apps.runningAppChoices()) {
                if (app.windowClass.contains(QStringLiteral("snipvaletool")))
                    return app.bundleId;
            }
            return QString();
        };
        // A started process may not have its window yet, hence the retries.
        QTRY_COMPARE_WITH_TIMEOUT(offered(), QStringLiteral("Xmessage"), 10000);

        ExcludedAppsSection apps(x.f.clips.settings.get(), &workspace);
        // Sending the signal by hand prepares the menu without popping it up, which would grab the
        // input.
        Q_EMIT apps.runningMenu()->aboutToShow();
        QAction *choice = nullptr;
        for (QAction *action : apps.runningMenu()->actions()) {
            if (action->data().toString() == QLatin1String("Xmessage"))
                choice = action;
        }
        QVERIFY(choice);
        QCOMPARE(choice->text(), QStringLiteral("Xmessage"));
        choice->trigger();
        QVERIFY(x.f.clips.settings->prefs().ignoredBundleIDs.contains(QStringLiteral("Xmessage")));
        // An app that is already excluded is no longer among the choices.
        QCOMPARE(offered(), QString());

        // In front, its copies are skipped.
        const QString window =
            QString::fromLatin1(run({"xdotool", "search", "--sync", "--classname", "snipvaletool"}).trimmed())
                .section(u'\n', 0, 0);
        QVERIFY(!window.isEmpty());
        run({"xdotool", "windowactivate", "--sync", window});
        // The workspace may learn of the new front window a little after xdotool returns. The
        // first operand guards the access when no app is in front.
        QTRY_VERIFY_WITH_TIMEOUT(
            workspace.frontmostApp() &&
                workspace.frontmostApp()->windowClass.contains(QStringLiteral("snipvaletool")),
            5000);
        QVERIFY(ClipboardMonitor::isIgnored(x.f.clips.settings->prefs().ignoredBundleIDs,
                                            workspace.frontmostApp()));
        message.kill();
        message.waitForFinished();
    }

    void hotKeyOpensAndRaisesTheWindow()
    {
        // Declared before the process, so the folder is removed only after the program using it
        // has been ended.
        QTemporaryDir home;
        QProcessEnvironment env = privateHomeEnvironment(home.path());
        // A user who went through the first run and left the window on the About page.
        QDir().mkpath(home.filePath(QStringLiteral(".config/snipvale")));
        QFile settings(home.filePath(QStringLiteral(".config/snipvale/com.quillmark.snipvale.json")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("{\"onboarded\": true, \"settingsPage\": \"about\"}");
        // Closing writes the buffered text to disk, which must happen before the program starts
        // and reads it.
        settings.close();

        QProcess app;
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
        QVERIFY(app.waitForStarted());
        // The database file is the sign, visible from outside, that startup has got this far.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(home.filePath(QStringLiteral(".local/share/snipvale/SnipvaleData.sqlite"))), 20000);
        QTest::qWait(1500); // the hot keys are grabbed by now

        // Anchored at both ends, so a window whose title merely contains these words isn't
        // counted.
        const QString name = QStringLiteral("^Snipvale Settings$");
        QVERIFY(windowsNamed(name).isEmpty());
        run({"xdotool", "key", "alt+super+comma"});
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed(name).size() == 1, 10000);
        const QString window = windowsNamed(name).first();
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLatin1(run({"xdotool", "getactivewindow"}).trimmed()), window,
                                  5000);

        // Another window in front, then the hot key again: the same window comes back to the front.
        QWidget cover;
        cover.setWindowTitle(QStringLiteral("snipvale-cover"));
        cover.resize(1200, 760);
        cover.show();
        // xdotool prints IDs in decimal, so the number can be compared as text.
        const QString coverId = QString::number(cover.winId());
        run({"xdotool", "windowactivate", "--sync", coverId});
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLatin1(run({"xdotool", "getactivewindow"}).trimmed()), coverId,
                                  5000);
        run({"xdotool", "key", "alt+super+comma"});
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLatin1(run({"xdotool", "getactivewindow"}).trimmed()), window,
                                  10000);
        // The same single ID shows that the second press reused the window and didn't open
        // another.
        QCOMPARE(windowsNamed(name), QStringList({window}));

        // Asks the program to quit with SIGTERM and gives it 20 seconds to do so.
        app.terminate();
        QVERIFY(app.waitForFinished(20000));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestSettingsX11)
#include "tst_settingsx11.moc"
