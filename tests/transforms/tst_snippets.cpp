/*
 * These tests pin down how snippet text with {{name:default}} placeholders is scanned, listed as
 * fields and expanded. Table rows give a text with entered values and compare both the field list
 * and the result. Further tests cover the built-in names with a fixed clock and count clipboard
 * reads through a stand-alone pasteboard. The scanner is also held against ICU's regex engine,
 * with both sides writing their matches in one string form so the lists compare directly. The
 * pasteboard, time zone and default locale are process-wide and are set before the first test
 * runs.
 */
#include "snipvaletest.h"

#include "platform/fake/fakeclock.h"
#include "platform/pasteboard.h"
#include "platform/platformlayers.h"
#include "transforms/snippets.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <unicode/uregex.h>

#include <ctime>

namespace {

// A clipboard that holds one text and counts how often it is read.
class CountingPasteboard final : public Pasteboard
{
public:
    qint64 changeCount() const override { return 1; }
    QStringList types() const override { return text ? QStringList{PasteboardType::string} : QStringList(); }
    std::optional<QByteArray> data(const QString &type) const override
    {
        // Counted before the checks, so a read that finds nothing counts too.
        ++reads;
        if (!text || type != PasteboardType::string)
            return std::nullopt;
        return text->toUtf8();
    }
    void requestData(const QString &, qint64, QObject *,
                     std::function<void(std::optional<QByteArray>)>) override
    { }
    void write(const PasteboardContent &) override { }
    void clear() override { }

    std::optional<QString> text;
    mutable int reads = 0;
};

// The placeholders as ICU's own matcher finds them with the pattern the syntax is defined by: start, end,
// name and default of each.
QStringList icuMatches(const QString &text)
{
    // Group 1 is lazy, so trailing white space falls to the \s* after it. Group 2 takes everything
    // up to the braces, spaces and colons included. In {{ a : b }} the name is "a" and the default
    // is " b ".
    static const QString pattern = QStringLiteral("\\{\\{\\s*([^{}:]+?)\\s*(?::([^{}]*))?\\}\\}");
    UErrorCode status = U_ZERO_ERROR;
    URegularExpression *regex = uregex_open(reinterpret_cast<const UChar *>(pattern.utf16()),
                                            int32_t(pattern.size()), 0, nullptr, &status);
    // uregex_setText keeps the pointer and makes no copy, so the text has to outlive the matching.
    // The static unit serves an empty text.
    static const UChar empty = 0;
    uregex_setText(regex, text.isEmpty() ? &empty : reinterpret_cast<const UChar *>(text.utf16()),
                   int32_t(text.size()), &status);
    QStringList out;
    while (uregex_findNext(regex, &status)) {
        // Offsets count UTF-16 units, as QString does, and the end lies one past the match:
        // {{a:1}} gives "0-7 [a] [1]".
        const int32_t start = uregex_start(regex, 0, &status);
        const int32_t end = uregex_end(regex, 0, &status);
        const int32_t nameStart = uregex_start(regex, 1, &status);
        const int32_t nameEnd = uregex_end(regex, 1, &status);
        const int32_t defaultStart = uregex_start(regex, 2, &status);
        const int32_t defaultEnd = uregex_end(regex, 2, &status);
        // Name and default go into one arg() call, so a percent sign in the name can't be taken
        // for a place marker. A default start of -1 means there was no colon, as in {{a}}, and is
        // written like an empty default.
        out << QStringLiteral("%1-%2 [%3] [%4]")
                   .arg(start)
                   .arg(end)
                   .arg(text.mid(nameStart, nameEnd - nameStart),
                        defaultStart < 0 ? QString() : text.mid(defaultStart, defaultEnd - defaultStart));
    }
    uregex_close(regex);
    return out;
}

QStringList ourMatches(const QString &text)
{
    QStringList out;
    forEachSnippetPlaceholder(text, [&](const SnippetPlaceholder &p) {
        out << QStringLiteral("%1-%2 [%3] [%4]")
                   .arg(p.start)
                   .arg(p.end)
                   .arg(p.name.toString(), p.defaultValue.toString());
    });
    return out;
}

QStringList fieldTexts(const QList<SnippetField> &fields)
{
    QStringList out;
    for (const SnippetField &field : fields)
        out << field.name + QLatin1Char('|') + field.defaultValue;
    return out;
}

} // namespace

class TestSnippets : public QObject
{
    Q_OBJECT

    CountingPasteboard m_board;

private Q_SLOTS:
    void initTestCase()
    {
        PlatformLayers::setPasteboard(&m_board);
        // The expected dates and times are spelled for UTC and US English, so neither may come
        // from the machine. tzset makes the C library take up the new zone.
        qputenv("TZ", "UTC");
        tzset();
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    // The board is a member of this object, so the pointer is withdrawn before it goes away.
    void cleanupTestCase() { PlatformLayers::setPasteboard(nullptr); }

    // Fields and expansion of one text; values are "name=value" entries, fields "name|default".
    void fieldsAndExpansion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("expanded");
        QTest::newRow("empty") << QString() << QStringList() << QStringList() << QString();
        QTest::newRow("no placeholder") << QStringLiteral("plain {text}") << QStringList() << QStringList()
                                        << QStringLiteral("plain {text}");
        QTest::newRow("name and default")
            << QStringLiteral("{{name:default}}") << QStringList()
            << QStringList{QStringLiteral("name|default")} << QStringLiteral("default");
        QTest::newRow("entered value")
            << QStringLiteral("Dear {{name}},\n") << QStringList{QStringLiteral("name=Ann")}
            << QStringList{QStringLiteral("name|")} << QStringLiteral("Dear Ann,\n");
        QTest::newRow("white space around the name, kept in the default")
            << QStringLiteral("Hi {{ \n name \t:  x }}!") << QStringList()
            << QStringList{QStringLiteral("name|  x ")} << QStringLiteral("Hi   x !");
        QTest::newRow("white space inside the name")
            << QStringLiteral("{{ first  name }}") << QStringList{QStringLiteral("first  name=Jo")}
            << QStringList{QStringLiteral("first  name|")} << QStringLiteral("Jo");
        QTest::newRow("no-break spaces around the name")
            << QStringLiteral("{{\u00A0name\u2003:d}}") << QStringList()
            << QStringList{QStringLiteral("name|d")} << QStringLiteral("d");
        QTest::newRow("colons in the default")
            << QStringLiteral("{{url:http://x:80}}") << QStringList()
            << QStringList{QStringLiteral("url|http://x:80")} << QStringLiteral("http://x:80");
        QTest::newRow("colon before the braces")
            << QStringLiteral("{{a:}}") << QStringList() << QStringList{QStringLiteral("a|")} << QString();
        // A name needs at least one character and may hold neither braces nor a colon, so these
        // stay as typed.
        QTest::newRow("not placeholders")
            << QStringLiteral("{{}} {{:x}} {{a{b}} {{a}b}} {{open {single}") << QStringList() << QStringList()
            << QStringLiteral("{{}} {{:x}} {{a{b}} {{a}b}} {{open {single}");
        // The match can't start at the first brace because a name may not hold one. It starts at
        // the second, takes {{x}} and leaves one brace on either side.
        QTest::newRow("three braces keep the outer ones")
            << QStringLiteral("{{{x}}}") << QStringList{QStringLiteral("x=V")}
            << QStringList{QStringLiteral("x|")} << QStringLiteral("{V}");
        // The white space before the name gives back one character so that the name is not empty:
        // of the space and the tab, the tab becomes the name.
        QTest::newRow("only white space") << QStringLiteral("[{{ \t}}]") << QStringList()
                                          << QStringList{QStringLiteral("\t|")} << QStringLiteral("[]");
        QTest::newRow("name across lines")
            << QStringLiteral("{{two\nlines}}") << QStringList{QStringLiteral("two\nlines=ok")}
            << QStringList{QStringLiteral("two\nlines|")} << QStringLiteral("ok");
        QTest::newRow("entered empty text wins over the default")
            << QStringLiteral("<{{x:def}}>") << QStringList{QStringLiteral("x=")}
            << QStringList{QStringLiteral("x|def")} << QStringLiteral("<>");
        QTest::newRow("names are case-sensitive")
            << QStringLiteral("{{Word:A}} {{word:b}}") << QStringList{QStringLiteral("word=z")}
            << QStringList{QStringLiteral("Word|A"), QStringLiteral("word|b")} << QStringLiteral("A z");
        // The third placeholder has no default and expands to nothing, which leaves the space at
        // the end.
        QTest::newRow("first default lists, each keeps its own")
            << QStringLiteral("{{a:1}} {{a:2}} {{a}}") << QStringList() << QStringList{QStringLiteral("a|1")}
            << QStringLiteral("1 2 ");
        QTest::newRow("one value for every occurrence")
            << QStringLiteral("{{a:1}} {{a:2}}") << QStringList{QStringLiteral("a=Z")}
            << QStringList{QStringLiteral("a|1")} << QStringLiteral("Z Z");
        // An inserted value is not scanned again, so placeholders in it stay as text.
        QTest::newRow("values are not escaped")
            << QStringLiteral("{{x}}") << QStringList{QStringLiteral("x={{y}}")}
            << QStringList{QStringLiteral("x|")} << QStringLiteral("{{y}}");
        QTest::newRow("built-ins in any case are no fields")
            << QStringLiteral("{{CLIPBOARD}} {{Clipboard:x}}") << QStringList{QStringLiteral("clipboard=no")}
            << QStringList() << QStringLiteral("copied copied");
    }
    void fieldsAndExpansion()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QStringList, fields);
        QFETCH(QString, expanded);
        QHash<QString, QString> entered;
        // Split at the first equals sign only: "x=" gives the key x with an empty value, which
        // still counts as entered, and further signs would stay in the value.
        for (const QString &entry : values)
            entered.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        m_board.text = QStringLiteral("copied");
        QCOMPARE(fieldTexts(snippetFields(text)), fields);
        QCOMPARE(expandSnippet(text, entered), expanded);
    }

    void builtinsFillThemselvesIn()
    {
        const FakeClock clock(QDateTime(QDate(2026, 6, 1), QTime(15, 7), Qt::UTC));
        SnippetContext context;
        context.clock = &clock;
        context.clipboard = QStringLiteral("from the clipboard");
        QCOMPARE(
            expandSnippet(QStringLiteral("{{date:never}}|{{Time}}|{{datetime}}|{{weekday}}|{{clipboard}}"),
                          {{QStringLiteral("date"), QStringLiteral("typed")}}, context),
            QStringLiteral("Jun 1, 2026|3:07\u202FPM|Jun 1, 2026, 3:07\u202FPM|Monday|from the clipboard"));
        // Each occurrence gets an id of its own, unlike the clipboard, whose one reading serves a
        // whole expansion.
        const QString uuids = expandSnippet(QStringLiteral("{{uuid}} {{UUID}}"), {}, context);
        static const QRegularExpression uuid(
            QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
        const QStringList two = uuids.split(QLatin1Char(' '));
        QVERIFY(uuid.match(two.at(0)).hasMatch());
        QVERIFY(uuid.match(two.at(1)).hasMatch());
        QVERIFY(two.at(0) != two.at(1));
        // The lookup does not fold case: "Date" finds nothing here, though {{Time}} expands above.
        QCOMPARE(builtinSnippetValue(QStringLiteral("Date"), context), std::nullopt);
        QCOMPARE(builtinSnippetValue(QStringLiteral("name"), context), std::nullopt);
    }

    void clipboardIsReadOncePerExpansion()
    {
        m_board.text = QStringLiteral("cb");
        // The board is shared by the tests of this class, so its count starts again from zero.
        m_board.reads = 0;
        QCOMPARE(expandSnippet(QStringLiteral("{{clipboard}}{{clipboard}}{{Clipboard}}"), {}),
                 QStringLiteral("cbcbcb"));
        QCOMPARE(m_board.reads, 1);
        QCOMPARE(expandSnippet(QStringLiteral("{{name}}"), {}), QString());
        QCOMPARE(m_board.reads, 1);
        m_board.text.reset();
        QCOMPARE(expandSnippet(QStringLiteral("[{{clipboard}}]"), {}), QStringLiteral("[]"));
    }

    // The scanner against ICU's matcher: every code point as white space or not, then random texts built
    // from the characters that matter.
    void sameMatchesAsIcu()
    {
        for (char32_t c = 0; c < 0x10000; ++c) {
            // Surrogates are no characters by themselves, and braces and the colon would change
            // the syntax instead of testing white space.
            if ((c >= 0xD800 && c <= 0xDFFF) || c == U'{' || c == U'}' || c == U':')
                continue;
            const QString ch = QString::fromUcs4(&c, 1);
            // White space is trimmed and leaves the name x; another character joins it, so "a"
            // gives the name axa.
            const QString text = QStringLiteral("{{") + ch + QStringLiteral("x") + ch +
                QStringLiteral(":d}}");
            QCOMPARE(ourMatches(text), icuMatches(text));
        }
        // The list mixes the syntax characters with several kinds of white space and a zero-width
        // space, which only looks the part. The emoji takes two UTF-16 units, so offsets are
        // tested as well.
        const QStringList alphabet{
            QStringLiteral("{"),      QStringLiteral("}"),      QStringLiteral(":"),
            QStringLiteral(" "),      QStringLiteral("\n"),     QStringLiteral("\u00A0"),
            QStringLiteral("\u000B"), QStringLiteral("\u0085"), QStringLiteral("\u2028"),
            QStringLiteral("\u200B"), QStringLiteral("a"),      QStringLiteral("\U0001F600"),
            QStringLiteral("\t")};
        // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
        QRandomGenerator random(18);
        for (int i = 0; i < 20000; ++i) {
            QString text;
            // This gives 0 to 23 picks, so the empty text can turn up too.
            const int length = random.bounded(24);
            for (int j = 0; j < length; ++j)
                text += alphabet.at(random.bounded(alphabet.size()));
            QCOMPARE(ourMatches(text), icuMatches(text));
        }
    }
};

SNIPVALE_TEST_MAIN(TestSnippets)
#include "tst_snippets.moc"
