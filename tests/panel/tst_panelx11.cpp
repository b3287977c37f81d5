// The history panel as a user meets it on a real X server: the built application with a private home, xclip
// copying and the paste-target program as the other application, the panel hot key pressed by xdotool. The
// panel slides in along the bottom above everything, takes the keyboard, and every way out (a choice, Escape,
// a click elsewhere, the hot key again) leaves the keyboard with the window that had it.
#include "privatehome.h"
#include "snipvaletest.h"
#include "x11programs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class TestPanelX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    QProcess m_app;
    LineEditProgram m_target;

    QString panelWindow() const
    {
        return firstWindow(
            runProgram({"xdotool", "search", "--onlyvisible", "--name", "^Clipboard History$"}));
    }
    bool panelShown() const { return !panelWindow().isEmpty(); }
    QString activeWindow() const { return firstWindow(runProgram({"xdotool", "getactivewindow"})); }
    void activateTarget() { runProgram({"xdotool", "windowactivate", "--sync", m_target.window()}); }
    void copy(const QByteArray &text)
    {
        runProgram({"xclip", "-selection", "clipboard", "-i"}, text);
        QTest::qWait(1000);
    }
    QString clipboard() const
    {
        return QString::fromUtf8(runProgram({"xclip", "-selection", "clipboard", "-o"}));
    }
    void key(const QString &keys) { runProgram({"xdotool", "key", "--clearmodifiers", keys}); }
    void showPanel()
    {
        key(QStringLiteral("shift+super+v"));
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), panelWindow(), 5000);
    }
    void waitHidden() { QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 5000); }

private Q_SLOTS:
    void initTestCase()
    {
        const QString home = m_home.path();
        m_env = privateHomeEnvironment(home);
        // A user who went through the first run before, with the paste on a choice.
        QDir().mkpath(home + QStringLiteral("/.config/snipvale"));
        QFile settings(home + QStringLiteral("/.config/snipvale/com.quillmark.snipvale.json"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("{\"onboarded\": true, \"pasteOnSelect\": true}");
        settings.close();

        QVERIFY(m_target.start(QStringLiteral(SNIPVALE_PASTE_TARGET)));

        m_app.setProcessEnvironment(m_env);
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
        QVERIFY(m_app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(home + QStringLiteral("/.local/share/snipvale/SnipvaleData.sqlite")), 20000);
        QTest::qWait(1500); // the monitor polls from now on

        // Oldest first: the list shows "three", "two", "one alpha".
        copy("one alpha");
        copy("two");
        copy("three");
    }

    void theHotKeyShowsThePanelAlongTheBottom()
    {
        activateTarget();
        showPanel();
        const QString window = panelWindow();
        const QByteArray state = runProgram({"xprop", "-id", window, "_NET_WM_STATE"});
        for (const char *atom :
             {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
            QVERIFY2(state.contains(atom), state.constData());
        // Sticky: the window manager may say so by the state or by putting it on every desktop.
        const QByteArray desktop = runProgram({"xprop", "-id", window, "_NET_WM_DESKTOP"});
        QVERIFY2(state.contains("_NET_WM_STATE_STICKY") || desktop.contains("4294967295"),
                 desktop.constData());
        // Along the bottom of the 1280 × 800 screen, 10 in from its sides.
        QTRY_VERIFY_WITH_TIMEOUT(
            runProgram({"xdotool", "getwindowgeometry", window}).contains("Position: 10,460 "), 5000);
        QVERIFY(runProgram({"xdotool", "getwindowgeometry", window}).contains("Geometry: 1260x330"));
        key(QStringLiteral("Escape"));
        waitHidden();
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), m_target.window(), 5000);
    }

    void rightThenReturnPastesTheSecondClip()
    {
        activateTarget();
        showPanel();
        key(QStringLiteral("Right"));
        key(QStringLiteral("Return"));
        waitHidden();
        QTRY_VERIFY_WITH_TIMEOUT(m_target.field().endsWith(QStringLiteral("two")), 5000);
        QCOMPARE(activeWindow(), m_target.window());
        QCOMPARE(clipboard(), QStringLiteral("two"));
    }

    void aWordThenReturnAtOncePastesWhatItFinds()
    {
        activateTarget();
        showPanel();
        runProgram({"xdotool", "type", "--delay", "0", "alpha"});
        key(QStringLiteral("Return"));
        waitHidden();
        QTRY_VERIFY_WITH_TIMEOUT(m_target.field().endsWith(QStringLiteral("one alpha")), 5000);
        QCOMPARE(clipboard(), QStringLiteral("one alpha"));
    }

    void ctrlNumberEscapeAndAClickElsewhere()
    {
        activateTarget();
        showPanel();
        key(QStringLiteral("ctrl+3"));
        waitHidden();
        // Each choice moved its clip to the front: "one alpha", "two", "three".
        QTRY_VERIFY_WITH_TIMEOUT(m_target.field().endsWith(QStringLiteral("three")), 5000);

        showPanel();
        key(QStringLiteral("Escape"));
        waitHidden();
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), m_target.window(), 5000);

        showPanel();
        // A click on the target, above the panel.
        runProgram({"xdotool", "mousemove", "--window", m_target.window(), "20", "20", "click", "1"});
        waitHidden();
    }

    // With a second target active, the choice lands there, not in the first; the hot key again hides the
    // panel and gives the keyboard back to the second.
    void theWindowThatHadTheKeyboardGetsThePaste()
    {
        QProcess second;
        QByteArray secondText;
        second.start(QStringLiteral(SNIPVALE_PASTE_TARGET), {});
        QVERIFY(second.waitForStarted());
        connect(&second, &QProcess::readyReadStandardOutput, this,
                [&] { secondText += second.readAllStandardOutput(); });
        QTRY_VERIFY_WITH_TIMEOUT(secondText.contains("ready"), 10000);
        QString b;
        const auto findSecond = [&] {
            for (const QByteArray &id :
                 runProgram({"xdotool", "search", "--onlyvisible", "--name", "snipvale-paste-target"})
                     .split('\n')) {
                if (!id.trimmed().isEmpty() && QString::fromLatin1(id.trimmed()) != m_target.window())
                    b = QString::fromLatin1(id.trimmed());
            }
            return !b.isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(findSecond(), 5000);
        QVERIFY(!b.isEmpty() && b != m_target.window());
        runProgram({"xdotool", "windowactivate", "--sync", b});
        const QByteArray firstBefore = m_target.output();

        showPanel();
        key(QStringLiteral("Return"));
        waitHidden();
        QTRY_VERIFY_WITH_TIMEOUT(secondText.contains("three"), 5000);
        QCOMPARE(m_target.output(), firstBefore);
        QCOMPARE(activeWindow(), b);

        showPanel();
        key(QStringLiteral("shift+super+v"));
        waitHidden();
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), b, 5000);
        second.kill();
        second.waitForFinished(5000);
    }

    void cleanupTestCase() { endPrograms({&m_app}); }
};

SNIPVALE_TEST_MAIN(TestPanelX11)
#include "tst_panelx11.moc"
