// The application started in German through its own language setting ("AppleLanguages" in the settings file),
// on a desktop whose own language is not German, under Xvfb and openbox: the first-run window, the Library of a
// second start and the Settings window opened by the global shortcut carry German titles, so the catalogue is
// built in, chosen at start and installed before the first window is made.
#include "privatehome.h"
#include "snipvaletest.h"
#include "x11programs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString visibleWindow(const QString &title)
{
    return firstWindow(runProgram({"xdotool", "search", "--onlyvisible", "--name", title}));
}

} // namespace

class TestGermanX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    QProcess m_app;

    void start(QProcess &process)
    {
        process.setProcessEnvironment(m_env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_env = privateHomeEnvironment(m_home.path());
        // The desktop speaks English; only the application's own setting asks for German.
        m_env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        m_env.remove(QStringLiteral("LANGUAGE"));
        m_env.remove(QStringLiteral("LC_ALL"));
        m_env.remove(QStringLiteral("LC_MESSAGES"));
        QDir().mkpath(m_home.filePath(QStringLiteral(".config/snipvale")));
        QFile settings(m_home.filePath(QStringLiteral(".config/snipvale/com.quillmark.snipvale.json")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(R"({"AppleLanguages": ["de"]})");
        settings.close();

        start(m_app);
        QVERIFY(m_app.waitForStarted());
    }

    void theFirstRunWindowIsGerman()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("^Willkommen bei Snipvale$")).isEmpty(), 20000);
        QVERIFY(visibleWindow(QStringLiteral("^Welcome to Snipvale$")).isEmpty());
    }

    void theLibraryAndSettingsAreGerman()
    {
        const QString welcome = visibleWindow(QStringLiteral("^Willkommen bei Snipvale$"));
        QVERIFY(!welcome.isEmpty());
        runProgram({"xdotool", "windowactivate", "--sync", welcome});
        QTRY_COMPARE_WITH_TIMEOUT(firstWindow(runProgram({"xdotool", "getactivewindow"})), welcome, 10000);
        runProgram({"xdotool", "key", "--clearmodifiers", "alt+F4"});
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindow(QStringLiteral("^Willkommen bei Snipvale$")).isEmpty(), 10000);

        // A second start opens the first one's Library, on its default view.
        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("^Alle Einträge — ")).isEmpty(), 10000);

        // The global Settings shortcut (Alt+Super+comma).
        runProgram({"xdotool", "key", "--clearmodifiers", "alt+super+comma"});
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("^Snipvale-Einstellungen")).isEmpty(), 10000);
    }

    void cleanupTestCase() { endPrograms({&m_app}); }
};

SNIPVALE_TEST_MAIN(TestGermanX11)
#include "tst_germanx11.moc"
