/*
 * Checks how a rule's conditions are judged against a clip, and the domain, number and delay
 * parsing around that. cond() and the context builders supply the input, and the table in
 * conditions_data() feeds it to RuleEngine::evaluateCondition() one pair at a time. Answers are
 * Yes, No or Unknown, and many rows pin down that a blank or unreadable operand gives No even for
 * a negated operator. Further tests cover how groups combine the three answers, the limits on text
 * length and matching time, and the pattern cache shared between threads.
 */
#include "snipvaletest.h"

#include "rules/ruleengine.h"
#include "rules/rulenumber.h"

#include <QtConcurrent>

// Lets Tri be a column type in the data tables. It stands outside the unnamed namespace because
// the macro specialises a Qt template.
Q_DECLARE_METATYPE(Tri)

namespace {

// byteCount is the size in UTF-8, so it can exceed the number of characters: a single é takes two
// bytes. Rows that need an exact size overwrite it.
RuleContext textClip(const QString &text, const QString &kind = QStringLiteral("text"))
{
    RuleContext c;
    c.text = text;
    c.kind = kind;
    c.byteCount = text.toUtf8().size();
    return c;
}

// std::nullopt means that the picture's text has not been read yet, an empty string that it was
// read and nothing was found. The first leads to Unknown, the second to a definite answer. The
// width and height rows count on the fixed 640 by 480.
RuleContext picture(std::optional<QString> ocr, bool screenshot = false)
{
    RuleContext c;
    c.kind = QStringLiteral("image");
    c.ocrText = ocr;
    c.isScreenshot = screenshot;
    c.imageWidth = 640;
    c.imageHeight = 480;
    return c;
}

RuleContext files(const QStringList &names)
{
    RuleContext c;
    c.kind = QStringLiteral("file");
    c.fileNames = names;
    c.fileCount = names.size();
    return c;
}

// value serves the operators with one operand and values the list operators.
RuleCondition cond(RuleField field, RuleOp op, const QString &value = QString(),
                   const QStringList &values = {}, bool caseSensitive = false)
{
    RuleCondition c;
    c.field = field;
    c.op = op;
    c.value = value;
    c.values = values;
    c.caseSensitive = caseSensitive;
    return c;
}

} // namespace

class TestRuleEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conditions_data()
    {
        QTest::addColumn<RuleCondition>("condition");
        QTest::addColumn<RuleContext>("context");
        QTest::addColumn<Tri>("expected");
        using F = RuleField;
        using O = RuleOp;
        const Tri Y = Tri::Yes, N = Tri::No, U = Tri::Unknown;
        auto row = [](const char *name, RuleCondition c, RuleContext ctx, Tri t) {
            QTest::newRow(name) << c << ctx << t;
        };
        // text
        row("text contains, case off", cond(F::Text, O::Contains, "Invoice"), textClip("my invoice"), Y);
        row("text contains, case on", cond(F::Text, O::Contains, "Invoice", {}, true), textClip("my invoice"),
            N);
        // An empty value answers No in both directions. QString::contains() finds an empty string
        // in any text, so without this rule the first row would say Yes, and simply negating the
        // rule would turn the second row to Yes.
        row("text contains empty value", cond(F::Text, O::Contains, ""), textClip("x"), N);
        row("text notContains empty value", cond(F::Text, O::NotContains, ""), textClip("x"), N);
        row("text notContains", cond(F::Text, O::NotContains, "q"), textClip("abc"), Y);
        row("text equals", cond(F::Text, O::Equals, "ABC"), textClip("abc"), Y);
        row("text notEquals", cond(F::Text, O::NotEquals, "abc"), textClip("abc"), N);
        row("text startsWith", cond(F::Text, O::StartsWith, "ab"), textClip("abc"), Y);
        row("text endsWith", cond(F::Text, O::EndsWith, "bc"), textClip("abc"), Y);
        row("text isEmpty blank", cond(F::Text, O::IsEmpty), textClip(" \n\t"), Y);
        row("text isNotEmpty", cond(F::Text, O::IsNotEmpty), textClip("a"), Y);
        // The case flag reaches patterns too: the same expression finds inv-42 with the flag off
        // and misses it with the flag on.
        row("text regex", cond(F::Text, O::MatchesRegex, "^INV-\\d+"), textClip("inv-42 paid"), Y);
        row("text regex case on", cond(F::Text, O::MatchesRegex, "^INV-\\d+", {}, true), textClip("inv-42"),
            N);
        // A pattern that does not compile gives No, not Unknown, and so does an operator that the
        // field does not handle.
        row("text invalid regex", cond(F::Text, O::MatchesRegex, "("), textClip("("), N);
        row("text greaterThan not handled", cond(F::Text, O::GreaterThan, "1"), textClip("5"), N);
        // ocrText
        row("ocr on text clip", cond(F::OcrText, O::Contains, "total"), textClip("total"), N);
        // Unknown is for a picture still waiting to be read. A text clip has no such text to wait
        // for and gets No.
        row("ocr unread", cond(F::OcrText, O::Contains, "total"), picture(std::nullopt), U);
        row("ocr read yes", cond(F::OcrText, O::Contains, "total"), picture(QStringLiteral("Total: 4")), Y);
        row("ocr read no", cond(F::OcrText, O::Contains, "total"), picture(QStringLiteral("x")), N);
        row("ocr read empty isEmpty", cond(F::OcrText, O::IsEmpty), picture(QString()), Y);
        // type
        row("type image on screenshot", cond(F::Type, O::IsOneOf, {}, {"image"}), picture(QString(), true),
            Y);
        row("type screenshot unset", cond(F::Type, O::IsOneOf, {}, {"screenshot"}), picture(QString()), N);
        row("type screenshot set", cond(F::Type, O::IsOneOf, {}, {"screenshot"}), picture(QString(), true),
            Y);
        row("type text on richText", cond(F::Type, O::IsOneOf, {}, {"text"}), textClip("a", "richText"), Y);
        // An empty list answers No even for IsNotOneOf. A list with just an unknown name does not:
        // Link is not link, so nothing matches and IsNotOneOf says Yes.
        row("type isNotOneOf empty", cond(F::Type, O::IsNotOneOf), textClip("a"), N);
        row("type only bogus isOneOf", cond(F::Type, O::IsOneOf, {}, {"Link"}), textClip("a", "link"), N);
        row("type only bogus isNotOneOf", cond(F::Type, O::IsNotOneOf, {}, {"Link"}), textClip("a", "link"),
            Y);
        // app
        RuleContext app = textClip("a");
        app.appName = QStringLiteral("TextEdit");
        app.bundleID = QStringLiteral("com.apple.TextEdit");
        // List entries are trimmed and compared without case, against the bundle id and the app
        // name alike.
        row("app isOneOf bundle other case", cond(F::App, O::IsOneOf, {}, {" COM.APPLE.textedit "}), app, Y);
        row("app isOneOf name", cond(F::App, O::IsOneOf, {}, {"textedit"}), app, Y);
        row("app isNotOneOf", cond(F::App, O::IsNotOneOf, {}, {"other"}), app, Y);
        row("app isOneOf empty", cond(F::App, O::IsOneOf), app, N);
        row("app contains", cond(F::App, O::Contains, "edit"), app, Y);
        row("app notContains", cond(F::App, O::NotContains, "edit"), app, N);
        row("app contains blank", cond(F::App, O::Contains, "  "), app, N);
        // domain
        const QString link = QStringLiteral("https://WWW.EXAMPLE.COM:8443/path?q=1");
        // The clip loses its scheme, port, path and www, the rule its star, and case is folded, so
        // both come down to example.com.
        row("domain star www", cond(F::Domain, O::MatchesDomain, "*.example.com"), textClip(link, "link"), Y);
        row("domain sub", cond(F::Domain, O::MatchesDomain, "example.com"),
            textClip("https://a.b.example.com"), Y);
        // A subdomain matches only at a dot: a.b.example.com ends in .example.com, while
        // badexample.com merely ends in the same letters.
        row("domain suffix only", cond(F::Domain, O::MatchesDomain, "example.com"),
            textClip("https://badexample.com"), N);
        // The clip has to begin with the link. A link further on or a mail address gives no host,
        // and without a host NotMatchesDomain answers No as well.
        row("domain later link", cond(F::Domain, O::MatchesDomain, "example.com"),
            textClip("see https://example.com"), N);
        row("domain email", cond(F::Domain, O::MatchesDomain, "example.com"), textClip("me@example.com"), N);
        row("domain notMatches no link", cond(F::Domain, O::NotMatchesDomain, "example.com"),
            textClip("plain"), N);
        row("domain notMatches other", cond(F::Domain, O::NotMatchesDomain, "example.com"),
            textClip("https://other.org"), Y);
        row("domain equals", cond(F::Domain, O::Equals, "example.com"), textClip("example.com/x"), Y);
        row("domain contains", cond(F::Domain, O::Contains, "ampl"), textClip("example.com"), Y);
        row("domain startsWith", cond(F::Domain, O::StartsWith, "exa"), textClip("example.com"), Y);
        row("domain endsWith", cond(F::Domain, O::EndsWith, ".com"), textClip("example.com"), Y);
        row("domain notContains unhandled", cond(F::Domain, O::NotContains, "zzz"), textClip("example.com"),
            N);
        // localhost has no dot and counts as a host just when a scheme stands before it.
        row("domain localhost bare", cond(F::Domain, O::Equals, "localhost"), textClip("localhost:8080"), N);
        row("domain localhost scheme", cond(F::Domain, O::Equals, "localhost"),
            textClip("http://localhost:8080"), Y);
        // numbers
        row("length spaces", cond(F::Length, O::Equals, " 12 "), textClip("123456789012"), Y);
        // An operand that cannot be read as a number gives No even for NotEquals, although a
        // length of 1 plainly differs from 1,5 or 12px.
        row("length comma", cond(F::Length, O::NotEquals, "1,5"), textClip("a"), N);
        row("length unit", cond(F::Length, O::NotEquals, "12px"), textClip("a"), N);
        row("length exponent", cond(F::Length, O::AtLeast, "1e1"), textClip("0123456789"), Y);
        // If inf were accepted as a number, any length would be less than it and the answer would
        // be Yes.
        row("length inf", cond(F::Length, O::LessThan, "inf"), textClip("a"), N);
        row("length lessThan", cond(F::Length, O::LessThan, "2"), textClip("a"), Y);
        row("length atMost", cond(F::Length, O::AtMost, "1"), textClip("a"), Y);
        // Length counts graphemes: e followed by a combining accent is two code units but one
        // visible character.
        row("length graphemes", cond(F::Length, O::Equals, "1"), textClip(QString::fromUtf8("e\u0301")), Y);
        RuleContext kb = textClip("");
        kb.byteCount = 1536;
        // A kilobyte is 1024 bytes and the fraction is kept: 1536 bytes make 1.5, which is more
        // than 1, while rounding down would give 1 and No.
        row("sizeKB 1.5", cond(F::SizeKB, O::GreaterThan, "1"), kb, Y);
        kb.byteCount = 1024;
        row("sizeKB 1", cond(F::SizeKB, O::GreaterThan, "1"), kb, N);
        row("imageWidth non-picture", cond(F::ImageWidth, O::AtLeast, "100"), textClip("a"), N);
        row("imageWidth picture", cond(F::ImageWidth, O::AtLeast, "100"), picture(QString()), Y);
        row("imageHeight picture", cond(F::ImageHeight, O::LessThan, "480"), picture(QString()), N);
        row("fileCount", cond(F::FileCount, O::Equals, "2"), files({"a", "b"}), Y);
        // A clip without files is not treated as having zero of them, so even equals 0 gives No.
        row("fileCount non-file", cond(F::FileCount, O::Equals, "0"), textClip("a"), N);
        // files
        const QStringList exts{"PNG, .jpg", " pdf "};
        // The first of the two entries is itself a comma list. Splitting, trimming, dropping the
        // leading dot and folding case leave png, jpg and pdf.
        row("ext png", cond(F::FileExtension, O::IsOneOf, {}, exts), files({"Scan.PNG"}), Y);
        row("ext pdf", cond(F::FileExtension, O::IsOneOf, {}, exts), files({"report.pdf"}), Y);
        row("ext none", cond(F::FileExtension, O::IsOneOf, {}, exts), files({"README"}), N);
        row("ext isNotOneOf", cond(F::FileExtension, O::IsNotOneOf, {}, exts), files({"notes.txt"}), Y);
        // Nothing is left of this entry after the same clean-up, so it acts as an empty list and
        // gives No.
        row("ext empty set", cond(F::FileExtension, O::IsOneOf, {}, {" , ."}), files({"a.png"}), N);
        // Negated operators differ when there are several files. NotContains needs every name to
        // lack the word, so draft-2.txt spoils it. NotEquals is met once one name differs, here
        // b.txt.
        row("name notContains", cond(F::FileName, O::NotContains, "draft"), files({"a.txt", "draft-2.txt"}),
            N);
        row("name notContains empty", cond(F::FileName, O::NotContains, ""), files({"a.txt"}), N);
        row("name notEquals one differs", cond(F::FileName, O::NotEquals, "a.txt"), files({"a.txt", "b.txt"}),
            Y);
        row("name on text clip", cond(F::FileName, O::Contains, "a"), textClip("a"), N);
        row("name regex", cond(F::FileName, O::MatchesRegex, "\\.txt$"), files({"a.txt"}), Y);
        // language
        RuleContext code = textClip("<p>", "code");
        code.language = QStringLiteral("HTML");
        row("language equals", cond(F::Language, O::Equals, "html"), code, Y);
        row("language notEquals", cond(F::Language, O::NotEquals, "html"), code, N);
        row("language text clip", cond(F::Language, O::Equals, "html"), textClip("<p>"), N);
        // sensitive
        RuleContext secret = textClip("pw");
        secret.isSensitive = true;
        row("sensitive isTrue", cond(F::Sensitive, O::IsTrue), secret, Y);
        row("sensitive isFalse", cond(F::Sensitive, O::IsFalse), secret, N);
        row("sensitive other op", cond(F::Sensitive, O::Contains), textClip("a"), N);
    }
    void conditions()
    {
        QFETCH(RuleCondition, condition);
        QFETCH(RuleContext, context);
        QFETCH(Tri, expected);
        QCOMPARE(RuleEngine::evaluateCondition(condition, context), expected);
        // A cached pattern answers the same as a fresh one.
        QCOMPARE(RuleEngine::evaluateCondition(condition, context), expected);
    }

    void groups_data()
    {
        QTest::addColumn<bool>("matchAll");
        QTest::addColumn<QList<int>>("verdicts"); // 0 yes, 1 no, 2 unknown
        QTest::addColumn<Tri>("expected");
        // An empty group says Yes for all and for any. Otherwise a decisive answer outweighs
        // Unknown: a No settles an all group and a Yes settles an any group, and Unknown is left
        // when neither is there.
        QTest::newRow("empty all") << true << QList<int>{} << Tri::Yes;
        QTest::newRow("empty any") << false << QList<int>{} << Tri::Yes;
        QTest::newRow("all yes unknown") << true << QList<int>{0, 2} << Tri::Unknown;
        QTest::newRow("all no unknown") << true << QList<int>{1, 2} << Tri::No;
        QTest::newRow("all yes yes") << true << QList<int>{0, 0} << Tri::Yes;
        QTest::newRow("any no unknown") << false << QList<int>{1, 2} << Tri::Unknown;
        QTest::newRow("any yes unknown") << false << QList<int>{0, 2} << Tri::Yes;
        QTest::newRow("any no no") << false << QList<int>{1, 1} << Tri::No;
    }
    void groups()
    {
        QFETCH(bool, matchAll);
        QFETCH(QList<int>, verdicts);
        QFETCH(Tri, expected);
        // Three conditions with fixed answers for the unread picture used below. Its text is
        // empty, so IsEmpty is Yes and IsNotEmpty is No, and its missing OCR text makes the third
        // Unknown.
        const RuleCondition yes = cond(RuleField::Text, RuleOp::IsEmpty);
        const RuleCondition no = cond(RuleField::Text, RuleOp::IsNotEmpty);
        const RuleCondition unknown = cond(RuleField::OcrText, RuleOp::IsEmpty);
        // Conditions directly, and the same verdicts as nested groups.
        RuleGroup flat, nested;
        flat.matchAll = nested.matchAll = matchAll;
        for (int v : verdicts) {
            const RuleCondition &c = v == 0 ? yes : v == 1 ? no : unknown;
            flat.conditions.append(c);
            // Each verdict gets a group of its own. With a single member all and any agree, so the
            // inner group's default does not matter.
            RuleGroup inner;
            inner.conditions.append(c);
            nested.groups.append(inner);
        }
        const RuleContext ctx = picture(std::nullopt);
        QCOMPARE(RuleEngine::evaluateGroup(flat, ctx), expected);
        QCOMPARE(RuleEngine::evaluateGroup(nested, ctx), expected);
    }

    // The empty inner group counts as Yes, and one Yes is enough for the outer any group.
    void anyGroupWithEmptyNestedGroupMatches()
    {
        RuleGroup g;
        g.matchAll = false;
        g.groups.append(RuleGroup());
        QCOMPARE(RuleEngine::evaluateGroup(g, textClip("x")), Tri::Yes);
    }

    void textIsCutAt200000Characters()
    {
        // Of the 250,000 letters 200,000 are judged, so Equals 200000 says Yes and GreaterThan
        // 200000 says No.
        const QString big(250'000, QLatin1Char('a'));
        QCOMPARE(
            RuleEngine::evaluateCondition(cond(RuleField::Length, RuleOp::Equals, "200000"), textClip(big)),
            Tri::Yes);
        QCOMPARE(RuleEngine::evaluateCondition(cond(RuleField::Length, RuleOp::GreaterThan, "200000"),
                                               textClip(big)),
                 Tri::No);
        // A word past the cut is not seen.
        const QString tail = big + QStringLiteral("needle");
        QCOMPARE(
            RuleEngine::evaluateCondition(cond(RuleField::Text, RuleOp::Contains, "needle"), textClip(tail)),
            Tri::No);
        // The same cut applies to the text read from a picture.
        QCOMPARE(RuleEngine::evaluateCondition(cond(RuleField::OcrText, RuleOp::Contains, "needle"),
                                               picture(tail)),
                 Tri::No);
    }

    void patternAtItsTimeLimitIsUnknown()
    {
        // Catastrophic backtracking: gives up at the time limit instead of hanging the pass.
        const QString text = QString(40, QLatin1Char('a')) + QLatin1Char('!');
        // Forty letters can be shared out among the nested repeats in about 550 billion ways, and
        // the closing exclamation mark makes each of them fail.
        const RuleCondition evil = cond(RuleField::Text, RuleOp::MatchesRegex, "^(a+)+$");
        QCOMPARE(RuleEngine::evaluateCondition(evil, textClip(text)), Tri::Unknown);
        QVERIFY(!RuleEngine::matchText(text, evil));
        RuleGroup any;
        any.matchAll = false;
        // The pattern that gives up does not spoil the group: the second condition says Yes, which
        // decides an any group.
        any.conditions = {evil, cond(RuleField::Text, RuleOp::Contains, "a")};
        QCOMPARE(RuleEngine::evaluateGroup(any, textClip(text)), Tri::Yes);
    }

    void regexCacheIsSharedSafelyBetweenThreads()
    {
        QList<RuleCondition> conditions;
        // Makes 100 conditions from 80 patterns: 80 to 99 repeat 0 to 19, with the same case flag
        // because 80 is even. Threads therefore ask for the same entries as well as different
        // ones.
        for (int i = 0; i < 100; ++i)
            conditions.append(cond(RuleField::Text, RuleOp::MatchesRegex,
                                   QStringLiteral("^item-%1$").arg(i % 80), {}, i % 2 == 0));
        QList<int> indexes;
        for (int i = 0; i < 2000; ++i)
            indexes.append(i);
        // Holding conditions by reference works because blockingMapped() returns after the last
        // call has ended. Index 185 takes condition 85, whose pattern is for item-5, and builds
        // the text item-5, so each answer should be Yes.
        const QList<bool> ok = QtConcurrent::blockingMapped(indexes, [&conditions](int i) {
            const RuleCondition &c = conditions.at(i % conditions.size());
            const QString text = QStringLiteral("item-%1").arg((i % conditions.size()) % 80);
            return RuleEngine::evaluateCondition(c, textClip(text)) == Tri::Yes;
        });
        QVERIFY(!ok.contains(false));
        // The limit has to hold even when several threads add patterns at once.
        QVERIFY(RuleEngine::regexCacheSize() <= RuleEngine::kRegexCacheLimit);
    }

    void linkHostAndDomains()
    {
        QCOMPARE(RuleEngine::normalizeDomain(QStringLiteral(" *.WWW.Example.COM:443/x?y#z ")),
                 QStringLiteral("example.com"));
        QCOMPARE(RuleEngine::linkHost(QStringLiteral("  https://www.Example.com/a b")),
                 QStringLiteral("example.com"));
        // There is no host for a leading dot, an empty text or, even with a scheme, the dotless
        // name intranet.
        QVERIFY(!RuleEngine::linkHost(QStringLiteral(".example.com")));
        QVERIFY(!RuleEngine::linkHost(QStringLiteral("")));
        QVERIFY(!RuleEngine::linkHost(QStringLiteral("https://intranet/x")));
    }

    void numberReader()
    {
        QCOMPARE(RuleNumber::parse(QStringLiteral("1.5")), std::optional<double>(1.5));
        QCOMPARE(RuleNumber::parse(QStringLiteral("-3")), std::optional<double>(-3));
        QCOMPARE(RuleNumber::parse(QStringLiteral("+1e3")), std::optional<double>(1000));
        QCOMPARE(RuleNumber::parse(QStringLiteral("\t.5 ")), std::optional<double>(0.5));
        // Each of these is refused whole, not read up to the first bad character. 1e999 is too
        // large for a double, and the final line break is not trimmed, unlike the tab and space
        // around .5 above.
        for (const char *bad : {"1,5", "12 KB", "", "  ", "nan", "inf", "--1", "0x10", "1e999", "1\n"})
            QVERIFY2(!RuleNumber::parse(QLatin1String(bad)), bad);
        // Minutes go in and seconds come out, with one minute as the floor: 0 and -5 both give 60,
        // and 60 gives 3600.
        QCOMPARE(RuleNumber::delaySeconds(0), 60);
        QCOMPARE(RuleNumber::delaySeconds(-5), 60);
        QCOMPARE(RuleNumber::delaySeconds(60), 3600);
        // Sixty times the largest qint64 would overflow, so the value has to be limited before it
        // is multiplied to stay positive.
        QVERIFY(RuleNumber::delaySeconds(std::numeric_limits<qint64>::max()) > 0);
    }
};

SNIPVALE_TEST_MAIN(TestRuleEngine)
#include "tst_ruleengine.moc"
