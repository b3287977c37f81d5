#pragma once

#include "model/clipitem.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

// What the views do to a clip when the user acts on it, each ending in a toast: copy it back, copy a text
// taken from it, pin or unpin it, run a transform on it, ignore its application. Main thread.
namespace ClipActions {

// Asks the app lock to confirm use of a sensitive clip; answers true when the clip may be used. Until the
// lock exists every clip may be used.
using SensitiveGate = std::function<void(const ClipItem &clip, std::function<void(bool allowed)> answer)>;
void setSensitiveGate(SensitiveGate gate);

// Runs a transform id ("upper", "user:<uuid>") on a text, off the main thread; installed by the script
// runner at start-up. Until then no transform is available.
struct TransformOutcome
{
    std::optional<QString> text; // none on failure
    QString error;
    QString displayName;
};
using TransformRunner = std::function<QFuture<TransformOutcome>(const QString &id, const QString &text)>;
void setTransformRunner(TransformRunner runner);

// done, when given, learns whether the clip was written: false when a sensitive clip was not confirmed.
void copyClipWithToast(const ClipItem &clip, bool plainText, bool showToast,
                       std::function<void(bool copied)> done = {});
// concealed: the text comes from a sensitive clip, so it is written with the concealed markers and wiped
// like the clip itself would be.
void copyTextWithToast(const QString &text, const QString &message, bool concealed = false);
void togglePin(ClipItem &clip);
void runTransformOnClip(const ClipItem &clip, const QString &transformId, bool saveAsNew);
void ignoreApp(const QString &bundleId, const QString &appName);

// The pick that ends in a paste (the Clip Queue's paste-next, until the history panel takes it over):
// copies the clip back, reports the paste, then presses Ctrl+V 0.09 s later when pasting on selection is on
// and the desktop lets us, or asks the user to press it.
constexpr qint64 kPasteDelayMs = 90;
void chooseClip(const ClipItem &clip, bool plainText);

} // namespace ClipActions
