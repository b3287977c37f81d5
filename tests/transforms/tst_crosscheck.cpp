/*
 * Compares the transforms with independent implementations, Python's standard library and the
 * coreutils, on random text from fixed seeds. For Python, all cases go to one process as a JSON
 * array, and the answers come back in the same order, each with the text to feed our transform and
 * the result to expect. Documents that our JSON parser accepts are then printed by us and sent
 * through Python a second time, to check that they still mean the same. The coreutils check runs
 * one process per comparison. Both tests fail, rather than skip, when a tool is not installed.
 */
#include "tst_transforms.h"

#include "transforms/jsontext.h"
#include "transforms/transformerror.h"
#include "transforms/unicodetext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace {

// The reference side: Python's standard library. Each case names an operation and a text; the answer is
// the text to feed our transform and the result Python expects from it.
const char pythonScript[] = R"PY(
import base64, hashlib, html, json, sys, urllib.parse

def b(s): return base64.b64encode(s.encode('utf-8')).decode('ascii')
def t(x): return base64.b64decode(x).decode('utf-8')

def valid(text):
    try:
        json.loads(text, parse_constant=lambda c: (_ for _ in ()).throw(ValueError(c)))
        return '1'
    except (ValueError, RecursionError):
        return '0'

def run(op, s, i):
    if op == 'html-esc': return s, html.escape(s, quote=True).replace('&#x27;', '&#39;')
    if op == 'html-unesc': return s, html.unescape(s)
    if op == 'url-enc': return s, urllib.parse.quote(s, safe='', encoding='utf-8')
    if op == 'url-dec': return urllib.parse.quote_plus(s, safe='', encoding='utf-8'), s
    if op == 'b64-enc': return s, base64.b64encode(s.encode('utf-8')).decode('ascii')
    if op == 'b64-dec':
        data = s.encode('utf-8')
        encoded = base64.urlsafe_b64encode(data).decode('ascii').rstrip('=') if i % 2 else base64.b64encode(data).decode('ascii')
        return encoded, s
    if op == 'hex-enc': return s, s.encode('utf-8').hex()
    if op == 'hex-dec': return s.encode('utf-8').hex(':' if i % 2 else ' '), s
    if op == 'json-string': return s, json.dumps(s, ensure_ascii=False)
    if op == 'json-unstring': return json.dumps(s, ensure_ascii=bool(i % 2)), s
    if op in ('md5', 'sha1', 'sha256', 'sha512'): return s, hashlib.new(op, s.encode('utf-8')).hexdigest()
    if op == 'json-valid': return s, valid(s)
    if op == 'json-same':
        a, c = json.loads(s)
        return s, '1' if json.loads(a) == json.loads(c) else '0'
    raise SystemExit('unknown operation ' + op)

cases = json.load(sys.stdin)
answers = []
for i, case in enumerate(cases):
    feed, expected = run(case['op'], t(case['text']), i)
    answers.append({'feed': b(feed), 'expected': b(expected)})
json.dump(answers, sys.stdout)
)PY";

// Texts cross the process border as Base64 inside JSON, so NUL, line ends and byte order marks
// arrive unchanged. Bytes that don't decode become a marker text, which then shows up as a
// mismatch.
QString fromBase64(const QJsonValue &value)
{
    // Strictly, and keeping a byte order mark at the start as the character it is.
    return UnicodeText::decodeUtf8(QByteArray::fromBase64(value.toString().toLatin1()))
        .value_or(QStringLiteral("<not UTF-8>"));
}

// Feeds input to a program's standard input and returns its standard output as text. A failed
// start gives a marker text and a failing exit only a warning, so callers notice trouble through
// their own comparison of the result.
QString run(const QString &program, const QStringList &arguments, const QByteArray &input,
            const QStringList &extraEnvironment = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Splits at the first equals sign only, so a value may contain more of them: "LC_ALL=C" sets
    // LC_ALL to C, and "X=a=b" would set X to a=b.
    for (const QString &entry : extraEnvironment)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return QStringLiteral("<did not start>");
    process.write(input);
    // Both Python's json.load and sort read to the end of their input. Without closing the channel
    // they would wait for more until the timeout.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    const QByteArray errors = process.readAllStandardError();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), errors.constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Random text from a pool that covers what the transforms treat specially: markup and escape characters,
// controls and NUL, CR LF, accented letters precomposed and decomposed, CJK, emoji with modifiers and ZWJ.
QString randomText(QRandomGenerator &random, int maxPieces)
{
    // Pieces are added whole, so a surrogate pair is never split and the text can always be
    // encoded as UTF-8. The lone combining accent may land after any other piece, or at the very
    // start.
    static const QStringList pool = {
        "a",
        "Z",
        "0",
        "9",
        " ",
        "\t",
        "\n",
        "\r\n",
        "&",
        "<",
        ">",
        "\"",
        "'",
        "/",
        "\\",
        "%",
        "+",
        "=",
        "?",
        "#",
        ":",
        ",",
        "{",
        "}",
        "[",
        "]",
        "~",
        "-",
        "_",
        ".",
        QString(QChar(0)),
        QString(QChar(0x1F)),
        QString(QChar(0x7F)),
        QStringLiteral("\u00e9"),
        QStringLiteral("e\u0301"),
        QStringLiteral("\u0301"),
        QStringLiteral("\u00df"),
        QStringLiteral("\u00a0"),
        QStringLiteral("\u2028"),
        QStringLiteral("\u65e5"),
        QStringLiteral("\uFEFF"),
        QStringLiteral("\U0001F44D\U0001F3FD"),
        QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
        QStringLiteral("\U0001F600"),
        "word",
        "Hello",
        QStringLiteral("\u0645\u0631\u062d\u0628\u0627"),
    };
    QString text;
    // The upper bound of bounded() is exclusive, so the count runs from 0 to maxPieces and the
    // result can be empty.
    const int pieces = random.bounded(maxPieces + 1);
    for (int i = 0; i < pieces; ++i)
        text += pool[random.bounded(int(pool.size()))];
    return text;
}

// Text made of the entities the decoder knows (named ones except "&nbsp;", which it turns into a plain
// space on purpose, and numeric ones in the ranges both decoders read alike) between plain words.
QString randomEntityText(QRandomGenerator &random)
{
    // "&amp;lt;" must decode once, to "&lt;", and not on to "<". The bare "&" has to survive as
    // text.
    static const QStringList named = {"&lt;",  "&gt;",     "&quot;", "&#39;", "&apos;",
                                      "&amp;", "&amp;lt;", " ",      "x",     QStringLiteral("\u00e9"),
                                      "&copy", "&"};
    QString text;
    const int pieces = random.bounded(12);
    for (int i = 0; i < pieces; ++i) {
        switch (random.bounded(3)) {
        case 0:
            text += named[random.bounded(int(named.size()))];
            break;
        case 1: {
            // Both ends are inclusive. The gaps leave out the control characters, the surrogates
            // from 0xD800 to 0xDFFF and the noncharacters that start at 0xFDD0; the last range
            // stops short of the noncharacter 0x1FFFE.
            const char32_t ranges[][2] = {{0x20, 0x7E}, {0xA0, 0xD7FF}, {0xE000, 0xFDCF}, {0x10000, 0x1FFFD}};
            const auto &range = ranges[random.bounded(4)];
            // The added 1 makes the upper end reachable: the first range has 0x7E - 0x20 + 1 = 95
            // values, so the offset is 0 to 94 and the code 0x20 to 0x7E.
            const char32_t code = range[0] + char32_t(random.bounded(int(range[1] - range[0] + 1)));
            // Decimal or hexadecimal by a coin toss: code 65 is written as "&#65;" or "&#x41;".
            text += random.bounded(2) ? QStringLiteral("&#%1;").arg(uint(code))
                                      : QStringLiteral("&#x%1;").arg(uint(code), 0, 16);
            break;
        }
        default:
            text += QStringLiteral("word");
            break;
        }
    }
    // "&copy" without a semicolon is a legacy reference to one decoder and text to the other.
    text.replace(QLatin1String("&copy"), QLatin1String("&cop"));
    return text;
}

} // namespace

// JSON documents shared with the property test.
QString randomJsonDocument(QRandomGenerator &random, int depth);

// Builds all cases, lets Python answer them in one run, compares our results, and then has a
// second run judge the printed JSON.
void TestTransforms::crossCheckPython()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QFAIL("python3 is not on PATH: scripts/install-deps installs it, and this cross-check needs it");

    // A fixed seed repeats the same cases on every run. All generators below draw from this one
    // sequence, so an extra draw anywhere changes every case after it.
    QRandomGenerator random(20260601);
    struct Case
    {
        QString op;
        QString text;
    };
    // A case's position matters as well: the script picks a variant by the parity of the index. At
    // odd positions "b64-dec" gets the URL-safe alphabet without padding, "hex-dec" gets colons
    // instead of spaces, and "json-unstring" gets non-ASCII characters as escapes.
    QList<Case> cases;
    for (const char *op : {"html-esc", "url-enc", "url-dec", "b64-enc", "b64-dec", "hex-enc", "hex-dec",
                           "json-string", "json-unstring", "md5", "sha1", "sha256", "sha512"}) {
        // The empty text is no hex digits at all, which "hex-dec" refuses.
        if (qstrcmp(op, "hex-dec") != 0)
            cases.append({QString::fromLatin1(op), QString()});
        for (int i = 0; i < 40; ++i) {
            const QString text = randomText(random, 24);
            // An empty draw becomes "x", which keeps the empty text away from "hex-dec" here too.
            // The other operations already have their one empty case.
            cases.append({QString::fromLatin1(op), text.isEmpty() ? QStringLiteral("x") : text});
        }
    }
    for (int i = 0; i < 80; ++i)
        cases.append({QStringLiteral("html-unesc"), randomEntityText(random)});
    for (int i = 0; i < 150; ++i) {
        QString document = randomJsonDocument(random, 0);
        // Damage some: drop or insert one structural character away from surrogate pairs.
        if (i % 2) {
            // at may equal the document's size, which means appending; the conditions below check
            // it before indexing.
            const qsizetype at = random.bounded(int(document.size() + 1));
            const bool splitsPair = at > 0 && at < document.size() && document[at - 1].isHighSurrogate();
            if (!splitsPair) {
                // Only an ASCII character is removed, so half of a surrogate pair never goes
                // missing. A non-ASCII character, the end of the text or the other side of the
                // coin leads to an insertion instead. The bound 13 is the length of the literal
                // there and has to follow it.
                if (random.bounded(2) && at < document.size() && document[at].unicode() < 0x80)
                    document.remove(at, 1);
                else
                    document.insert(at, QString(QStringLiteral("{}[],:\"\\0-.e ")[random.bounded(13)]));
            }
        }
        // A damaged document may still be valid, for instance after a space between two tokens, so
        // no result is assumed: Python's verdict is the expected value.
        cases.append({QStringLiteral("json-valid"), document});
    }

    QJsonArray request;
    for (const Case &c : cases)
        request.append(QJsonObject{{"op", c.op}, {"text", QString::fromLatin1(c.text.toUtf8().toBase64())}});
    // The script travels as an argument, which leaves standard input free for the cases.
    const QString reply = run(python, {QStringLiteral("-c"), QString::fromUtf8(pythonScript)},
                              QJsonDocument(request).toJson(QJsonDocument::Compact));
    const QJsonArray answers = QJsonDocument::fromJson(reply.toUtf8()).array();
    // If Python fails, the reply parses to an empty array and the test ends here, before answers
    // are matched to cases by index.
    QCOMPARE(answers.size(), cases.size());

    // Our printers against Python's reading of the same documents.
    QJsonArray pairs;
    // Mismatches are counted instead of ending the test at the first one, so a single run shows up
    // to ten of them.
    int failures = 0;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        // The feed comes from Python, not from the case, because for decoders it is the encoded
        // form: for "url-dec" the text "a b" yields the feed "a+b" and the expected result "a b".
        const QString feed = fromBase64(answers[i].toObject().value(QStringLiteral("feed")));
        const QString expected = fromBase64(answers[i].toObject().value(QStringLiteral("expected")));
        QString actual;
        if (cases[i].op == QLatin1String("json-valid")) {
            try {
                // Only acceptance counts here; the parser rejects a document by throwing, which
                // the handler below turns into "0".
                JsonText::parseJsonText(feed);
                actual = QStringLiteral("1");
                // Each pair is an array of two strings, the document as fed and our printed form,
                // which the script unpacks and parses separately. A printer that throws also ends
                // in the handler, so it counts as a rejection and shows up against Python's "1".
                pairs.append(
                    QJsonObject{{"op", "json-same"},
                                {"text",
                                 QString::fromLatin1(
                                     QJsonDocument(QJsonArray{feed, JsonText::prettyPrintJson(feed, "  ")})
                                         .toJson(QJsonDocument::Compact)
                                         .toBase64())}});
                pairs.append(QJsonObject{
                    {"op", "json-same"},
                    {"text",
                     QString::fromLatin1(QJsonDocument(QJsonArray{feed, JsonText::minifyJson(feed)})
                                             .toJson(QJsonDocument::Compact)
                                             .toBase64())}});
            } catch (const TransformError &) {
                actual = QStringLiteral("0");
            }
        } else {
            // The operation names double as transform ids, so the lookup needs no mapping. An
            // error is turned into text and so fails the comparison with a readable message.
            const TransformResult result = TextTransform::byId(cases[i].op)->apply(feed);
            actual = result.isOk() ? result.text()
                                   : QStringLiteral("<error: %1>").arg(result.error().message());
        }
        // The counter sits behind the comparison and rises only on a mismatch; from the eleventh
        // on they are counted but not printed. Percent encoding makes control and combining
        // characters visible.
        if (actual != expected && ++failures <= 10)
            qWarning("%s of %s: ours %s, Python %s", qPrintable(cases[i].op),
                     qPrintable(feed.toUtf8().toPercentEncoding()),
                     qPrintable(actual.toUtf8().toPercentEncoding()),
                     qPrintable(expected.toUtf8().toPercentEncoding()));
    }
    QCOMPARE(failures, 0);

    // Keeps the second pass from being nearly empty. The 75 documents left undamaged bring 150
    // pairs on their own when accepted, two for each.
    QVERIFY(pairs.size() > 100);
    const QJsonArray same = QJsonDocument::fromJson(
                                run(python, {QStringLiteral("-c"), QString::fromUtf8(pythonScript)},
                                    QJsonDocument(pairs).toJson(QJsonDocument::Compact))
                                    .toUtf8())
                                .array();
    // Needed before the loop, which would pass without checking anything if the reply were empty.
    QCOMPARE(same.size(), pairs.size());
    // Python compares parsed values, so spacing, escapes and the order of keys make no difference
    // here.
    for (const QJsonValue &answer : same)
        QCOMPARE(fromBase64(answer.toObject().value(QStringLiteral("expected"))), QStringLiteral("1"));
}

void TestTransforms::crossCheckCoreutils()
{
    for (const char *tool : {"sha256sum", "md5sum", "sort"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is not on PATH: scripts/install-deps installs coreutils")
                                 .arg(QLatin1String(tool))));
    }
    QRandomGenerator random(4711);
    for (int i = 0; i < 12; ++i) {
        const QString text = randomText(random, 40);
        const QByteArray bytes = text.toUtf8();
        // The tool prints the digest, then spaces and a dash for standard input; the part before
        // the first space is the digest.
        QCOMPARE(TextTransform::byId(QStringLiteral("sha256"))->apply(text).text(),
                 run(QStringLiteral("sha256sum"), {}, bytes).section(u' ', 0, 0));
        QCOMPARE(TextTransform::byId(QStringLiteral("md5"))->apply(text).text(),
                 run(QStringLiteral("md5sum"), {}, bytes).section(u' ', 0, 0));
    }

    // Lines of ASCII letters (and empty ones) order alike under the case-blind natural order and under
    // sort's stable case-folding byte order; lines "prefix + number" order alike under sort's version order.
    const QStringList prefixes = {"file", "item", "page"};
    for (int round = 0; round < 6; ++round) {
        QStringList letters;
        QStringList numbered;
        for (int i = 0; i < 60; ++i) {
            QString line;
            // Up to five letters out of eight make empty lines, repeats and lines that differ only
            // in case likely, which is where stability shows.
            const int length = random.bounded(6);
            for (int k = 0; k < length; ++k)
                line += QChar(random.bounded(2) ? u'a' + random.bounded(4) : u'A' + random.bounded(4));
            letters.append(line);
            // Numbers run from 1 to 199 without padding, so "file9" must come before "file10",
            // where plain byte order would put it after.
            numbered.append(prefixes[random.bounded(3)] + QString::number(random.bounded(1, 200)));
        }
        const QString input = letters.join(u'\n');
        // Makes sort compare bytes, whatever locale the tests run under.
        const QStringList env = {QStringLiteral("LC_ALL=C")};
        const auto sorted = [&](const QStringList &args, const QString &text) {
            // The added newline ends the last line. Without it an empty last line would be lost:
            // "b" and "" join to "b" plus one newline, which sort reads as a single line.
            QString out = run(QStringLiteral("sort"), args, (text + u'\n').toUtf8(), env);
            out.chop(1); // sort ends its last line
            return out;
        };
        QCOMPARE(TextTransform::byId(QStringLiteral("sort-asc"))->apply(input).text(),
                 sorted({QStringLiteral("-s"), QStringLiteral("-f")}, input));
        // With -s, reversing the order still keeps equal lines in input order: "a", "A", "b" gives
        // "b", "a", "A". Turning the ascending result around would give "b", "A", "a" instead.
        QCOMPARE(TextTransform::byId(QStringLiteral("sort-desc"))->apply(input).text(),
                 sorted({QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-r")}, input));
        const QString numberedInput = numbered.join(u'\n');
        QCOMPARE(TextTransform::byId(QStringLiteral("sort-asc"))->apply(numberedInput).text(),
                 sorted({QStringLiteral("-s"), QStringLiteral("-V")}, numberedInput));
    }
}
