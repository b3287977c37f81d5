/*
 * Turns a clip into one translated line by switching on its kind. Links, images, files and colours
 * are described from the clip's own fields, and the remaining kinds from the character and line
 * counts held by MetaCache.
 */
#include "views/summaryline.h"

#include "clips/linkguard.h"
#include "model/textutil.h"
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
        // Text that yields no host still gets a line, the plain word "Link".
        return host.isEmpty() ? QCoreApplication::translate("SummaryLine", "Link") : host;
    }
    case ClipKind::Image: {
        const QString size = QCoreApplication::translate("SummaryLine", "%1 × %2", "image width, height")
                                 .arg(TextUtil::plainDigits(clip.imageWidth),
                                      TextUtil::plainDigits(clip.imageHeight));
        if (clip.ocrText.isEmpty())
            return size;
        return QCoreApplication::translate("SummaryLine", "%1 · text found", "image size").arg(size);
    }
    case ClipKind::File: {
        // A count of 0 or less reads as one file, and the upper bound keeps the narrowing to int
        // from overflowing, since the plural form takes an int.
        const int files = int(std::clamp<qint64>(clip.fileCount, 1, std::numeric_limits<int>::max()));
        return QCoreApplication::translate("SummaryLine", "%Ln files", nullptr, files);
    }
    case ClipKind::Color:
        return QCoreApplication::translate("SummaryLine", "Color");
    default:
        break;
    }
    const MetaCache::Entry counts = MetaCache::shared().entry(clip);
    // Text with fewer than two lines shows its character count alone.
    if (counts.lines < 2)
        return QCoreApplication::translate("SummaryLine", "%Ln characters", nullptr, int(counts.chars));
    return QCoreApplication::translate("SummaryLine", "%1 · %2", "characters, lines")
        .arg(QCoreApplication::translate("SummaryLine", "%Ln chars", nullptr, int(counts.chars)),
             QCoreApplication::translate("SummaryLine", "%Ln lines", nullptr, int(counts.lines)));
}
