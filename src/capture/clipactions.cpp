/*
 * Carries out what the user does with a clip: copy, paste, pin, transform, delete, or ignore its
 * app. Copying, choosing and transforming go through confirmThen(), which asks the installed gate
 * before a sensitive clip is used; pinning and deleting do not. The gate and the transform runner
 * are set from outside and kept in function statics. Each action works through the shared services
 * and reports its result as a toast or on-screen message.
 */
#include "capture/clipactions.h"

#include "capture/feedbackcenter.h"
#include "capture/pasteboardwriter.h"
#include "capture/screenmessage.h"
#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "model/defaultnames.h"
#include "model/defaults.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/keysynth.h"
#include "platform/platformlayers.h"
#include "platform/sounds.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace ClipActions {

namespace {

const QString kCheck = QStringLiteral("checkmark.circle.fill");

// Created on first use and returned by reference, so the setter can replace it in place. It is
// empty until then, and an empty gate lets every clip through.
SensitiveGate &gate()
{
    static SensitiveGate instance;
    return instance;
}

TransformRunner &runner()
{
    static TransformRunner instance;
    return instance;
}

void toast(const QString &text, const QString &symbol, bool isError = false)
{
    ToastCenter::shared()->showToast(text, symbol, isError);
}

// Runs go once the gate lets the clip be used. An answer that comes later, after a prompt, finds the clip as
// it is then: changed, go gets the stored record; gone, nothing happens.
void confirmThen(const ClipItem &clip, std::function<void(const ClipItem &current)> go,
                 std::function<void()> refused = {})
{
    // Runs go before returning, with the caller's own clip. Only a sensitive clip with a gate
    // installed takes the longer way.
    if (!clip.isSensitive || !gate()) {
        go(clip);
        return;
    }
    // Tells an answer given inside the gate call from a later one. The flag turns true only after
    // the call returns, so an immediate answer uses the clip as passed and a later one reads the
    // store again. It is shared because the callback can outlive this function.
    auto waited = std::make_shared<bool>(false);
    gate()(clip, [clip, waited, go = std::move(go), refused = std::move(refused)](bool allowed) {
        if (!allowed) {
            if (refused)
                refused();
            return;
        }
        if (!*waited) {
            go(clip);
            return;
        }
        if (const std::optional<ClipItem> current = ClipService::shared()->item(clip.id))
            go(*current);
        else if (refused)
            refused();
    });
    *waited = true;
}

} // namespace

// There is no refusal callback here: when the gate says no, or the clip has gone by the time of a
// late answer, use is simply not called.
void whenAllowed(const ClipItem &clip, std::function<void(const ClipItem &current)> use)
{
    confirmThen(clip, std::move(use));
}

void setSensitiveGate(SensitiveGate g)
{
    gate() = std::move(g);
}

void setTransformRunner(TransformRunner r)
{
    runner() = std::move(r);
}

void copyClipWithToast(const ClipItem &clip, bool plainText, bool showToast,
                       std::function<void(bool copied)> done)
{
    // The order is write, count the use, toast, then report. A clip that is no longer stored is
    // still written to the clipboard; only the count is skipped.
    const auto copy = [plainText, showToast, done](const ClipItem &current) {
        PasteboardWriter::shared()->writeClip(current, plainText);
        // The use is counted on the stored record, never on a copy a view held for a while.
        ClipService *service = ClipService::shared();
        if (std::optional<ClipItem> used = service->item(current.id))
            service->markUsed(*used);
        if (showToast) {
            toast(plainText ? QCoreApplication::translate("ClipActions", "Copied as plain text")
                            : QCoreApplication::translate("ClipActions", "Copied"),
                  kCheck);
        }
        if (done)
            done(true);
    };
    // Also reached when the clip was deleted while the prompt was open, so the caller hears false
    // in that case too.
    confirmThen(clip, copy, [done] {
        if (done)
            done(false);
    });
}

// Takes bare text and not a clip, so no gate is asked and no use is counted. The caller decides
// whether the text is concealed.
void copyTextWithToast(const QString &text, const QString &message, bool concealed)
{
    PasteboardWriter::shared()->writePlainString(text, concealed);
    toast(message, kCheck);
}

// Changes the caller's clip as well as the stored one, so the caller's copy shows the new pin
// state at once.
void togglePin(ClipItem &clip)
{
    ClipService *service = ClipService::shared();
    if (clip.isPinned()) {
        clip.pinboardID.clear();
        service->updateItem(clip);
        toast(QCoreApplication::translate("ClipActions", "Unpinned"), QStringLiteral("pin.slash"));
        return;
    }
    const QList<Pinboard> boards = service->boards();
    // Pins to the first board in the service's order, and creates one when there is none.
    const Pinboard board = boards.isEmpty()
        ? service->createBoard(QStringLiteral("Pinned"), QStringLiteral("pin.fill"),
                               QStringLiteral("#12A37F"))
        : boards.first();
    // The board is kept as text: upper case, without the braces QUuid adds by default.
    clip.pinboardID = board.id.toString(QUuid::WithoutBraces).toUpper();
    service->updateItem(clip);
    toast(QCoreApplication::translate("ClipActions", "Pinned to %1").arg(DefaultNames::display(board.name)),
          QStringLiteral("pin.fill"));
}

void runTransformOnClip(const ClipItem &original, const QString &transformId, bool saveAsNew)
{
    confirmThen(original, [transformId, saveAsNew](const ClipItem &clip) {
        // Tested after the gate, so for a sensitive clip the missing runner is reported only once
        // its use is allowed.
        if (!runner()) {
            toast(QCoreApplication::translate("ClipActions", "This transform is not available."),
                  QStringLiteral("exclamationmark.triangle.fill"), true);
            return;
        }
        // The continuation runs in the application object's thread, where the toasts and the
        // clipboard can be used.
        runner()(transformId, clip.text)
            .then(QCoreApplication::instance(), [clip, saveAsNew](TransformOutcome outcome) {
                // A missing text is what marks failure. An empty text that is present counts as a
                // result and is copied.
                if (!outcome.text) {
                    toast(outcome.error, QStringLiteral("exclamationmark.triangle.fill"), true);
                    return;
                }
                auto copy = [clip, outcome] {
                    // The result inherits the clip's sensitivity, so text made from a sensitive
                    // clip is written as concealed too.
                    PasteboardWriter::shared()->writePlainString(*outcome.text, clip.isSensitive);
                    toast(QCoreApplication::translate("ClipActions", "%1 copied").arg(outcome.displayName),
                          kCheck);
                };
                if (!saveAsNew) {
                    copy();
                    return;
                }
                // The clipboard is written only after the save has finished. The save's own result
                // is not looked at.
                ClipService::shared()
                    ->saveTextAsClip(*outcome.text, clip)
                    .then(ClipService::shared(), [copy](auto) { copy(); });
            });
    });
}

bool deleteClipWithToast(const ClipItem &clip)
{
    ClipService *service = ClipService::shared();
    // Looks the clip up again, because the caller's copy may be out of date. If it has already
    // gone, there is no toast and the answer is false.
    const std::optional<ClipItem> current = service->item(clip.id);
    if (!current)
        return false;
    service->remove(*current);
    toast(QCoreApplication::translate("ClipActions", "Clip deleted"), QStringLiteral("trash"));
    return true;
}

void ignoreApp(const QString &bundleId, const QString &appName)
{
    SettingsStore *settings = SettingsStore::shared();
    SyncedPrefs prefs = settings->prefs();
    // Keeps the list free of duplicates and avoids a needless write. The toast is shown either
    // way, since the app is ignored in both cases.
    if (!prefs.ignoredBundleIDs.contains(bundleId)) {
        prefs.ignoredBundleIDs.append(bundleId);
        settings->setPrefs(prefs);
    }
    toast(QCoreApplication::translate("ClipActions", "%1 is now ignored. Undo it in Settings › Privacy.")
              .arg(appName),
          QStringLiteral("nosign"));
}

void chooseClip(const ClipItem &original, bool plainText)
{
    confirmThen(original, [plainText](const ClipItem &clip) {
        // The toast is off because a choice reports through the feedback center and, when no paste
        // follows, through the messages below.
        copyClipWithToast(clip, plainText, false);
        if (FeedbackCenter *feedback = FeedbackCenter::shared())
            feedback->didPaste(clip);
        const QString symbol = QStringLiteral("doc.on.clipboard");
        // An absent setting counts as on. When it is off, the choice ends with the copy and the
        // user pastes by hand.
        if (!Defaults::standard()->boolean(QStringLiteral("pasteOnSelect"), true)) {
            showHUD(QCoreApplication::translate("ClipActions", "Copied. Press Ctrl+V."), symbol);
            return;
        }
        // Without permission to send keys the copy still stands, and the message tells how to
        // allow the automatic paste.
        if (!PlatformLayers::keySynth()->isTrusted()) {
            showHUD(QCoreApplication::translate(
                        "ClipActions", "Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this."),
                    symbol);
            return;
        }
        PasteboardWriter *writer = PasteboardWriter::shared();
        // Reached only when pasting is switched on and key sending is permitted. The keystroke
        // goes through the clock layer with a delay of kPasteDelayMs and is not sent directly from
        // here.
        PlatformLayers::clock()->singleShot(kPasteDelayMs, writer,
                                            [writer] { writer->postPasteKeystroke(); });
    });
}

} // namespace ClipActions
