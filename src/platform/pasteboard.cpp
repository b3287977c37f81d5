/*
 * Translates between pasteboard type names and MIME types, and builds and inspects content made of
 * typed representations. One table serves both directions of the translation. The setters keep at
 * most one representation per type, holding either bytes or a provider. The markers that
 * addConcealedMarkers writes are the ones isConcealed looks for on a pasteboard.
 */
#include "platform/pasteboard.h"

namespace {

struct TypePair
{
    QLatin1StringView name;
    QLatin1StringView mime;
};

constexpr TypePair typePairs[] = {
    {QLatin1StringView("public.utf8-plain-text"), PasteboardType::string},
    {QLatin1StringView("public.html"), PasteboardType::html},
    {QLatin1StringView("public.rtf"), PasteboardType::rtf},
    {QLatin1StringView("public.png"), PasteboardType::png},
    {QLatin1StringView("public.tiff"), PasteboardType::tiff},
    {QLatin1StringView("public.file-url"), PasteboardType::fileUrl},
};

} // namespace

// A name missing from the table comes back unchanged, so a type that is already MIME passes
// through.
QString PasteboardType::toMime(const QString &name)
{
    for (const TypePair &pair : typePairs) {
        if (name == pair.name)
            return pair.mime;
    }
    return name;
}

QString PasteboardType::fromMime(const QString &mime)
{
    for (const TypePair &pair : typePairs) {
        if (mime == pair.mime)
            return pair.name;
    }
    return mime;
}

// Removing first means a second call for a type replaces its data or provider and moves the type
// to the end of the order that types() reports.
void PasteboardContent::setData(const QString &type, const QByteArray &data)
{
    representations.removeIf([&](const PasteboardRepresentation &r) { return r.type == type; });
    representations.append({type, data, {}});
}

void PasteboardContent::setLazyData(const QString &type, std::function<QByteArray()> provider)
{
    representations.removeIf([&](const PasteboardRepresentation &r) { return r.type == type; });
    representations.append({type, {}, std::move(provider)});
}

void PasteboardContent::addConcealedMarkers()
{
    setData(PasteboardType::concealed, {});
    setData(PasteboardType::kdePasswordManagerHint,
            QByteArray(PasteboardType::kdePasswordManagerSecret.data()));
}

QStringList PasteboardContent::types() const
{
    QStringList list;
    list.reserve(representations.size());
    for (const PasteboardRepresentation &r : representations)
        list.append(r.type);
    return list;
}

// The concealed type counts by its presence alone, whatever its data. The hint counts only by its
// value, so its data is fetched just when it is offered; surrounding whitespace is ignored.
bool Pasteboard::isConcealed() const
{
    const QStringList offered = types();
    if (offered.contains(PasteboardType::concealed))
        return true;
    if (!offered.contains(PasteboardType::kdePasswordManagerHint))
        return false;
    const std::optional<QByteArray> hint = data(PasteboardType::kdePasswordManagerHint);
    return hint && hint->trimmed() == PasteboardType::kdePasswordManagerSecret.data();
}
