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

namespace ClipActions {

namespace {

const QString kCheck = QStringLiteral("checkmark.circle.fill");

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

void confirmThen(const ClipItem &clip, std::function<void()> go)
{
    if (!clip.isSensitive || !gate()) {
        go();
        return;
    }
    gate()(clip, [go = std::move(go)](bool allowed) {
        if (allowed)
            go();
    });
}

} // namespace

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
    const auto copy = [clip, plainText, showToast, done] {
        PasteboardWriter::shared()->writeClip(clip, plainText);
        ClipItem used = clip;
        ClipService::shared()->markUsed(used);
        if (showToast) {
            toast(plainText ? QCoreApplication::translate("ClipActions", "Copied as plain text")
                            : QCoreApplication::translate("ClipActions", "Copied"),
                  kCheck);
        }
        if (done)
            done(true);
    };
    if (!clip.isSensitive || !gate()) {
        copy();
        return;
    }
    gate()(clip, [copy, done](bool allowed) {
        if (allowed)
            copy();
        else if (done)
            done(false);
    });
}

void copyTextWithToast(const QString &text, const QString &message, bool concealed)
{
    PasteboardWriter::shared()->writePlainString(text, concealed);
    toast(message, kCheck);
}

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
    const Pinboard board = boards.isEmpty()
        ? service->createBoard(QStringLiteral("Pinned"), QStringLiteral("pin.fill"),
                               QStringLiteral("#12A37F"))
        : boards.first();
    clip.pinboardID = board.id.toString(QUuid::WithoutBraces).toUpper();
    service->updateItem(clip);
    toast(QCoreApplication::translate("ClipActions", "Pinned to ") + DefaultNames::display(board.name),
          QStringLiteral("pin.fill"));
}

void runTransformOnClip(const ClipItem &clip, const QString &transformId, bool saveAsNew)
{
    confirmThen(clip, [clip, transformId, saveAsNew] {
        if (!runner()) {
            toast(QCoreApplication::translate("ClipActions", "This transform is not available."),
                  QStringLiteral("exclamationmark.triangle.fill"), true);
            return;
        }
        runner()(transformId, clip.text)
            .then(QCoreApplication::instance(), [clip, saveAsNew](TransformOutcome outcome) {
                if (!outcome.text) {
                    toast(outcome.error, QStringLiteral("exclamationmark.triangle.fill"), true);
                    return;
                }
                auto copy = [clip, outcome] {
                    PasteboardWriter::shared()->writePlainString(*outcome.text, clip.isSensitive);
                    toast(outcome.displayName + QCoreApplication::translate("ClipActions", " copied"),
                          kCheck);
                };
                if (!saveAsNew) {
                    copy();
                    return;
                }
                ClipService::shared()
                    ->saveTextAsClip(*outcome.text, clip)
                    .then(ClipService::shared(), [copy](auto) { copy(); });
            });
    });
}

void ignoreApp(const QString &bundleId, const QString &appName)
{
    SettingsStore *settings = SettingsStore::shared();
    SyncedPrefs prefs = settings->prefs();
    if (!prefs.ignoredBundleIDs.contains(bundleId)) {
        prefs.ignoredBundleIDs.append(bundleId);
        settings->setPrefs(prefs);
    }
    toast(appName +
              QCoreApplication::translate("ClipActions", " is now ignored. Undo it in Settings › Privacy."),
          QStringLiteral("nosign"));
}

void chooseClip(const ClipItem &clip, bool plainText)
{
    confirmThen(clip, [clip, plainText] {
        copyClipWithToast(clip, plainText, false);
        if (FeedbackCenter *feedback = FeedbackCenter::shared())
            feedback->didPaste(clip);
        const QString symbol = QStringLiteral("doc.on.clipboard");
        if (!Defaults::standard()->boolean(QStringLiteral("pasteOnSelect"), true)) {
            showHUD(QCoreApplication::translate("ClipActions", "Copied. Press Ctrl+V."), symbol);
            return;
        }
        if (!PlatformLayers::keySynth()->isTrusted()) {
            showHUD(QCoreApplication::translate(
                        "ClipActions", "Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this."),
                    symbol);
            return;
        }
        PasteboardWriter *writer = PasteboardWriter::shared();
        PlatformLayers::clock()->singleShot(kPasteDelayMs, writer,
                                            [writer] { writer->postPasteKeystroke(); });
    });
}

} // namespace ClipActions
