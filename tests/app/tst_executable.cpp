/*
 * Runs the built program as a child process in a throwaway home and judges it from outside, by its
 * output, its exit, its memory map and the files it leaves. Each test prepares a runtime folder,
 * then starts the executable on the environment from privateEnvironment. The tests of the full
 * application wait until a store file appears, send SIGTERM and wait for the exit. What should
 * survive or vanish at quit is checked only after that wait.
 */
#include "snipvaletest.h"

#include "model/defaults.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/stat.h>

namespace {

// Starts from the caller's environment, so things like PATH and DISPLAY carry over, and redirects
// the home and XDG folders so the user's own data stays untouched. It creates no folders: the
// caller makes the runtime one.
QProcessEnvironment privateEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    // xclip offers its text through X11, so the application has to be an X client too, even in a
    // Wayland session.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

} // namespace

// The slots share no members and each has its own home, so one test's leftovers can't reach the
// next. A failed check returns from the slot at once, and QProcess's destructor then kills a child
// still running.
class TestExecutable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mcpModeAnswersWithoutDisplay()
    {
        QTemporaryDir home;
        QDir().mkpath(home.filePath(QStringLiteral("runtime")));
        QProcessEnvironment env = privateEnvironment(home.path());
        // The platform is still xcb, which can't start without a display, so an answer shows this
        // mode needs none.
        env.remove(QStringLiteral("DISPLAY"));
        QProcess bridge;
        bridge.setProcessEnvironment(env);
        bridge.start(QStringLiteral(SNIPVALE_EXECUTABLE), {QStringLiteral("--mcp")});
        QVERIFY(bridge.waitForStarted());
        bridge.write("{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}\n");
        bridge.closeWriteChannel();
        QVERIFY(bridge.waitForReadyRead(10000));
        const QByteArray answer = bridge.readAllStandardOutput();
        // An error is the expected reply: no application was started in this home for the bridge
        // to reach.
        QVERIFY2(answer.contains("\"error\""), answer.constData());
        bridge.kill();
        bridge.waitForFinished();
    }

    void copyIsKeptAfterTermination()
    {
        QTemporaryDir home;
        QDir().mkpath(home.filePath(QStringLiteral("runtime")));
        // The XDG rules want a runtime folder only its owner can enter, while mkpath follows the
        // umask.
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcess app;
        app.setProcessEnvironment(privateEnvironment(home.path()));
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Under the widest umask the folders the program creates are still private, parents included.
        const mode_t umaskBefore = ::umask(0);
        // A child inherits the umask at its start, so it is widened just around this call.
        app.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
        ::umask(umaskBefore);
        QVERIFY(app.waitForStarted());
        const QString store = home.filePath(QStringLiteral(".local/share/snipvale/SnipvaleData.sqlite"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(store), 15000);
        QTest::qWait(1500); // the monitor starts after the store

        QProcess copy;
        copy.start(QStringLiteral("xclip"),
                   {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
        QVERIFY(copy.waitForStarted());
        copy.write("kept across quit");
        // xclip reads until its input ends, so the text is offered only after this.
        copy.closeWriteChannel();
        QTest::qWait(1500);

        // A process that already ended has no id, and kill(0) would end this whole process group.
        QVERIFY2(app.state() == QProcess::Running, "the application ended early");
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(15000));
        // Death by an unhandled SIGTERM would count as CrashExit; NormalExit shows the program
        // caught the signal and quit by itself.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        copy.kill();
        copy.waitForFinished();
        // In Qt's permission flags 0x0070 is the group and 0x0007 everyone else. A folder made as
        // 0777 under the zero umask would leave 0x0077 here and fail.
        for (const char *folder :
             {".config", ".config/snipvale", ".local", ".local/share", ".local/share/snipvale"})
            QCOMPARE(QFileInfo(home.filePath(QLatin1String(folder))).permissions() & 0x0077,
                     QFileDevice::Permissions());
        // A clean quit closed every connection: the log is folded into the file and gone.
        QVERIFY(!QFile::exists(store + QStringLiteral("-wal")));
        QVERIFY(!QFile::exists(store + QStringLiteral("-shm")));

        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(store);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("SELECT kindRaw, text FROM clips")));
            // One row and no second: a copy stored twice fails as well as one lost.
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("text"));
            QCOMPARE(query.value(1).toString(), QStringLiteral("kept across quit"));
            QVERIFY(!query.next());
        }
        // The connection can be removed only once db and query are gone, hence the block above.
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }

    // What most sessions never use is opened at its first use, not mapped at start: the text recogniser
    // (with the thirty-odd libraries it brings), the sound library, and Qt's image format plugins, which the
    // password window's buttons would load for their icons.
    void rarelyUsedLibrariesAreNotLoadedAtStart()
    {
        QTemporaryDir home;
        QDir().mkpath(home.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        {
            // The child reads this from disk, so it is written out before the start.
            Defaults defaults(home.filePath(QStringLiteral(".config/snipvale")));
            defaults.setValue(QStringLiteral("onboarded"), true);
            defaults.sync();
        }
        QProcess app;
        app.setProcessEnvironment(privateEnvironment(home.path()));
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
        QVERIFY(app.waitForStarted());
        const QString store = home.filePath(QStringLiteral(".local/share/snipvale/SnipvaleData.sqlite"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(store), 15000);
        QTest::qWait(3000); // the launch work after the store

        QVERIFY2(app.state() == QProcess::Running, "the application ended early");
        // Linux lists a process's mapped files here only while it lives, so this comes before the
        // signal.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Widgets")); // the right process, and readable
        for (const char *library : {"libtesseract", "liblept", "libcanberra", "/imageformats/"})
            QVERIFY2(!mapped.contains(library), library);
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(15000));
    }

    // A store that can't be used leaves the run on one that is not kept; it holds what was copied, secrets
    // included, so it is gone after the quit.
    void unkeptStoreIsRemovedAtQuit()
    {
        QTemporaryDir home;
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString store = home.filePath(QStringLiteral(".local/share/snipvale/SnipvaleData.sqlite"));
        QDir().mkpath(QFileInfo(store).absolutePath());
        {
            QFile damaged(store);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            // These 6000 bytes lack SQLite's file header, so it can't open them as a database. The
            // block's end closes the file before the launch.
            damaged.write(QByteArray("not a store ").repeated(500));
        }
        QProcess app;
        app.setProcessEnvironment(privateEnvironment(home.path()));
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
        QVERIFY(app.waitForStarted());
        const QString folder = runtime + QStringLiteral("/snipvale");
        // Lists the folder anew at each call, as the polling below needs; a folder not yet made
        // gives an empty list.
        auto unkept = [&] {
            return QDir(folder).entryList({QStringLiteral("SnipvaleData-*")}, QDir::Files);
        };
        // Without first seeing the file, the empty list after the quit would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!unkept().isEmpty(), 15000);
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(15000));
        QCOMPARE(unkept(), QStringList());
    }
};

SNIPVALE_TEST_MAIN(TestExecutable)
#include "tst_executable.moc"
