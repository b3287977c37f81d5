/*
 * Drives PamOwnerAuth with PAM configuration folders made for the tests and a scripted prompt
 * where the password dialog would be. evaluate() opens the prompt, the prompt submits an entry or
 * cancels in a later turn of the event loop, and the result arrives through a callback, so the
 * tests keep the loop running until it does. A failed round comes back to the prompt as
 * showFailure(), which types the next entry. The folders are made once and shared, and the search
 * for leaked passwords runs last, over whatever the other tests left behind.
 */
#include "snipvaletest.h"

#include "pamfolder.h"

#include "platform/linux/pamownerauth.h"
#include "platform/linux/passwordprompt.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Types what the test gives it, one entry per prompt round: a password, "<esc>" for Escape before typing,
// or a password followed by "<esc>" for Escape while its check runs. Everything happens in a later turn of
// the event loop, as a person would.
class ScriptedPrompt final : public PasswordPrompt
{
public:
    // Consumed from the front by open() and showFailure(). Once it is empty the prompt stays open
    // without answering, which oneAtATime() relies on.
    QList<QByteArray> script;
    QStringList reasons;
    QStringList logins;
    QList<QStringList> failures;
    int checksStarted = 0;
    bool isOpen = false;

    void open(const QString &reason, const QString &loginName, Handlers handlers) override
    {
        reasons << reason;
        logins << loginName;
        m_handlers = std::move(handlers);
        isOpen = true;
        typeNext();
    }
    void setChecking(bool checking) override
    {
        // The Escape has to fall while a check runs, so a call with false must not queue another
        // one.
        if (!checking)
            return;
        ++checksStarted;
        if (m_escapeWhileChecking)
            later([this] { escape(); });
    }
    void showFailure(const QStringList &messages) override
    {
        failures << messages;
        typeNext();
    }
    void close() override
    {
        isOpen = false;
        // An entry that typeNext() has already queued then finds no handler and does nothing.
        m_handlers = {};
    }

private:
    void typeNext()
    {
        if (script.isEmpty())
            return;
        QByteArray entry = script.takeFirst();
        // Compared before the suffix test below: a lone "<esc>" also ends with the mark, and with
        // its five characters cut off it would be submitted as an empty password.
        if (entry == "<esc>") {
            later([this] { escape(); });
            return;
        }
        // Set anew for each entry, so that an Escape meant for one round does not carry over to
        // the next.
        m_escapeWhileChecking = entry.endsWith("<esc>");
        if (m_escapeWhileChecking)
            entry.chop(5);
        later([this, entry] {
            if (m_handlers.submitted)
                m_handlers.submitted(entry);
        });
    }
    void escape()
    {
        // The callback runs from a local, so a close() or open() that it triggers can replace
        // m_handlers without destroying the function being run. isOpen is cleared first for the
        // same reason: a prompt reopened by the callback stays marked as open.
        Handlers handlers = std::move(m_handlers);
        isOpen = false;
        if (handlers.cancelled)
            handlers.cancelled();
    }
    // A zero timer fires from the event loop, not inside the call that sets it. It has no context
    // object, so the prompt must still exist when it fires.
    static void later(std::function<void()> fn) { QTimer::singleShot(0, std::move(fn)); }

    Handlers m_handlers;
    bool m_escapeWhileChecking = false;
};

// Global because a Qt message handler is a plain function and cannot carry a pointer to the test.
QStringList g_messages;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

} // namespace

class TestPamOwnerAuth : public QObject
{
    Q_OBJECT
private:
    PamFolders m_pam;

private Q_SLOTS:
    // Runs once before the first test. If it fails, Qt Test runs none of the others, so they can
    // count on the folders.
    void initTestCase() { QVERIFY(m_pam.create()); }

    // The folder, what is typed, and then the outcome, its text and the failures the prompt showed.
    void check_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QList<QByteArray>>("typed");
        QTest::addColumn<OwnerAuth::Outcome>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("failuresShown");

        const QByteArray right = PamFolders::kPassword;
        using O = OwnerAuth::Outcome;
        QTest::newRow("right") << "plain" << QList<QByteArray>{right} << O::Success << "" << 0;
        QTest::newRow("wrong, then right")
            << "plain" << QList<QByteArray>{"Kœur horse", right} << O::Success << "" << 1;
        // A failure is shown only when another try follows: of three wrong entries the first two
        // are shown, and the third ends the request with the text in its result.
        QTest::newRow("wrong three times")
            << "plain" << QList<QByteArray>{"a", "b", "c"} << O::Failed << "Authentication failure" << 2;
        QTest::newRow("empty is wrong") << "plain" << QList<QByteArray>{"", right} << O::Success << "" << 1;
        QTest::newRow("escape") << "plain" << QList<QByteArray>{"<esc>"} << O::Cancelled << "" << 0;
        // The password is right and the slow module leaves time for the Escape, so Cancelled shows
        // that the cancel wins over the check's later success.
        QTest::newRow("escape during a check")
            << "slow" << QList<QByteArray>{right + "<esc>"} << O::Cancelled << "" << 0;
        QTest::newRow("service missing")
            << "missing" << QList<QByteArray>{right} << O::Unavailable << "" << 0;
        // The conversation itself breaks down, which is no wrong password: the request fails at
        // once, with no failure shown and no new round.
        QTest::newRow("a second secret prompt")
            << "twoPrompts" << QList<QByteArray>{right} << O::Failed << "Conversation error" << 0;
    }

    void check()
    {
        QFETCH(QString, folder);
        QFETCH(QList<QByteArray>, typed);
        QFETCH(OwnerAuth::Outcome, outcome);
        QFETCH(QString, message);
        QFETCH(int, failuresShown);

        ScriptedPrompt prompt;
        prompt.script = typed;
        PamOwnerAuth auth(&prompt, m_pam.folder(folder));
        // Holds for the missing service too; that it is missing shows only in the outcome.
        QVERIFY(auth.isAvailable());
        QList<OwnerAuth::Result> results;
        auth.evaluate(QStringLiteral("Unlock Snipvale"), this, [&](OwnerAuth::Result r) { results << r; });
        // The prompt is opened inside evaluate(), so the reason and the login name are already
        // there, while the result has to wait for a later turn.
        QCOMPARE(prompt.reasons, QStringList{"Unlock Snipvale"});
        QCOMPARE(prompt.logins, QStringList{auth.loginName()});
        QVERIFY(results.isEmpty()); // never inside the call
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 15000);
        QCOMPARE(results.first().outcome, outcome);
        QCOMPARE(results.first().errorMessage, message);
        QCOMPARE(prompt.failures.size(), failuresShown);
        for (const QStringList &shown : prompt.failures)
            QCOMPARE(shown, QStringList{"Authentication failure"});
        QVERIFY(!prompt.isOpen);
        // A check that was cancelled still ends on its thread; its late answer changes nothing.
        QTRY_COMPARE_WITH_TIMEOUT(PamOwnerAuth::checksRunning(), 0, 15000);
        // Delivers what the finished check may have posted to this thread, so that a second result
        // would be in the list before it is counted.
        QCoreApplication::processEvents();
        QCOMPARE(results.size(), 1);
    }

    // The check of a module that takes 2 s runs beside the main thread, which keeps handling its events.
    void slowModuleLeavesTheMainThreadFree()
    {
        ScriptedPrompt prompt;
        prompt.script = {PamFolders::kPassword};
        PamOwnerAuth auth(&prompt, m_pam.folder(QStringLiteral("slow")));
        int ticksDuringCheck = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (PamOwnerAuth::checksRunning() > 0)
                ++ticksDuringCheck;
        });
        ticker.start(10);
        std::optional<OwnerAuth::Outcome> outcome;
        auth.evaluate(QStringLiteral("Unlock Snipvale"), this,
                      [&](OwnerAuth::Result r) { outcome = r.outcome; });
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 15000);
        QCOMPARE(*outcome, OwnerAuth::Outcome::Success);
        // In 2 s a 10 ms timer could tick some 200 times. Asking for three leaves room for a
        // loaded machine, yet fails if the check blocks the event loop.
        QVERIFY2(ticksDuringCheck >= 3, qPrintable(QString::number(ticksDuringCheck)));
    }

    // A second request while one is open is turned away without touching the first.
    void oneAtATime()
    {
        // With no script the first request stays unanswered, so it is still pending when the
        // second arrives.
        ScriptedPrompt prompt;
        PamOwnerAuth auth(&prompt, m_pam.folder(QStringLiteral("plain")));
        QList<OwnerAuth::Outcome> outcomes;
        auth.evaluate(QStringLiteral("first"), this, [&](OwnerAuth::Result r) { outcomes << r.outcome; });
        auth.evaluate(QStringLiteral("second"), this, [&](OwnerAuth::Result r) { outcomes << r.outcome; });
        // This can only be the second request's answer, as nothing was typed or cancelled for the
        // first.
        QTRY_COMPARE(outcomes, QList<OwnerAuth::Outcome>{OwnerAuth::Outcome::Cancelled});
        QCOMPARE(prompt.reasons, QStringList{"first"});
        QVERIFY(prompt.isOpen);
    }

    // Last, after every check above: the password reached no message, no stderr and no file of ours.
    void passwordLeftNoTrace()
    {
        g_messages.clear();
        const QString errPath = SnipvaleTest::testHome().filePath(QStringLiteral("stderr.txt"));
        // Text already buffered belongs to the real stderr and must leave before the descriptor is
        // switched.
        std::fflush(stderr);
        const int savedErr = dup(STDERR_FILENO);
        // The file lies in the test home, so the walk over the folders below searches the captured
        // stderr as well.
        const int errFile = ::open(QFile::encodeName(errPath).constData(), O_CREAT | O_WRONLY | O_TRUNC,
                                   0600);
        QVERIFY(savedErr >= 0 && errFile >= 0);
        dup2(errFile, STDERR_FILENO);
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        {
            // The inner block destroys auth and prompt while stderr and the message handler are
            // still redirected, so output from their destructors is caught too.
            ScriptedPrompt prompt;
            prompt.script = {"wrong one", PamFolders::kPassword};
            PamOwnerAuth auth(&prompt, m_pam.folder(QStringLiteral("plain")));
            bool done = false;
            auth.evaluate(QStringLiteral("Unlock Snipvale"), this, [&](OwnerAuth::Result) { done = true; });
            QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
        }
        qInstallMessageHandler(previous);
        // Flushed before switching back, or buffered text would miss the captured file.
        std::fflush(stderr);
        dup2(savedErr, STDERR_FILENO);
        ::close(savedErr);
        ::close(errFile);

        for (const QString &message : std::as_const(g_messages)) {
            QVERIFY(!message.contains(QStringLiteral("horse")));
            QVERIFY(!message.contains(QStringLiteral("wrong one")));
        }
        for (const QString &root : {SnipvaleTest::testHome().path(), m_pam.root.path()}) {
            // Hidden files are left out unless asked for, and a password could end up in one of
            // them.
            QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                // A file that cannot be read fails the test instead of passing unsearched.
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray content = file.readAll();
                QVERIFY2(!content.contains(PamFolders::kPassword) && !content.contains("wrong one"),
                         qPrintable(file.fileName()));
            }
        }
    }
};

SNIPVALE_TEST_MAIN(TestPamOwnerAuth)
#include "tst_pamownerauth.moc"
