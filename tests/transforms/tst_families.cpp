/*
 * Checks the text transforms with Qt Test tables. Each _data function fills a table, and the slot
 * of the same name runs once per row. In the general tables a row holds a transform id, an input,
 * the expected text and an error, which go to checkTransform through one shared macro. Columns
 * have to be declared before the first row, in the order in which the row helpers stream their
 * cells. The expected local times assume a fixed "now" and a Central European zone. The last test
 * switches the process time zone and puts it back after each zone.
 */
#include "tst_transforms.h"

#include "clips/striptracking.h"
#include "platform/fake/fakeclock.h"
#include "transforms/datedetector.h"
#include "transforms/jsontext.h"
#include "transforms/textoperations.h"

namespace {

// row() and failing() stream their cells in exactly this order, and RUN_TRANSFORM_ROW fetches them
// by these names. A new column needs a change in all of these places.
void columns()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("error");
}

// A table cell written as a UTF-8 or UTF-16 literal or as a QString.
struct Text
{
    // The constructors are implicit so that a table row can pass a bare literal. The literal is
    // read up to its first NUL, so a text with a NUL inside has to come in as a QString.
    Text(const char *text)
        : value(QString::fromUtf8(text))
    { }
    // The UTF-16 units are taken over unchecked. That lets a row carry an unpaired surrogate,
    // which a UTF-8 literal could not express; the JSON rows for invalid text depend on it.
    Text(const char16_t *text)
        : value(reinterpret_cast<const QChar *>(text), qsizetype(std::char_traits<char16_t>::length(text)))
    { }
    Text(const QString &text)
        : value(text)
    { }
    // Accepts a joined expression such as QString(20000, u'A') + u"b" when + yields a builder
    // object. Without this overload the cell would need two user-defined conversions, builder to
    // QString to Text, and C++ applies just one implicitly.
    template<typename A, typename B>
    Text(const QStringBuilder<A, B> &text)
        : value(text)
    { }
    QString value;
};

// A row for a conversion that succeeds: the error cell stays empty.
void row(const char *name, const char *id, const Text &input, const Text &expected)
{
    QTest::newRow(name) << QString::fromLatin1(id) << input.value << expected.value << QString();
}

// A row for a conversion that fails: the expected text stays empty and the message is compared
// instead. Several callers pass a qPrintable name, whose buffer lives until the end of the full
// call expression.
void failing(const char *name, const char *id, const Text &input, const char *error)
{
    QTest::newRow(name) << QString::fromLatin1(id) << input.value << QString() << QString::fromUtf8(error);
}

} // namespace

// QFETCH declares a local variable for each cell, so this is a macro and fits once into a function
// scope. The last line has no semicolon; the caller writes it.
#define RUN_TRANSFORM_ROW()                                                                                  \
    QFETCH(QString, id);                                                                                     \
    QFETCH(QString, input);                                                                                  \
    QFETCH(QString, expected);                                                                               \
    QFETCH(QString, error);                                                                                  \
    checkTransform(id, input, expected, error)

void TestTransforms::whitespaceCaseAndLines_data()
{
    columns();
    // Every transform of the family gives the empty text for the empty text, but "number-lines".
    for (const char *id : {"trim",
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
                           "strip-line-numbers"})
        QTest::newRow(qPrintable(QStringLiteral("empty %1").arg(QLatin1String(id))))
            << QString::fromLatin1(id) << QString() << QString() << QString();
    // An empty text still counts as one empty line here, so it gets a number.
    row("number-lines empty", "number-lines", "", "1. ");
    // A final newline opens one more empty line: "a\n" is the two lines "a" and "", numbered 1 and
    // 2.
    row("number-lines final newline", "number-lines", "a\n", "1. a\n2. ");

    // The no-break space and U+2029 count as blanks at the ends, while the two inner spaces stay.
    row("trim both ends only", "trim", u" \t\u00a0a  b\r\n\u2029", "a  b");
    // CR ends the first line and LF ends an empty second one, so the lines are "a", "" and "b",
    // joined with \n.
    row("trim-lines CR LF are two breaks", "trim-lines", "  a  \r\n  b  ", "a\n\nb");
    row("trim-lines removes every blank", "trim-lines", u"\u00a0x\u3000", "x");
    row("collapse-spaces inside", "collapse-spaces", "x  \t y", "x y");
    // A leading run shrinks to one space and does not vanish; collapsing is not trimming.
    row("collapse-spaces at start", "collapse-spaces", "  x", " x");
    row("collapse-spaces leaves nbsp and breaks", "collapse-spaces", u"a\u00a0\u00a0b\n\nc",
        u"a\u00a0\u00a0b\n\nc");
    // A line of nothing but spaces counts as blank.
    row("remove-blank-lines", "remove-blank-lines", "a\n   \nb", "a\nb");
    row("remove-blank-lines keeps blanks of kept lines", "remove-blank-lines", "  a  \n\nb", "  a  \nb");
    row("remove-whitespace", "remove-whitespace", u"a b\tc\r\nd\u00a0e\u2028f\u0085g", "abcdefg");
    row("single-line", "single-line", " one \n\n two ", "one two");
    row("single-line CR LF", "single-line", "a\r\nb", "a b");
    // CR LF must become one \n, not two, and a lone CR becomes one as well.
    row("normalize-newlines", "normalize-newlines", "a\r\nb\rc", "a\nb\nc");
    row("normalize-newlines leaves U+2028", "normalize-newlines", u"a\u2028b\u0085c", u"a\u2028b\u0085c");
    // A tab is replaced by four spaces wherever it stands. The second tab comes after column 5,
    // where filling up to a tab stop would give three.
    row("tabs-to-spaces", "tabs-to-spaces", "\tx\ty", "    x    y");

    // The sharp s has no single capital in the standard mapping, so the result is one character
    // longer than the input.
    row("upper sharp s", "upper", u"Stra\u00dfe", "STRASSE");
    // The last letter must become the ordinary sigma U+03C3, not the word-final form U+03C2.
    row("lower final sigma is not special", "lower", u"\u039f\u0394\u039f\u03a3",
        u"\u03bf\u03b4\u03bf\u03c3");
    // The full mapping yields two code points, i and a combining dot above.
    row("lower dotted capital I", "lower", u"\u0130", u"i\u0307");
    row("swap sharp s", "swap", u"Stra\u00dfe", "sTRASSE");
    row("swap keeps caseless", "swap", u"a1-\u00c9\u65e5", u"A1-\u00e9\u65e5");
    row("title", "title", "hello world", "Hello World");
    // A hyphen starts a new word, an apostrophe does not; otherwise the result would be "Don'T".
    row("title hyphen and apostrophe", "title", "hello-world don't", "Hello-World Don't");
    row("title lowers the rest", "title", "hELLO", "Hello");
    row("sentence", "sentence", "HELLO WORLD. THIS IS IT", "Hello world. This is it");
    row("snake", "snake", "HelloWorld foo_bar", "hello_world_foo_bar");
    row("kebab", "kebab", "HelloWorld foo_bar", "hello-world-foo-bar");
    row("constant", "constant", "HelloWorld foo_bar", "HELLO_WORLD_FOO_BAR");
    row("camel", "camel", "HelloWorld foo_bar", "helloWorldFooBar");
    row("pascal", "pascal", "HelloWorld foo_bar", "HelloWorldFooBar");
    // The word-joining cases work line by line, so the break survives and the second line starts
    // in lower case again.
    row("camel per line", "camel", "first line\nSecond line", "firstLine\nsecondLine");
    // A line without words becomes an empty line, which keeps the line count.
    row("snake line without words", "snake", "a b\n--\nc", "a_b\n\nc");
    row("slug", "slug", u"Cr\u00e8me Br\u00fbl\u00e9e!", "creme-brulee");
    // Unlike snake or camel, slug treats a line break as one more separator and gives a single
    // slug for the whole text.
    row("slug across lines", "slug", "Hello\nWorld", "hello-world");
    row("slug without letters", "slug", "?! --", "");
    // Vowel signs and viramas are parts of the letters, not accents.
    row("slug keeps Devanagari spelling", "slug",
        u"Cr\u00e8me \u0928\u092e\u0938\u094d\u0924\u0947 \u0926\u0941\u0928\u093f\u092f\u093e",
        u"creme-\u0928\u092e\u0938\u094d\u0924\u0947-\u0926\u0941\u0928\u093f\u092f\u093e");

    // The text splits into "b", "a" and "". The empty line sorts first, so the result starts with
    // a break.
    row("sort-asc empty line first", "sort-asc", "b\na\n", "\na\nb");
    // Runs of digits compare as numbers, 2 before 10, and the capital F does not matter.
    row("sort-asc natural", "sort-asc", "file10\nfile2\nFile1", "File1\nfile2\nfile10");
    row("sort-desc natural", "sort-desc", "file10\nfile2\nFile1", "file10\nfile2\nFile1");
    // Lines that differ just in case compare equal and keep their input order, so "a" stays before
    // "A" and "b" before "B".
    row("sort-asc stable for case twins", "sort-asc", "b\nB\na\nA", "a\nA\nb\nB");
    row("sort-length stable", "sort-length", "ccc\na\nbb\nd", "a\nd\nbb\nccc");
    // The first and second lines both have three UTF-16 units, but e with two marks is one
    // character. It therefore sorts before "ab", which has two.
    row("sort-length counts characters", "sort-length", u"abc\ne\u0301\u0301\nab", u"e\u0301\u0301\nab\nabc");
    // The lines are "a", "" and "". The second empty one is a repeat and goes, which leaves one
    // final newline.
    row("unique-lines", "unique-lines", "a\n\n", "a\n");
    // The composed and the decomposed spelling of the same letter are twins and the first one
    // stays; a plain E differs from both.
    row("unique-lines canonical twins", "unique-lines", u"\u00e9\ne\u0301\nE", u"\u00e9\nE");
    row("reverse-lines", "reverse-lines", "a\n", "\na");
    // Reversal moves whole characters. Swapping code points would put the skin tone before the
    // thumb.
    row("reverse-text keeps emoji", "reverse-text", u"\U0001F44D\U0001F3FDx", u"x\U0001F44D\U0001F3FD");
    // CR LF counts as one character, so it does not come out as LF CR, and the accent stays behind
    // its e.
    row("reverse-text keeps CR LF and marks", "reverse-text", u"ab\r\ne\u0301", u"e\u0301\r\nba");
    row("reverse-text ZWJ family", "reverse-text", u"a\U0001F468\u200D\U0001F469\u200D\U0001F467b",
        u"b\U0001F468\u200D\U0001F469\u200D\U0001F467a");
    // A number goes when a period, bracket, colon or hyphen follows it, with the indentation
    // before it and one space after it. "5 e" has no such mark and stays whole.
    row("strip-line-numbers", "strip-line-numbers", "1. a\n10) b\n  3: c\n4-d\n5 e", "a\nb\nc\nd\n5 e");
    // Of the two spaces after the period one goes and the other is kept as part of the line.
    row("strip-line-numbers one space only", "strip-line-numbers", "7.  x", " x");
}

void TestTransforms::whitespaceCaseAndLines()
{
    RUN_TRANSFORM_ROW();
}

void TestTransforms::encodingAndDeveloper_data()
{
    columns();
    for (const char *id :
         {"b64-enc", "b64-dec", "url-enc", "url-dec", "html-esc", "hex-enc", "rot13", "json-unstring"})
        QTest::newRow(qPrintable(QStringLiteral("empty %1").arg(QLatin1String(id))))
            << QString::fromLatin1(id) << QString() << QString() << QString();
    // Empty input is an error for hex-dec, although the other decoders in the loop above return an
    // empty text.
    failing("hex-dec empty", "hex-dec", "", "Not valid hex");
    row("json-string empty", "json-string", "", "\"\"");

    row("b64-enc", "b64-enc", u"h\u00e9llo", "aMOpbGxv");
    row("b64-dec standard", "b64-dec", "aMOpbGxv", u"h\u00e9llo");
    row("b64-dec trims", "b64-dec", " aGk=\n", "hi");
    // In the URL-safe alphabet - and _ stand for 62 and 63, as + and / do in the standard one.
    // Both spellings give the bytes EF AF BF, which is U+FBFF.
    row("b64-dec url-safe", "b64-dec", "76-_", u"\ufbff");
    row("b64-dec standard of the same", "b64-dec", "76+/", u"\ufbff");
    row("b64-dec without padding", "b64-dec", "aGk", "hi");
    // White space is accepted around the text but not inside it.
    failing("b64-dec split lines", "b64-dec", "aGVs\nbG8=", "Not valid Base64 text");
    // The Base64 itself is well formed, but it decodes to the byte FF, which never occurs in
    // UTF-8.
    failing("b64-dec not UTF-8", "b64-dec", "/w==", "Not valid Base64 text");
    // One character carries six bits, less than a byte, so no amount of padding makes it valid.
    failing("b64-dec stray padding", "b64-dec", "a===", "Not valid Base64 text");
    failing("b64-dec padding inside", "b64-dec", "aG=k", "Not valid Base64 text");

    row("url-enc", "url-enc", u"a b/c?\u00e9~", "a%20b%2Fc%3F%C3%A9~");
    // The plus signs must turn into spaces before the escapes are decoded. In the other order %2B
    // would first become + and then a space.
    row("url-dec plus and escape", "url-dec", "a+b%2Bc", "a b+c");
    row("url-dec UTF-8", "url-dec", "%C3%A9t%C3%A9", u"\u00e9t\u00e9");
    failing("url-dec lone percent", "url-dec", "100%", "Invalid percent-encoding");
    failing("url-dec bad digits", "url-dec", "%zz", "Invalid percent-encoding");
    // C3 opens a two-byte sequence and 28 is no continuation byte, so the escapes are well formed
    // but the bytes are not text.
    failing("url-dec not UTF-8", "url-dec", "%C3%28", "Invalid percent-encoding");

    row("html-esc", "html-esc", "<a href=\"x\">Tom & 'J'</a>",
        "&lt;a href=&quot;x&quot;&gt;Tom &amp; &#39;J&#39;&lt;/a&gt;");
    // An existing entity gets no special treatment. That way unescaping once gives back "&amp;" as
    // it was typed.
    row("html-esc escapes entities again", "html-esc", "&amp;", "&amp;amp;");
    row("html-unesc", "html-unesc", "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;", "<b>Tom & Jerry</b>");

    row("hex-enc", "hex-enc", "Hi", "4869");
    row("hex-enc precomposed", "hex-enc", u"\u00e9", "c3a9");
    row("hex-dec space", "hex-dec", "48 69", "Hi");
    row("hex-dec colon", "hex-dec", "48:69", "Hi");
    row("hex-dec line break", "hex-dec", "48\n69", "Hi");
    // The bytes EF BB BF are part of the content. A decoder that strips a leading byte order mark
    // would return just "A".
    row("hex-dec keeps a byte order mark", "hex-dec", "efbbbf41", u"\ufeffA");
    // Leaving out the x leaves the digits 0, 4, 8, 6 and 9, an odd count that does not divide into
    // bytes.
    failing("hex-dec 0x prefix gives odd digits", "hex-dec", "0x4869", "Not valid hex");
    // Well-formed hex with bytes that are not UTF-8 has its own message, different from the one
    // for bad digits.
    failing("hex-dec not UTF-8", "hex-dec", "C3 28", "Hex is not UTF-8 text");
    // ED A0 80 would be the surrogate U+D800, which UTF-8 does not allow to be encoded.
    failing("hex-dec encoded surrogate", "hex-dec", "eda080", "Hex is not UTF-8 text");
    row("rot13", "rot13", "Hello", "Uryyb");
    row("rot13 wraps", "rot13", "NAmz", "ANzm");
    // The composed letter is not in A to Z and stays, while the plain e of the decomposed one
    // turns into r and keeps its mark.
    row("rot13 precomposed stays", "rot13", u"\u00e9e\u0301", u"\u00e9r\u0301");

    // Quote, backslash and newline are escaped; the slash is not, though JSON would permit it.
    row("json-string escapes", "json-string", "\"\\\n/", "\"\\\"\\\\\\n/\"");
    row("json-string controls and non-ASCII", "json-string", u"\u0001\t\u00e9\u2028",
        u"\"\\u0001\\t\u00e9\u2028\"");
    // Text without quotes is read as if it stood between them, so both this row and the next one
    // give the same result.
    row("json-unstring bare", "json-unstring", "a\\nb", "a\nb");
    row("json-unstring quoted", "json-unstring", "\"a\\nb\"", "a\nb");
    row("json-unstring unicode escape", "json-unstring", "\\u00e9\\t\\\"", u"\u00e9\t\"");
    // With a list of strings the first one is the result, but the whole list must be strings: the
    // row with "a", 1 fails.
    row("json-unstring first of two", "json-unstring", "\"a\", \"b\"", "a");
    row("json-unstring surrogate pair escape", "json-unstring", "\\ud83d\\ude00", u"\U0001F600");
    failing("json-unstring unescaped quote", "json-unstring", "a\"b", "Not a valid JSON string");
    failing("json-unstring not all strings", "json-unstring", "\"a\", 1", "Not a valid JSON string");
    failing("json-unstring lone surrogate escape", "json-unstring", "\\ud800", "Not a valid JSON string");
}

void TestTransforms::encodingAndDeveloper()
{
    RUN_TRANSFORM_ROW();
}

void TestTransforms::dateAndColour_data()
{
    columns();
    // The test zone is CET/CEST; March 5 is winter time (+01:00).
    row("ts seconds", "ts-to-date", "1709647629", "2024-03-05T15:07:09+01:00");
    row("ts milliseconds", "ts-to-date", "1709647629000", "2024-03-05T15:07:09+01:00");
    // Exactly 100000000000 is still read as seconds and lands in the year 5138. One more is read
    // as milliseconds, about 100000000 seconds, and lands in 1973.
    row("ts 1e11 is seconds", "ts-to-date", "100000000000", "5138-11-16T10:46:40+01:00");
    row("ts above 1e11 is milliseconds", "ts-to-date", "100000000001", "1973-03-03T10:46:40+01:00");
    row("ts white space", "ts-to-date", " 1709647629 \n", "2024-03-05T15:07:09+01:00");
    row("ts exponent", "ts-to-date", "1.7e9", "2023-11-14T23:13:20+01:00");
    row("ts negative", "ts-to-date", "-86400", "1969-12-31T01:00:00+01:00");
    // Half a second before 1970 shows as second 59 of the minute before, so the fraction is
    // dropped toward the past, not toward zero.
    row("ts fraction dropped", "ts-to-date", "-0.5", "1970-01-01T00:59:59+01:00");
    row("ts first year", "ts-to-date", "-62135596800", "0001-01-01T01:00:00+01:00");
    // This is the last local second of 9999. UTC is an hour behind it, at 22:59:59, so the limit
    // follows the year on the local clock.
    row("ts last second of 9999", "ts-to-date", "253402297199000", "9999-12-31T23:59:59+01:00");
    // Among these are texts that strtod would accept, such as inf, nan and hexadecimal numbers,
    // and 1e400, which overflows a double. 253402297200000 is the first local second of the year
    // 10000, and -62135600401 lies one second before the local year 1.
    for (const char *bad :
         {"17 00", "", "inf", "-inf", "nan", "NaN", "infinity", "0x1p3", "0x10", "1e300", "-1e300", "1e400",
          "253402297200000", "-62135600401", "1e", "+", ".", "12abc", "１２"})
        failing(qPrintable(QStringLiteral("ts rejects '%1'").arg(QLatin1String(bad))), "ts-to-date",
                QString::fromUtf8(bad), "Not a numeric timestamp");

    row("date Z", "date-to-ts", "2024-03-05T14:07:09Z", "1709647629");
    // The clock reading of the row above in a zone one hour ahead is an instant 3600 seconds
    // earlier.
    row("date offset", "date-to-ts", "2024-03-05T14:07:09+01:00", "1709644029");
    row("date before 1970", "date-to-ts", "1969-12-31T23:59:59Z", "-1");
    // 14:07 without a zone is local winter time, 13:07 UTC.
    row("date without zone is local", "date-to-ts", "2024-03-05 14:07", "1709644020");
    row("date in words", "date-to-ts", "see you on March 5, 2024 at 3:30 pm", "1709649000");
    // "Now" is June 1, 2026, so this is 9:00 on June 2 in summer time, two hours ahead of UTC:
    // 07:00 UTC.
    row("date tomorrow", "date-to-ts", "tomorrow at 9:00", "1780383600");
    failing("date hello", "date-to-ts", "hello", "Couldn't read a date");
    failing("date empty", "date-to-ts", "", "Couldn't read a date");

    row("hex short", "hex-to-rgb", "#fff", "rgb(255, 255, 255)");
    row("hex short bare", "hex-to-rgb", "fff", "rgb(255, 255, 255)");
    row("hex long trimmed", "hex-to-rgb", " #FFFFFF ", "rgb(255, 255, 255)");
    row("hex orange", "hex-to-rgb", "#FF8000", "rgb(255, 128, 0)");
    // Each digit of the short form is doubled: f, 0, a become ff, 00, aa, and aa is 170.
    row("hex expands each digit", "hex-to-rgb", "f0a", "rgb(255, 0, 170)");
    // "-fffff" has the right length of six, and a parser for signed numbers would take it, so each
    // character has to be checked as a digit.
    for (const char *bad : {"", "#ffff", "##fff", "#fffffff", "#ggg", "#-fffff"})
        failing(qPrintable(QStringLiteral("hex rejects '%1'").arg(QLatin1String(bad))), "hex-to-rgb",
                QString::fromLatin1(bad), "Not a hex color");
    // These are four UTF-16 units but three characters, and the middle one, f with an accent, is
    // not a hex digit.
    failing("hex counts characters", "hex-to-rgb", u"ff\u0301f", "Not a hex color");
    row("rgb", "rgb-to-hex", "rgb(12, 34, 56)", "#0C2238");
    // 300 is capped at 255, FF. The minus is not read as part of the number, so -20 counts as 20,
    // which is 14 in hex.
    row("rgb caps and ignores signs", "rgb-to-hex", "rgb(300, -20, 10)", "#FF140A");
    row("rgba", "rgb-to-hex", "rgba(255, 0, 128, 0.5)", "#FF0080");
    // The Arabic digit is not counted as a number and the twenty nines do not fit, so both are
    // passed over and 1, 2, 3 become the colour.
    row("rgb skips other digits and huge values", "rgb-to-hex", u"\u0661 99999999999999999999 1 2 3",
        "#010203");
    failing("rgb too few", "rgb-to-hex", "1 2", "Not an rgb() color");
    failing("rgb empty", "rgb-to-hex", "", "Not an rgb() color");
}

void TestTransforms::dateAndColour()
{
    RUN_TRANSFORM_ROW();
}

void TestTransforms::hashExtractAndLinks_data()
{
    columns();
    row("strip-tags", "strip-tags", "<p>Tom &amp; Jerry</p>", "Tom & Jerry");
    // Whatever stands between < and the next > goes, tag or not. The spaces on either side remain,
    // hence two in a row.
    row("strip-tags between brackets", "strip-tags", "a < b > c", "a  c");
    // A tag may run over a line break. An empty <> and a < that is never closed are left in the
    // text.
    row("strip-tags over lines", "strip-tags", "x<a\nhref=1>y<>z<", "xy<>z<");
    row("md5 empty", "md5", "", "d41d8cd98f00b204e9800998ecf8427e");
    row("sha1 abc", "sha1", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d");
    row("sha256 empty", "sha256", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    row("sha256 abc", "sha256", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The final newline is hashed too, so the digest differs from that of "abc" in the row above.
    row("sha256 does not trim", "sha256", "abc\n",
        "edeaaff3f1774ad2888673770c6d64097e391bc362d7d6fb34982ddf0efd18cb");
    row("sha512 abc", "sha512", "abc",
        "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d"
        "4423643ce80e2a9ac94fa54ca49f");

    // std::pair deduces const char * for both members whatever the length of the literals. All
    // elements thus have one type, which the braced list needs.
    for (const auto &[id, message] :
         {std::pair{"extract-urls", "No URLs found"}, std::pair{"extract-emails", "No email addresses found"},
          std::pair{"extract-numbers", "No numbers found"}, std::pair{"extract-hashtags", "Nothing found"},
          std::pair{"sum-numbers", "No numbers found"}})
        failing(qPrintable(QStringLiteral("empty %1").arg(QLatin1String(id))), id, QString(), message);
    // Here an empty text has no lines, unlike in number-lines, where it has one.
    row("stats empty", "stats", "", "Characters: 0\nWords: 0\nLines: 0\nBytes: 0");
    row("strip-tags empty", "strip-tags", "", "");
    row("strip-tracking empty", "strip-tracking", "", "");

    // The period after the first address is left off. Repeated addresses are all listed, in
    // contrast to e-mail addresses and hashtags, which are listed once.
    row("urls drop e-mail, keep repeats", "extract-urls",
        "Mail bob@example.com or see https://example.com/a?b=1. Again: https://example.com/a?b=1",
        "https://example.com/a?b=1\nhttps://example.com/a?b=1");
    // An address that starts with www gets a scheme put before it. A closing bracket belongs to
    // the address when it closes one opened inside it.
    row("urls www and parentheses", "extract-urls", "(see www.example.org/x) and http://a.b/c_(d)",
        "http://www.example.org/x\nhttp://a.b/c_(d)");
    row("emails unique in order", "extract-emails", "a@x.com, b@y.org; again a@x.com", "a@x.com\nb@y.org");
    row("emails greedy domain", "extract-emails", "a@b.cc.x@d.ee", "a@b.cc\n.x@d.ee");
    // "me@host" has no dot and "y.z" ends in one letter, so neither counts. In the last address
    // the match stops before the digit.
    row("emails need a dot and two letters", "extract-emails", "me@host, x@y.z, ok@mail.example.co.uk1",
        "ok@mail.example.co.uk");
    // A long run of letters that never reaches an @ has to end in the ordinary message. A search
    // that scans to the end of the run from each start takes millions of steps here.
    failing("emails long run without at", "extract-emails", QString(5000, u'a'), "No email addresses found");
    // A hyphen directly before digits is read as a minus sign, so the parts of a date come out
    // negative.
    row("numbers date", "extract-numbers", "2024-03-05", "2024\n-03\n-05");
    row("numbers groups", "extract-numbers", "1,234.56 and 1.2.3", "1,234.56\n1.2.3");
    row("hashtags", "extract-hashtags", "@ann likes #tea and #tea", "@ann\n#tea");
    row("sum", "sum-numbers", "1 + 2.5", "3.5");
    // Equal texts are added once, so 5 and 5 give 5, not 10.
    row("sum distinct texts", "sum-numbers", "5 and 5", "5");
    row("sum negative", "sum-numbers", "-3 4", "1");
    // The sum is written with as many digits as are needed to read the same double back, not
    // rounded to 0.3.
    row("sum shortest form", "sum-numbers", "0.1 0.2", "0.30000000000000004");
    // The exact sum is 1000000000000000, whose shorter spelling is the one with an exponent.
    row("sum large", "sum-numbers", "999999999999999 1", "1e+15");
    row("sum skips other digits", "sum-numbers", u"\u0661\u0662 and 3", "3");
    failing("sum no digits", "sum-numbers", "no digits", "No numbers found");
    failing("sum only other digits", "sum-numbers", u"\u0661\u0662", "No numbers found");

    row("stats", "stats", "Hello world\n", "Characters: 12\nWords: 2\nLines: 2\nBytes: 12");
    // One character made of two code points: e takes one byte in UTF-8 and the accent two.
    row("stats combining mark", "stats", u"e\u0301", "Characters: 1\nWords: 1\nLines: 1\nBytes: 3");
    // CR LF is one character but two line breaks, so three characters stand beside three lines.
    // The empty line between CR and LF is counted.
    row("stats CR LF", "stats", "a\r\nb", "Characters: 3\nWords: 2\nLines: 3\nBytes: 4");
    row("stats no-break space separates", "stats", u"a\u00a0b",
        "Characters: 3\nWords: 2\nLines: 1\nBytes: 4");

    // The period directly after the address is taken as part of the parameter value, so it goes
    // along with the parameter.
    row("strip-tracking sentence", "strip-tracking", "Read https://x.com/p?fbclid=1. Then go.",
        "Read https://x.com/p Then go.");
    row("strip-tracking keeps others", "strip-tracking", "<https://x.com/?utm_source=a&id=5#top>",
        "<https://x.com/?id=5#top>");
    row("strip-tracking capital scheme untouched", "strip-tracking", "HTTPS://x.com/?utm_source=a",
        "HTTPS://x.com/?utm_source=a");
    row("strip-tracking two addresses", "strip-tracking", "http://a.com/?gclid=1 http://b.com/?q=1&si=2",
        "http://a.com/ http://b.com/?q=1");
}

void TestTransforms::hashExtractAndLinks()
{
    RUN_TRANSFORM_ROW();
}

void TestTransforms::cleanUpAndFormat_data()
{
    columns();
    for (const char *id :
         {"plain-text", "strip-markdown", "remove-emoji", "remove-accents", "straight-quotes", "md-bullets",
          "md-checklist", "lines-to-csv", "csv-to-lines", "outdent"})
        QTest::newRow(qPrintable(QStringLiteral("empty %1").arg(QLatin1String(id))))
            << QString::fromLatin1(id) << QString() << QString() << QString();
    row("plain-text unchanged", "plain-text", u"**a**\r\n\u00e9", u"**a**\r\n\u00e9");
    row("strip-markdown", "strip-markdown", "# Title\n**bold** and _it_ [link](target) ![alt](pic)",
        "Title\nbold and it link alt");
    // Underscores go even inside a word, so names in snake case lose them.
    row("strip-markdown underscores", "strip-markdown", "snake_case", "snakecase");
    row("strip-markdown numbered list stays", "strip-markdown", "1. item", "1. item");
    row("strip-markdown quote and bullets", "strip-markdown", "> q\n  - a\n+ b", "q\na\nb");
    row("strip-markdown empty image alt", "strip-markdown", "x![](p)y", "xy");
    // An image without alternative text vanishes, as in the row above, but a link without text is
    // left as written.
    row("strip-markdown link needs text", "strip-markdown", "[](p)", "[](p)");
    row("strip-markdown unclosed brackets", "strip-markdown", "[a](b [c", "[a](b [c");
    row("remove-emoji", "remove-emoji", u"Hi \U0001F44B\U0001F3FD there", "Hi  there");
    row("remove-emoji ZWJ family", "remove-emoji", u"a\U0001F468\u200D\U0001F469\u200D\U0001F467b", "ab");
    // Just the variation selector U+FE0F goes. The digit, the enclosing keycap and the trade mark
    // sign stay.
    row("remove-emoji keycap and trade mark", "remove-emoji", u"1\uFE0F\u20E3\u2122", u"1\u20E3\u2122");
    row("remove-accents", "remove-accents", u"Cr\u00e8me Br\u00fbl\u00e9e", "Creme Brulee");
    // The full-width A is kept: accents are removed without the compatibility mapping that would
    // turn it into a plain A.
    row("remove-accents decomposed and case", "remove-accents", u"E\u0301\uFF21", u"E\uFF21");
    row("remove-accents keeps letters' own marks", "remove-accents",
        u"caf\u00e9 \u0928\u092e\u0938\u094d\u0924\u0947 \u0915\u093c \u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35",
        u"cafe \u0928\u092e\u0938\u094d\u0924\u0947 \u0915\u093c \u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35");
    row("straight-quotes", "straight-quotes", u"\u201cHi\u201d \u2018x\u2019 \u2013 \u2014 \u2026\u00a0",
        "\"Hi\" 'x' - -- ... ");

    row("quote-double", "quote-double", "a", "\"a\"");
    row("quote-single", "quote-single", "a", "'a'");
    row("wrap-backticks", "wrap-backticks", "a", "`a`");
    row("wrap-parens", "wrap-parens", "", "()");
    row("md-codeblock empty", "md-codeblock", "", "```\n\n```");
    row("md-quote", "md-quote", "a\nb", "> a\n> b");
    row("md-quote final newline", "md-quote", "a\n", "> a\n> ");
    row("md-quote empty", "md-quote", "", "> ");
    // Blank lines are dropped, and the marker goes before the indentation of a kept line: "- " and
    // "  b" give three spaces in all.
    row("md-bullets", "md-bullets", "a\n\n  \n  b", "- a\n-   b");
    row("md-checklist CR LF", "md-checklist", "a\r\nb", "- [ ] a\n- [ ] b");
    row("lines-to-csv", "lines-to-csv", " a \n\n b", "a, b");
    row("lines-to-csv CR LF", "lines-to-csv", "a\r\nb\r\n", "a, b");
    // The space after a comma is trimmed away, and an empty field stays as an empty line.
    row("csv-to-lines", "csv-to-lines", "a, b,,c", "a\nb\n\nc");
    // Quotes have no meaning here, so a comma inside them separates too.
    row("csv-to-lines cuts quoted commas", "csv-to-lines", "\"x,y\"", "\"x\ny\"");
    row("indent empty", "indent", "", "    ");
    row("indent final newline", "indent", "a\n", "    a\n    ");
    row("outdent four of eight", "outdent", "        x", "    x");
    row("outdent one tab", "outdent", "\t\tx", "\tx");
    // One step takes either up to four spaces or a single tab. The two spaces are that step here,
    // so the tab after them stays.
    row("outdent spaces before tab", "outdent", "  \tx", "\tx");
    row("outdent plain line", "outdent", "x\n y", "x\ny");
}

void TestTransforms::cleanUpAndFormat()
{
    RUN_TRANSFORM_ROW();
}

void TestTransforms::sharedOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // These rows have three cells and no error, so row(), which streams four, does not fit this
    // table.
    const auto add = [](const char *name, const char *operation, const Text &input, const Text &expected) {
        QTest::newRow(name) << QString::fromLatin1(operation) << input.value << expected.value;
    };
    // Word lists are shown joined with "|".
    add("words camel", "splitWords", "parseXMLDocumentNow", "parse|XML|Document|Now");
    add("words mixed", "splitWords", "HelloWorld foo_bar", "Hello|World|foo|bar");
    // Digits belong to the word before them, and a capital after a digit starts a new word.
    add("words digits", "splitWords", "version2Update", "version2|Update");
    add("words none", "splitWords", "--", "");
    add("words empty", "splitWords", "", "");
    add("words ASCII e before capital", "splitWords", u"\u00c9coleNormale", u"\u00c9cole|Normale");
    // The break between a small letter and a capital is made after ASCII letters, so à before B
    // does not split, while the e before N in the row above does.
    add("words non-ASCII lower before capital", "splitWords", u"\u00e0B", u"\u00e0B");
    // The last capital of a run goes to the word that follows, as in XML and Document. 20000
    // capitals and a b therefore give 19999 capitals and "Ab".
    add("words long capital run", "splitWords", QString(20000, u'A') + u"b", QString(19999, u'A') + u"|Ab");
    add("words marks stay in words", "splitWords", u"e\u0301t\u00e9 caf\u00e9", u"e\u0301t\u00e9|caf\u00e9");
    add("sentence", "sentenceCase", "HELLO WORLD. THIS IS IT", "Hello world. This is it");
    // A digit does not use up the start of the sentence; the capital goes to the first letter
    // after it.
    add("sentence digits", "sentenceCase", "3 apples. 2 pears", "3 Apples. 2 Pears");
    // A period starts a new sentence even with no space after it, so abbreviations get capitals
    // too.
    add("sentence abbreviations", "sentenceCase", "e.g. this", "E.G. This");
    add("sentence punctuation runs", "sentenceCase", "wait... what?no", "Wait... What?No");
    add("sentence lines", "sentenceCase", "one\ntwo", "One\nTwo");
    add("sentence sharp s", "sentenceCase", u"\u00dfa", "SSa");
    add("sentence empty", "sentenceCase", "", "");
    add("entities", "decodeHtmlEntities", "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;", "<b>Tom & Jerry</b>");
    // Hexadecimal references are recognized with a small x, so the one with a capital X stays.
    add("entities numeric", "decodeHtmlEntities", "&#65;&#x42;&#X43;", "AB&#X43;");
    // 55296 is the surrogate D800 and 1114112 is one past the last code point 10FFFF. Neither is a
    // character, so both references stay as text.
    add("entities surrogate and range", "decodeHtmlEntities", "&#55296;&#1114112;", "&#55296;&#1114112;");
    add("entities astral", "decodeHtmlEntities", "&#x1F600;", u"\U0001F600");
    // &amp; is decoded last, so "&amp;lt;" gives "&lt;" and not "<". Numeric references come
    // before it: "&#38;amp;" becomes "&amp;" and then "&".
    add("entities amp last", "decodeHtmlEntities", "&amp;amp; &amp;lt; &#38;amp;", "&amp; &lt; &");
    add("entities unknown", "decodeHtmlEntities", "&LT; &copy; &eacute;", "&LT; &copy; &eacute;");
    add("entities nbsp and apos", "decodeHtmlEntities", "&nbsp;&apos;&#39;&quot;", " ''\"");
    // Letters a and b are not decimal digits, "&#x;" has no digits, and 4294967296 is 2 to the
    // power 32, which would wrap to 0 in 32 bits.
    add("entities hex letters without x", "decodeHtmlEntities", "&#12ab; &#x; &#4294967296;",
        "&#12ab; &#x; &#4294967296;");
}

void TestTransforms::sharedOperations()
{
    QFETCH(QString, operation);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QString actual;
    // The last branch takes whatever name is left, so a further operation needs its own branch
    // before it.
    if (operation == QLatin1String("splitWords"))
        actual = TextOperations::splitWords(input).join(u'|');
    else if (operation == QLatin1String("sentenceCase"))
        actual = TextOperations::sentenceCase(input);
    else
        actual = TextOperations::decodeHtmlEntities(input);
    QCOMPARE(actual, expected);
}

void TestTransforms::json_data()
{
    columns();
    // Each text must be refused by both transforms. Among them are leniencies of other parsers:
    // bare keys, trailing commas, leading zeros, NaN and a raw tab inside a string.
    for (const char *bad : {"", "   ", "{a:1}", "[1,]", "[1 2]", "{\"a\" 1}", "01", "1.", ".5", "+1", "tru",
                            "\"a", "\"\\x\"", "\"\\u12g4\"", "[]]", "{}{}", "NaN", "\"tab\there\""}) {
        failing(qPrintable(QStringLiteral("pretty rejects '%1'").arg(QLatin1String(bad))), "json-pretty",
                QString::fromLatin1(bad), "Not valid JSON");
        failing(qPrintable(QStringLiteral("min rejects '%1'").arg(QLatin1String(bad))), "json-min",
                QString::fromLatin1(bad), "Not valid JSON");
    }
    // Text that is not valid Unicode has its own message, apart from the one for bad JSON.
    failing("pretty unpaired surrogate", "json-pretty", u"[\"\xD800\"]", "Not valid text");
    failing("min unpaired surrogate", "json-min", u"\"\xDC00\"", "Not valid text");
    // The NUL is added as a QChar because the conversion from a literal would stop at it.
    failing("raw NUL in a string", "json-min", QStringLiteral("[\"a") + QChar(0) + QStringLiteral("\"]"),
            "Not valid JSON");
    // One level beyond the limit fails and the next row passes with exactly the limit, which pins
    // the boundary from both sides.
    failing("too deep", "json-min",
            QString(JsonText::maxDepth + 1, u'[') + QString(JsonText::maxDepth + 1, u']'), "Not valid JSON");
    row("deep enough", "json-min", QString(JsonText::maxDepth, u'[') + QString(JsonText::maxDepth, u']'),
        QString(JsonText::maxDepth, u'[') + QString(JsonText::maxDepth, u']'));

    // A lone value is a complete document. Numbers come out as they were written: going through a
    // double would lose the spelling of 1.0 and 1e3.
    for (const char *scalar : {"42", "true", "null", "\"a b\"", "-0", "1.0", "1e3"}) {
        row(qPrintable(QStringLiteral("pretty scalar %1").arg(QLatin1String(scalar))), "json-pretty",
            QStringLiteral(" \n") + QLatin1String(scalar) + QStringLiteral("\t"),
            QString::fromLatin1(scalar));
        row(qPrintable(QStringLiteral("min scalar %1").arg(QLatin1String(scalar))), "json-min",
            QStringLiteral(" \n") + QLatin1String(scalar) + QStringLiteral("\t"),
            QString::fromLatin1(scalar));
    }
    row("pretty empty array", "json-pretty", "[ ]", "[]");
    row("pretty empty object", "json-pretty", "{\n}", "{}");
    row("pretty nested empty", "json-pretty", "[[]]", "[\n  []\n]");
    row("pretty example", "json-pretty", "{\"b\":[1,2],\"a\":{},\"c\":\"x, y: {z}\"}",
        "{\n  \"b\": [\n    1,\n    2\n  ],\n  \"a\": {},\n  \"c\": \"x, y: {z}\"\n}");
    // Members keep the order of the input; a detour through QJsonObject would sort them by key.
    row("pretty keeps key order", "json-pretty", "{\"z\":1,\"a\":2}", "{\n  \"z\": 1,\n  \"a\": 2\n}");
    row("pretty numbers as written", "json-pretty", "[1.0,1e3,-0]", "[\n  1.0,\n  1e3,\n  -0\n]");
    // The first string ends in an escaped backslash, so the quote after it closes the string,
    // while the quote after the single backslash does not.
    row("pretty escaped quotes and backslash", "json-pretty", "[\"a\\\"}\\\\\",\"\\\\\"]",
        "[\n  \"a\\\"}\\\\\",\n  \"\\\\\"\n]");
    // A string that opens with a combining mark: walking clusters fused the mark with the quote.
    row("pretty string opening with a mark", "json-pretty", u"[\"\u0301}}\"]", u"[\n  \"\u0301}}\"\n]");
    row("min string opening with a mark", "json-min", u"[\"\u0301a b\"]", u"[\"\u0301a b\"]");
    row("min keeps spaces in strings", "json-min", "{ \"a b\" : [ 1 , \"c , d\" ] }\r\n",
        "{\"a b\":[1,\"c , d\"]}");
    row("min emoji and CR LF", "json-min", u"[\r\n\"\U0001F468\u200D\U0001F469\",\r\n\"\\u00e9\"]",
        u"[\"\U0001F468\u200D\U0001F469\",\"\\u00e9\"]");
}

void TestTransforms::json()
{
    RUN_TRANSFORM_ROW();
}

void TestTransforms::stripTrackingFunction_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("keeps others and fragment") << "https://a.com/p?utm_source=x&id=5#top"
                                               << "https://a.com/p?id=5#top";
    // Names are compared without regard to case, and the question mark goes when no parameter is
    // left after it.
    QTest::newRow("drops the question mark") << "https://a.com/p?UTM_Medium=x"
                                             << "https://a.com/p";
    QTest::newRow("nothing removed") << "https://a.com/p?id=5"
                                     << "https://a.com/p?id=5";
    QTest::newRow("not a url") << "not a url"
                               << "not a url";
    // Nothing was removed here, so the bare question mark stays too.
    QTest::newRow("empty query") << "https://a.com/?"
                                 << "https://a.com/?";
    // Everything after # is the fragment, so a question mark there does not start a query.
    QTest::newRow("question mark in fragment") << "https://a.com/#x?utm_source=1"
                                               << "https://a.com/#x?utm_source=1";
    QTest::newRow("families and names") << "http://a/?pk_c=1&mtm_x=2&fbclid=3&SI=4&keep=&feature=5"
                                        << "http://a/?keep=";
    // The name is decoded for the comparison, %75 being u, but the parameters that stay keep their
    // own encoding.
    QTest::newRow("encoded name") << "http://a/?%75tm_source=1&q=%20"
                                  << "http://a/?q=%20";
    QTest::newRow("kept spelling untouched") << "HTTP://A.COM/%7Ex?q=a+b&gclid=1"
                                             << "HTTP://A.COM/%7Ex?q=a+b";
    QTest::newRow("names are not prefixes") << "http://a/?sid=1&ppp=2"
                                            << "http://a/?sid=1&ppp=2";
}

void TestTransforms::stripTrackingFunction()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(stripTracking(url), expected);
    // Pins the size of the list, so adding or removing a parameter means changing this number as
    // well.
    QCOMPARE(trackingParameters().size(), 28);
}

void TestTransforms::dateDetector_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // local time, or empty when nothing is found
    // "now" is 2026-06-01 12:00 UTC, 14:00 in the test zone.
    QTest::newRow("iso date and time") << "due 2024-03-05 14:07"
                                       << "2024-03-05 14:07:00";
    // A date without a time is set to noon.
    QTest::newRow("iso date alone is noon") << "2024-03-05"
                                            << "2024-03-05 12:00:00";
    QTest::newRow("month name") << "March 5, 2024"
                                << "2024-03-05 12:00:00";
    QTest::newRow("day month name and time") << "5 Mar 2024 3pm"
                                             << "2024-03-05 15:00:00";
    // The year is missing and comes from "now", 2026.
    QTest::newRow("month without year") << "on dec 24th at 18:30"
                                        << "2026-12-24 18:30:00";
    // With slashes the month comes first; with dots, in the next row, the day does. Both rows mean
    // March 5.
    QTest::newRow("slashes") << "03/05/2024"
                             << "2024-03-05 12:00:00";
    QTest::newRow("dots") << "05.03.2024 08:15"
                          << "2024-03-05 08:15:00";
    QTest::newRow("yesterday") << "yesterday"
                               << "2026-05-31 12:00:00";
    QTest::newRow("time only") << "call at 9:45 am"
                               << "2026-06-01 09:45:00";
    // The first date in the text wins, not the earliest one.
    QTest::newRow("first of two") << "June 2, 2026 or 2025-01-01"
                                  << "2026-06-02 12:00:00";
    QTest::newRow("zone after the time") << "sent 2024-03-05T14:07:09.123Z"
                                         << "2024-03-05 15:07:09";
    QTest::newRow("mail date") << "Date: Tue, 5 Mar 2024 14:07:09 +0000"
                               << "2024-03-05 15:07:09";
    // Taken as an offset, "-12:00" would turn this into 22:00 UTC. It is the end of a range, so
    // 10:00 stays local.
    QTest::newRow("range stays local") << "2024-03-05 10:00-12:00"
                                       << "2024-03-05 10:00:00";
    // The Z of Zurich must not be read as the zone letter Z, which would move the time by two
    // hours.
    QTest::newRow("word after the time") << "at 14:07 Zurich time"
                                         << "2026-06-01 14:07:00";
    QTest::newRow("invalid day") << "2024-02-30"
                                 << "";
    QTest::newRow("no date") << "version 1.2.3"
                             << "";
    QTest::newRow("may as a word") << "you may go"
                                   << "";
}

void TestTransforms::dateDetector()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const std::optional<QDateTime> found = DateDetector::firstDate(
        text, QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    // An empty cell means that no date may be found. The early return keeps the lines below from
    // reading an empty optional.
    if (expected.isEmpty()) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    // The result may carry the offset from the text, so it is converted to local time before it is
    // compared.
    QCOMPARE(found->toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), expected);
}

void TestTransforms::dateWithAZoneIsTheSameInstantEverywhere_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected"); // seconds, or the error message
    QTest::newRow("fraction and Z") << "2024-03-05T14:07:09.123Z"
                                    << "1709647629";
    QTest::newRow("fraction and offset") << "2024-03-05T14:07:09.999+01:00"
                                         << "1709644029";
    QTest::newRow("offset without colon") << "2024-03-05T14:07:09+0530"
                                          << "1709627829";
    QTest::newRow("offset after a space") << "2024-03-05 14:07:09 +05:30"
                                          << "1709627829";
    QTest::newRow("UTC") << "2024-03-05 14:07 UTC"
                         << "1709647620";
    QTest::newRow("mail date GMT") << "Tue, 05 Mar 2024 14:07:09 GMT"
                                   << "1709647629";
    // The numeric offset decides; the zone name in brackets adds nothing to it.
    QTest::newRow("browser date") << "Tue Mar 05 2024 14:07:09 GMT+0100 (Central European Standard Time)"
                                  << "1709644029";
    QTest::newRow("words with UTC and hours") << "March 5, 2024 at 3:30 pm UTC+1"
                                              << "1709649000";
    // EST is five hours behind UTC whatever the local zone is, so 3 pm is 20:00 UTC.
    QTest::newRow("mail zone name") << "5 Mar 2024 3pm EST"
                                    << "1709668800";
    // Half a second before 1970 gives 0 here, whereas ts-to-date drops its fraction toward the
    // past.
    QTest::newRow("fraction cut toward zero") << "1969-12-31T23:59:59.5Z"
                                              << "0";
    QTest::newRow("offset no clock shows") << "2024-03-05T14:07:09+25:00"
                                           << "Couldn't read a date";
}

void TestTransforms::dateWithAZoneIsTheSameInstantEverywhere()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The first character tells a number from a message, so the cell must not be empty, and a
    // negative result would be taken for a message.
    const bool fails = !expected.front().isDigit();
    const QByteArray testZone = qgetenv("TZ");
    // East and west of UTC, with summer time and with a half-hour offset.
    for (const char *zone : {"CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0", "<+0530>-5:30"}) {
        // In these POSIX zone rules the sign counts westward: CET-1 is one hour ahead of UTC and
        // EST5 five hours behind.
        qputenv("TZ", zone);
        // Makes the C library read the changed TZ; setting the variable alone need not have an
        // effect.
        tzset();
        checkTransform(QStringLiteral("date-to-ts"), input, fails ? QString() : expected,
                       fails ? expected : QString());
        // A failed check inside checkTransform just ends that function, so the loop gets here and
        // can name the zone.
        if (QTest::currentTestFailed())
            qWarning("in the time zone %s", zone);
        // The zone is restored before the test for failure below, so that a failing row does not
        // leave its zone to the rows and tests after it.
        qputenv("TZ", testZone);
        tzset();
        if (QTest::currentTestFailed())
            return;
    }
}
