/*
 * Stands in for the rules engine by answering without looking at the clip.
 */
#include "clips/capturerules.h"

#include <QtConcurrent>

QFuture<CaptureRulesResult> NoCaptureRules::runAtCapture(const CapturedClip &, ClipKind, const QString &,
                                                         bool, const SyncedPrefs &)
{
    // Already finished, so nothing waits; ignore is false and text empty.
    return QtFuture::makeReadyFuture(CaptureRulesResult());
}
