/*
 * Derives what a clip shows and is searched by from its stored fields, and compares clips. The
 * kind is parsed from its raw text on each call, and that kind decides which fields the title is
 * built from. Full content equality builds on the small-field comparison, while the bookkeeping is
 * compared apart.
 */
#include "model/clipitem.h"

#include "model/graphemes.h"
#include "model/textutil.h"
#include <QCoreApplication>

namespace {

constexpr qsizetype kTitleSourceLimit = 2000;
constexpr qsizetype kTitleLimit = 80;

} // namespace

// lastUsedAt copies createdAt, so a new clip has one instant in both; this needs createdAt
// declared first, as members initialize in declaration order.
ClipItem::ClipItem()
    : id(QUuid::createUuid())
    , createdAt(QDateTime::currentDateTimeUtc())
    , lastUsedAt(createdAt)
{ }

ClipKind ClipItem::kind() const
{
    // An unknown raw text reads as Text, while kindRaw itself stays unchanged.
    return ClipKinds::fromRaw(kindRaw).value_or(ClipKind::Text);
}

void ClipItem::setKind(ClipKind kind)
{
    kindRaw = ClipKinds::raw(kind);
}

QStringList ClipItem::filePaths() const
{
    // One path stands on each line; empty lines are dropped, so an empty text gives no paths.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList ClipItem::fileNames() const
{
    QStringList names;
    for (const QString &path : filePaths())
        names << TextUtil::lastPathComponent(path);
    return names;
}

QString ClipItem::displayTitle() const
{
    const auto storedKind = ClipKinds::fromRaw(kindRaw);
    QString source;
    if (storedKind == ClipKind::File) {
        source = fileNames().join(QStringLiteral(", "));
    } else if (storedKind == ClipKind::Image) {
        source = !ocrText.isEmpty()
            ? ocrText
            : QCoreApplication::translate("ClipItem", "Image %1×%2")
                  .arg(TextUtil::plainDigits(imageWidth), TextUtil::plainDigits(imageHeight));
    } else {
        // An unknown stored kind also ends here.
        source = !title.isEmpty() ? title : text;
    }
    // Cut first, so that the replacing, trimming and measuring never walk more than the cut.
    QString result = Graphemes::prefix(source, kTitleSourceLimit);
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    result = TextUtil::trimSpacesAndTabs(result);
    // A grapheme takes at least one UTF-16 unit, so a size within the limit settles it without
    // counting. A title of 81 graphemes becomes its first 80 and the ellipsis.
    if (result.size() <= kTitleLimit || Graphemes::count(result) <= kTitleLimit)
        return result;
    return Graphemes::prefix(result, kTitleLimit) + QStringLiteral("…");
}

QString ClipItem::searchText() const
{
    // The newlines keep a term without one from matching across two fields.
    return text + QLatin1Char('\n') + title + QLatin1Char('\n') + ocrText + QLatin1Char('\n') + sourceApp;
}

bool ClipItem::sameContentAs(const ClipItem &o) const
{
    // The small fields go first, so a difference there spares comparing the large data.
    return sameSmallFieldsAs(o) && richData == o.richData && imageData == o.imageData &&
        thumbData == o.thumbData;
}

namespace {

// Two copies of one record usually share their texts' data: then they are equal at once.
bool sameText(const QString &a, const QString &b)
{
    return a.isSharedWith(b) || a == b;
}

} // namespace

bool ClipItem::sameSmallFieldsAs(const ClipItem &o) const
{
    return id == o.id && createdAt == o.createdAt && lastUsedAt == o.lastUsedAt && kindRaw == o.kindRaw &&
        sameText(text, o.text) && sameText(title, o.title) && richType == o.richType &&
        imageWidth == o.imageWidth && imageHeight == o.imageHeight && sameText(ocrText, o.ocrText) &&
        sourceApp == o.sourceApp && sourceBundleID == o.sourceBundleID && deviceName == o.deviceName &&
        pinboardID == o.pinboardID && useCount == o.useCount && contentHash == o.contentHash &&
        isSensitive == o.isSensitive && language == o.language && byteCount == o.byteCount &&
        fileCount == o.fileCount;
}

bool ClipItem::sameBookkeepingAs(const ClipItem &o) const
{
    return rowId == o.rowId && largeDataLoaded == o.largeDataLoaded && textLoaded == o.textLoaded &&
        storedHasRichData == o.storedHasRichData && storedHasImageData == o.storedHasImageData &&
        storedHasThumbData == o.storedHasThumbData;
}
