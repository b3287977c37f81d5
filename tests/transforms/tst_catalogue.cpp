/*
 * Pins the built-in transform catalogue against values written out by hand: ids and their order,
 * categories and their sizes, a few full rows, and the two lookups. The tests read the catalogue
 * three ways, by walking builtins(), by asking byId() and by asking inCategory(), and check that
 * the three agree. The last tests leave the table itself: one checks that equality and hashing
 * depend on the id alone, the other that generators ignore their input and that time comes from
 * the clock passed in.
 */
#include "tst_transforms.h"

#include "platform/fake/fakeclock.h"

#include <QSet>

void TestTransforms::catalogueOrderAndSize()
{
    // The ids are stored in favourites and rules: they and their order are part of the contract.
    const QStringList expected = {
        "trim",
        "trim-lines",
        "collapse-spaces",
        "remove-blank-lines",
        "remove-whitespace",
        "single-line",
        "normalize-newlines",
        "tabs-to-spaces",
        "upper",
        "lower",
        "title",
        "sentence",
        "swap",
        "camel",
        "pascal",
        "snake",
        "kebab",
        "constant",
        "slug",
        "sort-asc",
        "sort-desc",
        "sort-length",
        "unique-lines",
        "reverse-lines",
        "reverse-text",
        "number-lines",
        "strip-line-numbers",
        "b64-enc",
        "b64-dec",
        "url-enc",
        "url-dec",
        "html-esc",
        "html-unesc",
        "hex-enc",
        "hex-dec",
        "rot13",
        "json-pretty",
        "json-min",
        "json-string",
        "json-unstring",
        "uuid",
        "uuid-lower",
        "ts-to-date",
        "date-to-ts",
        "now-iso",
        "hex-to-rgb",
        "rgb-to-hex",
        "strip-tags",
        "md5",
        "sha1",
        "sha256",
        "sha512",
        "extract-urls",
        "extract-emails",
        "extract-numbers",
        "extract-hashtags",
        "sum-numbers",
        "stats",
        "strip-tracking",
        "plain-text",
        "strip-markdown",
        "remove-emoji",
        "remove-accents",
        "straight-quotes",
        "quote-double",
        "quote-single",
        "wrap-backticks",
        "wrap-parens",
        "md-codeblock",
        "md-quote",
        "md-bullets",
        "md-checklist",
        "lines-to-csv",
        "csv-to-lines",
        "indent",
        "outdent",
    };
    // Guards the hand-written list itself, so that a row added or lost here shows up before the
    // longer comparison below.
    QCOMPARE(expected.size(), 76);
    QStringList ids;
    QSet<QString> unique;
    for (const TextTransform &transform : TextTransform::builtins()) {
        ids.append(transform.id());
        unique.insert(transform.id());
        // Ids of stored scripts have the form "user:" plus a UUID, so a colon in a built-in id
        // would blur the two kinds.
        QVERIFY(!transform.id().contains(u':'));
        QVERIFY(!transform.name().isEmpty());
        QVERIFY(!transform.symbol().isEmpty());
        QVERIFY(TextTransform::categories().contains(transform.category()));
        // Compares addresses, not contents: byId() has to point at the very element that
        // builtins() walks, so neither may hand out copies.
        QCOMPARE(TextTransform::byId(transform.id()), &transform);
    }
    QCOMPARE(ids, expected);
    QCOMPARE(unique.size(), 76);

    // A few rows in full, including the titles with quotes, backticks and arrows.
    const auto row = [](const char *id) {
        // The pointer is dereferenced unchecked below, and byId() gives null for an unknown id.
        // The comparison of ids above ends the test on a mismatch, so the rows used here are known
        // to exist.
        return TextTransform::byId(QString::fromLatin1(id));
    };
    QCOMPARE(row("quote-double")->name(), QStringLiteral("Wrap in \"Quotes\""));
    QCOMPARE(row("wrap-backticks")->name(), QStringLiteral("Wrap in `Backticks`"));
    QCOMPARE(row("tabs-to-spaces")->name(), QStringLiteral("Tabs \u2192 4 Spaces"));
    QCOMPARE(row("strip-tracking")->symbol(), QStringLiteral("shield.lefthalf.filled"));
    QCOMPARE(row("strip-tags")->category(), QStringLiteral("Developer"));
    QCOMPARE(row("strip-tracking")->category(), QStringLiteral("Clean"));
}

void TestTransforms::categories()
{
    const QStringList names = {"Whitespace", "Case",    "Lines", "Encode", "Developer",
                               "Hash",       "Extract", "Clean", "Format"};
    QCOMPARE(TextTransform::categories(), names);
    // Matched to names by index, so both lists must change together. The sizes add up to 76, the
    // length of the whole catalogue.
    const QList<int> sizes = {8, 11, 8, 9, 12, 4, 6, 6, 12};
    // Members of a category stand together, in category order.
    QStringList seen;
    // A category is recorded whenever it differs from the previous row's. A Case row placed among
    // the Lines rows would give Case, Lines, Case, Lines and fail the comparison.
    for (const TextTransform &transform : TextTransform::builtins()) {
        if (seen.isEmpty() || seen.last() != transform.category())
            seen.append(transform.category());
    }
    QCOMPARE(seen, names);
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(TextTransform::inCategory(names[i]).size(), sizes[i]);

    QStringList hashes;
    for (const TextTransform &transform : TextTransform::inCategory(QStringLiteral("Hash")))
        hashes.append(transform.id());
    QCOMPARE(hashes, QStringList({"md5", "sha1", "sha256", "sha512"}));
    // Category names match by exact case, and an unknown one gives an empty list.
    QVERIFY(TextTransform::inCategory(QStringLiteral("hash")).isEmpty());

    QCOMPARE(TextTransform::categoryTitle(QStringLiteral("Developer")), QStringLiteral("Developer"));
    // A category outside the list comes back unchanged as its own title.
    QCOMPARE(TextTransform::categoryTitle(QStringLiteral("Misc")), QStringLiteral("Misc"));
}

void TestTransforms::lookups()
{
    // Lookup is exact: the empty id, a different case and the id of a user script all give null.
    QVERIFY(!TextTransform::byId(QString()));
    QVERIFY(!TextTransform::byId(QStringLiteral("Trim")));
    QVERIFY(!TextTransform::byId(QStringLiteral("user:3F2504E0-4F89-11D3-9A0C-0305E82C3301")));
    for (const char *favourite : {"trim", "upper", "lower", "json-pretty", "strip-tracking"})
        QVERIFY(TextTransform::byId(QString::fromLatin1(favourite)));
}

void TestTransforms::identityIsTheId()
{
    // The transforms are only compared, never applied, so they need no function. a and b share
    // just the id, while c shares everything with a except the id.
    const TextTransform a(QStringLiteral("x"), QStringLiteral("One"), QString(), QString(), nullptr);
    const TextTransform b(QStringLiteral("x"), QStringLiteral("Two"), QStringLiteral("s"),
                          QStringLiteral("c"), nullptr);
    const TextTransform c(QStringLiteral("y"), QStringLiteral("One"), QString(), QString(), nullptr);
    QVERIFY(a == b);
    QCOMPARE(qHash(a), qHash(b));
    QVERIFY(a != c);
}

void TestTransforms::generatorsGiveFreshValues()
{
    FakeClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    const TextTransform *uuid = TextTransform::byId(QStringLiteral("uuid"));
    const TextTransform *uuidLower = TextTransform::byId(QStringLiteral("uuid-lower"));
    const QString first = uuid->apply(QStringLiteral("same"), clock).text();
    // Input and clock are the same in both calls, so the difference must come from the generator.
    QVERIFY(first != uuid->apply(QStringLiteral("same"), clock).text());
    QVERIFY(QRegularExpression(
                QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"))
                .match(first)
                .hasMatch());
    // An empty input is enough, as generators don't use the text.
    const QString lower = uuidLower->apply(QString(), clock).text();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$"))
                .match(lower)
                .hasMatch());
    QVERIFY(lower != uuidLower->apply(QString(), clock).text());

    const TextTransform *now = TextTransform::byId(QStringLiteral("now-iso"));
    // June in the test zone is summer time.
    QCOMPARE(now->apply(QStringLiteral("ignored"), clock).text(),
             QStringLiteral("2026-06-01T14:00:00+02:00"));
    // The step is in milliseconds: 1000 moves the result from 14:00:00 to 14:00:01.
    clock.advance(1000);
    QCOMPARE(now->apply(QString(), clock).text(), QStringLiteral("2026-06-01T14:00:01+02:00"));
}
