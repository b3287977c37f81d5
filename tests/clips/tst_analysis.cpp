#include "clips/analysis.h"
#include "clips/colorsyntax.h"
#include "clips/icuregex.h"
#include "model/graphemes.h"

#include "snipvaletest.h"

class TestAnalysis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classification_data();
    void classification();
    void secrets_data();
    void secrets();
    void colorNotation_data();
    void colorNotation();
    void asyncSampleAgainstSync();
    void asyncSmallTextMatchesSync();
    void hostileInputsFinish();
    void backtrackingGivesUp();
};

namespace {

// The analysis reports back through the main event loop, so the test lets it run while it waits.
template<typename T> T awaitResult(QFuture<T> future)
{
    QDeadlineTimer deadline(20000);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!future.isFinished())
        qFatal("the analysis never finished");
    return future.result();
}

QString repeatLine(const QString &line, int n)
{
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << line;
    return lines.join(u'\n');
}

} // namespace

void TestAnalysis::classification_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("language");

    const QString t = QStringLiteral("text"), code = QStringLiteral("code");
    QTest::newRow("empty") << QString() << t << QString();
    QTest::newRow("whitespace") << QStringLiteral(" \n\t ") << t << QString();
    QTest::newRow("plain words") << QStringLiteral("Buy milk and eggs") << t << QString();

    QTest::newRow("email") << QStringLiteral("  jane.doe+tag@example.co.uk\n") << QStringLiteral("email")
                           << QString();
    QTest::newRow("email needs tld") << QStringLiteral("jane@localhost") << t << QString();

    QTest::newRow("https link") << QStringLiteral("https://example.com/a?b=c") << QStringLiteral("link")
                                << QString();
    QTest::newRow("WWW capitals") << QStringLiteral("WWW.EXAMPLE") << QStringLiteral("link") << QString();
    QTest::newRow("bare domain path")
        << QStringLiteral("example.io/docs/start") << QStringLiteral("link") << QString();
    QTest::newRow("unlisted tld") << QStringLiteral("example.zzz") << t << QString();
    QTest::newRow("domain with space") << QStringLiteral("example.com is nice") << t << QString();
    QTest::newRow("scheme the parser rejects") << QStringLiteral("http://a.com/^x") << t << QString();
    // 321 characters: the single-line tests are skipped.
    QTest::newRow("321-char link") << (QStringLiteral("https://example.com/") + QString(301, u'a')) << t
                                   << QString();
    QTest::newRow("320-char link") << (QStringLiteral("https://example.com/") + QString(300, u'a'))
                                   << QStringLiteral("link") << QString();

    QTest::newRow("hex color") << QStringLiteral("#1a2B3c") << QStringLiteral("color") << QString();
    QTest::newRow("rgba color") << QStringLiteral("RGBA(10, 20, 30, 0.5)") << QStringLiteral("color")
                                << QString();

    QTest::newRow("phone plus") << QStringLiteral("+44 20 7946 0958") << QStringLiteral("phone") << QString();
    QTest::newRow("phone spaces") << QStringLiteral("555 123 4567") << QStringLiteral("phone") << QString();
    QTest::newRow("dotted digits not phone") << QStringLiteral("555.123.4567") << t << QString();
    QTest::newRow("16 digits with plus") << QStringLiteral("+1234567890123456") << t << QString();

    QTest::newRow("json 7 chars") << QStringLiteral("[1,2,3]") << code << QStringLiteral("JSON");
    QTest::newRow("json 6 chars") << QStringLiteral("[1,23]") << t << QString();
    QTest::newRow("php") << QStringLiteral("<?php echo $x; ?>\nmore") << code << QStringLiteral("PHP");
    QTest::newRow("swift") << QStringLiteral("import SwiftUI\ndef foo(): pass") << code
                           << QStringLiteral("Swift");
    QTest::newRow("python") << QStringLiteral("def main(args):\n    return 1") << code
                            << QStringLiteral("Python");
    QTest::newRow("c") << QStringLiteral("#include <stdio.h>\nint x;") << code << QStringLiteral("C/C++");
    QTest::newRow("go") << QStringLiteral("package main\n\nfunc main() {}") << code << QStringLiteral("Go");
    QTest::newRow("rust") << QStringLiteral("let mut total = 0; total += 1;") << code
                          << QStringLiteral("Rust");
    QTest::newRow("java") << QStringLiteral("public static void run() { }") << code << QStringLiteral("Java");
    QTest::newRow("sql") << QStringLiteral("SELECT id, name FROM users WHERE id = 1") << code
                         << QStringLiteral("SQL");
    QTest::newRow("html") << QStringLiteral("<div class=\"a\">hello there</div>") << code
                          << QStringLiteral("HTML");
    QTest::newRow("css") << QStringLiteral(".card > .title {\n  color: red;\n}") << code
                         << QStringLiteral("CSS");
    QTest::newRow("shell beats script")
        << QStringLiteral("git status\nconst x = 1") << code << QStringLiteral("Shell");
    QTest::newRow("typescript") << QStringLiteral("let x = 1;\ninterface A { n: number }") << code
                                << QStringLiteral("TypeScript");
    QTest::newRow("javascript") << QStringLiteral("items.map(x => x * 2).filter(Boolean)") << code
                                << QStringLiteral("JavaScript");
    QTest::newRow("yaml keyword") << QStringLiteral("apiVersion: v1\nname: web") << code
                                  << QStringLiteral("YAML");
    QTest::newRow("yaml two pairs") << QStringLiteral("name: web\nport: 80") << t << QString();
    QTest::newRow("yaml three pairs")
        << QStringLiteral("name: web\nport: 80\nhost: a") << code << QStringLiteral("YAML");
    // Code gate: one line of at most 24 characters is never code.
    QTest::newRow("24-char one-liner") << QStringLiteral("SELECT a FROM b WHERE c1") << t << QString();
    QTest::newRow("25-char one-liner")
        << QStringLiteral("SELECT a FROM b WHERE c=1") << code << QStringLiteral("SQL");
    // Generic score at the 6-line boundary: 5 lines need 2 indented/ending lines, 6 lines need 6/3 = 2.
    QTest::newRow("generic 5 lines") << QStringLiteral("x\n    a;\n    b;\nc\nd") << code
                                     << QStringLiteral("Code");
    QTest::newRow("generic 6 lines too few") << QStringLiteral("x\n    a;\ny\nz\nw\nv") << t << QString();
    QTest::newRow("generic 6 lines") << QStringLiteral("x\n    a;\n    b;\nz\nw\nv") << code
                                     << QStringLiteral("Code");
}

void TestAnalysis::classification()
{
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QString, language);
    const Analysis a = Analysis::analyze(text, false);
    QCOMPARE(a.kindRaw, kind);
    QCOMPARE(a.language, language);
    QVERIFY(!a.sensitive);
}

void TestAnalysis::secrets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sensitive");
    QTest::addColumn<QString>("kind");

    const QString t = QStringLiteral("text");
    QTest::newRow("whitespace") << QStringLiteral("   ") << false << t;
    QTest::newRow("luhn card") << QStringLiteral("4539 1488 0343 6467") << true << t;
    QTest::newRow("luhn card one digit off") << QStringLiteral("4539 1488 0343 6468") << false << t;
    QTest::newRow("card 16 digits dashes")
        << QStringLiteral("4539-1488-0343-6467-000") << false << QStringLiteral("text");
    QTest::newRow("pem") << QStringLiteral("-----BEGIN OPENSSH PRIVATE KEY-----\nb3Blbn") << true << t;
    QTest::newRow("pgp block") << QStringLiteral("-----BEGIN PGP PRIVATE KEY BLOCK-----") << true << t;
    QTest::newRow("aws id") << QStringLiteral("id AKIAIOSFODNN7EXAMPLE here") << true << t;
    QTest::newRow("github") << (QStringLiteral("ghp_") + QString(36, u'a')) << true << t;
    QTest::newRow("stripe") << QStringLiteral("sk_live_4eC39HqLyjWDarjtT1zdp7dc") << true << t;
    QTest::newRow("jwt") << QStringLiteral("eyJhbGciOiJIUzI1.eyJzdWIiOiIxMjM0.SflKxwRJSMeKKF2QT4f") << true
                         << t;
    QTest::newRow("bearer") << QStringLiteral("Authorization: Bearer abcdefghijklmnopqrstuvwx") << true << t;
    QTest::newRow("bearer short") << QStringLiteral("Authorization: Bearer abc") << false << t;
    QTest::newRow("otpauth") << QStringLiteral("OTPAUTH://totp/x?secret=a") << true << t;
    QTest::newRow("credentials in link")
        << QStringLiteral("postgres://admin:hunter22@db.example.com/x") << true << QStringLiteral("text");
    QTest::newRow("named credential") << QStringLiteral("password = s3cr3tvalue") << true << t;
    QTest::newRow("password token 14") << QStringLiteral("Tr0ub4dor&3xYz") << true << t;
    QTest::newRow("password token slash") << QStringLiteral("Tr0ub4/or&3xYz") << false << t;
    QTest::newRow("password token space") << QStringLiteral("Tr0ub4 or&3xYz") << false << t;
    QTest::newRow("password token 12") << QStringLiteral("Ab1!cdefghij") << true << t;
    QTest::newRow("password token 11") << QStringLiteral("Ab1!cdefghi") << false << t;
    QTest::newRow("no symbol") << QStringLiteral("Ab1cdefghijkl") << false << t;
    // Beyond 6,000 characters only the patterns count.
    QTest::newRow("long card-like") << (QString(6001, u'x') + QStringLiteral(" 4539 1488 0343 6467")) << false
                                    << t;
}

void TestAnalysis::secrets()
{
    QFETCH(QString, text);
    QFETCH(bool, sensitive);
    QFETCH(QString, kind);
    const Analysis a = Analysis::analyze(text, true);
    QCOMPARE(a.sensitive, sensitive);
    QCOMPARE(a.kindRaw, kind);
    QVERIFY(!Analysis::analyze(text, false).sensitive);
}

void TestAnalysis::colorNotation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("color");
    QTest::newRow("#abc") << QStringLiteral("#abc") << true;
    QTest::newRow("#abcd") << QStringLiteral(" #abcd ") << true;
    QTest::newRow("#abcde") << QStringLiteral("#abcde") << false;
    QTest::newRow("#12345678") << QStringLiteral("#12345678") << true;
    QTest::newRow("#ggg") << QStringLiteral("#ggg") << false;
    QTest::newRow("hsl") << QStringLiteral("hsl(120, 50%, -25.5%)") << true;
    QTest::newRow("rgb two numbers") << QStringLiteral("rgb(1, 2)") << false;
    QTest::newRow("no close") << QStringLiteral("rgb(1, 2, 3") << false;
    QTest::newRow("line feed") << QStringLiteral("rgb(1,\n2, 3)") << false;
    QTest::newRow("41 chars") << (QStringLiteral("rgb(1, 2, 3") + QString(29, u' ') + u')') << false;
    QTest::newRow("40 chars") << (QStringLiteral("rgb(1, 2, 3") + QString(28, u' ') + u')') << true;
}

void TestAnalysis::colorNotation()
{
    QFETCH(QString, text);
    QFETCH(bool, color);
    QCOMPARE(looksLikeColor(text), color);
}

void TestAnalysis::asyncSampleAgainstSync()
{
    // The only credential lies past the 50,000th character.
    QString filler;
    for (int i = 0; i < 5000; ++i)
        filler += QStringLiteral("word word\n");
    QCOMPARE(Graphemes::count(filler), 50000);
    const QString text = filler + QStringLiteral("token=abcdef123456");

    QVERIFY(!Analysis::analyze(Graphemes::prefix(text, 50000), true).sensitive);
    const Analysis async = awaitResult(Analysis::analyzeAsync(text, true));
    QVERIFY(async.sensitive);
    QCOMPARE(async, (Analysis{QStringLiteral("text"), QString(), true}));
    QVERIFY(!awaitResult(Analysis::analyzeAsync(text, false)).sensitive);

    // Clusters count as one character: the sample cut keeps whole clusters.
    const QString accented = QString(50000, u'e').replace(u'e', QStringLiteral("e\u0301"));
    QCOMPARE(Graphemes::count(accented), 50000);
    QCOMPARE(Graphemes::prefix(accented + QStringLiteral("xyz"), 50000), accented);
}

void TestAnalysis::asyncSmallTextMatchesSync()
{
    const QStringList texts{QStringLiteral("https://example.com"), QStringLiteral("Tr0ub4dor&3xYz"),
                            QStringLiteral("def f(x):\n    return x"), QString(3000, u'a')};
    for (const QString &text : texts)
        QCOMPARE(awaitResult(Analysis::analyzeAsync(text, true)), Analysis::analyze(text, true));
}

void TestAnalysis::hostileInputsFinish()
{
    // Inputs shaped to make backtracking patterns slow; each must come back (time-limited matches).
    const QStringList texts{
        QStringLiteral("select ") + repeatLine(QStringLiteral("select select select"), 1).repeated(3000),
        QString(50000, u'a'),
        QStringLiteral("a:") + QString(40000, u' ') + u'b',
        QStringLiteral("x://") + QString(100, u'a') + u':' + QString(40000, u'b'),
        repeatLine(QStringLiteral("class A(") + QString(200, u'('), 200),
    };
    for (const QString &text : texts) {
        const Analysis a = Analysis::analyze(text, true);
        QVERIFY(!a.kindRaw.isEmpty());
    }
}

void TestAnalysis::backtrackingGivesUp()
{
    // Exponential backtracking: without the time limit this would run for ages.
    const IcuRegex nested(QStringLiteral("^(a+)+b$"));
    QVERIFY(nested.isValid());
    const quint64 before = IcuRegex::timeouts();
    QVERIFY(!nested.search(QString(40, u'a')));
    QCOMPARE(IcuRegex::timeouts(), before + 1);
    QVERIFY(nested.search(QStringLiteral("aaab")));
    QVERIFY(nested.matchesWhole(QStringLiteral("aab")));
    QVERIFY(!IcuRegex(QStringLiteral("(unclosed")).isValid());
    QVERIFY(!IcuRegex(QStringLiteral("(unclosed")).search(QStringLiteral("unclosed")));
}

SNIPVALE_TEST_MAIN(TestAnalysis)
#include "tst_analysis.moc"
