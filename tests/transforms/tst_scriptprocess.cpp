/*
 * Runs scripts as real child processes and checks the answer, the files left in the scripts folder
 * and the processes left in the system. Most tests flatten a result with outcomeText and compare
 * it with one expected string, then ask leftInFolder for leftovers. Scripts write their own
 * process ids to files in the shared temporary directory, and groupAlive and processAlive look
 * those up under /proc, which ties the tests to Linux. Because that directory lasts for the whole
 * class, files that a later row would misread are removed or overwritten. The last test goes
 * through ScriptRunner to cover its destruction during a run.
 */
#include "snipvaletest.h"

#include "transforms/scriptprocess.h"
#include "transforms/scriptrunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString outcomeText(const TransformResult &result)
{
    // Lets one table column describe success and failure alike. A script that printed "error: "
    // itself would look the same, so no row should do that.
    return result.isOk() ? result.text() : QStringLiteral("error: ") + result.error().message();
}

// Empty for a file that is not there (a process that has just gone, say).
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeExecutable(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // QVERIFY in a helper returns from the helper only. The test is marked as failed, but its
    // caller carries on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    // Closed before anyone runs it, because Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// A stand-in for a tool: records its arguments one a line in record.args, then runs body.
void writeRecordingTool(const QString &path, const QString &record, const QString &body)
{
    // Both parts have each %1 replaced by the record path; %s and %a stay, as only % with a digit
    // is a place marker. The redirection truncates, so a second run replaces the first record.
    writeExecutable(path,
                    QStringLiteral("#!/bin/sh\n"
                                   "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.args'\n")
                            .arg(record)
                            .toUtf8() +
                        body.arg(record).toUtf8());
}

QStringList recordedArguments(const QString &record)
{
    // Empty arguments are dropped and one with a line feed would count as several, so the sizes
    // checked below hold only for arguments that are neither.
    return QString::fromUtf8(readAll(record + QStringLiteral(".args")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Whether a live process is still in the group (whose id is its first member's process id). Members that
// have died stay as zombies until whoever adopted them has reaped them, so those do not count.
bool groupAlive(pid_t group)
{
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        entry.toInt(&isPid);
        if (!isPid)
            continue;
        // The process may end between the listing and this read. The text is then empty, the split
        // gives a single field and the size check below passes over it.
        const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(entry));
        // pid (comm) state ppid pgrp …; the name may hold spaces and parentheses.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        // Counting starts after the last parenthesis, so state is field 0, parent 1 and group 2.
        // For "42 (a) b) S 1 40" the fields are S, 1 and 40, and the group is 40.
        if (fields.size() > 2 && fields.at(2).toInt() == group && fields.at(0) != "Z")
            return true;
    }
    return false;
}

bool processAlive(pid_t pid)
{
    // Zero and negative ids address whole process groups in kill, so they are turned away first.
    // Signal 0 delivers nothing and only tests whether the process can be signalled.
    if (pid <= 0 || ::kill(pid, 0) != 0)
        return false;
    // A zombie still accepts signal 0, so its state has to be read as well.
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    const QByteArray fields = stat.mid(stat.lastIndexOf(')') + 2);
    return !fields.startsWith('Z');
}

} // namespace

// Scripts as processes: real interpreters for the behaviour, stand-ins for zsh and osascript where the exact
// command line, environment and files are the point.
class TestScriptProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    ScriptProcess::Options options(double limit = 20) const
    {
        // A new set for each call, so a test can change tools, limits or folder without touching
        // the others. The 20 seconds are far above what the ordinary scripts need, while the two
        // half-second times keep the stopping tests short.
        ScriptProcess::Options o;
        o.scriptsFolder = m_dir.filePath(QStringLiteral("Snipvale-scripts"));
        o.limitSeconds = limit;
        o.graceSeconds = 0.5;
        o.drainSeconds = 0.5;
        return o;
    }
    QStringList leftInFolder() const
    {
        // Hidden and System bring in dot files, sockets and broken links, so no kind of leftover
        // is missed. A folder that does not exist also gives an empty list.
        return QDir(m_dir.filePath(QStringLiteral("Snipvale-scripts")))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in initTestCase keeps the other tests from running, so a missing interpreter
        // is reported once by name and not as many odd outcomes.
        for (const char *tool : {"zsh", "python3", "perl", "ruby", "php"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
    }

    void languages_data()
    {
        QTest::addColumn<ScriptLanguage>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("outcome");
        const auto shell = ScriptLanguage::Shell;
        const auto python = ScriptLanguage::Python;
        const auto perl = ScriptLanguage::Perl;
        // This row and the next fix the rule for the end of the output: one final line feed is
        // removed if the input did not end in one, and kept if it did.
        QTest::newRow("line feed dropped for an input without one")
            << python << QStringLiteral("print('x')") << QStringLiteral("a") << QStringLiteral("x");
        QTest::newRow("line feed kept for an input with one")
            << python << QStringLiteral("print('x')") << QStringLiteral("a\n") << QStringLiteral("x\n");
        QTest::newRow("only one of two line feeds goes")
            << shell << QStringLiteral("printf 'x\\n\\n'") << QStringLiteral("a") << QStringLiteral("x\n");
        // CR LF counts as one unit that is not a plain line feed. It stays in the output here, and
        // in the next row an input ending in it does not protect the output's line feed.
        QTest::newRow("CR LF stays whole")
            << perl << QStringLiteral("print \"x\\r\\n\"") << QStringLiteral("a") << QStringLiteral("x\r\n");
        QTest::newRow("input CR LF is no line feed")
            << perl << QStringLiteral("print \"x\\n\"") << QStringLiteral("a\r\n") << QStringLiteral("x");
        QTest::newRow("warnings on standard error")
            << shell << QStringLiteral("echo careful >&2; echo ok") << QString() << QStringLiteral("ok");
        // The message is the tail of standard error with the final line feed taken off first;
        // otherwise one of the 400 places would go to it and only 399 T would remain.
        QTest::newRow("last 400 characters of a traceback")
            << python
            << QStringLiteral("import sys\nsys.stderr.write('E' * 600 + 'T' * 400 + '\\n')\nsys.exit(1)")
            << QString() << QStringLiteral("error: ") + QString(400, QLatin1Char('T'));
        // A million x come before the 400 y, so whatever limit applies to the kept text must
        // discard the beginning and never the end.
        QTest::newRow("standard error beyond what is kept")
            << perl << QStringLiteral("print STDERR 'x' x 1000000, 'y' x 400; exit 2") << QString()
            << QStringLiteral("error: ") + QString(400, QLatin1Char('y'));
        QTest::newRow("exit code without standard error")
            << shell << QStringLiteral("exit 3") << QString()
            << QStringLiteral("error: Script exited with code 3");
        // SIGSEGV is signal 11, reported as that number and not as the shell's 139. The ulimit
        // prevents a core file.
        QTest::newRow("a signal of its own is no time limit")
            << shell << QStringLiteral("ulimit -c 0; kill -SEGV $$") << QString()
            << QStringLiteral("error: Script exited with code 11");
        QTest::newRow("input on standard input")
            << perl << QStringLiteral("local $/; my $i = <STDIN>; print uc $i") << QStringLiteral("abc")
            << QStringLiteral("ABC");
        // The letter and its combining accent are two UTF-16 units but one character to the user,
        // so the length is 1.
        QTest::newRow("input length in characters")
            << shell << QStringLiteral("printf %s \"$CLIP_INPUT_LENGTH\"") << QStringLiteral("e\u0301")
            << QStringLiteral("1");
        // Octal 377 is the byte 0xFF, which cannot occur in UTF-8.
        QTest::newRow("invalid UTF-8 is replaced")
            << shell << QStringLiteral("printf 'a\\377b'") << QString() << QStringLiteral("a\uFFFDb");
        // A million characters do not fit into a pipe's buffer, and the script exits without
        // reading any. The run must neither block on the write nor fail because the reader has
        // gone.
        QTest::newRow("large input, no reading")
            << shell << QStringLiteral("echo done") << QString(1 << 20, QLatin1Char('z'))
            << QStringLiteral("done");
        // The starter rows pin what the supplied samples do: upper case for shell, sorted unique
        // lines for Python, reversed words for Perl, squeezed white space for Ruby, trimmed upper
        // case for PHP.
        QTest::newRow("shell starter") << shell << ScriptLanguages::starterScript(shell)
                                       << QStringLiteral("hello") << QStringLiteral("HELLO");
        QTest::newRow("python starter") << python << ScriptLanguages::starterScript(python)
                                        << QStringLiteral("b\na\nb") << QStringLiteral("a\nb");
        QTest::newRow("perl starter") << perl << ScriptLanguages::starterScript(perl)
                                      << QStringLiteral("a b c") << QStringLiteral("c b a");
        QTest::newRow("ruby starter")
            << ScriptLanguage::Ruby << ScriptLanguages::starterScript(ScriptLanguage::Ruby)
            << QStringLiteral(" a   b ") << QStringLiteral("a b");
        QTest::newRow("php starter") << ScriptLanguage::Php
                                     << ScriptLanguages::starterScript(ScriptLanguage::Php)
                                     << QStringLiteral(" abc ") << QStringLiteral("ABC");
        QTest::newRow("javascript is refused") << ScriptLanguage::JavaScript << QStringLiteral("return 1")
                                               << QString() << QStringLiteral("error: Unexpected language");
    }
    void languages()
    {
        QFETCH(ScriptLanguage, language);
        QFETCH(QString, code);
        QFETCH(QString, input);
        QFETCH(QString, outcome);
        QCOMPARE(outcomeText(ScriptProcess::run(language, code, input, options())), outcome);
        // Checked after every row, failures included, so the script file must be removed whichever
        // way a run ends.
        QCOMPARE(leftInFolder(), QStringList());
    }

    void commandLineEnvironmentAndFiles()
    {
        const QString record = m_dir.filePath(QStringLiteral("record"));
        // The tool loops over its arguments to leave the last one, the script path, in $last. Its
        // final cat returns standard input, which is why the outcome equals the input.
        const QString fake = m_dir.filePath(QStringLiteral("fake-zsh"));
        // Records its arguments, its environment and the script file as it was during the run.
        writeRecordingTool(fake, record,
                           QStringLiteral("env > '%1.env'\n"
                                          "for last; do :; done\n"
                                          "stat -c %a \"$last\" > '%1.mode'\n"
                                          "cat \"$last\" > '%1.code'\n"
                                          "cat\n"));
        qputenv("SNIPVALE_MARKER", "kept as it is");
        // An inherited value under this name must be replaced by the length of the actual input.
        qputenv("CLIP_INPUT_LENGTH", "stale");
        ScriptProcess::Options o = options();
        o.tools.zsh = fake;
        o.tools.env = QStringLiteral("/usr/bin/env");
        const QString code = QStringLiteral("print('é')");
        QCOMPARE(outcomeText(ScriptProcess::run(ScriptLanguage::Python, code, QStringLiteral("in"), o)),
                 QStringLiteral("in"));
        const QStringList args = recordedArguments(record);
        QCOMPARE(args.size(), 7);
        // With -c, the word after the command string becomes $0, so "$@" starts at /usr/bin/env.
        // Passing the command as arguments avoids any quoting of the path, and exec replaces the
        // shell, so no extra process stays in between.
        QCOMPARE(
            args.mid(0, 6),
            (QStringList{QStringLiteral("-l"), QStringLiteral("-c"), QStringLiteral("exec \"$@\""),
                         QStringLiteral("zsh"), QStringLiteral("/usr/bin/env"), QStringLiteral("python3")}));
        // The file has been deleted by now; only its path is examined here. Its mode and content
        // come from the copies the tool made during the run.
        const QFileInfo script(args.at(6));
        QCOMPARE(script.absolutePath(), o.scriptsFolder);
        QVERIFY(script.fileName().endsWith(QLatin1String(".py")));
        // The base name must parse as a UUID, in upper case.
        QVERIFY(!QUuid(script.completeBaseName()).isNull());
        QCOMPARE(script.completeBaseName(), script.completeBaseName().toUpper());
        QCOMPARE(readAll(record + QStringLiteral(".mode")).trimmed(), QByteArray("600"));
        QCOMPARE(QString::fromUtf8(readAll(record + QStringLiteral(".code"))), code);

        const QString home = QDir::homePath();
        QStringList env =
            QString::fromUtf8(readAll(record + QStringLiteral(".env"))).split(QLatin1Char('\n'));
        QVERIFY(env.contains(QStringLiteral("SNIPVALE_MARKER=kept as it is")));
        QVERIFY(env.contains(QStringLiteral("CLIP_INPUT_LENGTH=2")));
        // An added entry would not be enough: with two of the same name, it would depend on the
        // reader which one counts.
        QVERIFY(!env.contains(QStringLiteral("CLIP_INPUT_LENGTH=stale")));
        // The extra folders come before the inherited PATH, so their programs win. That PATH is
        // appended after arg has run, so a percent sign in it is left alone.
        const QString path = QStringLiteral(
                                 "PATH=/opt/homebrew/bin:/opt/homebrew/sbin:/usr/local/bin:%1/.pyenv/shims:"
                                 "%1/.volta/bin:%1/.cargo/bin:%1/.local/bin:")
                                 .arg(home) +
            qEnvironmentVariable("PATH");
        QVERIFY2(env.contains(path), qPrintable(env.filter(QStringLiteral("PATH=")).join(QLatin1Char(' '))));
        QCOMPARE(leftInFolder(), QStringList());

        // Each run gets new file names.
        ScriptProcess::run(ScriptLanguage::Python, code, QString(), o);
        // The second run overwrote the record, so its last argument can be compared with the path
        // kept from the first.
        QVERIFY(recordedArguments(record).last() != args.at(6));
        // Removed again because later scripts in this class inherit the test's own environment.
        qunsetenv("SNIPVALE_MARKER");
        qunsetenv("CLIP_INPUT_LENGTH");
    }

    void environmentWithoutAPath()
    {
        // An empty PATH falls back to /usr/bin:/bin. Just appending it would leave a trailing
        // colon, which shells read as the current folder. The home path's final slash must not be
        // doubled either, and "ab" gives the length 2.
        const QByteArrayList env = ScriptProcess::environment({"A=1", "PATH="}, QStringLiteral("ab"),
                                                              QStringLiteral("/home/u/"));
        QCOMPARE(
            env,
            (QByteArrayList{"A=1",
                            "PATH=/opt/homebrew/bin:/opt/homebrew/sbin:/usr/local/bin:/home/u/.pyenv/shims:"
                            "/home/u/.volta/bin:/home/u/.cargo/bin:/home/u/.local/bin:/usr/bin:/bin",
                            "CLIP_INPUT_LENGTH=2"}));
    }

    void appleScriptThroughItsWrapper()
    {
        const QString record = m_dir.filePath(QStringLiteral("osa"));
        // The braces in ${15} are needed, as the shell reads $15 as $1 followed by a 5. Argument
        // 15 is the input file, at index 14 in the list below.
        const QString fake = m_dir.filePath(QStringLiteral("fake-osascript"));
        // Hands back the input file, as the wrapper hands it to the user's run handler.
        writeRecordingTool(fake, record,
                           QStringLiteral("stat -c %a \"${15}\" > '%1.mode'\n"
                                          "cat > '%1.stdin'\n"
                                          "cat \"${15}\"\n"));
        ScriptProcess::Options o = options();
        o.tools.osascript = fake;
        const QString input = QStringLiteral("héllo");
        QCOMPARE(outcomeText(ScriptProcess::run(ScriptLanguage::AppleScript,
                                                QStringLiteral("on run argv\nend run"), input, o)),
                 input);
        const QStringList args = recordedArguments(record);
        // Seven -e options with one line each make 14, followed by the input file and the script
        // file.
        QCOMPARE(args.size(), 16);
        // The wrapper sets t to an empty string and reads the file inside a try block, so a failed
        // read still calls the user's script, with empty text. The paths arrive as argv items and
        // are never pasted into the AppleScript source.
        QCOMPARE(args.mid(0, 14),
                 (QStringList{
                     QStringLiteral("-e"), QStringLiteral("on run argv"), QStringLiteral("-e"),
                     QStringLiteral("set t to \"\""), QStringLiteral("-e"), QStringLiteral("try"),
                     QStringLiteral("-e"),
                     QStringLiteral("set t to read (POSIX file (item 1 of argv)) as «class utf8»"),
                     QStringLiteral("-e"), QStringLiteral("end try"), QStringLiteral("-e"),
                     QStringLiteral("return run script (POSIX file (item 2 of argv)) with parameters {t}"),
                     QStringLiteral("-e"), QStringLiteral("end run")}));
        QVERIFY(args.at(14).endsWith(QLatin1String(".txt")));
        QVERIFY(args.at(15).endsWith(QLatin1String(".applescript")));
        // The input can be as private as the script, so its file has to be readable by the owner
        // only as well.
        QCOMPARE(readAll(record + QStringLiteral(".mode")).trimmed(), QByteArray("600"));
        // The text is also sent on standard input, not only through the file.
        QCOMPARE(QString::fromUtf8(readAll(record + QStringLiteral(".stdin"))), input);
        QCOMPARE(leftInFolder(), QStringList());
    }

    void missingProgramIsNamed()
    {
        // No osascript on this system: the start fails and says which program.
        const TransformResult result = ScriptProcess::run(
            ScriptLanguage::AppleScript, QStringLiteral("return 1"), QStringLiteral("x"), options());
        QVERIFY(!result.isOk());
        // Only the start is compared, because the reason after the colon comes from the system.
        QVERIFY2(
            result.error().message().startsWith(QLatin1String("/usr/bin/osascript couldn't be started: ")),
            qPrintable(result.error().message()));
        // Files prepared for a program that never started have to be removed too.
        QCOMPARE(leftInFolder(), QStringList());
    }

    void unsafeFolderFailsTheRun_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("planted link") << QStringLiteral("link");
        QTest::newRow("open to others") << QStringLiteral("mode");
        QTest::newRow("a file") << QStringLiteral("file");
    }
    void unsafeFolderFailsTheRun()
    {
        QFETCH(QString, kind);
        // A directory of its own keeps the bad folder away from the other tests, which share
        // m_dir.
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Snipvale-scripts"));
        const QString target = dir.filePath(QStringLiteral("elsewhere"));
        QDir().mkpath(target);
        if (kind == QLatin1String("link")) {
            // The target is a proper directory, so a check that follows the link could be
            // satisfied. The link itself must be noticed.
            QVERIFY(QFile::link(target, folder));
        } else if (kind == QLatin1String("mode")) {
            // The chmod that follows sets 0755 whatever the umask is, which opens the folder to
            // the group and others for reading.
            QDir().mkpath(folder);
            ::chmod(QFile::encodeName(folder).constData(), 0755);
        } else {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        ScriptProcess::Options o = options();
        o.scriptsFolder = folder;
        const TransformResult result = ScriptProcess::run(ScriptLanguage::Shell, QStringLiteral("echo ran"),
                                                          QString(), o);
        QCOMPARE(
            outcomeText(result),
            QStringLiteral("error: The script was not run: its folder %1 is not a private folder of yours.")
                .arg(folder));
        // Matters for the link row: nothing may have been written through it before the run was
        // refused.
        QVERIFY(QDir(target).isEmpty());
    }

    void stoppedAtTheLimit_data()
    {
        QTest::addColumn<QString>("code");
        // An ignored signal stays ignored in child processes, so the sleep disregards TERM as
        // well, and only a signal that cannot be ignored ends the two.
        QTest::newRow("ignores the termination request") << QStringLiteral("trap '' TERM\nsleep 60");
        QTest::newRow("waits for a child") << QStringLiteral("sleep 30; echo x");
        // The expected error is the same as for the other rows, so output written before the limit
        // is not handed over.
        QTest::newRow("wrote output first") << QStringLiteral("echo partial; sleep 30");
        QTest::newRow("child in the background") << QStringLiteral("sleep 30 &\nwait");
    }
    void stoppedAtTheLimit()
    {
        QFETCH(QString, code);
        const QString pidFile = m_dir.filePath(QStringLiteral("leader"));
        // Other tests write to the same name. Without the removal, a script that failed to record
        // its id would leave an older one to be read.
        QFile::remove(pidFile);
        // The shell's id also serves as the group id in the check below, which relies on the
        // script leading its own process group.
        const QString withPid = QStringLiteral("echo $$ > '%1'\n").arg(pidFile) + code;
        QCOMPARE(outcomeText(ScriptProcess::run(ScriptLanguage::Shell, withPid, QString(), options(1))),
                 QStringLiteral("error: The script took longer than 1 seconds and was stopped."));
        const pid_t leader = pid_t(readAll(pidFile).trimmed().toInt());
        // A missing or empty file converts to 0, which is no usable group id, so the group check
        // would mean nothing.
        QVERIFY(leader > 0);
        // Waits for the group to disappear, as the run may answer slightly before the last member
        // has gone.
        QTRY_VERIFY(!groupAlive(leader));
        QCOMPARE(leftInFolder(), QStringList());
    }

    void nothingOutlivesTheRun_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("outcome");
        // The child inherits the script's output, so the pipe stays open after the script ends and
        // its end never arrives. The %1 is filled in by the test body, and >> lets several
        // children add their ids.
        const QString holding = QStringLiteral("sleep 300 &\necho $! >> '%1'\n");
        // With all three streams redirected the child does not hold up the result, but it must
        // still be ended.
        const QString redirected = QStringLiteral(
            "sleep 300 < /dev/null > /dev/null 2>&1 &\necho $! >> '%1'\n");
        const QString background = QStringLiteral(
            "error: The script left a background process running, so its result could not be read.");
        QTest::newRow("holding the output") << holding + QStringLiteral("echo done") << background;
        QTest::newRow("output redirected")
            << redirected + QStringLiteral("echo done") << QStringLiteral("done");
        QTest::newRow("both kinds") << holding + redirected + QStringLiteral("echo done") << background;
        QTest::newRow("after a failure")
            << redirected + QStringLiteral("exit 3") << QStringLiteral("error: Script exited with code 3");
        // The 0.2 seconds let the inner zsh set its trap before the script ends; otherwise TERM
        // could reach it first and the row would test nothing special.
        QTest::newRow("ignoring the request to end")
            << QStringLiteral("zsh -c 'trap \"\" TERM; sleep 300' < /dev/null > /dev/null 2>&1 &\n"
                              "echo $! >> '%1'\nsleep 0.2\necho done")
            << QStringLiteral("done");
        // The subshell exits at once and leaves the sleep without its parent, so following parent
        // links would miss it. It can still be found by its process group.
        QTest::newRow("a grandchild")
            << QStringLiteral("(sleep 300 < /dev/null > /dev/null 2>&1 & echo $! >> '%1')\n"
                              "echo done")
            << QStringLiteral("done");
    }
    void nothingOutlivesTheRun()
    {
        QFETCH(QString, code);
        QFETCH(QString, outcome);
        const QString pidFile = m_dir.filePath(QStringLiteral("children"));
        // The scripts append, so ids from the previous row would otherwise stay in the list.
        QFile::remove(pidFile);
        const QString leaderFile = m_dir.filePath(QStringLiteral("leader"));
        const QString script = QStringLiteral("echo $$ > '%1'\n").arg(leaderFile) + code.arg(pidFile);
        QCOMPARE(outcomeText(ScriptProcess::run(ScriptLanguage::Shell, script, QString(), options())),
                 outcome);
        const QList<QByteArray> children = readAll(pidFile).trimmed().split('\n');
        QVERIFY(!children.isEmpty());
        // Gone by the time the run has answered, not merely some time later.
        for (const QByteArray &child : children)
            QVERIFY2(!processAlive(pid_t(child.toInt())), child.constData());
        // Checked once without waiting, unlike after a time limit.
        QVERIFY(!groupAlive(pid_t(readAll(leaderFile).trimmed().toInt())));
        QCOMPARE(leftInFolder(), QStringList());
    }

    void memoryIsCapped_data()
    {
        QTest::addColumn<ScriptLanguage>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("outcome");
        // Shared by the rows where the total use is noticed from outside, as opposed to an
        // allocation refused inside the interpreter.
        const QString tooMuch = QStringLiteral("error: The script used too much memory and was stopped.");
        // Every script here stops by itself well before it could matter to the machine.
        QTest::newRow("growing step by step")
            << ScriptLanguage::Python
            << QStringLiteral("import time\nl = []\nfor i in range(400):\n    l.append(b'x' * (1 << 20))\n"
                              "    time.sleep(0.01)\nprint('all of it')")
            << tooMuch;
        // Three children of 30 MiB each stay below the 64 MiB cap alone but need 90 together, so
        // the use has to be added up over the processes.
        QTest::newRow("spread over processes")
            << ScriptLanguage::Shell
            << QStringLiteral("for i in 1 2 3; do\n"
                              "  python3 -c 'import time; m = b\"x\" * (30 << 20); time.sleep(30)' &\n"
                              "done\nwait\necho all of it")
            << tooMuch;
        QTest::newRow("perl, step by step")
            << ScriptLanguage::Perl
            << QStringLiteral("use Time::HiRes 'sleep'; my @l;\n"
                              "for (1 .. 400) { push @l, 'x' x (1 << 20); sleep 0.01 } print 'all of it'")
            << tooMuch;
        // Faster than the watch: refused at the data cap, which reports in the interpreter's words.
        QTest::newRow("one request past the cap")
            << ScriptLanguage::Python << QStringLiteral("m = b'x' * (400 << 20)\nprint('all of it')")
            << QStringLiteral("error: …\nMemoryError");
        // Without pauses either mechanism may act first, so both outcomes are accepted.
        QTest::newRow("as fast as it can")
            << ScriptLanguage::Python
            << QStringLiteral(
                   "l = []\nfor i in range(400):\n    l.append(b'x' * (1 << 20))\nprint('all of it')")
            << QStringLiteral("error: …MemoryError|") + tooMuch;
        // 20 MiB plus the interpreter must fit under the cap. The script prints the length, 20 <<
        // 20 or 20971520.
        QTest::newRow("within the cap")
            << ScriptLanguage::Python << QStringLiteral("m = b'x' * (20 << 20)\nprint(len(m))")
            << QString::number(20 << 20);
    }
    void memoryIsCapped()
    {
        QFETCH(ScriptLanguage, language);
        QFETCH(QString, code);
        QFETCH(QString, outcome);
        ScriptProcess::Options o = options();
        // 64 MiB, or 67108864 bytes; computed in 64 bits. The sizes in the rows are chosen around
        // this number.
        o.memoryLimitBytes = qint64(64) << 20;
        const QString leaderFile = m_dir.filePath(QStringLiteral("leader"));
        // Shell and Python each get a first line that records their id. The Perl row runs
        // unchanged, since neither line would be valid there.
        const QString withPid = (language == ScriptLanguage::Shell
                                     ? QStringLiteral("echo $$ > '%1'\n")
                                     : QStringLiteral("import os\nopen('%1', 'w').write(str(os.getpid()))\n"))
                                    .arg(leaderFile);
        const bool python = language == ScriptLanguage::Python;
        const TransformResult result = ScriptProcess::run(
            language, python || language == ScriptLanguage::Shell ? withPid + code : code, QString(), o);
        const QString text = outcomeText(result);
        // "|" separates outcomes either of which will do; "…" stands for the start of a traceback, which
        // names the script's new file.
        const auto matches = [&text](const QString &expected) {
            // For "error: …\nMemoryError" the text must start with "error: " and end with a line
            // feed and MemoryError, with anything between. Without the sign the whole text has to
            // be equal.
            const qsizetype elided = expected.indexOf(QStringLiteral("…"));
            return elided < 0
                ? text == expected
                : text.startsWith(expected.left(elided)) && text.endsWith(expected.mid(elided + 1));
        };
        const QStringList expected = outcome.split(QLatin1Char('|'));
        QVERIFY2(std::any_of(expected.begin(), expected.end(), matches), qPrintable(text));
        // Absent for the Perl row. The removal afterwards keeps such a row from checking the id of
        // an earlier script.
        if (QFile::exists(leaderFile)) {
            QVERIFY(!groupAlive(pid_t(readAll(leaderFile).trimmed().toInt())));
            QFile::remove(leaderFile);
        }
        QCOMPARE(leftInFolder(), QStringList());
    }

    void floodOfOutputIsCapped()
    {
        const QString pidFile = m_dir.filePath(QStringLiteral("yes"));
        // yes writes without end, so only the runner can stop it. The message has to name the
        // output, which shows that the cap acted before the 20-second limit.
        const QString code = QStringLiteral("echo $$ > '%1'\nyes").arg(pidFile);
        QCOMPARE(outcomeText(ScriptProcess::run(ScriptLanguage::Shell, code, QString(), options())),
                 QStringLiteral("error: The script wrote too much output and was stopped."));
        QTRY_VERIFY(!groupAlive(pid_t(readAll(pidFile).trimmed().toInt())));
    }

    void concurrentRunsDoNotHoldEachOther()
    {
        // A quick run must end while a slow one that started alongside it still runs: neither child may hold
        // the other's pipes.
        for (int round = 0; round < 3; ++round) {
            // Both runs start on pool threads at nearly the same time. If the slow child inherited
            // the write end of the quick one's pipe, the quick result could not complete for three
            // seconds. The overlap depends on timing, hence several rounds.
            QFuture<TransformResult> slow = QtConcurrent::run([this] {
                return ScriptProcess::run(ScriptLanguage::Shell, QStringLiteral("sleep 3; echo slow"),
                                          QString(), options());
            });
            QFuture<TransformResult> quick = QtConcurrent::run([this] {
                return ScriptProcess::run(ScriptLanguage::Shell, QStringLiteral("echo quick"), QString(),
                                          options());
            });
            quick.waitForFinished();
            QCOMPARE(outcomeText(quick.result()), QStringLiteral("quick"));
            // Shows that the quick answer really came while the other script was still asleep.
            QVERIFY(!slow.isFinished());
            slow.waitForFinished();
            QCOMPARE(outcomeText(slow.result()), QStringLiteral("slow"));
        }
        QCOMPARE(leftInFolder(), QStringList());
    }

    void runnerGoingAwayStopsItsProcesses()
    {
        const QString pidFile = m_dir.filePath(QStringLiteral("stopped"));
        ScriptRunner::Options o;
        o.process = options();
        // Held by pointer so that the test decides when the runner is destroyed.
        auto runner = std::make_unique<ScriptRunner>(o);
        QFuture<TransformResult> run = runner->runProcess(
            ScriptLanguage::Shell, QStringLiteral("echo $$ > '%1'\nsleep 60").arg(pidFile), QString(), 20);
        // Waits until the script has written its id. Destroying the runner earlier could catch a
        // run whose process had not started, and there would be no group to check.
        QTRY_VERIFY(readAll(pidFile).trimmed().toInt() > 0);
        runner.reset();
        // Answers are handed over on the main thread, at its next turn.
        QTRY_VERIFY(run.isFinished());
        // The script would sleep for 60 seconds, far longer than this check waits, so the group
        // can only vanish because it was stopped.
        QTRY_VERIFY(!groupAlive(pid_t(readAll(pidFile).trimmed().toInt())));
    }
};

SNIPVALE_TEST_MAIN(TestScriptProcess)
#include "tst_scriptprocess.moc"
