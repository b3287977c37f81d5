/*
 * Connects the clip actions to the script runner. The installer sets up the shared runner and
 * hands the clip actions a callback. On each call that callback reads the current user scripts,
 * runs the transform and turns its result into an outcome with text, error and shown name.
 */
#include "transforms/installscriptrunner.h"

#include "clips/clipservice.h"
#include "transforms/scriptrunner.h"

#include <QCoreApplication>
#include <QPromise>

ClipActions::TransformRunner clipActionsTransformRunner(ScriptRunner *runner)
{
    // QPointer becomes null once the runner is destroyed, so a later call answers with an already
    // finished future and an error.
    return [runner = QPointer<ScriptRunner>(runner)](const QString &id, const QString &text) {
        const QList<UserScript> scripts = ClipService::shared()->userScripts();
        const QString name = ScriptRunner::displayName(id, scripts);
        if (!runner) {
            QPromise<ClipActions::TransformOutcome> gone;
            gone.start();
            gone.addResult(
                ClipActions::TransformOutcome{std::nullopt, ScriptRunner::noLongerExistsMessage(), name});
            gone.finish();
            return gone.future();
        }
        // The name is captured by value because the continuation can run after this call has
        // returned.
        return runner->runTransform(id, text, scripts).then([name](const TransformResult &result) {
            ClipActions::TransformOutcome outcome;
            if (result.isOk())
                outcome.text = result.text();
            outcome.error = result.error().message();
            outcome.displayName = name;
            return outcome;
        });
    };
}

ScriptRunner *installScriptRunner(ScriptApproval *approval)
{
    ScriptRunner *runner = ScriptRunner::shared();
    runner->setApproval(approval);
    // A script still running when the program quits would otherwise go on without its time limit.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, runner,
                     &ScriptRunner::stopAll);
    ClipActions::setTransformRunner(clipActionsTransformRunner(runner));
    runner->migrateTrust();
    return runner;
}
