/*
 * Resolves how a clip is labelled from its own source first and from its kind when the source
 * gives nothing, so a clip without a source app still gets a title and a tint.
 */
#include "views/cliplabels.h"

#include "capture/toastcenter.h"
#include "clips/devicename.h"
#include "model/defaultnames.h"

ClipKind clipKindOf(const ClipItem &clip)
{
    return ClipKinds::fromRaw(clip.kindRaw).value_or(ClipKind::Text);
}

QString sourceTitle(const ClipItem &clip)
{
    if (!clip.sourceApp.isEmpty())
        return DefaultNames::display(clip.sourceApp);
    return ClipKinds::title(clipKindOf(clip));
}

QColor badgeTint(const ClipItem &clip)
{
    if (const auto color = appIconColor(clip.sourceBundleID))
        return *color;
    return ClipKinds::tint(clipKindOf(clip));
}

QString deviceSymbol(const QString &deviceName)
{
    // Lowering the name once lets both searches ignore case: "Work iPhone" gives "iphone", a name
    // with neither word gives "laptopcomputer".
    const QString lower = deviceName.toLower();
    if (lower.contains(QLatin1String("ipad")))
        return QStringLiteral("ipad");
    if (lower.contains(QLatin1String("iphone")))
        return QStringLiteral("iphone");
    return QStringLiteral("laptopcomputer");
}

QString deviceMarkSymbol(const ClipItem &clip)
{
    // Names are compared exactly, letter case included.
    if (clip.deviceName.isEmpty() || clip.deviceName == localDeviceName())
        return {};
    return deviceSymbol(clip.deviceName);
}
