/*
 * Pairs four intent identifiers with their phrases, title and symbol name.
 */
#include "mcp/snipvaleshortcuts.h"

#include "mcp/clipintents.h"

QList<AppShortcut> SnipvaleShortcuts::appShortcuts()
{
    // The texts are translated inside the call, so they follow the translator installed at that
    // moment. %1 is returned unfilled.
    return {
        AppShortcut{ClipIntents::kLatestClip,
                    {tr("Get latest clip from %1")},
                    tr("Latest Clip"),
                    QStringLiteral("clock.arrow.circlepath")},
        AppShortcut{ClipIntents::kSearchClips,
                    {tr("Search %1"), tr("Find a clip in %1")},
                    tr("Search Clips"),
                    QStringLiteral("magnifyingglass")},
        AppShortcut{ClipIntents::kCopyClip,
                    {tr("Copy a clip from %1")},
                    tr("Copy a Clip"),
                    QStringLiteral("doc.on.doc")},
        AppShortcut{
            ClipIntents::kAddText, {tr("Add text to %1")}, tr("Add Text"), QStringLiteral("text.badge.plus")},
    };
}
