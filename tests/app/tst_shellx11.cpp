// The application as a user meets it on a real X server, with trayer as the tray and xclip as the other
// application: the tray menu pastes a recent clip into another window, Pause changes the icon and keeps
// nothing copied meanwhile, a second start shows the first one's Library and ends, the desktop entry is
// valid, and Quit in the menu ends the application cleanly.
#include "privatehome.h"
#include "snipvaletest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Gives the program's standard output, or nothing when it cannot be started or runs past the
// timeout. Exit code and error output are not looked at, so a failed command looks like one that
// found nothing, and a caller that polls simply tries again. After kill() it waits once more, so
// that the QProcess is not destroyed with its program still running.
QByteArray run(const QStringList &command, int timeoutMs = 10000)
{
    QProcess p;
    p.start(command.first(), command.mid(1));
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return p.readAllStandardOutput();
}

// Unlike a plain sleep this keeps the event loop going, so output from the paste target is still
// collected meanwhile.
void pause(int ms)
{
    QTest::qWait(ms);
}

} // namespace

// The test functions share one running application and depend on their order. The paste test
// leaves exactly one clip, the pause test counts menu items on that basis, the second start needs
// the first still running, and quitting comes last because the database is read after it.
class TestShellX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Used for the first and the second start alike, so both work in the same private home.
    QProcessEnvironment m_env;
    QProcess m_tray;
    QProcess m_app;
    QProcess m_target;
    // All the target has printed so far; it is never cleared, so the tests look for a text inside
    // it.
    QByteArray m_targetText;
    QString m_trayWindow;

    void startApp(QProcess &process)
    {
        process.setProcessEnvironment(m_env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
    }
    QString store() const
    {
        return m_home.filePath(QStringLiteral(".local/share/snipvale/SnipvaleData.sqlite"));
    }
    // The tray's own window, once it shows an icon.
    QString trayWindow()
    {
        // One id per line, and the first is taken. Empty output still splits into one empty piece,
        // which is skipped so that "not there yet" comes back as an empty string.
        for (const QByteArray &id :
             run({"xdotool", "search", "--onlyvisible", "--class", "trayer"}).split('\n')) {
            if (!id.trimmed().isEmpty())
                return QString::fromLatin1(id.trimmed());
        }
        return {};
    }
    // The same file is written each time, but QImage loads it at once, so an earlier picture stays
    // valid for comparison. If no picture could be taken yet, the image is null with width 0,
    // which the wait in initTestCase treats as not ready.
    QImage trayPicture()
    {
        const QString file = m_home.filePath(QStringLiteral("tray.png"));
        run({"import", "-window", m_trayWindow, file});
        return QImage(file);
    }
    void openTrayMenu()
    {
        const QByteArray shell = run({"xdotool", "getwindowgeometry", "--shell", m_trayWindow});
        int x = 0, y = 0, w = 0, h = 0;
        // The output has lines such as X=1880, Y=0, WIDTH=40 and HEIGHT=32, which would put the
        // click at 1900, 16, the middle of the tray. Lines that are not a name and a value are
        // passed over.
        for (const QByteArray &line : shell.split('\n')) {
            const QList<QByteArray> kv = line.split('=');
            if (kv.size() != 2)
                continue;
            const int v = kv[1].toInt();
            if (kv[0] == "X")
                x = v;
            else if (kv[0] == "Y")
                y = v;
            else if (kv[0] == "WIDTH")
                w = v;
            else if (kv[0] == "HEIGHT")
                h = v;
        }
        run({"xdotool", "mousemove", QString::number(x + w / 2), QString::number(y + h / 2), "click", "1"});
        // xdotool returns once the click is sent, so the menu gets time to open before a test
        // sends keys to it.
        pause(700);
    }
    void activateTarget()
    {
        const QByteArray id =
            run({"xdotool", "search", "--name", "snipvale-paste-target"}).split('\n').value(0).trimmed();
        run({"xdotool", "windowactivate", "--sync", QString::fromLatin1(id)});
    }
    void copyWithXclip(const QByteArray &text)
    {
        QProcess copy;
        copy.start(QStringLiteral("xclip"),
                   {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
        QVERIFY(copy.waitForStarted());
        copy.write(text);
        // xclip reads its input to the end, so without closing the channel it would wait for more.
        // It then leaves a background process holding the clipboard, and the text stays available
        // after the wait below.
        copy.closeWriteChannel();
        QVERIFY(copy.waitForFinished(5000));
        // Leaves the application time to notice the new clipboard, or, while paused, time in which
        // it could wrongly keep it.
        pause(1200);
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString home = m_home.path();
        m_env = privateHomeEnvironment(home);
        m_env.insert(QStringLiteral("XDG_DATA_DIRS"),
                     home + QStringLiteral("/system:/usr/local/share:/usr/share"));
        // A user who went through the first run before.
        QDir().mkpath(home + QStringLiteral("/.config/snipvale"));
        QFile settings(home + QStringLiteral("/.config/snipvale/com.quillmark.snipvale.json"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("{\"onboarded\": true}");
        // Closed here so that the content is written out before the application starts and reads
        // it.
        settings.close();

        // The tray starts before the application, so there is one to put the icon in from the
        // beginning.
        m_tray.start(QStringLiteral("trayer"),
                     {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
                      "--SetDockType", "true", "--expand", "false"});
        QVERIFY2(m_tray.waitForStarted(), "trayer is missing (scripts/install-deps)");
        m_target.setProcessChannelMode(QProcess::SeparateChannels);
        m_target.start(QStringLiteral(SNIPVALE_PASTE_TARGET), {});
        QVERIFY(m_target.waitForStarted());
        connect(&m_target, &QProcess::readyReadStandardOutput, this,
                [this] { m_targetText += m_target.readAllStandardOutput(); });
        QTRY_VERIFY_WITH_TIMEOUT(m_targetText.contains("ready"), 10000);

        startApp(m_app);
        QVERIFY(m_app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(store()), 20000);
        // The tray shows our icon.
        QTRY_VERIFY_WITH_TIMEOUT(!(m_trayWindow = trayWindow()).isEmpty() && trayPicture().width() > 8,
                                 10000);
        pause(1500); // the monitor polls from now on
    }

    void desktopEntryIsValid()
    {
        // The test itself puts neither this entry nor the icon into the home, so finding them
        // shows that they were installed at start.
        const QString entry = m_home.filePath(QStringLiteral(".local/share/applications/org.snipvale.Snipvale.desktop"));
        QVERIFY(QFile::exists(entry));
        QVERIFY(QFile::exists(
            m_home.filePath(QStringLiteral(".local/share/icons/hicolor/scalable/apps/snipvale.svg"))));
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {entry});
        QVERIFY(validate.waitForFinished(10000));
        QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
    }

    void trayMenuPastesARecentClip()
    {
        copyWithXclip("hello from the tray");
        // The target gets the focus before the menu opens, so it is the window the paste should go
        // back to.
        activateTarget();
        openTrayMenu();
        // Show Clipboard History, then the one recent clip (the header is not selectable).
        run({"xdotool", "key", "Down", "Down", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(m_targetText.contains("hello from the tray"), 10000);
    }

    void pauseChangesTheIconAndKeepsNothing()
    {
        // Taken while monitoring is on, and the measure for both waits: the picture must differ
        // from it after Pause and match it again after Resume.
        const QImage before = trayPicture();
        openTrayMenu();
        // Show Clipboard History, the clip, then Pause Monitoring (the state line is not selectable).
        run({"xdotool", "key", "Down", "Down", "Down", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(trayPicture() != before, 5000);
        copyWithXclip("copied while paused");
        openTrayMenu();
        // Three steps down reach the item only while there is still one clip; a clip kept during
        // the pause would shift the menu by one.
        run({"xdotool", "key", "Down", "Down", "Down", "Return"}); // Resume Monitoring
        QTRY_VERIFY_WITH_TIMEOUT(trayPicture() == before, 5000);
    }

    void secondStartShowsTheLibraryAndEnds()
    {
        QProcess second;
        startApp(second);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // The second process has already ended, so the window found here can only stay up through
        // the first one.
        QTRY_VERIFY_WITH_TIMEOUT(
            !run({"xdotool", "search", "--onlyvisible", "--name", "^All Clips — "}).trimmed().isEmpty(),
            10000);
        QCOMPARE(m_app.state(), QProcess::Running);
    }

    void quitFromTheMenu()
    {
        openTrayMenu();
        run({"xdotool", "key", "ctrl+q"});
        QVERIFY(m_app.waitForFinished(20000));
        QCOMPARE(m_app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_app.exitCode(), 0);

        // What was copied while paused was never kept.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(store());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT text FROM clips ORDER BY text")));
        QStringList texts;
        while (query.next())
            texts << query.value(0).toString();
        // The full list is compared, so a second row added by the paste from the tray would fail
        // too.
        QCOMPARE(texts, QStringList{"hello from the tray"});
        db.close();
    }

    void cleanupTestCase()
    {
        // The connection is removed here, not in the test that opened it, because the database and
        // query objects there must be gone first.
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        // After a full run the application has already quit and is skipped; after a failure on the
        // way, whatever still runs is ended.
        for (QProcess *p : {&m_app, &m_target, &m_tray}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }
};

SNIPVALE_TEST_MAIN(TestShellX11)
#include "tst_shellx11.moc"
