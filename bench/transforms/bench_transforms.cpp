// Every built-in transform over a 1 MB text, and the JSON transforms over a 1 MB JSON document. Prints each
// time (best of three runs) and the five slowest; asserts nothing.

#include "transforms/texttransform.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Appends whole blocks until the size is reached and cuts the excess: a block of 5 for a size of
// 12 grows to 15 and is cut to 12. The block must not be empty, or the loop would never end.
QString repeatedTo(const QString &block, qsizetype size)
{
    // Room for one block beyond the size, since the last append may overshoot by nearly that much.
    QString text;
    text.reserve(size + block.size());
    while (text.size() < size)
        text += block;
    text.truncate(size);
    return text;
}

// Prose, code, markup, addresses, numbers, non-Latin scripts and emoji, as a large clip would hold.
QString sampleText(qsizetype size)
{
    // The size counts UTF-16 units, so an emoji takes two or more of it and the text takes twice
    // as many bytes in memory.
    return repeatedTo(
        QStringLiteral(
            "The quick brown fox jumps over the lazy dog. Visit https://example.com/p?utm_source=x&id=5 or "
            "mail "
            "bob@example.com.\r\n\tconst int answer = 42; // #tag @user 3.14 -7 1,234.56 rgb(1, 2, 3)\n"
            "<p class=\"x\">Tom &amp; Jerry &#x1F600;</p> **bold** _it_ [link](t) ![alt](p) "
            "parseXMLDocument\n"
            "Cr\u00e8me br\u00fbl\u00e9e, e\u0301, \u0645\u0631\u062d\u0628\u0627, \u65e5\u672c\u8a9e, "
            "\U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467 \u201cquoted\u201d \u2014 "
            "done\u2026\n"
            "    indented line 2024-03-05\n\n"),
        size);
}

// One JSON array of objects, about size characters long.
QString sampleJson(qsizetype size)
{
    // Escaped quotes, and commas and braces inside strings, are there so that the document can't
    // be handled by looking at single characters without tracking strings.
    const QString record = QStringLiteral("{\"id\": 12345, \"name\": \"Cr\u00e8me "
                                          "\\\"br\u00fbl\u00e9e\\\"\", \"tags\": [\"a\", \"b, c\", \"{}\"], "
                                          "\"score\": -1.5e3, \"ok\": true, \"none\": null, \"nested\": "
                                          "{\"x\": [1, 2, [3, {}]], \"y\": \"\U0001F600\"}}");
    QString json = QStringLiteral("[\n");
    // Stops only after a whole record and is never truncated, because a cut would leave invalid
    // JSON; the result is therefore somewhat longer than asked.
    while (json.size() < size) {
        // The opening bracket and its line break are two characters, so only a longer text already
        // holds a record that needs a comma before the next.
        if (json.size() > 2)
            json += QStringLiteral(",\n");
        json += QStringLiteral("  ") + record;
    }
    json += QStringLiteral("\n]");
    return json;
}

// Keeps the fastest of three runs, since other load on the machine can only add time. The success
// flag is that of the last run.
double bestMilliseconds(const TextTransform &transform, const QString &input, bool *ok)
{
    // Larger than any real time, so the first run always replaces it.
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const TransformResult result = transform.apply(input);
        // Read while the result still exists, so freeing the output isn't counted.
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        *ok = result.isOk();
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString text = sampleText(1024 * 1024);
    const QString json = sampleJson(1024 * 1024);

    struct Timing
    {
        QString label;
        double milliseconds;
    };
    std::vector<Timing> timings;
    std::printf("%-24s %10s  %s\n", "transform", "ms", "input");
    for (const TextTransform &transform : TextTransform::builtins()) {
        const bool jsonInput = transform.id() == QLatin1String("json-pretty") ||
            transform.id() == QLatin1String("json-min");
        // A reference to one of the two documents, so choosing the input copies nothing.
        const QString &input = jsonInput ? json : text;
        bool ok = false;
        const double ms = bestMilliseconds(transform, input, &ok);
        const QString label = transform.id() + (jsonInput ? QStringLiteral(" (JSON)") : QString());
        std::printf("%-24s %10.2f  %s%s\n", qPrintable(label), ms, jsonInput ? "1 MB JSON" : "1 MB text",
                    ok ? "" : " (failed, as expected for this input)");
        // Failed transforms are kept as well and can appear among the slowest five.
        timings.push_back({label, ms});
    }
    // The JSON transforms over plain text only validate and fail; over the document they do their work.
    for (const char *id : {"json-string", "json-unstring"}) {
        bool ok = false;
        // The answer of byId is dereferenced at once, so each id in this list has to be one it
        // knows.
        const double ms = bestMilliseconds(*TextTransform::byId(QString::fromLatin1(id)), json, &ok);
        const QString label = QString::fromLatin1(id) + QStringLiteral(" (JSON)");
        std::printf("%-24s %10.2f  1 MB JSON%s\n", qPrintable(label), ms, ok ? "" : " (failed)");
        timings.push_back({label, ms});
    }

    // Slowest first, so the list below is simply the front of the vector.
    std::sort(timings.begin(), timings.end(),
              [](const Timing &a, const Timing &b) { return a.milliseconds > b.milliseconds; });
    std::printf("\nslowest five:\n");
    for (size_t i = 0; i < 5 && i < timings.size(); ++i)
        std::printf("%-24s %10.2f ms\n", qPrintable(timings[i].label), timings[i].milliseconds);
    return 0;
}
