// A second start on a desktop without a tray, as on a stock GNOME session: the built application in a fresh
// home under Xvfb and openbox, the capture tests' line edit as the window the user went on working in. Each
// second start brings the first one's window to the front and takes the keyboard there: the first-run window
// while it is open, the Library after it.
#include "privatehome.h"
#include "snipvaletest.h"
#include "x11programs.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString visibleWindow(const QString &title)
{
    return firstWindow(runProgram({"xdotool", "search", "--onlyvisible", "--name", title}));
}

QString activeWindow()
{
    return firstWindow(runProgram({"xdotool", "getactivewindow"}));
}

// The top of the window manager's stacking order.
QString topWindow()
{
    const QByteArray list = runProgram({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"});
    const QByteArray last = list.mid(list.lastIndexOf(' ') + 1).trimmed();
    bool ok = false;
    const qulonglong id = last.toULongLong(&ok, 16);
    return ok ? QString::number(id) : QString();
}

} // namespace

class TestReopenX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    QProcess m_app;
    LineEditProgram m_target;

    void start(QProcess &process)
    {
        process.setProcessEnvironment(m_env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
    }
    // The user goes on working in another window, over ours.
    void workElsewhere()
    {
        runProgram({"xdotool", "windowactivate", "--sync", m_target.window()});
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), m_target.window(), 5000);
    }
    void startAgain()
    {
        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(m_app.state(), QProcess::Running);
    }
    void verifyInFront(const QString &window)
    {
        QVERIFY(!window.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(topWindow(), window, 5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_env = privateHomeEnvironment(m_home.path());
        QVERIFY(m_target.start(QStringLiteral(SNIPVALE_PASTE_TARGET)));

        // A fresh home: the first run opens its window.
        start(m_app);
        QVERIFY(m_app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("^Welcome to Snipvale$")).isEmpty(), 20000);
    }

    void theFirstRunWindowComesToTheFront()
    {
        const QString welcome = visibleWindow(QStringLiteral("^Welcome to Snipvale$"));
        workElsewhere();
        startAgain();
        verifyInFront(welcome);
    }

    void afterItTheLibraryComesToTheFront()
    {
        const QString welcome = visibleWindow(QStringLiteral("^Welcome to Snipvale$"));
        // The user closes it with the keyboard, once it has the keyboard: a busy machine can take a while to
        // hand it over, and Alt+F4 sent before then closes nothing.
        runProgram({"xdotool", "windowactivate", "--sync", welcome});
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), welcome, 10000);
        runProgram({"xdotool", "key", "--clearmodifiers", "alt+F4"});
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindow(QStringLiteral("^Welcome to Snipvale$")).isEmpty(), 10000);

        // No window open: the Library opens.
        workElsewhere();
        startAgain();
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("^All Clips")).isEmpty(), 10000);
        const QString library = visibleWindow(QStringLiteral("^All Clips"));
        verifyInFront(library);

        // The Library open behind another window: it comes back to the front.
        workElsewhere();
        startAgain();
        verifyInFront(library);
    }

    void cleanupTestCase() { endPrograms({&m_app}); }
};

SNIPVALE_TEST_MAIN(TestReopenX11)
#include "tst_reopenx11.moc"
