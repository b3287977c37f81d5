/*
 * Builds random JSON together with the value it stands for, then checks that pretty-printing and
 * minifying leave that value alone. randomJson writes text and fills in a QJsonValue in the same
 * pass, recursing for arrays and objects and taking strings from randomString and filler from
 * space. Qt's own reader, reached through independentParse, judges the printers' output against
 * that value. One QRandomGenerator is passed by reference through every helper, so each draw
 * shifts all later ones. randomJsonDocument gives the same kind of text without the value.
 */
#include "tst_transforms.h"

#include "transforms/jsontext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {

QString space(QRandomGenerator &random)
{
    // Two of the seven entries are empty, so about two gaps in seven have no white space. The
    // others use just the four characters JSON allows between tokens.
    static const QStringList spaces = {"", "", " ", "\n", "\t", "\r\n", "  \n  "};
    return spaces[random.bounded(int(spaces.size()))];
}

// A JSON string literal and the text it stands for. Strings hold what a walk of the text could trip on:
// escaped quotes and backslashes, brackets, commas and colons, a combining mark right after the opening
// quote, emoji sequences and escaped surrogate pairs.
QString randomString(QRandomGenerator &random, QString *value)
{
    // Each pair is complete by itself, so any sequence of pieces is a valid literal body. A new
    // piece must keep this: no bare quote, lone backslash or raw control character on the left,
    // and the decoded text on the right.
    static const QList<std::pair<QString, QString>> pieces = {
        {"a", "a"},
        {" ", " "},
        {"\\\"", "\""},
        {"\\\\", "\\"},
        {"\\/", "/"},
        {"\\n", "\n"},
        {"\\t", "\t"},
        {"\\u00e9", QStringLiteral("\u00e9")},
        {"\\ud83d\\ude00", QStringLiteral("\U0001F600")},
        {QStringLiteral("\u0301"), QStringLiteral("\u0301")},
        {"}}", "}}"},
        {"]", "]"},
        {"{[", "{["},
        {",", ","},
        {":", ":"},
        {QStringLiteral("\u00e9"), QStringLiteral("\u00e9")},
        {QStringLiteral("\U0001F468\u200D\U0001F469"), QStringLiteral("\U0001F468\u200D\U0001F469")},
        {QStringLiteral("\u65e5"), QStringLiteral("\u65e5")},
        {"\\u0000", QString(QChar(0))},
        {"\\r\\n", "\r\n"},
    };
    QString literal = QStringLiteral("\"");
    value->clear();
    // The bound is exclusive, giving 0 to 5 pieces, so empty strings occur as well. Drawing the
    // quote escape and then "a" gives the literal "\"a" and the value "a with its leading quote.
    const int count = random.bounded(6);
    for (int i = 0; i < count; ++i) {
        const auto &piece = pieces[random.bounded(int(pieces.size()))];
        literal += piece.first;
        *value += piece.second;
    }
    // Sometimes end on an escaped backslash, the case an escape flag must get right.
    if (random.bounded(4) == 0) {
        // Two backslashes go into the literal and one into the value. A scanner that only looks at
        // the character before the closing quote would take that quote for an escaped one and run
        // on.
        literal += QStringLiteral("\\\\");
        *value += u'\\';
    }
    literal += u'"';
    return literal;
}

QString randomJson(QRandomGenerator &random, int depth, QJsonValue *value)
{
    // From depth 4 on only kinds 0 to 3 can be drawn, all without children, and that ends the
    // recursion. Above that, arrays own two of the seven kinds and objects one.
    const int kind = random.bounded(depth >= 4 ? 4 : 7);
    switch (kind) {
    case 0: {
        // The spellings differ from how a number would normally be written back: -12.5E-2 is
        // -0.125 and 2E+2 is 200. The Qt comparison sees values only.
        static const QList<std::pair<QString, double>> numbers = {
            {"0", 0},
            {"-0", -0.0},
            {"1.0", 1.0},
            {"1e3", 1000},
            {"-12.5E-2", -0.125},
            {"123456789", 123456789},
            {"0.000001", 0.000001},
            {"42", 42},
            {"2E+2", 200},
        };
        const auto &number = numbers[random.bounded(int(numbers.size()))];
        *value = number.second;
        return number.first;
    }
    case 1:
        *value = QJsonValue(random.bounded(2) == 1);
        return value->toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case 2:
        *value = QJsonValue(QJsonValue::Null);
        return QStringLiteral("null");
    case 3: {
        QString text;
        const QString literal = randomString(random, &text);
        *value = text;
        return literal;
    }
    case 4:
    case 5: {
        QJsonArray array;
        QString text = QStringLiteral("[") + space(random);
        const int count = random.bounded(5);
        for (int i = 0; i < count; ++i) {
            QJsonValue member;
            if (i > 0)
                text += QStringLiteral(",") + space(random);
            text += randomJson(random, depth + 1, &member) + space(random);
            array.append(member);
        }
        *value = array;
        return text + QStringLiteral("]");
    }
    default: {
        QJsonObject object;
        QString text = QStringLiteral("{") + space(random);
        const int count = random.bounded(5);
        for (int i = 0; i < count; ++i) {
            QString key;
            QString keyLiteral = randomString(random, &key);
            // Keys stay unique so that the independent reader, which keeps one value per key, sees them all.
            keyLiteral.insert(keyLiteral.size() - 1, QString::number(i));
            key += QString::number(i);
            QJsonValue member;
            if (i > 0)
                text += QStringLiteral(",") + space(random);
            text += keyLiteral + space(random) + QStringLiteral(":") + space(random) +
                randomJson(random, depth + 1, &member) + space(random);
            // The member is filled in by the recursive call in the statement before, so the
            // insertion has to come after it.
            object.insert(key, member);
        }
        *value = object;
        return text + QStringLiteral("}");
    }
    }
}

QJsonValue independentParse(const QString &text)
{
    // The Qt reader takes only an object or an array at the top, so the document goes inside an array.
    QJsonParseError error;
    // The wrapping also exposes text that holds more or less than one value: "1,2" gives two
    // elements and blank text none, and both come back as Undefined, which equals no generated
    // value.
    const QJsonDocument document = QJsonDocument::fromJson((u'[' + text + u']').toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    return document.array().first();
}

} // namespace

// Defined outside the unnamed namespace, so other test sources can link to it. A starting depth of
// 4 or more gives a single scalar, while 0 allows four levels of containers.
QString randomJsonDocument(QRandomGenerator &random, int depth)
{
    QJsonValue ignored;
    return space(random) + randomJson(random, depth, &ignored) + space(random);
}

void TestTransforms::jsonPrintersRoundTrip()
{
    // The fixed seed makes the same build draw the same documents on each run, so a failure can be
    // repeated.
    QRandomGenerator random(1234);
    for (int i = 0; i < 600; ++i) {
        QJsonValue value;
        const QString document = space(random) + randomJson(random, 0, &value) + space(random);
        const QString pretty = JsonText::prettyPrintJson(document, QStringLiteral("  "));
        const QString minified = JsonText::minifyJson(document);
        // Comparing the two minified texts catches a change of spelling that keeps the value, such
        // as 1e3 becoming 1000 in one of them. Parsing the generated document too shows whether
        // the generator itself went wrong.
        if (JsonText::minifyJson(pretty) != minified || independentParse(pretty) != value ||
            independentParse(minified) != value || independentParse(document) != value) {
            // Printed first because QFAIL returns from the function. NUL occurs in the documents
            // only as an escape, so the C strings are not cut short.
            qWarning("document %s\npretty %s\nminified %s", qPrintable(document), qPrintable(pretty),
                     qPrintable(minified));
            QFAIL("the printers changed the document");
        }
        // Pretty-printing is stable, and minifying minified text changes nothing.
        QCOMPARE(JsonText::prettyPrintJson(pretty, QStringLiteral("  ")), pretty);
        QCOMPARE(JsonText::minifyJson(minified), minified);
    }
}
