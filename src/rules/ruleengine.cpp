/*
 * Decides whether a clip meets a rule's conditions. RuleContext::fromItem takes a snapshot of the
 * clip, evaluateGroup walks the tree of groups, and evaluateCondition hands a condition to the
 * evaluator of its field. Answers have three values: Unknown arises when a picture has no
 * recognised text or a pattern ran out of time, and it travels up unless a definite answer
 * outweighs it. A condition that lacks its input or does not suit the clip's kind generally
 * answers No, even with a negated operator. Compiled patterns are the shared state, kept behind a
 * mutex.
 */
#include "rules/ruleengine.h"

#include "clips/icuregex.h"
#include "model/clipitem.h"
#include "model/graphemes.h"
#include "rules/rulenumber.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QUrl>

#include <memory>

namespace {

// A compiled pattern, or none when it did not compile; never changes once made.
struct RegexBox
{
    std::unique_ptr<IcuRegex> rx;
};

// Holds compiled patterns for all callers. Entries are handed out as shared pointers, so one that
// is evicted stays alive while a search still uses it.
class RegexCache
{
public:
    // Null means the key is not cached. A pattern that failed to compile is cached too and comes
    // back as a box without rx, which spares compiling it again.
    std::shared_ptr<const RegexBox> find(const QString &key)
    {
        QMutexLocker lock(&m_mutex);
        return m_entries.value(key);
    }
    void store(const QString &key, std::shared_ptr<const RegexBox> box)
    {
        QMutexLocker lock(&m_mutex);
        // Room is made just for a new key, as replacing an entry does not grow the table. QHash
        // keeps no insertion order, so the entry dropped is an arbitrary one, not the oldest.
        if (!m_entries.contains(key) && m_entries.size() >= RuleEngine::kRegexCacheLimit)
            m_entries.erase(m_entries.begin());
        m_entries.insert(key, std::move(box));
    }
    int size()
    {
        QMutexLocker lock(&m_mutex);
        return int(m_entries.size());
    }

private:
    QMutex m_mutex;
    QHash<QString, std::shared_ptr<const RegexBox>> m_entries;
};

RegexCache &regexCache()
{
    static RegexCache cache;
    return cache;
}

// Lookup and store take the lock separately, so compiling does not block other threads. Two
// threads may then compile the same pattern, and the later box replaces the earlier one.
std::shared_ptr<const RegexBox> compiled(const QString &pattern, bool caseSensitive)
{
    // The leading digit keeps the two variants of a pattern apart: "abc" is stored under "1abc" or
    // "0abc".
    const QString key = (caseSensitive ? QStringLiteral("1") : QStringLiteral("0")) + pattern;
    if (auto box = regexCache().find(key))
        return box;
    auto box = std::make_shared<RegexBox>();
    auto rx = std::make_unique<IcuRegex>(caseSensitive ? pattern : QStringLiteral("(?i)") + pattern);
    if (rx->isValid())
        box->rx = std::move(rx);
    regexCache().store(key, box);
    return box;
}

QString cut(const QString &text)
{
    // A grapheme never takes fewer than one code unit, so short texts need no counting.
    if (text.size() <= RuleEngine::kTextLimit)
        return text;
    return Graphemes::prefix(text, RuleEngine::kTextLimit);
}

// The text operators; nothing when a pattern gave up at its time limit.
std::optional<bool> matchTextChecked(const QString &s, const RuleCondition &c)
{
    // These two operators need no value, so they come before the check for an empty one. Text of
    // white space alone counts as empty.
    if (c.op == RuleOp::IsNotEmpty)
        return !s.trimmed().isEmpty();
    if (c.op == RuleOp::IsEmpty)
        return s.trimmed().isEmpty();
    // An empty value would be contained in any text; here it matches nothing, and the negated
    // operators give false too.
    if (c.value.isEmpty())
        return false;
    // Handled before the lowercasing below, which would change a pattern's meaning, for example \S
    // into \s; compiled deals with case instead.
    if (c.op == RuleOp::MatchesRegex) {
        const auto box = compiled(c.value, c.caseSensitive);
        if (!box->rx)
            return false;
        return box->rx->searchWithinLimit(s);
    }
    const QString text = c.caseSensitive ? s : s.toLower();
    const QString value = c.caseSensitive ? c.value : c.value.toLower();
    switch (c.op) {
    case RuleOp::Contains:
        return text.contains(value);
    case RuleOp::NotContains:
        return !text.contains(value);
    case RuleOp::Equals:
        return text == value;
    case RuleOp::NotEquals:
        return text != value;
    case RuleOp::StartsWith:
        return text.startsWith(value);
    case RuleOp::EndsWith:
        return text.endsWith(value);
    default:
        return false;
    }
}

Tri fromMatch(const std::optional<bool> &match)
{
    if (!match)
        return Tri::Unknown;
    return *match ? Tri::Yes : Tri::No;
}

Tri yesIf(bool b)
{
    return b ? Tri::Yes : Tri::No;
}

Tri evaluateType(const RuleCondition &c, const RuleContext &ctx)
{
    if (c.values.isEmpty())
        return Tri::No;
    bool matched = false;
    for (const QString &entry : c.values) {
        const auto type = RuleTypes::fromRaw(entry);
        if (!type)
            continue;
        switch (*type) {
        case RuleType::Text:
            matched = ctx.kind == QLatin1String("text") || ctx.kind == QLatin1String("richText");
            break;
        case RuleType::Screenshot:
            matched = ctx.isScreenshot;
            break;
        default:
            matched = ctx.kind == entry;
            break;
        }
        if (matched)
            break;
    }
    return c.op == RuleOp::IsNotOneOf ? yesIf(!matched) : yesIf(matched);
}

// Contains and NotContains search for the typed value in both the name and the bundle id; the
// other operators compare whole entries. NotContains is Yes when neither of the two holds the
// value.
Tri evaluateApp(const RuleCondition &c, const RuleContext &ctx)
{
    if (c.op == RuleOp::Contains || c.op == RuleOp::NotContains) {
        const QString v = RuleNumber::trimSpacesAndTabs(c.value).toLower();
        if (v.isEmpty())
            return Tri::No;
        const bool found = ctx.appName.toLower().contains(v) || ctx.bundleID.toLower().contains(v);
        return c.op == RuleOp::Contains ? yesIf(found) : yesIf(!found);
    }
    if (c.values.isEmpty())
        return Tri::No;
    bool matched = false;
    for (const QString &entry : c.values) {
        const QString e = RuleNumber::trimSpacesAndTabs(entry);
        if (e.compare(ctx.bundleID, Qt::CaseInsensitive) == 0 ||
            e.compare(ctx.appName, Qt::CaseInsensitive) == 0) {
            matched = true;
            break;
        }
    }
    return c.op == RuleOp::IsNotOneOf ? yesIf(!matched) : yesIf(matched);
}

Tri evaluateDomain(const RuleCondition &c, const RuleContext &ctx)
{
    // Text that is no link answers No before the operator is looked at, so NotMatchesDomain does
    // not hold for ordinary text.
    const auto host = RuleEngine::linkHost(ctx.text);
    if (!host)
        return Tri::No;
    const QString v = RuleEngine::normalizeDomain(c.value);
    if (v.isEmpty())
        return Tri::No;
    const QString &h = *host;
    // The added dot confines the match to real subdomains: "shop.example.com" is under
    // "example.com", but "myexample.com" is not.
    const bool under = h == v || h.endsWith(QLatin1Char('.') + v);
    switch (c.op) {
    case RuleOp::MatchesDomain:
        return yesIf(under);
    case RuleOp::NotMatchesDomain:
        return yesIf(!under);
    case RuleOp::Equals:
        return yesIf(h == v);
    case RuleOp::Contains:
        return yesIf(h.contains(v));
    case RuleOp::StartsWith:
        return yesIf(h.startsWith(v));
    case RuleOp::EndsWith:
        return yesIf(h.endsWith(v));
    default:
        return Tri::No;
    }
}

Tri evaluateFileName(const RuleCondition &c, const RuleContext &ctx)
{
    if (ctx.kind != QLatin1String("file") || ctx.fileNames.isEmpty())
        return Tri::No;
    // NotContains must hold for all names, so a single name with the value gives No, while for the
    // other operators one matching name is enough. Testing with Contains involves no pattern and
    // so cannot time out.
    if (c.op == RuleOp::NotContains) {
        if (c.value.isEmpty())
            return Tri::No;
        RuleCondition contains = c;
        contains.op = RuleOp::Contains;
        for (const QString &name : ctx.fileNames) {
            if (RuleEngine::matchText(name, contains))
                return Tri::No;
        }
        return Tri::Yes;
    }
    bool undecided = false;
    for (const QString &name : ctx.fileNames) {
        const auto match = matchTextChecked(name, c);
        if (!match)
            undecided = true;
        else if (*match)
            return Tri::Yes;
    }
    return undecided ? Tri::Unknown : Tri::No;
}

Tri evaluateFileExtension(const RuleCondition &c, const RuleContext &ctx)
{
    if (ctx.kind != QLatin1String("file") || ctx.fileNames.isEmpty())
        return Tri::No;
    QSet<QString> wanted;
    // An entry may hold several extensions, with or without dots: ".JPG, png" gives "jpg" and
    // "png".
    for (const QString &entry : c.values) {
        for (const QString &piece : entry.split(QLatin1Char(','))) {
            QString p = RuleNumber::trimSpacesAndTabs(piece).toLower();
            while (p.startsWith(QLatin1Char('.')))
                p.remove(0, 1);
            while (p.endsWith(QLatin1Char('.')))
                p.chop(1);
            if (!p.isEmpty())
                wanted.insert(p);
        }
    }
    if (wanted.isEmpty())
        return Tri::No;
    bool found = false;
    for (const QString &name : ctx.fileNames) {
        // Takes what follows the last dot, so "archive.tar.gz" has "gz". A name without a dot, or
        // ending in one, has no extension and matches nothing.
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QString ext = dot < 0 ? QString() : name.mid(dot + 1).toLower();
        if (!ext.isEmpty() && wanted.contains(ext)) {
            found = true;
            break;
        }
    }
    return c.op == RuleOp::IsNotOneOf ? yesIf(!found) : yesIf(found);
}

Tri evaluateLanguage(const RuleCondition &c, const RuleContext &ctx)
{
    if (ctx.kind != QLatin1String("code"))
        return Tri::No;
    const QString v = RuleNumber::trimSpacesAndTabs(c.value);
    if (v.isEmpty())
        return Tri::No;
    // NotEquals is the one operator that inverts; the others are read as equality.
    const bool equal = ctx.language.compare(v, Qt::CaseInsensitive) == 0;
    return c.op == RuleOp::NotEquals ? yesIf(!equal) : yesIf(equal);
}

} // namespace

RuleContext RuleContext::fromItem(const ClipItem &item)
{
    RuleContext ctx;
    const bool picture = item.kindRaw == QLatin1String("image");
    const bool file = item.kindRaw == QLatin1String("file");
    ctx.text = picture ? QString() : item.text;
    if (picture)
        ctx.ocrText = item.ocrText;
    ctx.kind = item.kindRaw;
    // For pictures and files the language field doubles as the screenshot mark, which is why
    // ctx.language is filled for code clips alone.
    ctx.isScreenshot = (picture || file) && item.language == QLatin1String("screenshot");
    ctx.appName = item.sourceApp;
    ctx.bundleID = item.sourceBundleID;
    ctx.isSensitive = item.isSensitive;
    ctx.language = item.kindRaw == QLatin1String("code") ? item.language : QString();
    ctx.imageWidth = item.imageWidth;
    ctx.imageHeight = item.imageHeight;
    ctx.byteCount = item.byteCount;
    ctx.fileCount = item.fileCount;
    if (file)
        ctx.fileNames = item.fileNames();
    return ctx;
}

namespace RuleEngine {

Tri evaluateGroup(const RuleGroup &group, const RuleContext &context)
{
    // An empty group is met whichever way it joins. Without this check, one with matchAll off
    // would reach the last return and give No.
    if (group.conditions.isEmpty() && group.groups.isEmpty())
        return Tri::Yes;
    bool anyYes = false, anyNo = false, anyUnknown = false;
    auto note = [&](Tri t) {
        anyYes |= t == Tri::Yes;
        anyNo |= t == Tri::No;
        anyUnknown |= t == Tri::Unknown;
    };
    for (const RuleCondition &c : group.conditions)
        note(evaluateCondition(c, context));
    for (const RuleGroup &g : group.groups)
        note(evaluateGroup(g, context));
    // With matchAll, one No decides: Yes, Unknown and No give No, while Yes and Unknown give
    // Unknown. Without it, one Yes decides, and Unknown wins over No.
    if (group.matchAll)
        return anyNo ? Tri::No : anyUnknown ? Tri::Unknown : Tri::Yes;
    return anyYes ? Tri::Yes : anyUnknown ? Tri::Unknown : Tri::No;
}

Tri evaluateCondition(const RuleCondition &c, const RuleContext &ctx)
{
    const bool picture = ctx.kind == QLatin1String("image");
    switch (c.field) {
    case RuleField::Text:
        return fromMatch(matchTextChecked(cut(ctx.text), c));
    case RuleField::OcrText:
        if (!picture)
            return Tri::No;
        // Missing recognised text differs from empty recognised text, which is tested as usual and
        // satisfies IsEmpty.
        if (!ctx.ocrText)
            return Tri::Unknown;
        return fromMatch(matchTextChecked(cut(*ctx.ocrText), c));
    case RuleField::Type:
        return evaluateType(c, ctx);
    case RuleField::App:
        return evaluateApp(c, ctx);
    case RuleField::Domain:
        return evaluateDomain(c, ctx);
    case RuleField::Length: {
        // Counts graphemes of the shortened text, so the number does not exceed kTextLimit however
        // long the clip is.
        const qsizetype n = Graphemes::count(cut(ctx.text));
        return compareNumber(c, double(n));
    }
    case RuleField::ImageWidth:
        return picture ? compareNumber(c, double(ctx.imageWidth)) : Tri::No;
    case RuleField::ImageHeight:
        return picture ? compareNumber(c, double(ctx.imageHeight)) : Tri::No;
    case RuleField::SizeKB:
        // Fractions are kept: 1536 bytes compare as 1.5, so Equals with 1 does not hold.
        return compareNumber(c, double(ctx.byteCount) / 1024.0);
    case RuleField::FileName:
        return evaluateFileName(c, ctx);
    case RuleField::FileExtension:
        return evaluateFileExtension(c, ctx);
    case RuleField::FileCount:
        return ctx.kind == QLatin1String("file") ? compareNumber(c, double(ctx.fileCount)) : Tri::No;
    case RuleField::Language:
        return evaluateLanguage(c, ctx);
    case RuleField::Sensitive:
        if (c.op == RuleOp::IsFalse)
            return yesIf(!ctx.isSensitive);
        return yesIf(ctx.isSensitive);
    }
    return Tri::No;
}

bool matchText(const QString &text, const RuleCondition &condition)
{
    // A pattern that ran out of time counts as no match here.
    return matchTextChecked(text, condition).value_or(false);
}

Tri compareNumber(const RuleCondition &c, double x)
{
    // An unreadable number answers No for all operators, NotEquals included.
    const auto n = RuleNumber::parse(c.value);
    if (!n)
        return Tri::No;
    switch (c.op) {
    case RuleOp::Equals:
        return yesIf(x == *n);
    case RuleOp::NotEquals:
        return yesIf(x != *n);
    case RuleOp::GreaterThan:
        return yesIf(x > *n);
    case RuleOp::LessThan:
        return yesIf(x < *n);
    case RuleOp::AtLeast:
        return yesIf(x >= *n);
    case RuleOp::AtMost:
        return yesIf(x <= *n);
    default:
        return Tri::No;
    }
}

std::optional<QString> linkHost(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    qsizetype end = 0;
    while (end < trimmed.size() && !trimmed.at(end).isSpace())
        ++end;
    QString word = trimmed.left(end);
    if (!word.contains(QLatin1String("://"))) {
        // Without a scheme, a word needs a dot that is not its first character, and an @ rules it
        // out, so a bare mail address is not taken for a link.
        if (!word.contains(QLatin1Char('.')) || word.startsWith(QLatin1Char('.')) ||
            word.contains(QLatin1Char('@')))
            return std::nullopt;
        word.prepend(QLatin1String("https://"));
    }
    const QUrl url(word, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString host = url.host();
    if (host.isEmpty())
        return std::nullopt;
    // Refuses a host without a dot, localhost excepted, so that a word with a scheme alone does
    // not make a link.
    if (!host.contains(QLatin1Char('.')) &&
        host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return normalizeDomain(host);
}

// Brings typed domains and link hosts to one form, so that evaluateDomain can compare them
// directly. "*.Example.com:8080/x" is lowercased, loses its path, then its port, then the "*." and
// ends as "example.com". The path has to go before the port, which is recognised by having digits
// alone up to the end.
QString normalizeDomain(const QString &text)
{
    QString s = text.trimmed().toLower();
    const qsizetype scheme = s.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        s = s.mid(scheme + 3);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#')) {
            s.truncate(i);
            break;
        }
    }
    const qsizetype colon = s.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        bool digits = true;
        for (qsizetype i = colon + 1; i < s.size(); ++i) {
            if (!s.at(i).isDigit()) {
                digits = false;
                break;
            }
        }
        if (digits)
            s.truncate(colon);
    }
    if (s.startsWith(QLatin1String("*.")))
        s.remove(0, 2);
    if (s.startsWith(QLatin1String("www.")))
        s.remove(0, 4);
    return s;
}

int regexCacheSize()
{
    return regexCache().size();
}

} // namespace RuleEngine
