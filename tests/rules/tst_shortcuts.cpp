/*
 * Runs ShortcutsRunner against a shell script and checks the arguments, the input file and the
 * outcome it gives. The script is written once; each run test then chooses its ending through the
 * mode file and reads back what the script recorded. All records lie in one temporary folder and
 * are overwritten by the next run, so a test must read them before it starts another. The runner's
 * own temporary folders go under a separate base, where their removal can be checked.
 */
#include "snipvaletest.h"

#include "awaitfuture.h"

#include "rules/shortcutsrunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace { } // namespace

// The tool is a shell script that records its arguments, the input file's mode and content, and the folder's
// mode, then behaves as the test's MODE file says.
class TestShortcuts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Both paths are empty until initTestCase fills them, so options() is of use only after that.
    QString m_tool;
    QString m_base;

    // Five seconds leave a slow machine room for the normal runs; the hanging case passes a much
    // shorter limit.
    ShortcutsRunner::Options options(qint64 limit = 5000) const
    {
        ShortcutsRunner::Options o;
        o.tool = m_tool;
        o.temporaryBase = m_base;
        o.timeLimitMs = limit;
        return o;
    }
    // A failed QVERIFY returns from this helper alone. The test is marked as failed, but its
    // remaining lines still run.
    void setMode(const QByteArray &mode)
    {
        QFile f(m_dir.filePath(QStringLiteral("mode")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(mode);
    }
    // A missing file reads as empty, so a script that never ran shows up as a failed comparison in
    // the caller.
    QByteArray recorded(const char *name) const
    {
        QFile f(m_dir.filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tool = m_dir.filePath(QStringLiteral("shortcuts"));
        m_base = m_dir.filePath(QStringLiteral("tmp"));
        QDir().mkpath(m_base);
        const QString rec = m_dir.path();
        QFile tool(m_tool);
        QVERIFY(tool.open(QIODevice::WriteOnly));
        // A list call exits before any record is written. For a run, the fourth argument is taken
        // as the input path, and the file is copied at once because the runner removes its folder
        // afterwards. The noisy mode writes 500 letters to the error stream. The hang mode uses
        // exec, so the sleep takes over the process the runner started and ends with it.
        tool.write(
            QByteArray("#!/bin/sh\n"
                       "D='" +
                       rec.toUtf8() +
                       "'\n"
                       "if [ \"$1\" = list ]; then printf 'Zebra  \\n apple \\n\\n\\tMail\\n'; exit 0; fi\n"
                       "printf '%s\\n' \"$@\" > \"$D/args\"\n"
                       "stat -c %a \"$4\" > \"$D/filemode\"\n"
                       "stat -c %a \"$(dirname \"$4\")\" > \"$D/dirmode\"\n"
                       "cp \"$4\" \"$D/input\"\n"
                       "dirname \"$4\" > \"$D/folder\"\n"
                       "case \"$(cat \"$D/mode\")\" in\n"
                       "  ok) exit 0 ;;\n"
                       "  noisy) head -c 500 /dev/zero | tr '\\0' e >&2; exit 1 ;;\n"
                       "  silent) exit 3 ;;\n"
                       "  hang) exec sleep 30 ;;\n"
                       "esac\n"));
        // Closing flushes the script and gives up the write handle; Linux refuses to execute a
        // file that is still open for writing.
        tool.close();
        QFile::setPermissions(m_tool,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void listing()
    {
        // The script prints padded names and an empty line. The names come back trimmed, the empty
        // one is dropped, and sorting by character code puts the capitals first: Mail, Zebra,
        // apple.
        QCOMPARE(awaitFuture(ShortcutsRunner::listShortcuts(options())),
                 (QStringList{QStringLiteral("Mail"), QStringLiteral("Zebra"), QStringLiteral("apple")}));
        ShortcutsRunner::Options missing = options();
        missing.tool = m_dir.filePath(QStringLiteral("nothing-here"));
        // A tool that cannot be started gives an empty list, not an error.
        QVERIFY(awaitFuture(ShortcutsRunner::listShortcuts(missing)).isEmpty());
    }

    void runPassesTheClipInAPrivateFile()
    {
        setMode("ok");
        RuleClip clip;
        clip.kind = QStringLiteral("text");
        clip.text = QString::fromUtf8("héllo wörld");
        const RuleOutcome outcome = awaitFuture(
            ShortcutsRunner::runShortcut(QStringLiteral(" My Shortcut "), clip, options()));
        // The blanks around the name must survive in the message and in the argument, since the
        // name is passed on exactly as given.
        QCOMPARE(outcome, RuleOutcome::succeeded(QString::fromUtf8("Ran “ My Shortcut ”")));
        const QList<QByteArray> args = recorded("args").split('\n');
        QCOMPARE(args.value(0), QByteArray("run"));
        QCOMPARE(args.value(1), QByteArray(" My Shortcut "));
        QCOMPARE(args.value(2), QByteArray("--input-path"));
        const QString folder = QString::fromUtf8(recorded("folder").trimmed());
        // The script wrote one argument per line, so index 3 here is its fourth argument, the
        // input path.
        QCOMPARE(QString::fromUtf8(args.value(3)), folder + QStringLiteral("/clip.txt"));
        QVERIFY(folder.startsWith(m_base + QStringLiteral("/snipvale-shortcut-")));
        // Mode 600 on the file and 700 on the folder keep other users of the computer from reading
        // the clip while the tool runs.
        QCOMPARE(recorded("filemode").trimmed(), QByteArray("600"));
        QCOMPARE(recorded("dirmode").trimmed(), QByteArray("700"));
        QCOMPARE(recorded("input"), clip.text.toUtf8());
        // By the time the future has finished, the folder is already gone.
        QVERIFY(!QFileInfo::exists(folder));
    }

    void inputFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("file");
        // The three image rows share one kind and differ in their data, so the file ending has to
        // come from the leading bytes.
        QTest::newRow("png") << "image" << QByteArray("\x89PNG....") << "clip.png";
        QTest::newRow("jpg") << "image" << QByteArray("\xFF\xD8....") << "clip.jpg";
        QTest::newRow("other") << "image" << QByteArray("II*\0") << "clip.tiff";
        QTest::newRow("files") << "file" << QByteArray() << "clip.txt";
    }
    void inputFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, data);
        QFETCH(QString, file);
        setMode("ok");
        RuleClip clip;
        clip.kind = kind;
        // The files row leaves the image data unset, so the input has to come from the file names.
        if (!data.isEmpty())
            clip.imageData = data;
        // The names are set for image rows too, which shows that image data goes before them.
        clip.fileNames = {QStringLiteral("a.txt"), QStringLiteral("b.pdf")};
        QVERIFY(awaitFuture(ShortcutsRunner::runShortcut(QStringLiteral("S"), clip, options())).success);
        QVERIFY(recorded("args").split('\n').value(3).endsWith(file.toUtf8()));
        // File names are joined by a line break with none after the last.
        QCOMPARE(recorded("input"), data.isEmpty() ? QByteArray("a.txt\nb.pdf") : data);
    }

    void failures()
    {
        RuleClip clip;
        clip.text = QStringLiteral("x");
        setMode("noisy");
        RuleOutcome outcome = awaitFuture(ShortcutsRunner::runShortcut(QStringLiteral("S"), clip, options()));
        // Of the 500 letters on the error stream the first 200 make up the message.
        QCOMPARE(outcome, RuleOutcome::failed(QString(200, QLatin1Char('e'))));
        setMode("silent");
        outcome = awaitFuture(ShortcutsRunner::runShortcut(QStringLiteral("S"), clip, options()));
        // With nothing on the error stream, the message falls back to the exit code.
        QCOMPARE(outcome, RuleOutcome::failed(QStringLiteral("Shortcut stopped (exit 3).")));
        setMode("hang");
        // The script would sleep for 30 seconds, so an early end can only come from the 300 ms
        // limit.
        outcome = awaitFuture(ShortcutsRunner::runShortcut(QStringLiteral("S"), clip, options(300)));
        QVERIFY(!outcome.success);
        // The script records its folder before it hangs, so the path is known and the clean-up
        // after a timeout can be checked too.
        QVERIFY(!QFileInfo::exists(QString::fromUtf8(recorded("folder").trimmed())));
        QCOMPARE(ShortcutsRunner::Options().timeLimitMs, 60'000);

        ShortcutsRunner::Options missing = options();
        missing.tool = QStringLiteral("/nonexistent/shortcuts");
        QCOMPARE(awaitFuture(ShortcutsRunner::runShortcut(QStringLiteral("S"), clip, missing)),
                 RuleOutcome::failed(QStringLiteral("Shortcuts is not available on this computer.")));
    }

    void anInputFileThatCannotBeWrittenFails()
    {
        setMode("ok");
        // Removes the record of earlier runs, so that its absence at the end proves the tool was
        // not started.
        QFile::remove(m_dir.filePath(QStringLiteral("args")));
        ShortcutsRunner::Options o = options();
        o.temporaryBase = m_tool; // a file, so no folder can be made under it
        RuleClip clip;
        clip.text = QStringLiteral("x");
        const RuleOutcome outcome = awaitFuture(ShortcutsRunner::runShortcut(QStringLiteral("S"), clip, o));
        QCOMPARE(outcome,
                 RuleOutcome::failed(QStringLiteral("Could not prepare the clip for the Shortcut.")));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("args"))));
    }
};

SNIPVALE_TEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
