/*
 * Finds a page's title, icon and preview image in its HTML, which may be malformed or cut off.
 * read() turns the bytes into text and lets a Scanner walk it tag by tag until the head ends, the
 * body starts or the text runs out. For each kind of value the first usable one is kept, and the
 * choice between kinds is made at the end. Addresses are resolved against the page's base, and
 * only http and https ones are kept.
 */
#include "platform/linux/htmlheadreader.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

struct Tag
{
    QString name; // lower case; "/name" for an end tag
    QHash<QString, QString> attributes; // names lower case, values decoded
};

// The charset a Content-Type value or a meta tag names, if any.
QByteArray charsetIn(const QByteArray &text)
{
    // The quote is optional, so both charset=utf-8 and charset="utf-8" give utf-8.
    static const QRegularExpression re(QStringLiteral(R"(charset\s*=\s*["']?([A-Za-z0-9_\-:.]+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// The Content-Type's charset goes first, then one named in the first 4096 bytes. With neither, or
// with a name that QStringDecoder does not know, the bytes are read as UTF-8.
QString decodeHtml(const QByteArray &html, const QByteArray &contentType)
{
    QByteArray charset = charsetIn(contentType);
    if (charset.isEmpty())
        charset = charsetIn(html.left(4096));
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(html);
    }
    return QString::fromUtf8(html);
}

// Walks the text with a position that only moves forward. It keeps a reference, so the text must
// outlive the scanner.
class Scanner
{
public:
    explicit Scanner(const QString &text)
        : m_text(text)
    { }

    // The next tag at or after the position, skipping comments, doctype and text; none at the end.
    std::optional<Tag> nextTag()
    {
        for (;;) {
            const qsizetype lt = m_text.indexOf(u'<', m_pos);
            // A "<" as the very last character has no tag after it.
            if (lt < 0 || lt + 1 >= m_text.size())
                return std::nullopt;
            m_pos = lt + 1;
            if (m_text.mid(m_pos, 3) == QLatin1String("!--")) {
                const qsizetype end = m_text.indexOf(QLatin1String("-->"), m_pos + 3);
                if (end < 0)
                    return std::nullopt;
                m_pos = end + 3;
                continue;
            }
            const QChar first = m_text.at(m_pos);
            if (first == u'!' || first == u'?') {
                skipPast(u'>');
                continue;
            }
            // A "<" before anything else, as in "a < b", is plain text; the search goes on right
            // behind it.
            if (!first.isLetter() && first != u'/')
                continue;
            return readTag();
        }
    }

    // The raw text up to the end tag of name (for <title>); moves past that end tag.
    QString textUntilEndTag(const QString &name)
    {
        const QString end = QLatin1String("</") + name;
        const qsizetype at = m_text.indexOf(end, m_pos, Qt::CaseInsensitive);
        // Without an end tag the content is all the remaining text, and the scan is then over.
        const QString content = m_text.mid(m_pos, at < 0 ? -1 : at - m_pos);
        if (at < 0) {
            m_pos = m_text.size();
        } else {
            m_pos = at;
            skipPast(u'>');
        }
        return content;
    }

private:
    void skipPast(QChar c)
    {
        const qsizetype at = m_text.indexOf(c, m_pos);
        m_pos = at < 0 ? m_text.size() : at + 1;
    }

    void skipSpace()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    QString readName()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            // A slash is accepted only as the first character, so "</head>" gives "/head" while
            // "<br/>" gives "br".
            if (c.isSpace() || c == u'>' || c == u'=' || (c == u'/' && m_pos > start))
                break;
            ++m_pos;
        }
        return m_text.mid(start, m_pos - start).toLower();
    }

    // Starts just behind the "<" and returns a tag only if its closing ">" is reached; a half-read
    // tag is never handed out.
    std::optional<Tag> readTag()
    {
        Tag tag;
        tag.name = readName();
        while (m_pos < m_text.size()) {
            skipSpace();
            if (m_pos >= m_text.size())
                break;
            const QChar c = m_text.at(m_pos);
            if (c == u'>') {
                ++m_pos;
                return tag;
            }
            if (c == u'/') {
                ++m_pos;
                continue;
            }
            const QString name = readName();
            // The position is at a stray "=", which readName() does not consume; without this step
            // the loop would never end.
            if (name.isEmpty()) {
                ++m_pos;
                continue;
            }
            skipSpace();
            QString value;
            if (m_pos < m_text.size() && m_text.at(m_pos) == u'=') {
                ++m_pos;
                skipSpace();
                if (m_pos < m_text.size() && (m_text.at(m_pos) == u'"' || m_text.at(m_pos) == u'\'')) {
                    const QChar quote = m_text.at(m_pos++);
                    const qsizetype end = m_text.indexOf(quote, m_pos);
                    if (end < 0)
                        return std::nullopt; // cut off inside a value
                    value = m_text.mid(m_pos, end - m_pos);
                    m_pos = end + 1;
                } else {
                    // An unquoted value ends only at a space or ">", so the slashes in
                    // href=/a/b.png stay part of it.
                    const qsizetype start = m_pos;
                    while (m_pos < m_text.size() && !m_text.at(m_pos).isSpace() && m_text.at(m_pos) != u'>')
                        ++m_pos;
                    value = m_text.mid(start, m_pos - start);
                }
            }
            // When an attribute is repeated, the first one counts, as in HTML. One without a value
            // is stored as an empty string.
            if (!tag.attributes.contains(name))
                tag.attributes.insert(name, HtmlHeadReader::decodeEntities(value));
        }
        return std::nullopt; // cut off inside the tag
    }

    const QString &m_text;
    qsizetype m_pos = 0;
};

QString cleanTitle(const QString &raw)
{
    // Entities are decoded before spaces are collapsed, so that a space written as &nbsp; or &#10;
    // is collapsed as well.
    return HtmlHeadReader::decodeEntities(raw).simplified();
}

std::optional<QUrl> webAddress(const QString &value, const QUrl &base)
{
    const QString trimmed = value.trimmed();
    // An empty address would resolve to the page itself, so it is turned away first.
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url = base.resolved(QUrl(trimmed));
    // Tested after resolving, because a relative address takes its scheme from the base. One with
    // a scheme of its own, such as data:, keeps it and is refused.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

} // namespace

// Replaces entities in a single pass and leaves what it does not recognise as written. Replaced
// text is not read again, so "&amp;lt;" becomes "&lt;" and not "<".
QString HtmlHeadReader::decodeEntities(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},
        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},
        {QStringLiteral("nbsp"), QStringLiteral("\u00a0")},
        {QStringLiteral("ndash"), QStringLiteral("\u2013")},
        {QStringLiteral("mdash"), QStringLiteral("\u2014")},
        {QStringLiteral("hellip"), QStringLiteral("\u2026")},
        {QStringLiteral("copy"), QStringLiteral("\u00a9")},
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&') {
            out += text.at(i);
            continue;
        }
        const qsizetype semi = text.indexOf(u';', i + 1);
        // A semicolon more than 12 characters away is taken to belong to later text, which leaves
        // the "&" as an ordinary character.
        if (semi < 0 || semi - i > 12) {
            out += text.at(i);
            continue;
        }
        const QString entity = text.mid(i + 1, semi - i - 1);
        QString replacement;
        if (entity.startsWith(u'#')) {
            bool ok = false;
            // "&#x2014;" is read as hexadecimal 2014 and "&#8212;" as decimal 8212; both give the
            // same dash.
            const uint cp = entity.size() > 1 && (entity.at(1) == u'x' || entity.at(1) == u'X')
                ? entity.mid(2).toUInt(&ok, 16)
                : entity.mid(1).toUInt(&ok, 10);
            // Zero, surrogate halves and values above 0x10FFFF are not characters to insert. They
            // leave the replacement empty, as do bad digits, and the entity then stays as text.
            if (ok && cp > 0 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                const char32_t c = cp;
                replacement = QString::fromUcs4(&c, 1);
            }
        } else {
            // The lookup is case-sensitive, and an unknown name gives an empty string.
            replacement = named.value(entity);
        }
        if (replacement.isEmpty()) {
            // Only the "&" is copied here; the next rounds copy the rest of the unknown entity.
            out += text.at(i);
            continue;
        }
        out += replacement;
        // Moves to the semicolon, which the loop's ++i then steps over.
        i = semi;
    }
    return out;
}

// Looks for the two marks at which read() stops, in the raw bytes and spelled in all lower or all
// upper case.
bool HtmlHeadReader::headComplete(const QByteArray &html)
{
    return html.contains("</head") || html.contains("</HEAD") || html.contains("<body") ||
        html.contains("<BODY");
}

LinkMetadata::Page HtmlHeadReader::read(const QByteArray &html, const QUrl &base,
                                        const QByteArray &contentType)
{
    const QString text = decodeHtml(html, contentType);
    Scanner scanner(text);
    std::optional<QString> title, ogTitle;
    std::optional<QUrl> icon, touchIcon, ogImage;
    // A tag that is cut off also ends the loop; what was found before it is kept.
    while (const auto tag = scanner.nextTag()) {
        const QString &name = tag->name;
        if (name == QLatin1String("/head") || name == QLatin1String("body"))
            break;
        if (name == QLatin1String("script") || name == QLatin1String("style")) {
            scanner.textUntilEndTag(name); // markup inside scripts is not the page's
        } else if (name == QLatin1String("title")) {
            // The text is consumed even when a title is already known, so that its content is not
            // scanned for tags.
            const QString t = cleanTitle(scanner.textUntilEndTag(name));
            if (!title && !t.isEmpty())
                title = t;
        } else if (name == QLatin1String("meta")) {
            // The key is taken from "property" and, if that is missing or empty, from "name", so
            // both ways of writing it are understood.
            const QString property = (tag->attributes.value(QStringLiteral("property")).isEmpty()
                                          ? tag->attributes.value(QStringLiteral("name"))
                                          : tag->attributes.value(QStringLiteral("property")))
                                         .toLower();
            const QString content = tag->attributes.value(QStringLiteral("content"));
            // A blank og:title or an unusable og:image leaves its field unset, so a later tag can
            // still fill it.
            if (property == QLatin1String("og:title") && !ogTitle && !content.trimmed().isEmpty())
                ogTitle = cleanTitle(content);
            else if ((property == QLatin1String("og:image") || property == QLatin1String("og:image:url") ||
                      property == QLatin1String("og:image:secure_url")) &&
                     !ogImage)
                ogImage = webAddress(content, base);
        } else if (name == QLatin1String("link")) {
            // rel is a list of words: "shortcut icon" contains the word "icon", while "mask-icon"
            // is a different word and does not match.
            const QStringList rels =
                tag->attributes.value(QStringLiteral("rel")).toLower().split(u' ', Qt::SkipEmptyParts);
            const QString href = tag->attributes.value(QStringLiteral("href"));
            if (rels.contains(QLatin1String("icon")) && !icon)
                icon = webAddress(href, base);
            else if ((rels.contains(QLatin1String("apple-touch-icon")) ||
                      rels.contains(QLatin1String("apple-touch-icon-precomposed"))) &&
                     !touchIcon)
                touchIcon = webAddress(href, base);
        }
    }
    LinkMetadata::Page page;
    // Chosen only after the loop, because the tags may come in any order: og:title goes before
    // <title>, and a plain icon before a touch icon.
    page.title = ogTitle ? ogTitle : title;
    page.iconUrl = icon ? icon : touchIcon;
    page.imageUrl = ogImage;
    return page;
}
