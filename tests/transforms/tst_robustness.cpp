/*
 * Feeds every built-in transform a table of awkward inputs, from broken surrogate pairs to ten
 * million characters. The data function makes the rows, and the test body runs the whole list of
 * transforms on each of them. Output text is not compared: a transform passes if it returns and,
 * should it fail, gives a message. Crashes, sanitizer reports and endless loops show themselves by
 * ending or stalling the run.
 */
#include "tst_transforms.h"

#include "platform/fake/fakeclock.h"

#include <QElapsedTimer>
#include <QSet>

namespace {

// A realistic large clip: prose, code, markup, addresses, numbers, non-Latin scripts and emoji.
QString largeText(qsizetype size)
{
    const QString block = QStringLiteral(
        "The quick brown fox jumps over the lazy dog. Visit https://example.com/p?utm_source=x&id=5 or mail "
        "bob@example.com.\r\n\tconst int answer = 42; // #tag @user 3.14 -7 1,234.56\n"
        "<p class=\"x\">Tom &amp; Jerry &#x1F600;</p> **bold** _it_ [link](t) ![alt](p)\n"
        "Cr\u00e8me br\u00fbl\u00e9e, e\u0301, \u0645\u0631\u062d\u0628\u0627, \u65e5\u672c\u8a9e, "
        "\U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467 \u201cquoted\u201d \u2014 "
        "done\u2026\n"
        "{\"key\": [1, 2.5e3, true, null, \"v\\\"al\"]}\n    indented line\n\n");
    QString text;
    // The loop overshoots by less than one block, so this reservation avoids any further
    // allocation while appending.
    text.reserve(size + block.size());
    while (text.size() < size)
        text += block;
    // Cuts to exactly the requested number of UTF-16 units, wherever in the block that falls, even
    // inside an emoji.
    text.truncate(size);
    return text;
}

// Transforms whose cost on ten million characters under the sanitizers would dominate the suite; the
// benchmark measures them at full size, and the corpus still runs them on every other input.
const QSet<QString> &slowAtTenMegabytes()
{
    // The entries are compared with transform.id(). One that matches no transform skips nothing,
    // so after an id is renamed the slow case runs at full size again.
    static const QSet<QString> ids = {
        "sentence",   "swap",       "camel",     "pascal",         "snake",        "kebab",   "constant",
        "slug",       "sort-asc",   "sort-desc", "sort-length",    "reverse-text", "hex-dec", "html-unesc",
        "date-to-ts", "strip-tags", "stats",     "strip-markdown", "remove-emoji",
    };
    return ids;
}

} // namespace

void TestTransforms::robustnessCorpus_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("large");
    const auto add = [](const char *name, const QString &input, bool large = false) {
        QTest::newRow(name) << input << large;
    };
    add("unpaired high surrogate", QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b\"\n[1]"));
    add("unpaired low surrogate", QString(QChar(0xDE00)) + QStringLiteral("x y"));
    add("reversed pair", QString(QChar(0xDE00)) + QChar(0xD83D));
    // Code that looks for the second half of a pair has nothing left to read here.
    add("high surrogate at end", QStringLiteral("[\"x\"]") + QChar(0xD800));
    add("lone combining marks", QStringLiteral("\u0301\u0301 \u0308\n\u20E3"));
    add("combining mark after quote", QStringLiteral("[\"\u0301}}\"]"));
    add("ZWJ sequences",
        QStringLiteral(
            "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466 \U0001F3F3\uFE0F\u200D\U0001F308"));
    // Mixes CR LF pairs, an empty line, a lone CR before c and a CR as the very last character.
    add("CR LF", QStringLiteral("a\r\nb\r\n\r\n\rc\r"));
    add("NUL characters",
        QStringLiteral("a") + QChar(0) + QStringLiteral("b\n") + QChar(0) + QStringLiteral("&#0;%00"));
    add("only white space", QStringLiteral(" \t\r\n\u00a0\u2028\u3000"));
    // The first number exceeds 64 bits, -1e309 is beyond the range of a double and 1e-400 is too
    // small for one.
    add("numbers at the edges", QStringLiteral("99999999999999999999999999 -1e309 1e-400 0x1p3 nan inf"));
    // None of these openers is ever closed. A search for the closer that starts afresh at each one
    // would take time in the square of the length.
    add("open brackets",
        QString(20000, u'[') + QString(20000, u'<') + QString(20000, u'!') + QStringLiteral("!["));
    add("link openers", QStringLiteral("[a](").repeated(10000) + QStringLiteral("![b](").repeated(10000));
    add("capital run", QString(50000, u'A'));
    add("name run without at", QString(50000, u'a') + QStringLiteral("@") + QString(50000, u'b'));
    add("entity openers", QStringLiteral("&#").repeated(20000) + QStringLiteral("&#x").repeated(20000));
    // A parser that recurses once per bracket needs 100000 stack frames for this row.
    add("deep JSON", QString(100000, u'[') + QString(100000, u']'));
    add("large text", largeText(10 * 1024 * 1024), true);
}

void TestTransforms::robustnessCorpus()
{
    QFETCH(QString, input);
    QFETCH(bool, large);
    const FakeClock clock;
    for (const TextTransform &transform : TextTransform::builtins()) {
        // Only the large row skips anything; the ids in the set still meet all the other inputs.
        if (large && slowAtTenMegabytes().contains(transform.id()))
            continue;
        QElapsedTimer timer;
        timer.start();
        const TransformResult result = transform.apply(input, clock);
        // The time is logged for the reader and not checked, so a slow machine cannot fail the
        // test.
        if (large)
            qDebug("%s: %lld ms", qPrintable(transform.id()), timer.elapsed());
        // A failure always says why.
        if (!result.isOk())
            QVERIFY2(!result.error().message().isEmpty(), qPrintable(transform.id()));
    }
}
