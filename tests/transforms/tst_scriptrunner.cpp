/*
 * Drives ScriptRunner through its public calls and compares each outcome as plain text or as a
 * stored list. Each test that needs a runner builds its own ScriptFixture, which holds the runner,
 * a settings store, a fake approval prompt and a clock, so no trust or runaway entry passes from
 * one test to the next. Runs and questions answer through futures: a test starts one, moves the
 * clock or replies to the prompt, then waits. The order of those steps matters, since a future
 * whose question has no reply stays open.
 */
#include "scriptfixture.h"
#include "snipvaletest.h"

#include "backup/backupfile.h"
#include "backup/backupservice.h"
#include "model/defaultnames.h"
#include "transforms/texttransform.h"

#include <QFile>
#include <QFutureWatcher>
#include <QSemaphore>

// The script runner without a desktop: JavaScript and its limits, the run requests, the trusted and runaway
// lists, and the approval questions through a fake prompt.
class TestScriptRunner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textHash()
    {
        // The digests are SHA-256 in lower-case hex. The stored trusted and runaway lists hold
        // such digests, so a change of algorithm, letter case or text encoding would make existing
        // entries stop matching.
        QCOMPARE(ScriptRunner::textHash(QString()),
                 QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        QCOMPARE(ScriptRunner::textHash(QStringLiteral("abc")),
                 QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        // Precomposed and decomposed forms are different bytes.
        QVERIFY(ScriptRunner::textHash(QStringLiteral("\u00e9")) !=
                ScriptRunner::textHash(QStringLiteral("e\u0301")));
        // The fingerprint puts the language and a line feed before the code, so one text gets a
        // different fingerprint in each language. Here Python with code x hashes the text python,
        // line feed, x.
        QCOMPARE(ScriptRunner::fingerprint(ScriptLanguage::Python, QStringLiteral("x")),
                 ScriptRunner::textHash(QStringLiteral("python\nx")));
    }

    // Checks the fixed titles and hints, then how a stored transform turns into a script that can
    // run.
    void languagesAndRecords()
    {
        QCOMPARE(ScriptLanguages::title(ScriptLanguage::Shell), QStringLiteral("Shell (zsh)"));
        QCOMPARE(ScriptLanguages::title(ScriptLanguage::Node), QStringLiteral("Node.js"));
        QCOMPARE(ScriptLanguages::hint(ScriptLanguage::Ruby), ScriptLanguages::hint(ScriptLanguage::Python));
        QVERIFY(ScriptLanguages::hint(ScriptLanguage::AppleScript).contains(QLatin1String("`on run argv`")));

        UserTransform unknown(QStringLiteral("My Transform"), ScriptLanguage::Perl, QStringLiteral("code"),
                              QStringLiteral("star"));
        // Overwrites the Perl set by the constructor with a name that no language has. The
        // conversion still succeeds and falls back to JavaScript, while id and code come through
        // unchanged.
        unknown.languageRaw = QStringLiteral("lua");
        const UserScript converted = unknown.userScript();
        QCOMPARE(converted.id, unknown.id);
        QCOMPARE(converted.language, ScriptLanguage::JavaScript);
        QCOMPARE(converted.code, QStringLiteral("code"));
        QCOMPARE(converted.name, DefaultNames::display(QStringLiteral("My Transform")));

        // Equality and hash both take the name into account, so a renamed script counts as a
        // changed one here. Trust is different: it depends on language and code alone.
        UserScript renamed = converted;
        renamed.name += QLatin1Char('!');
        QVERIFY(renamed != converted);
        QVERIFY(qHash(renamed) != qHash(converted));
    }

    // Qt Test calls this function first and then runs the test of the same name once for each row.
    // The sizes pin the starter texts, so an edit to a starter needs its row changed too.
    void startersAreExactTexts_data()
    {
        QTest::addColumn<ScriptLanguage>("language");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("lines");
        QTest::newRow("javascript") << ScriptLanguage::JavaScript << 216 << 6;
        QTest::newRow("python") << ScriptLanguage::Python << 153 << 6;
        QTest::newRow("node") << ScriptLanguage::Node << 152 << 3;
        QTest::newRow("ruby") << ScriptLanguage::Ruby << 92 << 3;
        QTest::newRow("php") << ScriptLanguage::Php << 73 << 3;
        QTest::newRow("perl") << ScriptLanguage::Perl << 77 << 3;
        QTest::newRow("shell") << ScriptLanguage::Shell << 79 << 3;
        QTest::newRow("applescript") << ScriptLanguage::AppleScript << 115 << 4;
    }
    void startersAreExactTexts()
    {
        QFETCH(ScriptLanguage, language);
        QFETCH(int, bytes);
        QFETCH(int, lines);
        const QString starter = ScriptLanguages::starterScript(language);
        // The size is counted in UTF-8 bytes, not in QString units, so a character outside ASCII
        // would count more than once.
        QCOMPARE(starter.toUtf8().size(), bytes);
        // Lines are line feeds plus one, which holds because the text may not end in a line feed.
        // The JavaScript starter has 5 line feeds and so 6 lines.
        QCOMPARE(starter.count(QLatin1Char('\n')) + 1, lines);
        QVERIFY(!starter.endsWith(QLatin1Char('\n')));
    }

    void displayNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        // The id contains letters on purpose: lower-casing it must give a different string for the
        // row that expects no match. The test function builds the same id again, and the two must
        // stay equal.
        const UserScript mine{QUuid(QStringLiteral("{6f1c2a3b-0000-4000-8000-00000000abcd}")),
                              QStringLiteral("Mine"), ScriptLanguage::JavaScript, QString()};
        QTest::newRow("built-in") << QStringLiteral("upper")
                                  << TextTransform::byId(QStringLiteral("upper"))->name();
        QTest::newRow("user") << idOf(mine) << QStringLiteral("Mine");
        // Ids are matched with case, so the lower-cased id finds nothing and gets the general
        // name, just like an id that never existed.
        QTest::newRow("lower-case id") << idOf(mine).toLower() << QStringLiteral("Transform");
        QTest::newRow("unknown") << QStringLiteral("nothing") << QStringLiteral("Transform");
    }
    void displayNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        const UserScript mine{QUuid(QStringLiteral("{6f1c2a3b-0000-4000-8000-00000000abcd}")),
                              QStringLiteral("Mine"), ScriptLanguage::JavaScript, QString()};
        // A second script with the same id comes later and is never found.
        UserScript twin = mine;
        twin.name = QStringLiteral("Twin");
        QCOMPARE(ScriptRunner::displayName(id, {mine, twin}), name);
    }

    // The calling convention, the conversions and the failures of the JavaScript runner, through run().
    void javaScript_data()
    {
        // In the outcome column a failure is written as "error: " and its message, and a success
        // as the bare result text. Messages that begin with SyntaxError, TypeError or RangeError
        // and are not thrown by the row's own code carry the engine's wording, so a new engine
        // release may require new texts.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("outcome");
        // Shared by the rows whose script yields null or undefined, whichever way it got there.
        const QString nothing = QStringLiteral(
            "error: Your script returned nothing. End it with `return …`.");
        QTest::newRow("default form, untrimmed") << QStringLiteral("return input.toUpperCase()")
                                                 << QStringLiteral("  hi \n") << QStringLiteral("  HI \n");
        // Shows both ways to reach the text: s is reversed to cba, then the length of the global
        // input, 3, is added, giving cba3.
        QTest::newRow("named function sees the global input")
            << QStringLiteral(
                   "function transform(s) {\n  return s.split('').reverse().join('') + input.length\n}")
            << QStringLiteral("abc") << QStringLiteral("cba3");
        QTest::newRow("assigned function")
            << QStringLiteral("var transform = s => s + '!'") << QStringLiteral("a") << QStringLiteral("a!");
        // The script overwrites the global before transform is called, yet the argument is still
        // abc. The runner therefore passes the text it was given and does not read the global
        // back.
        QTest::newRow("argument is the original input")
            << QStringLiteral("input = 'changed'; function transform(s) { return s }")
            << QStringLiteral("abc") << QStringLiteral("abc");
        QTest::newRow("mention in a comment runs the whole script")
            << QStringLiteral("// transform = later\nreturn input") << QStringLiteral("a")
            << QStringLiteral(
                   "error: SyntaxError: Return statement not allowed outside of Function declaration.");
        // The text mentions transform, so the script runs whole, but let keeps the name inside the
        // braces. Nothing can be called afterwards, and the run ends as one without a result.
        QTest::newRow("block-scoped transform")
            << QStringLiteral("{ let transform = s => s + '!' }") << QStringLiteral("a") << nothing;
        // A transform that exists is called whatever its type, so the engine's own error reaches
        // the user.
        QTest::newRow("transform that is no function")
            << QStringLiteral("var transform = 5") << QStringLiteral("a")
            << QStringLiteral("error: TypeError: 5 is not a function");
        // Results that are not text go through JavaScript's own string conversion, so the rounding
        // of binary fractions stays visible.
        QTest::newRow("number") << QStringLiteral("return 0.1 + 0.2") << QString()
                                << QStringLiteral("0.30000000000000004");
        QTest::newRow("Boolean") << QStringLiteral("return input.length > 2") << QStringLiteral("abc")
                                 << QStringLiteral("true");
        // An array converts by joining its elements with commas, and the inner array does the
        // same, which flattens the nesting to 1,2,3.
        QTest::newRow("array") << QStringLiteral("return [1, [2, 3]]") << QString()
                               << QStringLiteral("1,2,3");
        QTest::newRow("object") << QStringLiteral("return {}") << QString()
                                << QStringLiteral("[object Object]");
        // Only null and undefined count as no result. An empty string is a valid answer and must
        // not be caught by a test for emptiness.
        QTest::newRow("empty text is a result")
            << QStringLiteral("return ''") << QStringLiteral("x") << QString();
        QTest::newRow("null") << QStringLiteral("return null") << QStringLiteral("x") << nothing;
        QTest::newRow("undefined") << QStringLiteral("return undefined") << QStringLiteral("x") << nothing;
        QTest::newRow("no return") << QStringLiteral("input.length") << QStringLiteral("x") << nothing;
        QTest::newRow("error") << QStringLiteral("throw new Error('boom')") << QString()
                               << QStringLiteral("error: Error: boom");
        QTest::newRow("thrown text") << QStringLiteral("throw 'plain'") << QString()
                                     << QStringLiteral("error: plain");
        // The thrown value has no text to show, so a fixed message takes its place.
        QTest::newRow("thrown undefined")
            << QStringLiteral("throw undefined") << QString() << QStringLiteral("error: Script error");
        QTest::newRow("throw inside transform")
            << QStringLiteral("function transform(s) { throw new RangeError('no ' + s) }")
            << QStringLiteral("x") << QStringLiteral("error: RangeError: no x");
        // Turning the result into text can run code of the script, so an exception there has to be
        // caught like one thrown by the script body.
        QTest::newRow("toString that throws") << QStringLiteral("return { toString() { throw 'bad' } }")
                                              << QString() << QStringLiteral("error: bad");
        // The unexpected brace is not in the user's code: the default form is wrapped in a
        // function body, and the open parenthesis runs into the brace that closes it.
        QTest::newRow("syntax error") << QStringLiteral("return (") << QString()
                                      << QStringLiteral("error: SyntaxError: Unexpected token `}'");
        QTest::newRow("silent console")
            << QStringLiteral("console.log('x'); console.warn(1); console.error({}); return 'ok'")
            << QString() << QStringLiteral("ok");
        // typeof gives undefined for a name that does not exist instead of throwing, so one script
        // can probe all four names.
        QTest::newRow("nothing but the input")
            << QStringLiteral(
                   "return [typeof print, typeof Qt, typeof XMLHttpRequest, typeof require].join()")
            << QString() << QStringLiteral("undefined,undefined,undefined,undefined");
        // Endless recursion is ended by the engine's stack limit and comes back as an ordinary
        // error, without the time limit being needed.
        QTest::newRow("deep recursion")
            << QStringLiteral("function f() { return f() } return f()") << QString()
            << QStringLiteral("error: RangeError: Maximum call stack size exceeded.");
    }
    void javaScript()
    {
        QFETCH(QString, code);
        QFETCH(QString, input);
        QFETCH(QString, outcome);
        ScriptFixture f;
        QCOMPARE(outcomeText(waitFor(f.runner->run(script(ScriptLanguage::JavaScript, code), input))),
                 outcome);
        // Holds for successes and failures alike: JavaScript asks no question and leaves no trust
        // entry.
        QVERIFY(f.approval.asked.isEmpty());
        QVERIFY(f.list(ScriptRunner::kTrustedKey).isEmpty());
    }

    void timeLimitAnswersOnceAndStopsTheScript()
    {
        ScriptFixture f;
        const QString code = QStringLiteral("for (;;) {}");
        // The limit is given in seconds while the fake clock advances in milliseconds, so 6.0
        // falls due at 6000.
        QFuture<TransformResult> future = f.runner->runWithTimeout(code, QStringLiteral("x"), 6.0);
        QFutureWatcher<TransformResult> watcher;
        int answers = 0;
        // Connected before setFuture, because a result reported before the connection would be
        // missed and the count would be wrong.
        connect(&watcher, &QFutureWatcherBase::resultReadyAt, this, [&answers] { ++answers; });
        watcher.setFuture(future);
        // One millisecond short of the limit, so the run must still be open. The next step of 1
        // brings the total to exactly 6000 and must end it.
        f.clock.advance(5999);
        QCoreApplication::processEvents();
        QVERIFY(!future.isFinished());
        f.clock.advance(1);
        // Finished as soon as the clock has moved, with no wait in between: the answer does not
        // depend on the script's thread having stopped.
        QVERIFY(future.isFinished());
        QCOMPARE(outcomeText(future.result()),
                 QStringLiteral("error: The script took longer than 6 seconds and was stopped."));
        // The runaway list stores the hash of the code alone, not the fingerprint with its
        // language.
        QCOMPARE(f.list(ScriptRunner::kRunawayKey), QStringList{ScriptRunner::textHash(code)});
        // The loop was interrupted: no thread goes on spinning.
        QVERIFY(f.runner->pool()->waitForDone(20000));
        // Waits for the last timers to go before counting, so that a second answer arriving when
        // the interrupted script ends would still be noticed.
        QTRY_COMPARE(f.clock.activeTimerCount(), 0);
        QCOMPARE(answers, 1);
        QCOMPARE(future.resultCount(), 1);
    }

    void scriptThatEndsFirstWins()
    {
        ScriptFixture f;
        const QString code = QStringLiteral("return input + '!'");
        QFuture<TransformResult> future = f.runner->runWithTimeout(code, QStringLiteral("x"), 6.0);
        QCOMPARE(outcomeText(waitFor(future)), QStringLiteral("x!"));
        // The deadline may still be armed for a moment; when it fires it finds the run answered.
        f.clock.advance(10000);
        // The clock is now well past the 6000 ms limit. A deadline that ignored the finished run
        // would have put the script on this list.
        QVERIFY(f.list(ScriptRunner::kRunawayKey).isEmpty());
        QTRY_COMPARE(f.clock.activeTimerCount(), 0);
    }

    void memoryGrowthStopsTheScript()
    {
        // Real time here: the memory grows while the script runs, not while a fake clock is advanced.
        ScriptFixture f([](ScriptRunner::Options &o) {
            o.clock = Clock::system();
            // 256 shifted left by 20 is 268,435,456 bytes, or 256 MiB. The growth during the run
            // is what is limited, not the total size of the process.
            o.memoryGrowthLimit = qint64(256) << 20;
        });
        // Each pass keeps another string of a million characters, and the added array length makes
        // each one different. The limit of 30 seconds leaves time for the memory limit to be
        // reached first.
        const QString code = QStringLiteral("var a = []; for (;;) a.push('x'.repeat(1e6) + a.length)");
        const TransformResult result = waitFor(f.runner->runWithTimeout(code, QString(), 30.0));
        QCOMPARE(outcomeText(result),
                 QStringLiteral("error: The script used too much memory and was stopped."));
        // A stop for memory marks the script as runaway just as a timeout does.
        QVERIFY(f.runner->isRunaway(code));
        QVERIFY(f.runner->pool()->waitForDone(20000));
    }

    void runawayListKeepsTheLatestFifty()
    {
        ScriptFixture f;
        // Marks the codes 0 to 50, which is one more than the list holds.
        for (int i = 0; i < 51; ++i)
            f.runner->markRunaway(QString::number(i));
        QStringList list = f.list(ScriptRunner::kRunawayKey);
        QCOMPARE(list.size(), 50);
        // New entries go to the end and the oldest leaves from the front, so 0 is gone and 1 is
        // now first.
        QCOMPARE(list.first(), ScriptRunner::textHash(QStringLiteral("1")));
        QVERIFY(!f.runner->isRunaway(QStringLiteral("0")));
        // Marking a code that is already listed neither adds a second entry nor moves the old one,
        // so the list stays equal to the earlier copy.
        f.runner->markRunaway(QStringLiteral("5"));
        QCOMPARE(f.list(ScriptRunner::kRunawayKey), list);
    }

    // Compares the two entry points. runTransform always gives a result here, if need be an error,
    // while runUnattended gives an optional that is empty when there is nothing to run or no
    // permission to run it.
    void runRequests()
    {
        ScriptFixture f;
        const UserScript js = script(ScriptLanguage::JavaScript, QStringLiteral("return input + '?'"));
        const UserScript python = script(ScriptLanguage::Python, QStringLiteral("print('x')"));
        const QList<UserScript> scripts{js, python};
        const QString gone = QStringLiteral("error: That transform no longer exists");

        QCOMPARE(outcomeText(waitFor(f.runner->runTransform(idOf(js), QStringLiteral("a"), scripts))),
                 QStringLiteral("a?"));
        QCOMPARE(
            outcomeText(waitFor(f.runner->runTransform(idOf(js).toLower(), QStringLiteral("a"), scripts))),
            gone);
        // The same unknown id that is an error for runTransform is an empty optional here.
        QVERIFY(!waitFor(f.runner->runUnattended(idOf(js).toLower(), QStringLiteral("a"), scripts)));
        // The prefix of a user script with no id after it is treated as a missing transform.
        QCOMPARE(outcomeText(waitFor(f.runner->runTransform(QStringLiteral("user:"), QString(), scripts))),
                 gone);

        // A built-in's own error passes through both.
        const QString notJson = outcomeText(
            TextTransform::byId(QStringLiteral("json-pretty"))->apply(QStringLiteral("{")));
        // Makes sure the sample really is a failure; otherwise the two comparisons below would
        // only show that a success is passed on.
        QVERIFY(notJson.startsWith(QLatin1String("error: ")));
        QCOMPARE(outcomeText(
                     waitFor(f.runner->runTransform(QStringLiteral("json-pretty"), QStringLiteral("{"), {}))),
                 notJson);
        QCOMPARE(outcomeText(*waitFor(
                     f.runner->runUnattended(QStringLiteral("json-pretty"), QStringLiteral("{"), {}))),
                 notJson);
        QCOMPARE(
            outcomeText(*waitFor(f.runner->runUnattended(QStringLiteral("upper"), QStringLiteral("a"), {}))),
            QStringLiteral("A"));

        // With nobody to ask, a script in another language never runs and is no error.
        QVERIFY(!waitFor(f.runner->runUnattended(idOf(python), QStringLiteral("a"), scripts)));
        // The unattended path left the Python script alone without putting a question in the
        // prompt.
        QVERIFY(f.approval.asked.isEmpty());

        // A script that ran away is skipped by the rules but still runs when the user asks.
        f.runner->markRunaway(js.code);
        // The skip is reported as an error inside a filled optional, unlike the unapproved script
        // above, which gave an empty one. The mark goes by the code, so it applies although this
        // script had finished normally.
        QCOMPARE(outcomeText(*waitFor(f.runner->runUnattended(idOf(js), QStringLiteral("a"), scripts))),
                 QStringLiteral("error: Skipped: this script ran too long before. Edit it to try again."));
        QCOMPARE(outcomeText(waitFor(f.runner->runTransform(idOf(js), QStringLiteral("b"), scripts))),
                 QStringLiteral("b?"));
    }

    void builtinsRunOnThePool()
    {
        ScriptFixture f;
        // With a single thread, one blocked task holds up everything queued behind it.
        f.runner->pool()->setMaxThreadCount(1);
        QSemaphore hold;
        // The semaphore starts with no permits, so this task occupies the thread until release is
        // called.
        f.runner->pool()->start([&hold] { hold.acquire(); });
        QFuture<TransformResult> future = f.runner->runTransform(QStringLiteral("upper"), QStringLiteral("a"),
                                                                 {});
        QFuture<std::optional<TransformResult>> unattended = f.runner->runUnattended(QStringLiteral("lower"),
                                                                                     QStringLiteral("B"), {});
        QCoreApplication::processEvents();
        // Work done on the calling thread would have finished by now. Both futures still being
        // open shows that the built-ins wait in the pool's queue.
        QVERIFY(!future.isFinished());
        QVERIFY(!unattended.isFinished());
        // Has to come before the waits below, since neither request can start while the thread is
        // held.
        hold.release();
        QCOMPARE(outcomeText(waitFor(future)), QStringLiteral("A"));
        QCOMPARE(outcomeText(*waitFor(unattended)), QStringLiteral("b"));
    }

    void trustByLanguageAndCode()
    {
        ScriptFixture f;
        const QString code = QStringLiteral("print(1)");
        // JavaScript counts as trusted without an entry, and trusting it explicitly writes none.
        QVERIFY(f.runner->isTrusted(ScriptLanguage::JavaScript, code));
        f.runner->trust(ScriptLanguage::JavaScript, code);
        QVERIFY(f.list(ScriptRunner::kTrustedKey).isEmpty());
        f.runner->trust(ScriptLanguage::Python, code);
        // Trusting the same script twice must leave a single entry.
        f.runner->trust(ScriptLanguage::Python, code);
        QCOMPARE(f.list(ScriptRunner::kTrustedKey),
                 QStringList{ScriptRunner::fingerprint(ScriptLanguage::Python, code)});
        QVERIFY(f.runner->isTrusted(ScriptLanguage::Python, code));
        QVERIFY(!f.runner->isTrusted(ScriptLanguage::Ruby, code));
        // One added space gives another hash, so any edit, however small, needs a new approval.
        QVERIFY(!f.runner->isTrusted(ScriptLanguage::Python, code + QLatin1Char(' ')));
    }

    void approvalShowsTheWholeCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("characters");
        // A long script must reach the prompt complete, with no cut and no ellipsis.
        QTest::newRow("801 characters") << QString(801, QLatin1Char('a')) << 1 << 801;
        // The letter and its combining mark count as one character: with two line feeds, b and c
        // that makes 5, although the string has 6 code units.
        QTest::newRow("lines and a combining mark") << QStringLiteral("e\u0301\nb\nc") << 3 << 5;
    }
    void approvalShowsTheWholeCode()
    {
        QFETCH(QString, code);
        QFETCH(int, lines);
        QFETCH(int, characters);
        ScriptFixture f;
        const UserScript python = script(ScriptLanguage::Python, code, QStringLiteral("Tidy"));
        const QFuture<bool> answer = f.runner->confirmRun(python);
        // The question is already there without the event loop having run, so confirmRun asks at
        // once when no other question is open.
        QCOMPARE(f.approval.asked.size(), 1);
        const ScriptApprovalRequest request = f.approval.asked.first();
        QCOMPARE(request.message, QStringLiteral("Run “Tidy”?"));
        QCOMPARE(request.informative,
                 QStringLiteral(
                     "This Python transform was not made or approved on this computer. It may come from a "
                     "backup file. It runs as a program with your permissions, so only run it if you "
                     "recognise the code:"));
        QCOMPARE(request.code, code);
        QCOMPARE(request.lineCount, lines);
        QCOMPARE(request.characterCount, characters);
        // Without a reply the future would stay open and the wait below could not end.
        f.approval.reply(false);
        QVERIFY(!waitFor(answer));
    }

    void shownCodeMarksWhatCannotBeSeen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        // An override makes the text after it display in reverse, so the code on screen would
        // differ from the code that runs. The mark replaces the character and names its code
        // point.
        QTest::newRow("direction override") << QStringLiteral("a\u202Eb") << QStringLiteral("a⟦U+202E⟧b");
        QTest::newRow("isolates and marks")
            << QStringLiteral("\u2066\u200F") << QStringLiteral("⟦U+2066⟧⟦U+200F⟧");
        QTest::newRow("zero width") << QStringLiteral("\u200B\u200D\uFEFF")
                                    << QStringLiteral("⟦U+200B⟧⟦U+200D⟧⟦U+FEFF⟧");
        // Tab and line feed shape ordinary code and stay as they are. A carriage return is marked,
        // as are the other control characters.
        QTest::newRow("controls, not tab or line feed")
            << QStringLiteral("a\tb\nc\rd\u0007\u0085") << QStringLiteral("a\tb\nc⟦U+000D⟧d⟦U+0007⟧⟦U+0085⟧");
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a⟦U+2028⟧b");
        // This character takes two code units in a QString but gets one mark with five digits, so
        // the text must be walked by code point.
        QTest::newRow("tag character") << QStringLiteral("x\U000E0041") << QStringLiteral("x⟦U+E0041⟧");
        // Visible text passes unchanged, including an emoji with a skin tone modifier and letters
        // of a right-to-left script.
        QTest::newRow("plain text and emoji")
            << QStringLiteral("é 👍🏽 مرحبا") << QStringLiteral("é 👍🏽 مرحبا");
    }
    void shownCodeMarksWhatCannotBeSeen()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        ScriptApprovalRequest request;
        request.code = code;
        QCOMPARE(request.shownCode(), shown);
    }

    void answersAndTheirMemory()
    {
        ScriptFixture f;
        const UserScript shell = script(ScriptLanguage::Shell, QStringLiteral("echo hi"));
        // Cancel is remembered nowhere: the question comes again.
        QFuture<bool> first = f.runner->confirmRun(shell);
        f.approval.reply(false);
        QVERIFY(!waitFor(first));
        QFuture<bool> second = f.runner->confirmRun(shell);
        // The refused script was asked about a second time, which makes two questions so far. The
        // counts below build on this number.
        QCOMPARE(f.approval.asked.size(), 2);
        f.approval.reply(true);
        QVERIFY(waitFor(second));
        // Run trusts the script; renaming it keeps that, a new code does not.
        UserScript renamed = shell;
        renamed.name = QStringLiteral("Other");
        QVERIFY(waitFor(f.runner->confirmRun(renamed)));
        // Still two: the renamed script was approved from the trusted list, which does not look at
        // the name.
        QCOMPARE(f.approval.asked.size(), 2);
        UserScript edited = shell;
        // Even a line feed at the end makes this a new code that nobody has approved.
        edited.code += QLatin1Char('\n');
        QFuture<bool> third = f.runner->confirmRun(edited);
        QCOMPARE(f.approval.asked.size(), 3);
        f.approval.reply(false);
        QVERIFY(!waitFor(third));
    }

    void twoRunsOfOneScriptAskOnce()
    {
        ScriptFixture f;
        const UserScript shell = script(ScriptLanguage::Shell, QStringLiteral("echo hi"));
        const UserScript other = script(ScriptLanguage::Perl, QStringLiteral("print 1"));
        QFuture<bool> a = f.runner->confirmRun(shell);
        QFuture<bool> b = f.runner->confirmRun(shell);
        QFuture<bool> c = f.runner->confirmRun(other);
        // Three runs are waiting but only one question is open: questions are put one after
        // another, and the rest queue.
        QCOMPARE(f.approval.asked.size(), 1);
        f.approval.reply(true);
        QVERIFY(waitFor(a));
        // Completes without a reply of its own, because the answer to the first question trusted
        // the script.
        QVERIFY(waitFor(b));
        // The waiting question for the same script checked trust again; the other script is asked next.
        QTRY_COMPARE(f.approval.asked.size(), 2);
        // Identifies the second question as the one for the Perl script, not a repeat for the
        // shell script.
        QCOMPARE(f.approval.asked.last().code, other.code);
        f.approval.reply(false);
        QVERIFY(!waitFor(c));
    }

    void refusedRunsFailWithTheReason()
    {
        ScriptFixture f;
        f.approval.autoAnswer = false;
        const UserScript ruby = script(ScriptLanguage::Ruby, QStringLiteral("puts 1"));
        // confirmRun reports a refusal as false, and run turns that into an error result whose
        // text tells the user why nothing happened.
        QCOMPARE(outcomeText(waitFor(f.runner->run(ruby, QStringLiteral("a")))),
                 QStringLiteral("error: Not run. The transform was not approved on this computer."));
        // With no one to ask, nothing untrusted runs.
        f.runner->setApproval(nullptr);
        QVERIFY(!waitFor(f.runner->confirmRun(ruby)));
    }

    void migrationTrustsWhatIsStoredOnce()
    {
        ScriptFixture f;
        f.storeTransform(QStringLiteral("A"), ScriptLanguage::Python, QStringLiteral("print(1)"));
        UserTransform odd = f.storeTransform(QStringLiteral("B"), ScriptLanguage::Python,
                                             QStringLiteral("x = 1"));
        // Stored with a language name that the program does not know, to see what the migration
        // makes of such a record.
        odd.languageRaw = QStringLiteral("cobol");
        QVERIFY(f.service->mainContext()->update(odd));
        f.storeTransform(QStringLiteral("C"), ScriptLanguage::JavaScript, QStringLiteral("return 1"));
        f.runner->migrateTrust();
        QCOMPARE(f.defaults->boolean(ScriptRunner::kMigratedKey), std::optional<bool>(true));
        // The unknown language reads as JavaScript, which needs no trust.
        QCOMPARE(f.list(ScriptRunner::kTrustedKey),
                 QStringList{ScriptRunner::fingerprint(ScriptLanguage::Python, QStringLiteral("print(1)"))});
        // A script stored afterwards is asked about.
        f.storeTransform(QStringLiteral("D"), ScriptLanguage::Shell, QStringLiteral("date"));
        // The migrated flag is already set, so this second call leaves the new shell script
        // untrusted. Without the flag, each later call would approve whatever had been stored
        // since.
        f.runner->migrateTrust();
        QVERIFY(!f.runner->isTrusted(ScriptLanguage::Shell, QStringLiteral("date")));
        QFuture<bool> answer = f.runner->confirmRun(script(ScriptLanguage::Shell, QStringLiteral("date")));
        QCOMPARE(f.approval.asked.size(), 1);
        f.approval.reply(false);
        QVERIFY(!waitFor(answer));
    }

    void failedMigrationIsNotRetried()
    {
        int fetches = 0;
        ScriptFixture f([&fetches](ScriptRunner::Options &o) {
            // Replaces the fetch of stored transforms with one that fails: an empty optional means
            // no answer, which is not the same as an empty list.
            o.storedTransforms = [&fetches] {
                ++fetches;
                return std::optional<QList<UserTransform>>();
            };
        });
        f.runner->migrateTrust();
        f.runner->migrateTrust();
        // The flag is set even after a failed fetch, so the second call stops before fetching.
        // Scripts already stored are then asked about when run, which is preferred to trusting
        // later arrivals by mistake.
        QCOMPARE(fetches, 1);
        QVERIFY(f.list(ScriptRunner::kTrustedKey).isEmpty());
        QCOMPARE(f.defaults->boolean(ScriptRunner::kMigratedKey), std::optional<bool>(true));
    }

    // The order decides the outcome: a migration after the merge would find the imported script
    // among the stored ones and trust it too.
    void migrationRunsBeforeABackupMerge()
    {
        ScriptFixture f;
        f.storeTransform(QStringLiteral("Here"), ScriptLanguage::Perl, QStringLiteral("print 'here'"));
        BackupService backup(f.service->container());
        backup.setSaveNow([&f] { f.service->saveNow(); });
        // Hands the migration to the backup service, and the test never calls it directly. Trust
        // for the local script can therefore only come from the import.
        backup.setTrustMigration([&f] { f.runner->migrateTrust(); });
        BackupFile file;
        file.transforms << (UserTransform(
            QStringLiteral("Came in"), ScriptLanguage::Perl, QStringLiteral("print 'in'"), QString()));
        // The backup goes through a real file so that it takes the same path of encoding and
        // loading as an import.
        QFile json(f.dir.filePath(QStringLiteral("in.json")));
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(file.encode());
        // Writes out what is still buffered; load opens the file by name and would otherwise risk
        // reading an incomplete one.
        json.close();
        const auto loaded = BackupService::load(json.fileName());
        QVERIFY(loaded.backup);
        const BackupService::ImportResult result = waitFor(backup.importBackup(*loaded.backup));
        QVERIFY2(result.ok(), qPrintable(result.failure));
        // Proves that the migration ran at all, without which the next check would pass for the
        // wrong reason.
        QVERIFY(f.runner->isTrusted(ScriptLanguage::Perl, QStringLiteral("print 'here'")));
        QVERIFY(!f.runner->isTrusted(ScriptLanguage::Perl, QStringLiteral("print 'in'")));
    }
};

// The moc include that follows is needed because the class with Q_OBJECT is declared in a source
// file, not in a header.
SNIPVALE_TEST_MAIN(TestScriptRunner)
#include "tst_scriptrunner.moc"
