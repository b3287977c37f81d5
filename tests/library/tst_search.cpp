/*
 * Checks search from the query text up to a scan of a saved store. The first tests split and parse
 * a query, the next match one parsed query against clips built in memory, and the last ones seed a
 * store, save it, scan it and compare the hits with an order worked out separately. Most tests
 * come in pairs: Qt Test runs the slot ending in _data first, then runs its partner once for each
 * row, and QFETCH reads the columns by name. The regex tests replace time by a counting or
 * constant answer from the budget, so their outcome does not depend on the speed of the machine.
 * The test class holds no fields, so no slot relies on another having run before it.
 */
#include "library/librarystore.h"
#include "library/parsedsearch.h"
#include "library/searchscan.h"
#include "libraryseed.h"
#include "snipvaletest.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

// Fills in the text and leaves the other fields at their defaults. Tests that need a title, an app
// name or a kind set it on the returned clip afterwards.
ClipItem clipWith(const QString &text)
{
    ClipItem c;
    c.text = text;
    return c;
}

// A QSet has no fixed iteration order, so the kinds are sorted before they are compared. Expected
// kinds in the rows must therefore stand in QString order, as in "phone", "richText", "text".
QStringList sorted(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokens_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("words") << "alpha  beta" << QStringList{"alpha", "beta"};
        QTest::newRow("phrase") << "say \"hello world\" now" << QStringList{"say", "hello world", "now"};
        // A quote inside a token does not end it: "ab" is already collected when the quote opens,
        // and "c d" is added to it, space included, which gives the one token "abc d".
        QTest::newRow("text before a quote starts the phrase") << "ab\"c d\"" << QStringList{"abc d"};
        QTest::newRow("unclosed quote runs to the end") << "x \"y z" << QStringList{"x", "y z"};
        // An empty pair of quotes yields no token at all, not an empty one, so only "a" is left.
        QTest::newRow("empty phrase") << "\"\" a" << QStringList{"a"};
        QTest::newRow("tab is a word character") << "a\tb c" << QStringList{"a\tb", "c"};
        QTest::newRow("blank") << "   " << QStringList{};
    }
    void tokens()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, tokens);
        QCOMPARE(searchTokens(query), tokens);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("apps");
        QTest::addColumn<QString>("flags"); // p s i x for pinned, sensitive, image, screenshot
        QTest::newRow("flags in any case")
            << "IS:PINNED report" << QStringList{"report"} << QStringList{} << QStringList{} << "p";
        // Four tokens give three flags, because has:ocr and has:text both set the image flag. The
        // order of the letters in this column is free, as parse() only asks whether each one is
        // present.
        QTest::newRow("all flags") << "is:sensitive has:ocr has:text is:screenshot" << QStringList{}
                                   << QStringList{} << QStringList{} << "six";
        QTest::newRow("kind:screenshot is a flag")
            << "kind:screenshot" << QStringList{} << QStringList{} << QStringList{} << "x";
        // A kind may be shortened to its beginning: "im" fits image and no other kind.
        QTest::newRow("kind:im") << "kind:im" << QStringList{} << QStringList{"image"} << QStringList{} << "";
        // "code" and "color" begin with the letter, but "email" and "phone" do not, so the lookup
        // compares the value with more than the kind names themselves. The next row shows the
        // same: "links" is longer than the kind "link" and still finds it.
        QTest::newRow("kind:c") << "kind:c" << QStringList{} << QStringList{"code", "color", "email", "phone"}
                                << QStringList{} << "";
        QTest::newRow("group title links")
            << "type:links" << QStringList{} << QStringList{"link"} << QStringList{} << "";
        QTest::newRow("quoted kind title")
            << "\"kind:rich text\"" << QStringList{} << QStringList{"richText"} << QStringList{} << "";
        QTest::newRow("empty kind fits all")
            << "type:" << QStringList{}
            << QStringList{"code", "color", "email", "file", "image", "link", "phone", "richText", "text"}
            << QStringList{} << "";
        // The token is used up without effect: it neither becomes a term nor leaves a kind filter
        // that no clip could pass. Only "w" remains to be matched.
        QTest::newRow("unknown kind adds nothing")
            << "kind:zzz w" << QStringList{"w"} << QStringList{} << QStringList{} << "";
        // Both prefixes feed the same list, in the order of the query, and the values are stored
        // in lower case: "Saf" becomes "saf".
        QTest::newRow("apps") << "app:Saf from:mail x" << QStringList{"x"} << QStringList{}
                              << QStringList{"saf", "mail"} << "";
        QTest::newRow("unknown token is a term")
            << "is:image" << QStringList{"is:image"} << QStringList{} << QStringList{} << "";
        // With nothing after the prefix there is no pattern, so the trimmed token is searched as
        // ordinary text and neither regex nor badRegex is set. The row with two slashes holds the
        // same rule for the other form.
        QTest::newRow("re: alone is a term")
            << "re:  " << QStringList{"re:"} << QStringList{} << QStringList{} << "";
        QTest::newRow("two slashes are a term")
            << "//" << QStringList{"//"} << QStringList{} << QStringList{} << "";
        // Terms are folded to lower case as they are parsed, which makes "A" and "a" equal, and
        // equal terms are not merged.
        QTest::newRow("duplicates kept")
            << "A a" << QStringList{"a", "a"} << QStringList{} << QStringList{} << "";
    }
    void parse()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, terms);
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, apps);
        QFETCH(QString, flags);
        const ParsedSearch p = ParsedSearch::parse(query);
        QCOMPARE(p.terms, terms);
        QCOMPARE(sorted(p.kinds), kinds);
        QCOMPARE(p.apps, apps);
        QCOMPARE(p.pinned, flags.contains('p'));
        QCOMPARE(p.sensitive, flags.contains('s'));
        QCOMPARE(p.image, flags.contains('i'));
        QCOMPARE(p.screenshot, flags.contains('x'));
        // No row of this table is a regular expression, so these two checks hold for each of them.
        // Patterns belong in regexForms_data.
        QVERIFY(!p.regex);
        QVERIFY(!p.badRegex);
    }

    void regexForms_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("compiled");
        QTest::addColumn<bool>("bad");
        // Blanks around the query are dropped and the prefix is read in any letter case.
        QTest::newRow("re: prefix") << "  RE:  fo+  " << true << false;
        QTest::newRow("slashes") << "/a/" << true << false;
        // The guard turns down a group that contains a repeat and is itself repeated, before the
        // pattern is ever run. The slash form and a counted repeat such as {2} are treated alike,
        // while "?" passes, since it takes the group at most once.
        QTest::newRow("guard, prefix form") << "re:(a+)+" << false << true;
        QTest::newRow("guard, slash form") << "/(x*)*/" << false << true;
        QTest::newRow("guard, count") << "re:(ab+){2}" << false << true;
        QTest::newRow("optional group passes") << "re:(a+)?" << true << false;
        // This pattern can still backtrack heavily on a long run of letters. The guard lets it
        // through, and the step limit checked in slowClipCountsAsNoMatch stops it at match time.
        QTest::newRow("alternation passes the guard") << "re:(a|aa)+" << true << false;
        QTest::newRow("engine refuses") << "re:(" << false << true;
        // The length limit applies to the pattern without its prefix: 200 letters after "re:"
        // compile, although the whole query has 203 characters, and one letter more is refused.
        QTest::newRow("200 characters") << "re:" + QString(200, 'a') << true << false;
        QTest::newRow("201 characters") << "re:" + QString(201, 'a') << false << true;
    }
    void regexForms()
    {
        QFETCH(QString, query);
        QFETCH(bool, compiled);
        QFETCH(bool, bad);
        const ParsedSearch p = ParsedSearch::parse(query);
        QCOMPARE(bool(p.regex), compiled);
        QCOMPARE(p.badRegex, bad);
        QVERIFY(p.terms.isEmpty());
        // A refused pattern leaves no terms, and a query without terms matches any text, as the
        // "empty query" row of plainMatching shows. The matcher must therefore look at badRegex,
        // or a mistyped pattern would list clips as if nothing had been asked.
        if (bad)
            QVERIFY(!p.matches(clipWith(QStringLiteral("aaaa")), false));
    }

    void regexMatching()
    {
        const ParsedSearch p = ParsedSearch::parse(QStringLiteral("re:HELLO\\s\\d"));
        QVERIFY(p.matches(clipWith(QStringLiteral("say hello 4")), false));
        QVERIFY(!p.matches(clipWith(QStringLiteral("say hello x")), false));
        // Only the first 20,000 characters are searched.
        const ParsedSearch late = ParsedSearch::parse(QStringLiteral("/needle/"));
        // Here the word ends at character 19,996, inside the limit. In the next line it begins
        // right after the 20,000th character and is not seen.
        QVERIFY(late.matches(clipWith(QString(19'990, 'x') + QStringLiteral("needle")), false));
        QVERIFY(!late.matches(clipWith(QString(20'000, 'x') + QStringLiteral("needle")), false));
    }

    // A pattern that backtracks over a word of a few hundred letters still finds the match behind it; over
    // the 20,000 letters a search looks at, each of these patterns reaches its clip's step limit and counts
    // as no match without spending the scan's budget, which the next clip still has whole.
    void slowClipCountsAsNoMatch_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("slow");
        QTest::addColumn<QString>("quick");
        const QString letters(20'000, QLatin1Char('a'));
        QTest::newRow("word before an address") << "\\w+@example" << letters << "write to me@example.org";
        QTest::newRow("alternation") << "(a|aa)+b" << letters << "aab";
        QTest::newRow("nested group") << "((a+))+b" << letters << "aab";
        QTest::newRow("stars") << "a*a*a*a*a*a*b" << letters << "aab";
        // The pattern fails at every start in the first word: from each letter the engine can run
        // to the end of the word and back again, about 300 + 299 + ... + 1 = 45,150 steps, before
        // it gets to "bx". That must still fit into the step limit of one clip.
        QTest::newRow("long word") << "\\w+x" << letters << QString(300, QLatin1Char('a')) + " bx";
    }
    void slowClipCountsAsNoMatch()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, slow);
        QFETCH(QString, quick);
        const ParsedSearch p = ParsedSearch::parse(QStringLiteral("re:") + pattern);
        QVERIFY(p.regex);
        // A budget no clip can spend.
        const SearchBudget budget(nullptr, [] { return false; });
        bool timedOut = false;
        // A plain "not found" and a match given up both return false, and timedOut tells them
        // apart. The budget must not count as run out here, because the limit that was reached
        // belongs to this one clip.
        QVERIFY(!p.regex->findIn(slow, budget, &timedOut));
        QVERIFY(timedOut);
        QVERIFY(!budget.ranOut());
        QVERIFY(!p.matches(clipWith(slow), false, &budget));
        QVERIFY(!p.matches(clipWith(slow), false));
        // The same budget object serves the next clip, and timedOut is still true from the call
        // above, so the check after this line also proves that findIn sets it back to false.
        QVERIFY(p.regex->findIn(quick, budget, &timedOut));
        QVERIFY(!timedOut);
        QVERIFY(p.matches(clipWith(quick), false, &budget));
        QVERIFY(!budget.ranOut());
    }

    // The scan's budget is the outer bound: once it is spent, or the scan cancelled, a match stops at its
    // start or inside, counts as no match, and the budget notes that it ran out.
    void spentBudgetStopsMatches()
    {
        const ParsedSearch p = ParsedSearch::parse(QStringLiteral("re:\\w+x"));
        const QString quick = QStringLiteral("ax");
        // 300 letters before the match take a few ticks of the engine, each asking the budget.
        const QString slow = QString(300, QLatin1Char('a')) + QStringLiteral(" bx");
        // Without a budget the match is found, so the failures further down come from the budget
        // and not from the pattern or the text.
        QVERIFY(p.regex->findIn(slow));
        bool timedOut = false;

        const SearchBudget spent(nullptr, [] { return true; });
        // This text would match in a few steps, so a false result shows that the budget is asked
        // before the matching begins.
        QVERIFY(!p.regex->findIn(quick, spent, &timedOut));
        QVERIFY(timedOut);
        QVERIFY(spent.ranOut());

        // Spent while the match is under way.
        std::atomic<int> asked{0};
        // The first two questions are answered "not spent" (1 > 2 and 2 > 2 are false) and the
        // third "spent" (3 > 2). The match has then started and is stopped inside.
        const SearchBudget during(nullptr, [&asked] { return ++asked > 2; });
        QVERIFY(!p.regex->findIn(slow, during, &timedOut));
        QVERIFY(timedOut);
        QVERIFY(during.ranOut());
        // Exactly three questions: once the budget has answered "spent", it is not asked again.
        QCOMPARE(asked.load(), 3);

        CancelFlag flag;
        // The function never reports the budget as spent, so the cancel flag alone has to stop the
        // second call. The first call, before cancel(), shows that the same budget lets a match
        // through.
        const SearchBudget open(&flag, [] { return false; });
        QVERIFY(p.regex->findIn(quick, open));
        flag.cancel();
        QVERIFY(!p.regex->findIn(quick, open, &timedOut));
        QVERIFY(timedOut);
        QVERIFY(open.ranOut());
    }

    void plainMatching_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("text");
        // "plain" is the expected answer of the exact pass and "fuzzy" that of the tolerant one.
        // The tolerant pass also accepts what the exact one accepts, so no row has plain true and
        // fuzzy false.
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("fuzzy");
        QTest::newRow("empty query") << ""
                                     << "anything" << true << true;
        QTest::newRow("terms in any order") << "beta alpha"
                                            << "Alpha and Beta" << true << true;
        QTest::newRow("phrase needs the space") << "\"alpha beta\""
                                                << "beta alpha" << false << false;
        QTest::newRow("phrase") << "\"alpha beta\""
                                << "x ALPHA BETA y" << true << true;
        // The query holds é as one character and the text holds e followed by a combining accent.
        // They match exactly, so both forms are brought to a common one before comparing.
        QTest::newRow("decomposed text") << "café"
                                         << "cafe\u0301 au lait" << true << true;
        // The accent is not dropped in the exact pass. The tolerant pass accepts the word because
        // one replaced letter is a single edit.
        QTest::newRow("diacritics count") << "cafe"
                                          << "café" << false << true;
        // Swapping the neighbours "ie" to "ei" counts as one edit, not two.
        QTest::newRow("transposition") << "recieve"
                                       << "please receive it" << false << true;
        QTest::newRow("two edits for 8") << "documnet"
                                         << "the document" << false << true;
        // The letters a, b and c occur in this order with others between them, which is enough for
        // the tolerant pass although no word is close to "abc".
        QTest::newRow("subsequence") << "abc"
                                     << "a big cat" << false << true;
        // The letters are in order here as well, but a term of two characters gets no tolerant
        // matching: nearly any text would fit it.
        QTest::newRow("two characters only exactly") << "ab"
                                                     << "a b" << false << false;
        QTest::newRow("SQL text is data") << "'; DROP TABLE clips; --"
                                          << "x'; drop table clips; --y" << true << true;
        QTest::newRow("wildcards are data") << "%_\\"
                                            << "50%_\\ off" << true << true;
        // The text has the percent sign but not the two characters after it. If "%" and "_" worked
        // as wildcards, this text could be taken for a match.
        QTest::newRow("wildcards match nothing else") << "%_\\"
                                                      << "50% off" << false << false;
        // Letter case is compared after full case folding on both sides.
        QTest::newRow("final sigma") << "οδος"
                                     << "ΟΔΟΣ 12" << true << true;
        QTest::newRow("capital sigma in the query") << "ΟΔΟΣ"
                                                    << "η οδος" << true << true;
        // Folding can change the length: ß becomes "ss", so "Hauptstraße" is compared as
        // "hauptstrasse" and contains the term. Positions in the folded text need not be positions
        // in the clip. The ligature below grows from one character to two in the same way.
        QTest::newRow("sharp s") << "strasse"
                                 << "Hauptstraße 5" << true << true;
        QTest::newRow("ligature") << "final"
                                  << "the ﬁnal word" << true << true;
        QTest::newRow("kelvin sign") << "kelvin"
                                     << "\u212Aelvin scale" << true << true;
    }
    void plainMatching()
    {
        QFETCH(QString, query);
        QFETCH(QString, text);
        QFETCH(bool, plain);
        QFETCH(bool, fuzzy);
        const ParsedSearch p = ParsedSearch::parse(query);
        QCOMPARE(p.matches(clipWith(text), false), plain);
        QCOMPARE(p.matches(clipWith(text), true), fuzzy);
    }

    // The scan's matching of ASCII clips, which folds only as far as it must look: a term is found
    // wherever it lies, across the stretches folded at a time and across the breaks between fields, and
    // nothing is found in what a longer clip before it left in the room.
    void asciiMatchingAgreesWithThePlainMatcher_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("expected");
        const QString pad(250, QLatin1Char('x'));
        QTest::newRow("at the start") << "Budget"
                                      << "BUDGET"
                                      << ""
                                      << "" << true;
        // The padding decides what is tested. The term takes up positions 253 to 258 here and 508
        // to 513 in the next row, so it lies across offsets 256 and 512. Other padding would move
        // it away from them.
        QTest::newRow("across the first stretch") << "budget" << pad + QStringLiteral("xxxBudGet") << ""
                                                  << "" << true;
        QTest::newRow("across the second stretch")
            << "budget" << pad + pad + QStringLiteral("........budget") << ""
            << "" << true;
        QTest::newRow("the very end") << "end" << pad + pad + pad + QStringLiteral("END") << ""
                                      << "" << true;
        QTest::newRow("in the app") << "mail" << pad + pad << ""
                                    << "Mail" << true;
        // The query is one term with a line break in it. It is found because the fields are joined
        // by line breaks, so the end of the text and the start of the title stand as "beta",
        // break, "gamma".
        QTest::newRow("across text and title") << "beta\ngamma" << pad + QStringLiteral("beta") << "Gamma"
                                               << "" << true;
        // Empty fields keep their breaks: text, title, OCR text and app are joined by three
        // breaks, even with nothing between them. A matcher that skipped empty fields would miss
        // this term.
        QTest::newRow("across the empty title and OCR text") << "beta\n\n\nmail"
                                                             << "beta"
                                                             << ""
                                                             << "Mail" << true;
        QTest::newRow("one term missing") << "budget review" << pad + QStringLiteral("budget") << ""
                                          << "" << false;
        QTest::newRow("only in the clip before") << "leftover"
                                                 << "short"
                                                 << ""
                                                 << "" << false;
        QTest::newRow("cut by a break") << "betagamma"
                                        << "beta"
                                        << "gamma"
                                        << "" << false;
        // The app filter is answered from the clip and the word from the folded text, which is why
        // matchesAscii takes both.
        QTest::newRow("with a flag") << "from:mail budget" << pad + QStringLiteral("budget") << ""
                                     << "Mail" << true;
        // The term's first letter many times over before it, in part and in full.
        QTest::newRow("first letter before the term") << "budget" << QStringLiteral("bbb bu bud budge budget")
                                                      << ""
                                                      << "" << true;
        QTest::newRow("a start of the term at the end") << "budget" << pad + QStringLiteral("bbb budge") << ""
                                                        << "" << false;
        // Longer terms are looked for another way.
        QTest::newRow("a long phrase") << "\"quarterly budget review\""
                                       << pad + QStringLiteral("Quarterly Budget quarterly budget Review") << ""
                                       << "" << true;
        QTest::newRow("a long phrase cut short") << "\"quarterly budget review\""
                                                 << pad + QStringLiteral("quarterly budget revie") << ""
                                                 << "" << false;
    }
    void asciiMatchingAgreesWithThePlainMatcher()
    {
        QFETCH(QString, query);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, app);
        QFETCH(bool, expected);
        const ParsedSearch p = ParsedSearch::parse(query);
        // matchesAscii may be used only for a query that passes this test, so a new row needs a
        // query that does.
        QVERIFY(p.takesAscii());
        ClipItem clip = clipWith(text);
        clip.title = title;
        clip.sourceApp = app;
        // The ordinary matcher has to give the expected answer too. With both results held to the
        // same column, a row fails if either matcher drifts from the other.
        QCOMPARE(p.matches(clip, false), expected);

        AsciiFoldedText folded;
        // A longer clip first, read to its end, whose folded bytes stay in the room.
        const QByteArray before = QByteArray(1'000, 'y') + " leftover budget review mail gamma";
        const QByteArrayView longer[4] = {before, {}, {}, {}};
        folded.reset(longer, 4);
        // A word that does not occur forces the search to fold the long clip to its end; otherwise
        // little of it might be left behind.
        QVERIFY(!folded.contains("absent"));

        // The views below only point into these arrays, so the arrays must live until matchesAscii
        // has returned. The order is text, title, OCR text, app, and the OCR entry is empty
        // because the clip has none.
        const QByteArray bytes[4] = {text.toLatin1(), title.toLatin1(), QByteArray(), app.toLatin1()};
        const QByteArrayView fields[4] = {bytes[0], bytes[1], bytes[2], bytes[3]};
        folded.reset(fields, 4);
        QCOMPARE(p.matchesAscii(clip, folded), expected);
    }

    void fuzzyWindows()
    {
        const ParsedSearch distance = ParsedSearch::parse(QStringLiteral("recieve"));
        // The tolerant pass looks at a limited stretch from the start. The word begins at offset
        // 3,981 here and is compared; in the next line it begins at 4,001 and is not.
        QVERIFY(distance.matches(clipWith(QString(3'980, 'x') + QStringLiteral(" receive")), true));
        QVERIFY(!distance.matches(clipWith(QString(4'000, 'x') + QStringLiteral(" receive")), true));
        const ParsedSearch subsequence = ParsedSearch::parse(QStringLiteral("abc"));
        // Letters in order are looked for in a much shorter stretch: with "c" at offset 104 the
        // term is found, with "c" at 122 it is not.
        QVERIFY(subsequence.matches(clipWith(QString(100, '.') + QStringLiteral("a b c")), true));
        QVERIFY(!subsequence.matches(clipWith(QString(118, '.') + QStringLiteral("a b c")), true));
        // The tolerant pass is worth running if at least one term has three characters: "ab cd"
        // has none, "ab cde" has one. A regular expression never gets it.
        QVERIFY(!ParsedSearch::parse(QStringLiteral("ab cd")).wantsTolerantPass());
        QVERIFY(ParsedSearch::parse(QStringLiteral("ab cde")).wantsTolerantPass());
        QVERIFY(!ParsedSearch::parse(QStringLiteral("re:abc")).wantsTolerantPass());
    }

    void filtersOfAClip()
    {
        ClipItem clip = clipWith(QStringLiteral("report"));
        clip.sourceApp = QStringLiteral("Safari");
        clip.kindRaw = QStringLiteral("link");
        QVERIFY(ParsedSearch::parse(QStringLiteral("app:saf")).matches(clip, false));
        // Several app filters must all fit. "safari" fits this clip and "mail" does not, so the
        // clip is left out.
        QVERIFY(!ParsedSearch::parse(QStringLiteral("app:safari app:mail")).matches(clip, false));
        QVERIFY(ParsedSearch::parse(QStringLiteral("kind:li report")).matches(clip, false));
        QVERIFY(!ParsedSearch::parse(QStringLiteral("kind:code")).matches(clip, false));
        QVERIFY(!ParsedSearch::parse(QStringLiteral("is:pinned report")).matches(clip, false));
        QVERIFY(!ParsedSearch::parse(QStringLiteral("has:ocr")).matches(clip, false));
        // The filters are answered from ordinary fields: a board id makes the clip pinned, OCR
        // text satisfies has:ocr, and the language value "screenshot" marks a screenshot. The
        // query below needs every one of them, and its word "seen" is found in the OCR text alone.
        clip.pinboardID = QStringLiteral("B");
        clip.ocrText = QStringLiteral("seen");
        clip.language = QStringLiteral("screenshot");
        clip.isSensitive = true;
        QVERIFY(ParsedSearch::parse(QStringLiteral("is:pinned has:ocr is:screenshot is:sensitive seen"))
                    .matches(clip, false));
        // The app name is part of the search text too.
        QVERIFY(ParsedSearch::parse(QStringLiteral("safari")).matches(clip, false));
        clip.sourceApp = QStringLiteral("ΟΔΟΣ Maps");
        QVERIFY(ParsedSearch::parse(QStringLiteral("app:οδος")).matches(clip, false));
    }

    void distance_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("swap") << "abcd"
                              << "abdc" << 1;
        QTest::newRow("lengths too far apart") << "abcd"
                                               << "abcdef" << 2;
        // All four letters differ, so the real distance is 4, but the bound is 1 and the result is
        // 2. Anything beyond the bound comes back as bound + 1, so a caller may only compare the
        // result with the bound.
        QTest::newRow("row past the bound") << "abcd"
                                            << "wxyz" << 2;
        QTest::newRow("equal") << "abcd"
                               << "abcd" << 0;
    }
    void distance()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        // The function compares lists of strings, so a word is cut into strings of one character
        // each.
        auto chars = [](const QString &s) {
            QStringList out;
            for (QChar c : s)
                out << QString(c);
            return out;
        };
        QCOMPARE(boundedEditDistance(chars(a), chars(b), 1), expected);
    }

    // The band that tolerant matching works out gives the same answer as the whole table, for random
    // words over a small alphabet (so that near words, swaps and repeats are common).
    void bandedDistanceAgreesWithTheWholeTable()
    {
        // A fixed seed gives the same words in every run, so a failure can be repeated. Words have
        // 0 to 9 letters from a to c, which includes empty words.
        QRandomGenerator rng(5);
        auto word = [&] {
            QStringList out;
            const int n = int(rng.bounded(10));
            for (int i = 0; i < n; ++i)
                out << QString(QChar(u'a' + int(rng.bounded(3))));
            return out;
        };
        for (int i = 0; i < 20'000; ++i) {
            const QStringList a = word();
            const QStringList b = word();
            const int bound = 1 + int(rng.bounded(2));
            // Only the yes or no answer is compared, because withinEditDistance does not return a
            // distance. The bound changes between 1 and 2.
            QCOMPARE(withinEditDistance(a, b, bound), boundedEditDistance(a, b, bound) <= bound);
        }
    }

    void scanOfAStore()
    {
        LibrarySeed seed;
        const QDateTime now = QDateTime::currentDateTime();
        // The multiples of 3 from 0 to 897 give the 300 needles. Each clip is a second older than
        // the one before it, so newest first means rising numbers, from "needle 0" to "needle
        // 897".
        for (int i = 0; i < 900; ++i)
            seed.add(i % 3 == 0 ? QStringLiteral("needle %1").arg(i) : QStringLiteral("hay %1").arg(i),
                     now.addSecs(-i));
        seed.add(QStringLiteral("receive"), now.addDays(-10));
        QVERIFY(seed.save());
        auto reader = seed.store->newContext();
        CancelFlag flag;
        const auto hits = scanMatches(seed.store, LibraryFilter::all(), std::nullopt,
                                      QStringLiteral("needle"), flag);
        QVERIFY(hits);
        QCOMPARE(hits->size(), 300);
        const auto clips = fetchClipsByIDs(*hits, reader.get());
        QCOMPARE(clips.first().text, QStringLiteral("needle 0"));
        QCOMPARE(clips.last().text, QStringLiteral("needle 897"));
        // Nothing plain: the tolerant pass runs.
        const auto fuzzy = scanMatches(seed.store, LibraryFilter::all(), std::nullopt,
                                       QStringLiteral("recieve"), flag);
        QCOMPARE(fuzzy->size(), 1);
        CancelFlag cancelled;
        cancelled.cancel();
        QList<QUuid> stepped;
        // The return value says whether to go on. A cancelled step returns false and adds nothing,
        // even though the clip matches; with the open flag the same clip is added and the step
        // returns true.
        QVERIFY(!searchScanStep(clipWith(QStringLiteral("needle")), cancelled,
                                ParsedSearch::parse(QStringLiteral("needle")), stepped, false));
        QVERIFY(stepped.isEmpty());
        QVERIFY(searchScanStep(clipWith(QStringLiteral("needle")), flag,
                               ParsedSearch::parse(QStringLiteral("needle")), stepped, false));
        QCOMPARE(stepped.size(), 1);
        // A cancelled scan gives no value instead of an empty list, so it cannot be mistaken for a
        // search without matches.
        QVERIFY(!scanMatches(seed.store, LibraryFilter::all(), std::nullopt, QStringLiteral("needle"),
                             cancelled));
    }

    // Search text never reaches SQL: quotes, comment marks and LIKE wildcards find exactly the clips that
    // hold them, and the store is unharmed.
    void searchTextIsData_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        // Without quotes the query is split at its blanks into terms such as "';" and "drop", and
        // each has to occur in the clip. Only the first seeded clip holds them all.
        QTest::newRow("statement") << "'; DROP TABLE clips; --"
                                   << QStringList{"say '; drop table clips; -- now"};
        QTest::newRow("wildcards") << "%_\\" << QStringList{"50%_\\ off"};
        QTest::newRow("quote in a phrase") << "\"it's\"" << QStringList{"it's here"};
    }
    void searchTextIsData()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        LibrarySeed seed;
        const QDateTime now = QDateTime::currentDateTime();
        for (const QString &text :
             {QStringLiteral("say '; drop table clips; -- now"), QStringLiteral("50%_\\ off"),
              QStringLiteral("50% off"), QStringLiteral("it's here"), QStringLiteral("plain")})
            seed.add(text, now);
        QVERIFY(seed.save());
        CancelFlag flag;
        const auto hits = scanMatches(seed.store, LibraryFilter::all(), std::nullopt, query, flag);
        QVERIFY(hits);
        QStringList found;
        for (const ClipItem &c : fetchClipsByIDs(*hits, seed.context.get()))
            found << c.text;
        QCOMPARE(found, expected);
        // All five clips are still there, the table included. A count that fails becomes -1 and
        // cannot pass for the right number.
        QCOMPARE(seed.context->countClips(ClipQuery()).value_or(-1), 5);
    }

    // A store large enough to be read in several spans at once, with many equal dates: the matches still
    // come in the list order of the descriptor.
    void scanKeepsListOrder()
    {
        LibrarySeed seed;
        const QDateTime now = QDateTime::currentDateTime();
        // Whole-number division gives each run of 100 clips the same date, 33 dates in all. The
        // clips with odd numbers match, which makes 1,650.
        for (int i = 0; i < 3300; ++i)
            seed.add(i % 2 ? QStringLiteral("needle %1").arg(i) : QStringLiteral("hay"),
                     now.addSecs(-(i / 100)));
        QVERIFY(seed.save());
        CancelFlag flag;
        const auto hits = scanMatches(seed.store, LibraryFilter::all(), std::nullopt,
                                      QStringLiteral("NEEDLE"), flag, now);
        QVERIFY(hits);
        QList<QUuid> expected;
        // The expected order is read from the store with the same descriptor and the same "now",
        // because the dates alone do not decide the order of clips that share one.
        const auto listed = seed.context->fetchClips(
            LibraryStore::fetchDescriptor(LibraryFilter::all(), std::nullopt, true, now));
        for (const ClipItem &c : *listed) {
            if (c.text.startsWith(QLatin1String("needle")))
                expected << c.id;
        }
        QCOMPARE(hits->size(), 1650);
        QCOMPARE(*hits, expected);
    }

    // One clip on which the pattern backtracks costs its own step limit only: the other clips' matches come
    // back, none of them left out, and the result is whole.
    void slowClipKeepsTheOtherMatches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("slow");
        QTest::addColumn<QString>("matching");
        QTest::newRow("word before an address")
            << "re:\\w+@example" << QString(20'000, QLatin1Char('x')) << "mail me@example.org";
        QTest::newRow("alternation") << "/(a|aa)+b/" << QString(20'000, QLatin1Char('a')) << "aab";
    }
    void slowClipKeepsTheOtherMatches()
    {
        QFETCH(QString, query);
        QFETCH(QString, slow);
        QFETCH(QString, matching);
        LibrarySeed seed;
        const QDateTime now = QDateTime::currentDateTime();
        QList<QUuid> expected;
        // Clips 3, 7, 11, 15 and 19 are slow, clips 1, 5, 9, 13 and 17 match, and the even ones do
        // neither. Slow clips thus lie between the matches, and a scan that stopped at the first
        // slow one would return clip 1 alone.
        for (int i = 0; i < 20; ++i) {
            if (i % 4 == 3) {
                seed.add(slow, now.addSecs(-i));
                continue;
            }
            const ClipItem clip = seed.add(i % 2 ? matching : QStringLiteral("nothing here"),
                                           now.addSecs(-i));
            if (i % 2)
                expected << clip.id;
        }
        QVERIFY(seed.save());
        CancelFlag flag;
        const auto result = scanSearch(seed.store, LibraryFilter::all(), std::nullopt, query, flag, now);
        QVERIFY(result);
        QVERIFY(!result->cutShort);
        QList<QUuid> found;
        for (const SearchHit &hit : result->hits)
            found << hit.id();
        QCOMPARE(found, expected);
    }

    // When the whole scan's budget ends, the scan stops there and keeps what it found, marked as cut short.
    void spentScanKeepsItsMatches()
    {
        LibrarySeed seed;
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < 30; ++i)
            seed.add(QStringLiteral("match %1").arg(i), now.addSecs(-i));
        QVERIFY(seed.save());
        CancelFlag flag;
        // The budget is asked once at the start of each clip's match (these are too short for more).
        std::atomic<int> asked{0};
        SearchScanOptions options;
        // The first 12 questions are answered "not spent" and the 13th "spent". With one question
        // per clip, 12 of the 30 clips are matched and the 13th ends the scan, which gives both
        // numbers checked below.
        options.regexBudgetSpent = [&asked] {
            return ++asked > 12;
        };
        const auto result = scanSearch(seed.store, LibraryFilter::all(), std::nullopt,
                                       QStringLiteral("re:match \\d+"), flag, now, options);
        QVERIFY(result);
        QVERIFY(result->cutShort);
        QCOMPARE(result->hits.size(), 12);
        // Read no further than the clip that found the budget spent.
        QCOMPARE(asked.load(), 13);

        // The same search with a budget that is never spent supplies the full list against which
        // the shortened one is checked.
        options.regexBudgetSpent = [] {
            return false;
        };
        const auto whole = scanSearch(seed.store, LibraryFilter::all(), std::nullopt,
                                      QStringLiteral("re:match \\d+"), flag, now, options);
        QVERIFY(whole);
        QVERIFY(!whole->cutShort);
        QCOMPARE(whole->hits.size(), 30);
        // The hits that were kept are real matches, in list order.
        QSet<QUuid> all;
        for (const SearchHit &hit : whole->hits)
            all.insert(hit.id());
        for (const SearchHit &hit : result->hits)
            QVERIFY(all.contains(hit.id()));
        // Being in the full list does not prove the order, so it is checked separately with the
        // comparison that defines list order.
        QVERIFY(std::is_sorted(result->hits.begin(), result->hits.end(), hitListedBefore));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the output of moc has to be included after it;
// the class's meta-object code, through which Qt Test finds the slots, comes from there.
SNIPVALE_TEST_MAIN(TestSearch)
#include "tst_search.moc"
