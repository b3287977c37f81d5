#include "model/clipitem.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace {

constexpr qsizetype kTitleSourceLimit = 2000;
constexpr qsizetype kTitleLimit = 80;

QString lastPathComponent(const QString &path)
{
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == QLatin1Char('/'))
        --end;
    const QString trimmed = path.left(end);
    if (trimmed == QLatin1String("/"))
        return trimmed;
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? trimmed : trimmed.mid(slash + 1);
}

} // namespace

qsizetype graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString graphemePrefix(const QString &text, qsizetype n)
{
    if (text.size() <= n)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype position = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        position = next;
    }
    return text.left(position);
}

ClipItem::ClipItem()
    : id(QUuid::createUuid())
    , createdAt(QDateTime::currentDateTimeUtc())
    , lastUsedAt(createdAt)
{
}

ClipKind ClipItem::kind() const
{
    return ClipKinds::fromRaw(kindRaw).value_or(ClipKind::Text);
}

void ClipItem::setKind(ClipKind kind)
{
    kindRaw = ClipKinds::raw(kind);
}

QStringList ClipItem::filePaths() const
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList ClipItem::fileNames() const
{
    QStringList names;
    for (const QString &path : filePaths())
        names << lastPathComponent(path);
    return names;
}

QString ClipItem::displayTitle() const
{
    const auto storedKind = ClipKinds::fromRaw(kindRaw);
    QString source;
    if (storedKind == ClipKind::File) {
        source = fileNames().join(QStringLiteral(", "));
    } else if (storedKind == ClipKind::Image) {
        source = !ocrText.isEmpty() ? ocrText
                                    : QCoreApplication::translate("ClipItem", "Image %1×%2")
                                          .arg(QString::number(imageWidth), QString::number(imageHeight));
    } else {
        source = !title.isEmpty() ? title : text;
    }
    // Cut first, so that the replacing, trimming and measuring never walk more than the cut.
    QString result = graphemePrefix(source, kTitleSourceLimit);
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    result = trimSpacesAndTabs(result);
    if (result.size() <= kTitleLimit || graphemeCount(result) <= kTitleLimit)
        return result;
    return graphemePrefix(result, kTitleLimit) + QStringLiteral("…");
}

QString ClipItem::searchText() const
{
    return text + QLatin1Char('\n') + title + QLatin1Char('\n') + ocrText + QLatin1Char('\n') + sourceApp;
}

bool ClipItem::sameContentAs(const ClipItem &o) const
{
    return id == o.id && createdAt == o.createdAt && lastUsedAt == o.lastUsedAt && kindRaw == o.kindRaw
        && text == o.text && title == o.title && richData == o.richData && richType == o.richType
        && imageData == o.imageData && thumbData == o.thumbData && imageWidth == o.imageWidth
        && imageHeight == o.imageHeight && ocrText == o.ocrText && sourceApp == o.sourceApp
        && sourceBundleID == o.sourceBundleID && deviceName == o.deviceName && pinboardID == o.pinboardID
        && useCount == o.useCount && contentHash == o.contentHash && isSensitive == o.isSensitive
        && language == o.language && byteCount == o.byteCount && fileCount == o.fileCount;
}

QString trimSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}
