#pragma once

#include "clips/capturerules.h"
#include "rules/ruleengine.h"
#include "rules/runnerrecords.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class AutoDeleteScheduler;
class ClipService;
class Clock;
class RuleLog;
class ScriptRunner;
class SettingsStore;
class WebhookSender;

// Runs the user's rules: the pass at capture (before the clip is stored), the set-aside actions on the
// stored clip, and the second look at rules that waited for a picture's text. Main thread; conditions are
// evaluated and transforms run off it, one at a time.
class RuleRunner : public QObject, public CaptureRules
{
    Q_OBJECT
public:
    struct Services
    {
        ClipService *clips = nullptr;
        SettingsStore *settings = nullptr;
        AutoDeleteScheduler *scheduler = nullptr;
        WebhookSender *webhooks = nullptr;
        RuleLog *log = nullptr;
        Clock *clock = nullptr;
        // Runs the transform actions. Null: the shared script runner.
        ScriptRunner *scripts = nullptr;
    };

    explicit RuleRunner(const Services &services, QObject *parent = nullptr);
    ~RuleRunner() override;

    QFuture<CaptureRulesResult> runAtCapture(const CapturedClip &clip, ClipKind kind, const QString &language,
                                             bool sensitive, const SyncedPrefs &prefs) override;
    void applyNow(const CaptureRulesResult &result, const ClipItem &stored) override;
    void resumeAfterOCR(const ClipItem &clip) override;

    void applyAction(const RuleAction &action, const QString &ruleName, ClipItem &item);
    // The actions of one pass on the stored clip, in order, but every mark before the first send-out.
    void applyInOrder(const QList<RulePending> &steps, ClipItem &item);
    void sendOut(const RuleAction &action, const QString &ruleName, const RuleClip &clip);

    static RuleContext contextFromCapture(const CapturedClip &clip, ClipKind kind, const QString &language,
                                          bool sensitive);
    RuleClip clipOf(const ClipItem &item) const;
    // The set-aside actions a capture result carries; empty when it carries none.
    static QList<RulePending> pendingOf(const CaptureRulesResult &result);

    // Rules waiting for the picture text of a clip (for tests and diagnostics).
    QList<QUuid> awaitingOCR(const QUuid &clipId) const { return m_awaitingOCR.value(clipId); }

Q_SIGNALS:
    // A Shortcut or webhook started by the rules has logged its outcome.
    void sendOutFinished();

private:
    struct Pass;
    void nextRule(std::shared_ptr<Pass> pass);
    void runActions(std::shared_ptr<Pass> pass);
    void runTransform(std::shared_ptr<Pass> pass, const RuleAction &action);
    void finishPass(std::shared_ptr<Pass> pass);
    void logOutcome(const QString &ruleName, const RuleAction &action, const RuleOutcome &outcome);

    Services m_services;
    QHash<QUuid, QList<QUuid>> m_awaitingOCR;
};
