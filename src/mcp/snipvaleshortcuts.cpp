#include "mcp/snipvaleshortcuts.h"

#include "mcp/clipintents.h"

QList<AppShortcut> SnipvaleShortcuts::appShortcuts()
{
    return {
        AppShortcut{ClipIntents::kLatestClip,
                    {tr("Get latest clip from ")},
                    tr("Latest Clip"),
                    QStringLiteral("clock.arrow.circlepath")},
        AppShortcut{ClipIntents::kSearchClips,
                    {tr("Search "), tr("Find a clip in ")},
                    tr("Search Clips"),
                    QStringLiteral("magnifyingglass")},
        AppShortcut{ClipIntents::kCopyClip,
                    {tr("Copy a clip from ")},
                    tr("Copy a Clip"),
                    QStringLiteral("doc.on.doc")},
        AppShortcut{
            ClipIntents::kAddText, {tr("Add text to ")}, tr("Add Text"), QStringLiteral("text.badge.plus")},
    };
}
