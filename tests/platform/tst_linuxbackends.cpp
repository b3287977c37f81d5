/*
 * Tests the Linux backends for desktop entries, starting at login and identifying the process
 * behind a socket. The tests share no objects: each builds its own, and files go into a temporary
 * folder, so the user's own autostart folder is not touched. Functions ending in _data supply rows
 * to the test of the same name, which fetches them by column name. The peer tests use real
 * processes, this one and a child, instead of fakes.
 */
#include "snipvaletest.h"

#include "platform/linux/procpeercheck.h"
#include "platform/linux/x11workspace.h"
#include "platform/linux/xdgautostartloginitem.h"

#include <QProcess>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

class TestLinuxBackends : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A file picked from disk names an application only when it is a desktop entry of one.
    void appFileMustBeADesktopEntry_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("id");
        // The expected id is the file name without ".desktop"; an empty id in the later rows means
        // the file is refused.
        QTest::newRow("application") << "org.example.Notes.desktop"
                                     << QByteArray(
                                            "# A note app\n[Desktop Entry]\nName=Notes\nType=Application\n"
                                            "Exec=notes\n")
                                     << "org.example.Notes";
        QTest::newRow("junk") << "junk.desktop" << QByteArray("junk") << "";
        QTest::newRow("empty") << "empty.desktop" << QByteArray() << "";
        // It has a name and the right group, so the type alone rules it out.
        QTest::newRow("a link") << "site.desktop"
                                << QByteArray("[Desktop Entry]\nName=Site\nType=Link\nURL=https://a.b\n")
                                << "";
        QTest::newRow("no name") << "nameless.desktop" << QByteArray("[Desktop Entry]\nType=Application\n")
                                 << "";
        // Name and Type would do, but they count only under [Desktop Entry].
        QTest::newRow("keys of another group")
            << "other.desktop" << QByteArray("[Desktop Action New]\nName=New\nType=Application\n") << "";
        // The content is that of an application; the .txt name is what rules it out.
        QTest::newRow("not a desktop file")
            << "notes.txt" << QByteArray("[Desktop Entry]\nName=Notes\nType=Application\n") << "";
    }
    void appFileMustBeADesktopEntry()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, id);
        QTemporaryDir dir;
        QFile out(dir.filePath(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        // Closing flushes the content to disk before the workspace reads the file by name.
        out.close();
        X11Workspace workspace;
        QCOMPARE(workspace.bundleIdForAppFile(out.fileName()), id);
        QCOMPARE(workspace.bundleIdForAppFile(dir.filePath(QStringLiteral("missing.desktop"))), QString());
    }

    void autostartEntryRoundTrip()
    {
        QTemporaryDir dir;
        // Neither config nor autostart exists yet, so registerItem has to create both levels.
        const QString folder = dir.path() + QStringLiteral("/config/autostart");
        XdgAutostartLoginItem item(folder, QStringLiteral("/opt/Snip vale/bin/snipvale"));
        QCOMPARE(item.status(), LoginItem::Status::NotRegistered);

        QString error;
        QVERIFY(item.registerItem(&error));
        QCOMPARE(item.status(), LoginItem::Status::Enabled);
        QFile file(item.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray entry = file.readAll();
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        // The newlines on both sides pin the whole line: the path contains a space and must stand
        // in quotes, with nothing after it.
        QVERIFY(entry.contains("\nExec=\"/opt/Snip vale/bin/snipvale\"\n"));
        file.close();

        // Registering again leaves one entry; unregistering twice is no error.
        QVERIFY(item.registerItem());
        QVERIFY(item.unregisterItem(&error));
        QVERIFY(!QFileInfo::exists(item.filePath()));
        QVERIFY(item.unregisterItem(&error));
        QCOMPARE(item.status(), LoginItem::Status::NotRegistered);
    }

    void autostartEntryIsOnlyOursToChange()
    {
        // The desktop starts whatever the entry names at every login.
        QTemporaryDir dir;
        XdgAutostartLoginItem item(dir.path(), QStringLiteral("/usr/bin/snipvale"));
        // With no umask, the file's mode is what registerItem itself sets. Under the common 022, a
        // file created with 0666 would end up as 0644 and pass unnoticed.
        const mode_t umaskBefore = ::umask(0);
        // The results are kept and verified later, because a failing QVERIFY returns at once and
        // would leave the whole process with a umask of 0.
        const bool first = item.registerItem();
        ::chmod(QFile::encodeName(item.filePath()).constData(), 0666);
        // The file is now writable by everyone; registering again must bring it back to 0644, not
        // keep the mode it finds.
        const bool again = item.registerItem();
        ::umask(umaskBefore);
        QVERIFY(first && again);
        struct stat info
        {
        };
        QCOMPARE(::stat(QFile::encodeName(item.filePath()).constData(), &info), 0);
        // st_mode also holds the file type: 0100644 & 07777 leaves 0644.
        QCOMPARE(info.st_mode & 07777, mode_t(0644));
    }

    void autostartEntrySwitchedOffByDesktop_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<LoginItem::Status>("status");
        QTest::newRow("hidden") << QByteArray("Hidden=true") << LoginItem::Status::NotRegistered;
        QTest::newRow("gnome off") << QByteArray("X-GNOME-Autostart-enabled=false")
                                   << LoginItem::Status::NotRegistered;
        // The same Hidden=true as in the first row, but under another group, where it says nothing
        // about the entry itself.
        QTest::newRow("other group") << QByteArray("[Desktop Action x]\nHidden=true")
                                     << LoginItem::Status::Enabled;
    }

    void autostartEntrySwitchedOffByDesktop()
    {
        QFETCH(QByteArray, line);
        QFETCH(LoginItem::Status, status);
        QTemporaryDir dir;
        XdgAutostartLoginItem item(dir.path(), QStringLiteral("/usr/bin/snipvale"));
        QVERIFY(item.registerItem());
        QFile file(item.filePath());
        QVERIFY(file.open(QIODevice::Append));
        // The line lands at the end of the entry, so a bare key belongs to the group that
        // registerItem wrote last, while the "other group" row opens a new one first.
        file.write(line + '\n');
        file.close();
        QCOMPARE(item.status(), status);
        // Registering again writes a fresh entry that the desktop starts.
        QVERIFY(item.registerItem());
        QCOMPARE(item.status(), LoginItem::Status::Enabled);
    }

    void autostartExecQuoting_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        // Expected values as they stand in the file: quoted, then every backslash doubled once more.
        QTest::newRow("plain") << "/usr/bin/snipvale"
                               << "\"/usr/bin/snipvale\"";
        // Traced: a"b$c is first quoted to a\"b\$c, then each backslash is doubled, giving
        // a\\"b\\$c in the file.
        QTest::newRow("quote and dollar") << "/opt/a\"b$c/snipvale"
                                          << "\"/opt/a\\\\\"b\\\\$c/snipvale\"";
        // One backslash becomes two by quoting and four by the second doubling.
        QTest::newRow("backslash") << "/opt/a\\b/snipvale"
                                   << "\"/opt/a\\\\\\\\b/snipvale\"";
        QTest::newRow("backtick") << "/opt/a`b/snipvale"
                                  << "\"/opt/a\\\\`b/snipvale\"";
        // A percent sign starts a field code in Exec, so it is doubled to stand for itself;
        // otherwise %u would be read as a placeholder for a URL.
        QTest::newRow("field code") << "/opt/100%u/snipvale"
                                    << "\"/opt/100%%u/snipvale\"";
        // A line break would end the Exec line and let the rest of the path be read as a key of
        // its own, so there is no value for such a path.
        QTest::newRow("newline refused") << "/opt/a\nExec=evil/snipvale" << QString();
    }

    void autostartExecQuoting()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(XdgAutostartLoginItem::execValue(path), exec);
        // An empty value means the path is refused: registering must then fail, give a reason and
        // leave no file behind.
        if (exec.isEmpty()) {
            QTemporaryDir dir;
            XdgAutostartLoginItem item(dir.path(), path);
            QString error;
            QVERIFY(!item.registerItem(&error));
            QVERIFY(!error.isEmpty());
            QVERIFY(!QFileInfo::exists(item.filePath()));
        }
    }

    void autostartFolderUnwritable()
    {
        QTemporaryDir dir;
        QFile blocker(dir.path() + QStringLiteral("/autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        XdgAutostartLoginItem item(blocker.fileName(), QStringLiteral("/usr/bin/snipvale"));
        QString error;
        QVERIFY(!item.registerItem(&error));
        QVERIFY(!error.isEmpty());
        // A failed registration must not be reported as enabled.
        QCOMPARE(item.status(), LoginItem::Status::NotRegistered);
    }

    void peerOfOwnSocketPair()
    {
        // Both ends belong to this process, so the peer seen through fds[0] has our own pid and
        // uid.
        int fds[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        ProcPeerCheck check;
        const std::optional<PeerCheck::Credentials> creds = check.peerCredentials(fds[0]);
        QVERIFY(creds);
        QCOMPARE(creds->pid, qint64(::getpid()));
        QCOMPARE(creds->uid, check.ownUid());
        QVERIFY(check.isSameUser(fds[0]));
        // The peer is this very process, so it runs our executable.
        QVERIFY(check.identifyPeer(fds[0]).accepted);
        QCOMPARE(check.parentPid(::getpid()), qint64(::getppid()));
        // The canonical path is compared because the test may have been started through a symbolic
        // link.
        QCOMPARE(check.executablePath(::getpid()),
                 QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        ::close(fds[0]);
        ::close(fds[1]);
        // An invalid descriptor yields no credentials, not a set of zeros.
        QVERIFY(!check.peerCredentials(-1));
    }

    void otherProgramIsNotOurs()
    {
        QProcess sleeper;
        sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        // Before the start is complete there is no pid to ask about, and the child may not be
        // running the sleep program yet.
        QVERIFY(sleeper.waitForStarted());
        const qint64 pid = sleeper.processId();
        ProcPeerCheck check;
        QCOMPARE(check.executableOf(pid), PeerCheck::Executable::Other);
        // The test started the child directly, so its parent is this process.
        QCOMPARE(check.parentPid(pid), qint64(::getpid()));
        QCOMPARE(check.executablePath(pid).section(QLatin1Char('/'), -1), QStringLiteral("sleep"));
        sleeper.kill();
        // Waiting collects the killed child, so that the QProcess is not destroyed while it still
        // runs.
        sleeper.waitForFinished();
        // Numbers that name no ordinary process are answered too: 0 is never taken for ours, and a
        // negative pid has no parent.
        QCOMPARE(check.executableOf(0), PeerCheck::Executable::Other);
        QVERIFY(!check.parentPid(-5));
    }
};

SNIPVALE_TEST_MAIN(TestLinuxBackends)
#include "tst_linuxbackends.moc"
