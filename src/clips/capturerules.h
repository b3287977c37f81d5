#pragma once

#include "clips/capturedclip.h"
#include "model/syncedprefs.h"

#include <QFuture>
#include <QList>
#include <QUuid>

#include <any>
#include <optional>

struct ClipItem;

// What the user's rules decided about one captured clip.
struct CaptureRulesResult
{
    bool ignore = false;
    // The text after the transforms that changed it.
    std::optional<QString> text;
    // Actions set aside for the stored clip; only the rules engine reads them.
    std::any pending;
    // Rules that stay undecided until the picture's text is read.
    QList<QUuid> waiting;
};

// The rules as the ingest sees them. The rules engine installs the real one at start-up; until then no rule
// runs and nothing is set aside.
class CaptureRules
{
public:
    virtual ~CaptureRules() = default;
    virtual QFuture<CaptureRulesResult> runAtCapture(const CapturedClip &clip, ClipKind kind,
                                                     const QString &language, bool sensitive,
                                                     const SyncedPrefs &prefs) = 0;
    // Applies the set-aside actions to the stored clip (a record of the main context).
    virtual void applyNow(const CaptureRulesResult &result, const ClipItem &stored) = 0;
    // The picture's text of a stored clip has just been read.
    virtual void resumeAfterOCR(const ClipItem &clip) = 0;
};

class NoCaptureRules final : public CaptureRules
{
public:
    QFuture<CaptureRulesResult> runAtCapture(const CapturedClip &, ClipKind, const QString &, bool,
                                             const SyncedPrefs &) override;
    void applyNow(const CaptureRulesResult &, const ClipItem &) override { }
    void resumeAfterOCR(const ClipItem &) override { }
};
