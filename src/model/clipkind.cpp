/*
 * Holds the fixed facts about clip kinds and groups in two tables and answers lookups from them.
 * Typed values index a table directly, while raw texts are matched by walking it. Each kind's row
 * names its group, so the kinds of a group and the group's tint are derived from the kind table.
 * Both tables must therefore keep the order of their enums.
 */
#include "model/clipkind.h"

#include <QCoreApplication>
#include <QJsonValue>

namespace {

// One row for each kind; r, g and b are fractions from 0 to 1, as QColor::fromRgbF expects.
struct KindInfo
{
    ClipKind kind;
    const char *raw;
    const char *title;
    const char *symbol;
    double r, g, b;
    ClipGroup group;
};

// Titles are translated through the "ClipKind" context; the English text is the key.
const KindInfo kKinds[] = {
    {ClipKind::Text, "text", QT_TRANSLATE_NOOP("ClipKind", "Text"), "text.alignleft", 0.36, 0.52, 0.95,
     ClipGroup::Text},
    {ClipKind::RichText, "richText", QT_TRANSLATE_NOOP("ClipKind", "Rich Text"), "textformat", 0.55, 0.42,
     0.95, ClipGroup::Text},
    {ClipKind::Link, "link", QT_TRANSLATE_NOOP("ClipKind", "Link"), "link", 0.12, 0.62, 0.95,
     ClipGroup::Links},
    {ClipKind::Image, "image", QT_TRANSLATE_NOOP("ClipKind", "Image"), "photo", 0.95, 0.45, 0.30,
     ClipGroup::Images},
    {ClipKind::File, "file", QT_TRANSLATE_NOOP("ClipKind", "File"), "doc.fill", 0.55, 0.60, 0.68,
     ClipGroup::Files},
    {ClipKind::Color, "color", QT_TRANSLATE_NOOP("ClipKind", "Color"), "paintpalette.fill", 0.93, 0.36, 0.62,
     ClipGroup::Colors},
    {ClipKind::Code, "code", QT_TRANSLATE_NOOP("ClipKind", "Code"), "chevron.left.forwardslash.chevron.right",
     0.16, 0.72, 0.52, ClipGroup::Code},
    {ClipKind::Email, "email", QT_TRANSLATE_NOOP("ClipKind", "Email"), "envelope.fill", 0.95, 0.65, 0.20,
     ClipGroup::Contacts},
    {ClipKind::Phone, "phone", QT_TRANSLATE_NOOP("ClipKind", "Phone"), "phone.fill", 0.30, 0.75, 0.40,
     ClipGroup::Contacts},
};

struct GroupInfo
{
    ClipGroup group;
    const char *raw;
    const char *title;
    const char *symbol;
};

// Rows stand in ClipGroup's order, which has Code before Colors, whereas the kinds have Color
// before Code.
const GroupInfo kGroups[] = {
    {ClipGroup::Text, "text", QT_TRANSLATE_NOOP("ClipGroup", "Text"), "text.alignleft"},
    {ClipGroup::Links, "links", QT_TRANSLATE_NOOP("ClipGroup", "Links"), "link"},
    {ClipGroup::Images, "images", QT_TRANSLATE_NOOP("ClipGroup", "Images"), "photo"},
    {ClipGroup::Files, "files", QT_TRANSLATE_NOOP("ClipGroup", "Files"), "doc.fill"},
    {ClipGroup::Code, "code", QT_TRANSLATE_NOOP("ClipGroup", "Code"),
     "chevron.left.forwardslash.chevron.right"},
    {ClipGroup::Colors, "colors", QT_TRANSLATE_NOOP("ClipGroup", "Colors"), "paintpalette.fill"},
    {ClipGroup::Contacts, "contacts", QT_TRANSLATE_NOOP("ClipGroup", "Contacts"), "person.crop.circle"},
};

const KindInfo &info(ClipKind kind)
{
    // The enumerator's number is the row: ClipKind::Link is 2 and finds the third row. No bounds
    // check is made, so a new kind needs its row at the same position.
    return kKinds[static_cast<int>(kind)];
}

const GroupInfo &info(ClipGroup group)
{
    return kGroups[static_cast<int>(group)];
}

} // namespace

namespace ClipKinds {

QList<ClipKind> all()
{
    QList<ClipKind> result;
    for (const auto &k : kKinds)
        result << k.kind;
    return result;
}

std::optional<ClipKind> fromRaw(const QString &raw)
{
    // The first equal raw text wins, so raw texts must stay distinct; "Link" with a capital
    // matches nothing.
    for (const auto &k : kKinds) {
        if (raw == QLatin1String(k.raw))
            return k.kind;
    }
    return std::nullopt;
}

QString raw(ClipKind kind)
{
    return QString::fromLatin1(info(kind).raw);
}

QString title(ClipKind kind)
{
    return QCoreApplication::translate("ClipKind", info(kind).title);
}

QString symbol(ClipKind kind)
{
    return QString::fromLatin1(info(kind).symbol);
}

QColor tint(ClipKind kind)
{
    const auto &k = info(kind);
    return QColor::fromRgbF(float(k.r), float(k.g), float(k.b), 1.0f);
}

bool isTextual(ClipKind kind)
{
    // Everything but Image and File counts as textual, so a newly added kind would too unless
    // excluded here.
    return kind != ClipKind::Image && kind != ClipKind::File;
}

ClipGroup group(ClipKind kind)
{
    return info(kind).group;
}

QString toJson(ClipKind kind)
{
    return raw(kind);
}

std::optional<ClipKind> fromJson(const QJsonValue &value)
{
    // Numbers, null and other non-string values are refused before the raw text is matched.
    if (!value.isString())
        return std::nullopt;
    return fromRaw(value.toString());
}

} // namespace ClipKinds

namespace ClipGroups {

QList<ClipGroup> all()
{
    QList<ClipGroup> result;
    for (const auto &g : kGroups)
        result << g.group;
    return result;
}

std::optional<ClipGroup> fromRaw(const QString &raw)
{
    for (const auto &g : kGroups) {
        if (raw == QLatin1String(g.raw))
            return g.group;
    }
    return std::nullopt;
}

QString raw(ClipGroup group)
{
    return QString::fromLatin1(info(group).raw);
}

QString title(ClipGroup group)
{
    return QCoreApplication::translate("ClipGroup", info(group).title);
}

QString symbol(ClipGroup group)
{
    return QString::fromLatin1(info(group).symbol);
}

QList<ClipKind> kinds(ClipGroup group)
{
    // Kinds come out in table order, which tint() relies on.
    QList<ClipKind> result;
    for (const auto &k : kKinds) {
        if (k.group == group)
            result << k.kind;
    }
    return result;
}

QColor tint(ClipGroup group)
{
    // A group takes the colour of its first kind: Contacts gets Email's, since that row precedes
    // Phone's. constFirst() needs a non-empty list, so each group must keep at least one kind.
    return ClipKinds::tint(kinds(group).constFirst());
}

ClipGroup ofStoredKind(const QString &kindRaw)
{
    for (const auto &k : kKinds) {
        if (kindRaw == QLatin1String(k.raw))
            return k.group;
    }
    // An unknown or empty raw text counts as Text, matching the fallback in ClipItem::kind().
    return ClipGroup::Text;
}

} // namespace ClipGroups
