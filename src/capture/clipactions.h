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
// Runs use with the clip once the gate allows it (at once for a clip that is not sensitive). When the answer
// had to wait for the user, use gets the clip as stored by then, and nothing runs when it is gone.
void whenAllowed(const ClipItem &clip, std::function<void(const ClipItem &current)> use);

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

// done, when given, learns whether the clip was written: false when a sensitive clip was not confirmed, or
// was deleted while its confirmation was asked for. After such a wait the clip is read again, and the
// stored record is what is written and counted.
void copyClipWithToast(const ClipItem &clip, bool plainText, bool showToast,
                       std::function<void(bool copied)> done = {});
// concealed: the text comes from a sensitive clip, so it is written with the concealed markers and wiped
// like the clip itself would be.
void copyTextWithToast(const QString &text, const QString &message, bool concealed = false);
void togglePin(ClipItem &clip);
void runTransformOnClip(const ClipItem &clip, const QString &transformId, bool saveAsNew);
void ignoreApp(const QString &bundleId, const QString &appName);
// Deletes the stored clip with this clip's id and says "Clip deleted". A clip that is already gone (its
// deletion waited for a confirmation meanwhile) is left alone: nothing is deleted or shown, and the
// answer is false.
bool deleteClipWithToast(const ClipItem &clip);

// The pick that ends in a paste (the Clip Queue's paste-next, until the history panel takes it over):
// copies the clip back, reports the paste, then presses Ctrl+V 0.09 s later when pasting on selection is on
// and the desktop lets us, or asks the user to press it.
constexpr qint64 kPasteDelayMs = 90;
void chooseClip(const ClipItem &clip, bool plainText);

} // namespace ClipActions
