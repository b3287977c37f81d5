// Classification throughput over a generated corpus of 10,000 clips, and the slowest single input.
// Targets: at least 20,000 short clips per second; no input over 50 ms.

#include "clips/analysis.h"
#include "clips/icuregex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>

namespace {

// Both ends are inclusive: bounded() excludes its upper bound, hence max + 1. Passing 36, 36 draws
// from [36, 37) and so gives exactly 36 characters.
QString randomWord(QRandomGenerator &rng, int min = 3, int max = 10)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString w;
    const int n = int(rng.bounded(min, max + 1));
    // The array's size counts its terminating NUL, so one is taken off to draw from the 62 letters
    // and digits only.
    for (int i = 0; i < n; ++i)
        w += QLatin1Char(letters[rng.bounded(int(sizeof letters - 1))]);
    return w;
}

// The index picks the shape, so the eight kinds are spread evenly whatever the random numbers are:
// of 9,990 clips, cases 0 to 5 get 1,249 each and the last two 1,248.
QStringList shortCorpus(QRandomGenerator &rng, int count)
{
    const QStringList code{
        QStringLiteral("def main(args):\n    for a in args:\n        print(a)\n"),
        QStringLiteral("#include <stdio.h>\nint main(void) {\n    return 0;\n}\n"),
        QStringLiteral("package main\n\nimport \"fmt\"\n\nfunc main() {\n\tfmt.Println(\"hi\")\n}\n"),
        QStringLiteral("fn main() {\n    let mut v = Vec::new();\n    v.push(1);\n}\n"),
        QStringLiteral("SELECT id, name FROM users WHERE active = 1 ORDER BY name;"),
        QStringLiteral("const add = (a, b) => a + b;\nconsole.log(add(1, 2));\n"),
        QStringLiteral(".card > .title {\n  color: #333;\n  margin: 0;\n}\n"),
        QStringLiteral("apiVersion: v1\nkind: Service\nmetadata:\n  name: web\n"),
        QStringLiteral("{\"name\": \"snipvale\", \"version\": 1, \"tags\": [\"a\", \"b\"]}"),
        QStringLiteral("public class Main {\n    public static void main(String[] a) {}\n}\n"),
    };
    QStringList corpus;
    for (int i = 0; i < count; ++i) {
        switch (i % 8) {
        case 0: {
            QStringList words;
            // The count is drawn once, when the loop starts, and gives 3 to 29 words.
            for (int w = int(rng.bounded(3, 30)); w > 0; --w)
                words << randomWord(rng);
            corpus << words.join(u' ');
            break;
        }
        case 1:
            corpus << QStringLiteral("https://") + randomWord(rng) + QStringLiteral(".com/") +
                    randomWord(rng) + u'?' + randomWord(rng) + u'=' + randomWord(rng);
            break;
        case 2:
            // The random word at the end keeps copies of the same sample from being identical
            // texts.
            corpus << code[rng.bounded(int(code.size()))] + QStringLiteral("// ") + randomWord(rng);
            break;
        case 3:
            // Clips of this case alternate between two forms: i = 3, 19, 35 get the prefix and 36
            // characters, i = 11, 27, 43 get 16 to 24 characters ending in a fixed mix of symbol,
            // digit and both letter cases.
            corpus << (i % 16 == 3 ? QStringLiteral("ghp_") + randomWord(rng, 36, 36)
                                   : randomWord(rng, 12, 20) + QStringLiteral("!9aZ"));
            break;
        case 4:
            corpus << randomWord(rng) + u'@' + randomWord(rng) + QStringLiteral(".org");
            break;
        case 5:
            // The lower bounds keep the digit groups at three and four digits without padding.
            corpus << QStringLiteral("+1 (555) ") + QString::number(rng.bounded(100, 999)) + u'-' +
                    QString::number(rng.bounded(1000, 9999));
            break;
        case 6:
            // Padded with zeros to six hex digits, so a draw of 255 becomes #0000ff.
            corpus << QStringLiteral("#%1").arg(rng.bounded(0x1000000), 6, 16, QLatin1Char('0'));
            break;
        default:
            corpus << QStringLiteral("password: ") + randomWord(rng, 8, 14);
            break;
        }
    }
    return corpus;
}

// Long single lines and other inputs shaped to make patterns work hard.
QStringList longCorpus(QRandomGenerator &rng)
{
    // Ten inputs of about 48,000 to 50,000 characters each, which with the 9,990 short ones make
    // up the 10,000 clips.
    QStringList corpus;
    QString words;
    while (words.size() < 50000)
        words += randomWord(rng) + u' ';
    // The loop overshoots by up to one word and its space; the cut makes the length exact.
    corpus << words.left(50000);
    corpus << QString(50000, u'a');
    corpus << QStringLiteral("select ") + QStringLiteral("select x ").repeated(5500);
    corpus << QStringLiteral("https://example.com/") + QString(49980, u'a');
    corpus << QStringLiteral("x://") + QString(100, u'a') + u':' + QString(49000, u'b');
    corpus << QString(50000, u'-');
    corpus << QStringLiteral("$a ").repeated(16000);
    corpus << QStringLiteral("(((((").repeated(10000);
    corpus << QString(QStringLiteral("eyJ") + QString(20, u'a') + u'.').repeated(2000);
    QString lines;
    while (lines.size() < 50000)
        lines += QStringLiteral("    key: value;\n");
    corpus << lines;
    return corpus;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The fixed seed repeats the same draws on each run, so timings can be compared. The two
    // corpora and the large text further down share this generator: a draw added to one changes
    // those made after it.
    QRandomGenerator rng(20260601);
    const QStringList shortClips = shortCorpus(rng, 9990);
    const QStringList longClips = longCorpus(rng);

    double slowestMs = 0;
    QString slowest;
    auto timeOne = [&](const QString &text) {
        QElapsedTimer t;
        t.start();
        const Analysis a = Analysis::analyze(text, true);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        // Only a strictly slower input replaces the record, so the first of equals stays. The
        // excerpt is taken after the time is read and does not count towards it.
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = text.left(60);
        }
        return a.sensitive ? 1 : 0;
    };

    int sensitive = 0;
    for (int i = 0; i < 200; ++i) // warm up the compiled patterns and matchers
        sensitive += timeOne(shortClips[i]);
    // Both results start afresh: a slow first use must not stand as the slowest input, and the
    // first 200 clips are analysed again below and would be counted twice.
    slowestMs = 0;
    sensitive = 0;

    QElapsedTimer total;
    total.start();
    for (const QString &text : shortClips)
        sensitive += timeOne(text);
    // Read between the two loops, so the rate covers short clips alone; the timer runs on, and the
    // later reading includes both groups.
    const double shortSeconds = double(total.nsecsElapsed()) / 1e9;
    for (const QString &text : longClips)
        sensitive += timeOne(text);
    const double allSeconds = double(total.nsecsElapsed()) / 1e9;

    std::printf("analysis: %lld short clips in %.3f s = %.0f clips/s (target >= 20000)\n",
                qlonglong(shortClips.size()), shortSeconds, double(shortClips.size()) / shortSeconds);
    std::printf("analysis: %lld clips in all (with %lld long ones) in %.3f s, %d sensitive\n",
                qlonglong(shortClips.size() + longClips.size()), qlonglong(longClips.size()), allSeconds,
                sensitive);
    // The slowest input may come from either corpus. Its newlines are escaped to keep the report
    // on one line.
    std::printf("analysis: slowest input %.2f ms (target <= 50): \"%s\"\n", slowestMs,
                slowest.toUtf8().replace('\n', "\\n").constData());
    // Read before the secret scan below, so searches given up there are not in this number.
    std::printf("analysis: %llu pattern searches given up at the time limit\n",
                qulonglong(IcuRegex::timeouts()));

    // The whole-text secret scan of the asynchronous entry reads up to 200,000 characters: a credential at
    // the very end must still be found within the time limit.
    QString big;
    while (big.size() < 199950)
        big += randomWord(rng) + (rng.bounded(12) == 0 ? u'\n' : u' ');
    // Cutting first fixes the length: 199,950 characters plus the 21 appended make 199,971, which
    // keeps the credential inside the 200,000 that are read.
    big = big.left(199950) + QStringLiteral(" api_key=abcdef123456");
    QElapsedTimer scan;
    scan.start();
    const bool found = detectSecrets(big);
    std::printf("analysis: secret scan of %lld characters: %s in %.1f ms\n", qlonglong(big.size()),
                found ? "found" : "NOT FOUND", double(scan.nsecsElapsed()) / 1e6);
    // The exit status is 0 even when a target is missed or the credential is not found; the
    // printed lines are the only result.
    return 0;
}
