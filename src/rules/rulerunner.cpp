#include "rules/rulerunner.h"

#include "clips/analysis.h"
#include "clips/clipservice.h"
#include "clips/imagecodec.h"
#include "clips/screenshotdetection.h"
#include "clips/spotlightindex.h"
#include "model/defaultnames.h"
#include "model/modelcontext.h"
#include "model/settingsstore.h"
#include "model/uuidtext.h"
#include "platform/background.h"
#include "platform/clock.h"
#include "rules/autodeletescheduler.h"
#include "rules/rulechecks.h"
#include "rules/rulelog.h"
#include "rules/rulenumber.h"
#include "rules/shortcutsrunner.h"
#include "rules/webhooksender.h"
#include "transforms/scriptrunner.h"

#include <QPromise>
#include <QtConcurrent>

namespace {

bool isPictureOrFile(const QString &kindRaw)
{
    return kindRaw == QLatin1String("image") || kindRaw == QLatin1String("file");
}

} // namespace

struct RuleRunner::Pass
{
    QPromise<CaptureRulesResult> promise;
    QList<AutomationRule> rules;
    qsizetype ruleIndex = 0;
    qsizetype actionIndex = 0;
    bool ignoring = false;
    RuleContext context;
    QString kindHandedIn;
    std::optional<QByteArray> imageData;
    bool detectSensitive = false;
    QString currentText;
    std::optional<QString> resultText;
    bool ignore = false;
    // A matched rule marks the clip sensitive: nothing of this pass may send it out.
    bool markedSensitive = false;
    QList<RulePending> pending;
    QList<QUuid> waiting;
    QList<UserScript> scripts;
};

RuleRunner::RuleRunner(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{ }

RuleRunner::~RuleRunner() = default;

RuleContext RuleRunner::contextFromCapture(const CapturedClip &clip, ClipKind kind, const QString &language,
                                           bool sensitive)
{
    RuleContext ctx;
    ctx.kind = ClipKinds::raw(kind);
    ctx.appName = clip.sourceApp;
    ctx.bundleID = clip.sourceBundleID;
    ctx.isSensitive = sensitive;
    ctx.language = language;
    ctx.byteCount = clip.imageData ? clip.imageData->size() : clip.text.toUtf8().size();
    if (kind == ClipKind::Image) {
        ctx.kind = QStringLiteral("image");
        std::optional<QSize> size = clip.imageSize;
        if (!size && clip.imageData)
            size = ImageCodec::imagePixelSize(*clip.imageData);
        if (size) {
            ctx.imageWidth = size->width();
            ctx.imageHeight = size->height();
        }
        ctx.isScreenshot = clip.isScreenshot ||
            (size && ScreenshotDetection::isScreenSizedImage(size->width(), size->height()));
    } else if (kind == ClipKind::File) {
        ctx.kind = QStringLiteral("file");
        ctx.text = clip.text;
        ClipItem files;
        files.kindRaw = QStringLiteral("file");
        files.text = clip.text;
        ctx.fileNames = files.fileNames();
        ctx.fileCount = clip.fileCount >= 1 ? clip.fileCount : files.filePaths().size();
        ctx.isScreenshot = clip.isScreenshot || ScreenshotDetection::areScreenshotFiles(files.filePaths());
    } else {
        ctx.text = clip.text;
    }
    return ctx;
}

RuleClip RuleRunner::clipOf(const ClipItem &item) const
{
    const RuleContext ctx = RuleContext::fromItem(item);
    RuleClip clip;
    clip.id = item.id;
    clip.text = ctx.kind == QLatin1String("file") ? ctx.fileNames.join(QLatin1Char('\n')) : ctx.text;
    clip.kind = item.kindRaw;
    clip.appName = ctx.appName;
    clip.title = item.title;
    clip.isSensitive = ctx.isSensitive;
    clip.date = m_services.clock->now();
    if (item.kindRaw == QLatin1String("image"))
        clip.imageData = item.imageData;
    clip.fileNames = ctx.fileNames;
    return clip;
}

QList<RulePending> RuleRunner::pendingOf(const CaptureRulesResult &result)
{
    if (const auto *list = std::any_cast<QList<RulePending>>(&result.pending))
        return *list;
    return {};
}

QFuture<CaptureRulesResult> RuleRunner::runAtCapture(const CapturedClip &clip, ClipKind kind,
                                                     const QString &language, bool sensitive,
                                                     const SyncedPrefs &prefs)
{
    auto pass = std::make_shared<Pass>();
    for (const AutomationRule &rule : AutomationRule::listFromJson(prefs.rulesV2)) {
        if (rule.enabled)
            pass->rules.append(rule);
    }
    pass->promise.start();
    QFuture<CaptureRulesResult> future = pass->promise.future();
    if (pass->rules.isEmpty()) {
        pass->promise.addResult(CaptureRulesResult());
        pass->promise.finish();
        return future;
    }
    pass->context = contextFromCapture(clip, kind, language, sensitive);
    pass->kindHandedIn = ClipKinds::raw(kind);
    pass->imageData = clip.imageData;
    pass->detectSensitive = prefs.detectSensitive;
    pass->currentText = clip.text;
    pass->scripts = m_services.clips ? m_services.clips->userScripts() : QList<UserScript>();
    nextRule(pass);
    return future;
}

void RuleRunner::nextRule(std::shared_ptr<Pass> pass)
{
    if (pass->ruleIndex >= pass->rules.size()) {
        finishPass(pass);
        return;
    }
    const RuleGroup group = pass->rules.at(pass->ruleIndex).conditions;
    const RuleContext context = pass->context;
    futureInBackground(nullptr, [group, context]() {
        return RuleEngine::evaluateGroup(group, context);
    }).then(this, [this, pass](Tri verdict) {
        const AutomationRule &rule = pass->rules.at(pass->ruleIndex);
        if (verdict == Tri::Unknown) {
            pass->waiting.append(rule.id);
        } else if (verdict == Tri::Yes) {
            pass->ignoring = rule.hasAction(RuleActionKind::Ignore);
            pass->markedSensitive = pass->markedSensitive || rule.hasAction(RuleActionKind::MarkSensitive);
            pass->actionIndex = 0;
            runActions(pass);
            return;
        }
        ++pass->ruleIndex;
        nextRule(pass);
    });
}

void RuleRunner::runActions(std::shared_ptr<Pass> pass)
{
    const AutomationRule &rule = pass->rules.at(pass->ruleIndex);
    while (pass->actionIndex < rule.actions.size()) {
        const RuleAction action = rule.actions.at(pass->actionIndex++);
        switch (action.kind) {
        case RuleActionKind::Ignore:
            pass->ignore = true;
            m_services.log->add(rule.name, action, true, tr("Not saved."));
            break;
        case RuleActionKind::Transform:
            if (isPictureOrFile(pass->kindHandedIn)) {
                m_services.log->add(rule.name, action, false, tr("Skipped: only text can be changed."));
                break;
            }
            runTransform(pass, action);
            return;
        case RuleActionKind::RunShortcut:
        case RuleActionKind::Webhook:
            if (pass->ignoring) {
                RuleClip clip;
                clip.id = QUuid::createUuid();
                clip.text = pass->context.kind == QLatin1String("file")
                    ? pass->context.fileNames.join(QLatin1Char('\n'))
                    : pass->context.text;
                clip.kind = pass->context.kind;
                clip.appName = pass->context.appName;
                clip.isSensitive = pass->context.isSensitive || pass->markedSensitive;
                clip.date = m_services.clock->now();
                clip.imageData = pass->imageData;
                clip.fileNames = pass->context.fileNames;
                sendOut(action, rule.name, clip);
            } else {
                pass->pending.append(RulePending{rule, action});
            }
            break;
        default:
            if (!pass->ignoring)
                pass->pending.append(RulePending{rule, action});
            break;
        }
    }
    if (pass->ignoring || rule.stopAfter) {
        finishPass(pass);
        return;
    }
    ++pass->ruleIndex;
    nextRule(pass);
}

void RuleRunner::runTransform(std::shared_ptr<Pass> pass, const RuleAction &action)
{
    ScriptRunner *scripts = m_services.scripts ? m_services.scripts : ScriptRunner::shared();
    // A script in another language than JavaScript, or an id that names nothing, gives nothing: no change.
    scripts->runUnattended(action.transformRef, pass->currentText, pass->scripts)
        .then(this, [this, pass, action](std::optional<TransformResult> outcome) {
            const QString ruleName = pass->rules.at(pass->ruleIndex).name;
            if (outcome && !outcome->isOk()) {
                m_services.log->add(ruleName, action, false, outcome->error().message());
                runActions(pass);
                return;
            }
            if (!outcome || outcome->text().isEmpty() || outcome->text() == pass->currentText) {
                runActions(pass);
                return;
            }
            const QString changed = outcome->text();
            Analysis::analyzeAsync(changed, pass->detectSensitive)
                .then(this, [this, pass, action, changed, ruleName](Analysis analysis) {
                    pass->currentText = changed;
                    pass->resultText = changed;
                    pass->context.text = changed;
                    pass->context.kind = analysis.kindRaw;
                    pass->context.language = analysis.language;
                    pass->context.isSensitive = analysis.sensitive;
                    m_services.log->add(ruleName, action, true, tr("Text changed."));
                    runActions(pass);
                });
        });
}

void RuleRunner::finishPass(std::shared_ptr<Pass> pass)
{
    CaptureRulesResult result;
    result.ignore = pass->ignore;
    result.text = pass->resultText;
    // A clip that is not stored takes the actions set aside for it along.
    if (!pass->ignore) {
        result.pending = pass->pending;
        result.waiting = pass->waiting;
    } else {
        result.pending = QList<RulePending>();
    }
    pass->promise.addResult(result);
    pass->promise.finish();
}

void RuleRunner::applyNow(const CaptureRulesResult &result, const ClipItem &stored)
{
    ClipItem item = stored;
    applyInOrder(pendingOf(result), item);
    if (item.kindRaw == QLatin1String("image") && !result.waiting.isEmpty())
        m_awaitingOCR.insert(item.id, result.waiting);
}

void RuleRunner::applyInOrder(const QList<RulePending> &steps, ClipItem &item)
{
    // A clip that one rule of the pass calls sensitive is never sent out by another, whichever came first:
    // at the first Shortcut or webhook, the marks still waiting behind it are applied before its snapshot.
    bool marksApplied = false;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const RuleAction &action = steps.at(i).action;
        if (action.kind == RuleActionKind::MarkSensitive && marksApplied)
            continue;
        if ((action.kind == RuleActionKind::RunShortcut || action.kind == RuleActionKind::Webhook) &&
            !marksApplied) {
            for (qsizetype later = i + 1; later < steps.size(); ++later) {
                if (steps.at(later).action.kind == RuleActionKind::MarkSensitive)
                    applyAction(steps.at(later).action, steps.at(later).rule.name, item);
            }
            marksApplied = true;
        }
        applyAction(action, steps.at(i).rule.name, item);
    }
}

void RuleRunner::applyAction(const RuleAction &action, const QString &ruleName, ClipItem &item)
{
    RuleLog *log = m_services.log;
    ClipService *clips = m_services.clips;
    switch (action.kind) {
    case RuleActionKind::AddToBoard: {
        const QString name = RuleNumber::trimSpacesAndTabs(action.boardName);
        if (name.isEmpty()) {
            log->add(ruleName, action, false, tr("Skipped: no board name."));
            return;
        }
        std::optional<Pinboard> board;
        for (const Pinboard &b : clips->boards()) {
            if (b.name.compare(name, Qt::CaseInsensitive) == 0) {
                board = b;
                break;
            }
        }
        if (!board)
            board = clips->createBoard(name, QStringLiteral("pin.fill"), QStringLiteral("#12A37F"));
        item.pinboardID = uuidText(board->id);
        clips->updateItem(item);
        log->add(ruleName, action, true, tr("Added to “%1”.").arg(DefaultNames::display(board->name)));
        return;
    }
    case RuleActionKind::SetType: {
        const auto type = RuleTypes::fromRaw(action.typeToken);
        if (!type) {
            log->add(ruleName, action, false, tr("Skipped: unknown type."));
            return;
        }
        const bool pictureOrFile = isPictureOrFile(item.kindRaw);
        if (*type == RuleType::Screenshot) {
            if (!pictureOrFile) {
                log->add(ruleName, action, false, tr("Skipped: only pictures and files can be screenshots."));
                return;
            }
            item.language = QStringLiteral("screenshot");
            clips->updateItem(item);
            log->add(ruleName, action, true, tr("Marked as a screenshot."));
            return;
        }
        if (pictureOrFile) {
            log->add(ruleName, action, false, tr("Skipped: only text clips can change type."));
            return;
        }
        // A text clip has no picture data and no files: as an image or file clip it would show and paste
        // nothing.
        if (*type == RuleType::Image || *type == RuleType::File) {
            log->add(ruleName, action, false, tr("Skipped: a text clip can't become a picture or a file."));
            return;
        }
        item.kindRaw = RuleTypes::raw(*type);
        clips->updateItem(item);
        log->add(ruleName, action, true, tr("Type set to %1.").arg(RuleTypes::label(*type)));
        return;
    }
    case RuleActionKind::MarkSensitive:
        item.isSensitive = true;
        removeClipsFromSpotlight({item.id});
        clips->updateItem(item);
        log->add(ruleName, action, true, tr("Marked as sensitive."));
        return;
    case RuleActionKind::DeleteAfter:
        if (m_services.scheduler)
            m_services.scheduler->schedule(item.id, action.minutes);
        log->add(ruleName, action, true,
                 tr("Will be deleted in %1.").arg(RuleChecks::durationText(action.minutes)));
        return;
    case RuleActionKind::RunShortcut:
    case RuleActionKind::Webhook: {
        ClipItem snapshot = item;
        if (snapshot.kindRaw == QLatin1String("image") && !snapshot.largeDataLoaded && clips)
            clips->mainContext()->loadLargeData(snapshot);
        sendOut(action, ruleName, clipOf(snapshot));
        return;
    }
    case RuleActionKind::Ignore:
    case RuleActionKind::Transform:
        return;
    }
}

void RuleRunner::sendOut(const RuleAction &action, const QString &ruleName, const RuleClip &clip)
{
    if (clip.isSensitive) {
        m_services.log->add(ruleName, action, false, tr("Skipped: sensitive clips are never sent out."));
        return;
    }
    if (action.kind == RuleActionKind::RunShortcut) {
        ShortcutsRunner::runShortcut(action.shortcutName, clip)
            .then(this,
                  [this, ruleName, action](RuleOutcome outcome) { logOutcome(ruleName, action, outcome); });
    } else if (action.kind == RuleActionKind::Webhook && m_services.webhooks) {
        m_services.webhooks->send(action, ruleName, clip, false)
            .then(this,
                  [this, ruleName, action](RuleOutcome outcome) { logOutcome(ruleName, action, outcome); });
    }
}

void RuleRunner::logOutcome(const QString &ruleName, const RuleAction &action, const RuleOutcome &outcome)
{
    m_services.log->add(ruleName, action, outcome.success, outcome.text);
    Q_EMIT sendOutFinished();
}

void RuleRunner::resumeAfterOCR(const ClipItem &clip)
{
    const auto entry = m_awaitingOCR.constFind(clip.id);
    if (entry == m_awaitingOCR.cend())
        return;
    const QList<QUuid> waiting = entry.value();
    m_awaitingOCR.erase(entry);
    if (!m_services.settings)
        return;
    const QList<AutomationRule> rules = AutomationRule::listFromJson(m_services.settings->prefs().rulesV2);
    ClipItem item = clip;
    const RuleContext context = RuleContext::fromItem(item);
    // Which rules run is decided before any of them acts, so that every mark of this pass lands before any
    // of its send-outs.
    QList<RulePending> steps;
    std::optional<AutomationRule> ignoring;
    for (const AutomationRule &rule : rules) {
        if (!rule.enabled || !waiting.contains(rule.id))
            continue;
        if (RuleEngine::evaluateGroup(rule.conditions, context) != Tri::Yes)
            continue;
        if (rule.hasAction(RuleActionKind::Ignore)) {
            ignoring = rule;
            break;
        }
        for (const RuleAction &action : rule.actions) {
            if (action.kind != RuleActionKind::Ignore && action.kind != RuleActionKind::Transform)
                steps.append(RulePending{rule, action});
        }
        if (rule.stopAfter)
            break;
    }
    // A rule that deletes the clip applies no mark, but its mark still keeps the clip from leaving. The
    // copy may reach the store through the other rules' changes; the clip is deleted in this same step.
    if (ignoring && ignoring->hasAction(RuleActionKind::MarkSensitive))
        item.isSensitive = true;
    applyInOrder(steps, item);
    if (!ignoring)
        return;
    m_services.log->add(ignoring->name, RuleActionKinds::label(RuleActionKind::Ignore), true,
                        tr("Deleted the clip (the text in the picture matched)."));
    for (const RuleAction &action : ignoring->actions) {
        if (action.kind == RuleActionKind::RunShortcut || action.kind == RuleActionKind::Webhook)
            applyAction(action, ignoring->name, item);
    }
    m_services.clips->remove(item);
}
