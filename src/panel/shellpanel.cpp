#include "panel/shellpanel.h"

#include "capture/clipactions.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"

#include <QCoreApplication>

namespace {
ShellPanel *g_panel = nullptr;
} // namespace

ShellPanel *ShellPanel::shared()
{
    if (g_panel)
        return g_panel;
    static StandInPanel standIn;
    return &standIn;
}

void ShellPanel::setShared(ShellPanel *panel)
{
    g_panel = panel;
}

void StandInPanel::chooseClipAfterDelay(const ClipItem &clip)
{
    // The clip is captured by copy, as the caller's reference may be gone when the timer fires.
    PlatformLayers::clock()->singleShot(kChooseDelayMs, QCoreApplication::instance(),
                                        [clip] { ClipActions::chooseClip(clip, false); });
}
