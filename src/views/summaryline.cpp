#include "views/summaryline.h"

#include "clips/linkguard.h"
#include "views/cliplabels.h"
#include "views/metacache.h"

#include <QCoreApplication>

QString linkHostText(const QString &text)
{
    const auto url = LinkGuard::urlFromText(text);
    if (!url)
        return {};
    QString host = url->host();
    host.remove(QLatin1String("www."));
    return host;
}

QString summaryLine(const ClipItem &clip)
{
    switch (clipKindOf(clip)) {
    case ClipKind::Link: {
        const QString host = linkHostText(clip.text);
        return host.isEmpty() ? QCoreApplication::translate("SummaryLine", "Link") : host;
    }
    case ClipKind::Image: {
        QString line = QString::number(clip.imageWidth) + QStringLiteral(" \u00D7 ") +
            QString::number(clip.imageHeight);
        if (!clip.ocrText.isEmpty())
            line += QStringLiteral(" \u00B7 ") + QCoreApplication::translate("SummaryLine", "text found");
        return line;
    }
    case ClipKind::File: {
        const int files = int(std::clamp<qint64>(clip.fileCount, 1, std::numeric_limits<int>::max()));
        return QCoreApplication::translate("SummaryLine", "%n files", nullptr, files);
    }
    case ClipKind::Color:
        return QCoreApplication::translate("SummaryLine", "Color");
    default:
        break;
    }
    const MetaCache::Entry counts = MetaCache::shared().entry(clip);
    if (counts.lines < 2)
        return QCoreApplication::translate("SummaryLine", "%n characters", nullptr, int(counts.chars));
    return QCoreApplication::translate("SummaryLine", "%n chars", nullptr, int(counts.chars)) +
        QStringLiteral(" \u00B7 ") +
        QCoreApplication::translate("SummaryLine", "%n lines", nullptr, int(counts.lines));
}
