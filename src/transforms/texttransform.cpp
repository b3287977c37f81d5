/*
 * Turns a static table into the catalogue of built-in text transforms and answers lookups on it by
 * id and by category. The list is built from the table on first use and isn't changed afterwards;
 * the id index points into it, so its elements must stay where they are. Applying a transform
 * calls the function from its row and turns a thrown transform error into a failed result.
 * Categories are passed around under their untranslated names, which serve as keys, and are
 * translated separately for display.
 */
#include "transforms/texttransform.h"

#include "transforms/builtintransforms.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// One entry of the table in plain pointers and literals, so it can be written as constant data.
// The strings become QStrings when the catalogue is built.
struct Row
{
    // Compared exactly, including case, and must be unique: a duplicate stops the program at the
    // first lookup by id.
    const char *id;
    // The untranslated source text. QT_TRANSLATE_NOOP marks it for the translation tools and
    // leaves the string as it is; the lookup happens later, under the same "TextTransform"
    // context.
    const char *title;
    // Read as Latin-1, like the id and the category, so keep these to ASCII. Titles go through
    // translate, which reads UTF-8 and so can hold the arrows.
    const char *symbol;
    // Must be spelled exactly as in categoryNames. A row with another spelling would still be in
    // the catalogue, but no category returned by categories() would lead to it.
    const char *category;
    // Called with the text and a clock; it returns the new text or throws a TransformError.
    TextTransform::Function function;
};

using namespace BuiltinTransforms;

// The catalogue. Ids are stored in favourites and rules: never change or reuse one.
const Row rows[] = {
    {"trim", QT_TRANSLATE_NOOP("TextTransform", "Trim"), "scissors", "Whitespace", trim},
    {"trim-lines", QT_TRANSLATE_NOOP("TextTransform", "Trim Each Line"), "text.justify.left", "Whitespace",
     trimLines},
    {"collapse-spaces", QT_TRANSLATE_NOOP("TextTransform", "Collapse Spaces"), "arrow.left.and.right",
     "Whitespace", collapseSpaces},
    {"remove-blank-lines", QT_TRANSLATE_NOOP("TextTransform", "Remove Blank Lines"),
     "line.3.horizontal.decrease", "Whitespace", removeBlankLines},
    {"remove-whitespace", QT_TRANSLATE_NOOP("TextTransform", "Remove All Whitespace"), "xmark.circle",
     "Whitespace", removeWhitespace},
    {"single-line", QT_TRANSLATE_NOOP("TextTransform", "Join Into One Line"), "arrow.right.to.line",
     "Whitespace", singleLine},
    {"normalize-newlines", QT_TRANSLATE_NOOP("TextTransform", "Normalize Line Endings"), "return",
     "Whitespace", normalizeNewlines},
    {"tabs-to-spaces", QT_TRANSLATE_NOOP("TextTransform", "Tabs \u2192 4 Spaces"),
     "arrow.right.to.line.compact", "Whitespace", tabsToSpaces},
    {"upper", QT_TRANSLATE_NOOP("TextTransform", "UPPERCASE"), "textformat.size.larger", "Case", upper},
    {"lower", QT_TRANSLATE_NOOP("TextTransform", "lowercase"), "textformat.size.smaller", "Case", lower},
    {"title", QT_TRANSLATE_NOOP("TextTransform", "Title Case"), "textformat", "Case", title},
    {"sentence", QT_TRANSLATE_NOOP("TextTransform", "Sentence case"), "text.quote", "Case", sentence},
    {"swap", QT_TRANSLATE_NOOP("TextTransform", "sWAP cASE"), "arrow.up.arrow.down", "Case", swapCase},
    {"camel", QT_TRANSLATE_NOOP("TextTransform", "camelCase"), "c.circle", "Case", camel},
    {"pascal", QT_TRANSLATE_NOOP("TextTransform", "PascalCase"), "p.circle", "Case", pascal},
    {"snake", QT_TRANSLATE_NOOP("TextTransform", "snake_case"), "s.circle", "Case", snake},
    {"kebab", QT_TRANSLATE_NOOP("TextTransform", "kebab-case"), "minus.circle", "Case", kebab},
    {"constant", QT_TRANSLATE_NOOP("TextTransform", "CONSTANT_CASE"), "c.square", "Case", constant},
    {"slug", QT_TRANSLATE_NOOP("TextTransform", "URL Slug"), "link", "Case", slug},
    {"sort-asc", QT_TRANSLATE_NOOP("TextTransform", "Sort Lines A \u2192 Z"), "arrow.up.to.line", "Lines",
     sortAscending},
    {"sort-desc", QT_TRANSLATE_NOOP("TextTransform", "Sort Lines Z \u2192 A"), "arrow.down.to.line", "Lines",
     sortDescending},
    {"sort-length", QT_TRANSLATE_NOOP("TextTransform", "Sort by Length"), "ruler", "Lines", sortByLength},
    {"unique-lines", QT_TRANSLATE_NOOP("TextTransform", "Remove Duplicate Lines"), "square.on.square.dashed",
     "Lines", uniqueLines},
    {"reverse-lines", QT_TRANSLATE_NOOP("TextTransform", "Reverse Line Order"), "arrow.uturn.up", "Lines",
     reverseLines},
    {"reverse-text", QT_TRANSLATE_NOOP("TextTransform", "Reverse Text"), "arrow.left.arrow.right", "Lines",
     reverseText},
    {"number-lines", QT_TRANSLATE_NOOP("TextTransform", "Add Line Numbers"), "list.number", "Lines",
     numberLines},
    {"strip-line-numbers", QT_TRANSLATE_NOOP("TextTransform", "Remove Line Numbers"), "list.bullet", "Lines",
     stripLineNumbers},
    {"b64-enc", QT_TRANSLATE_NOOP("TextTransform", "Base64 Encode"), "lock", "Encode", base64Encode},
    {"b64-dec", QT_TRANSLATE_NOOP("TextTransform", "Base64 Decode"), "lock.open", "Encode", base64Decode},
    {"url-enc", QT_TRANSLATE_NOOP("TextTransform", "URL Encode"), "percent", "Encode", urlEncode},
    {"url-dec", QT_TRANSLATE_NOOP("TextTransform", "URL Decode"), "percent", "Encode", urlDecode},
    {"html-esc", QT_TRANSLATE_NOOP("TextTransform", "HTML Escape"), "chevron.left.slash.chevron.right",
     "Encode", htmlEscape},
    {"html-unesc", QT_TRANSLATE_NOOP("TextTransform", "HTML Unescape"), "chevron.left.slash.chevron.right",
     "Encode", htmlUnescape},
    {"hex-enc", QT_TRANSLATE_NOOP("TextTransform", "Text \u2192 Hex"), "number", "Encode", hexEncode},
    {"hex-dec", QT_TRANSLATE_NOOP("TextTransform", "Hex \u2192 Text"), "number", "Encode", hexDecode},
    {"rot13", QT_TRANSLATE_NOOP("TextTransform", "ROT13"), "arrow.triangle.2.circlepath", "Encode", rot13},
    {"json-pretty", QT_TRANSLATE_NOOP("TextTransform", "JSON Pretty Print"), "curlybraces", "Developer",
     jsonPretty},
    {"json-min", QT_TRANSLATE_NOOP("TextTransform", "JSON Minify"), "curlybraces.square", "Developer",
     jsonMinify},
    {"json-string", QT_TRANSLATE_NOOP("TextTransform", "Escape as JSON String"), "quote.opening", "Developer",
     jsonString},
    {"json-unstring", QT_TRANSLATE_NOOP("TextTransform", "Unescape JSON String"), "quote.closing",
     "Developer", jsonUnstring},
    {"uuid", QT_TRANSLATE_NOOP("TextTransform", "Generate UUID"), "sparkles", "Developer", uuid},
    {"uuid-lower", QT_TRANSLATE_NOOP("TextTransform", "Generate UUID (lowercase)"), "sparkles", "Developer",
     uuidLower},
    {"ts-to-date", QT_TRANSLATE_NOOP("TextTransform", "Timestamp \u2192 Date"), "calendar", "Developer",
     timestampToDate},
    {"date-to-ts", QT_TRANSLATE_NOOP("TextTransform", "Date \u2192 Timestamp"), "clock", "Developer",
     dateToTimestamp},
    {"now-iso", QT_TRANSLATE_NOOP("TextTransform", "Insert Current Date/Time"), "clock.badge", "Developer",
     nowIso},
    {"hex-to-rgb", QT_TRANSLATE_NOOP("TextTransform", "Hex Color \u2192 rgb()"), "paintpalette", "Developer",
     hexToRgb},
    {"rgb-to-hex", QT_TRANSLATE_NOOP("TextTransform", "rgb() \u2192 Hex Color"), "paintpalette", "Developer",
     rgbToHex},
    {"strip-tags", QT_TRANSLATE_NOOP("TextTransform", "Strip HTML Tags"), "chevron.left.slash.chevron.right",
     "Developer", stripTags},
    {"md5", QT_TRANSLATE_NOOP("TextTransform", "MD5"), "number.circle", "Hash", md5},
    {"sha1", QT_TRANSLATE_NOOP("TextTransform", "SHA-1"), "number.circle", "Hash", sha1},
    {"sha256", QT_TRANSLATE_NOOP("TextTransform", "SHA-256"), "number.circle.fill", "Hash", sha256},
    {"sha512", QT_TRANSLATE_NOOP("TextTransform", "SHA-512"), "number.circle.fill", "Hash", sha512},
    {"extract-urls", QT_TRANSLATE_NOOP("TextTransform", "Extract URLs"), "link", "Extract", extractUrls},
    {"extract-emails", QT_TRANSLATE_NOOP("TextTransform", "Extract Emails"), "envelope", "Extract",
     extractEmails},
    {"extract-numbers", QT_TRANSLATE_NOOP("TextTransform", "Extract Numbers"), "number", "Extract",
     extractNumbers},
    {"extract-hashtags", QT_TRANSLATE_NOOP("TextTransform", "Extract #Hashtags / @Mentions"), "number",
     "Extract", extractHashtags},
    {"sum-numbers", QT_TRANSLATE_NOOP("TextTransform", "Sum Numbers"), "plus", "Extract", sumNumbers},
    {"stats", QT_TRANSLATE_NOOP("TextTransform", "Count Characters / Words / Lines"), "textformat.123",
     "Extract", stats},
    {"strip-tracking", QT_TRANSLATE_NOOP("TextTransform", "Remove Tracking from URLs"),
     "shield.lefthalf.filled", "Clean", stripTrackingFromText},
    {"plain-text", QT_TRANSLATE_NOOP("TextTransform", "Plain Text (Strip Formatting)"), "doc.plaintext",
     "Clean", plainText},
    {"strip-markdown", QT_TRANSLATE_NOOP("TextTransform", "Strip Markdown"), "number.square", "Clean",
     stripMarkdown},
    {"remove-emoji", QT_TRANSLATE_NOOP("TextTransform", "Remove Emoji"), "face.dashed", "Clean", removeEmoji},
    {"remove-accents", QT_TRANSLATE_NOOP("TextTransform", "Remove Accents"), "a.circle", "Clean",
     removeAccents},
    {"straight-quotes", QT_TRANSLATE_NOOP("TextTransform", "Straighten Smart Quotes & Dashes"),
     "quote.bubble", "Clean", straightQuotes},
    {"quote-double", QT_TRANSLATE_NOOP("TextTransform", "Wrap in \"Quotes\""), "quote.opening", "Format",
     quoteDouble},
    {"quote-single", QT_TRANSLATE_NOOP("TextTransform", "Wrap in 'Quotes'"), "quote.opening", "Format",
     quoteSingle},
    {"wrap-backticks", QT_TRANSLATE_NOOP("TextTransform", "Wrap in `Backticks`"),
     "chevron.left.forwardslash.chevron.right", "Format", wrapBackticks},
    {"wrap-parens", QT_TRANSLATE_NOOP("TextTransform", "Wrap in (Parentheses)"), "parentheses", "Format",
     wrapParens},
    {"md-codeblock", QT_TRANSLATE_NOOP("TextTransform", "Markdown Code Block"), "curlybraces", "Format",
     markdownCodeBlock},
    {"md-quote", QT_TRANSLATE_NOOP("TextTransform", "Markdown Blockquote"), "text.quote", "Format",
     markdownQuote},
    {"md-bullets", QT_TRANSLATE_NOOP("TextTransform", "Bullet List"), "list.bullet", "Format",
     markdownBullets},
    {"md-checklist", QT_TRANSLATE_NOOP("TextTransform", "Checklist"), "checklist", "Format",
     markdownChecklist},
    {"lines-to-csv", QT_TRANSLATE_NOOP("TextTransform", "Lines \u2192 Comma Separated"), "ellipsis", "Format",
     linesToCsv},
    {"csv-to-lines", QT_TRANSLATE_NOOP("TextTransform", "Comma Separated \u2192 Lines"), "list.dash",
     "Format", csvToLines},
    {"indent", QT_TRANSLATE_NOOP("TextTransform", "Indent (4 Spaces)"), "increase.indent", "Format", indent},
    {"outdent", QT_TRANSLATE_NOOP("TextTransform", "Outdent"), "decrease.indent", "Format", outdent},
};

// The order here is the order categories() returns. Each string is both the key stored in a
// transform and the source text of its translated title, so changing one means changing its rows
// and translations as well.
const char *const categoryNames[] = {
    QT_TRANSLATE_NOOP("TextTransform", "Whitespace"), QT_TRANSLATE_NOOP("TextTransform", "Case"),
    QT_TRANSLATE_NOOP("TextTransform", "Lines"),      QT_TRANSLATE_NOOP("TextTransform", "Encode"),
    QT_TRANSLATE_NOOP("TextTransform", "Developer"),  QT_TRANSLATE_NOOP("TextTransform", "Hash"),
    QT_TRANSLATE_NOOP("TextTransform", "Extract"),    QT_TRANSLATE_NOOP("TextTransform", "Clean"),
    QT_TRANSLATE_NOOP("TextTransform", "Format"),
};

} // namespace

// The strings are taken by value and moved into place, so the temporaries made while building the
// catalogue are not copied again.
TextTransform::TextTransform(QString id, QString name, QString symbol, QString category, Function function)
    : m_id(std::move(id))
    , m_name(std::move(name))
    , m_symbol(std::move(symbol))
    , m_category(std::move(category))
    , m_function(function)
{ }

// Runs the transform on the calling thread and returns when it is done. The clock comes from the
// caller, so functions that depend on the time can be run with a fixed one.
TransformResult TextTransform::apply(const QString &text, const Clock &clock) const
{
    try {
        return TransformResult::success(m_function(text, clock));
    } catch (const TransformError &error) {
        // Only TransformError becomes a failed result; any other exception passes through to the
        // caller.
        return TransformResult::failure(error);
    }
}

// Returns the transforms in table order. The list is a local static, so its first use may come
// from any thread and builds it once. That first use should come after the translators are
// installed, or the titles stay in their source language.
const QList<TextTransform> &TextTransform::builtins()
{
    // Titles are translated once, when the catalogue is first used; a language change applies at the next
    // start.
    static const QList<TextTransform> catalogue = [] {
        QList<TextTransform> list;
        // One allocation for the whole table, whose size is known at compile time.
        list.reserve(std::size(rows));
        for (const Row &row : rows) {
            // The context string must match the one in the table's QT_TRANSLATE_NOOP marks. With
            // another context no translation is found and translate returns the source text.
            list.append(TextTransform(
                QString::fromLatin1(row.id), QCoreApplication::translate("TextTransform", row.title),
                QString::fromLatin1(row.symbol), QString::fromLatin1(row.category), row.function));
        }
        return list;
    }();
    return catalogue;
}

// Finds a transform by its exact id. The pointer stays valid until the program shuts down and
// belongs to the catalogue, so callers must not delete it.
const TextTransform *TextTransform::byId(const QString &id)
{
    // Built on the first lookup. Calling builtins() in here completes the catalogue before the
    // index, so at exit the index is destroyed first and doesn't outlive what it points to.
    static const QHash<QString, const TextTransform *> index = [] {
        QHash<QString, const TextTransform *> map;
        map.reserve(builtins().size());
        // Must iterate by reference: the address of a loop copy would dangle once the loop moves
        // on.
        for (const TextTransform &transform : builtins()) {
            // Tested before the insert, because QHash::insert would silently replace the earlier
            // entry and leave one of the two transforms out of reach.
            if (map.contains(transform.id()))
                qFatal("Duplicate built-in transform id %s", qPrintable(transform.id()));
            map.insert(transform.id(), &transform);
        }
        return map;
    }();
    // An unknown id, such as one stored in a rule whose transform no longer exists, gives null;
    // callers have to check for it.
    return index.value(id, nullptr);
}

// Takes the untranslated name and returns copies in table order: "Hash" gives md5, sha1, sha256
// and sha512. An unknown or translated name gives an empty list.
QList<TextTransform> TextTransform::inCategory(const QString &category)
{
    QList<TextTransform> members;
    for (const TextTransform &transform : builtins()) {
        if (transform.category() == category)
            members.append(transform);
    }
    return members;
}

// The keys for inCategory() and categoryTitle(), not texts for display. They are untranslated and
// so don't depend on the language, which lets the list be built once and shared.
const QStringList &TextTransform::categories()
{
    static const QStringList names = [] {
        QStringList list;
        for (const char *name : categoryNames)
            list.append(QString::fromLatin1(name));
        return list;
    }();
    return names;
}

// Translates at each call, unlike the transform titles, so a translator installed later takes
// effect here without a restart.
QString TextTransform::categoryTitle(const QString &category)
{
    for (const char *name : categoryNames) {
        // Passes the table's own literal to translate, which takes a C string and needs exactly
        // the marked source text.
        if (category == QLatin1String(name))
            return QCoreApplication::translate("TextTransform", name);
    }
    // A name outside the table comes back unchanged, so the caller still has something to show.
    return category;
}
