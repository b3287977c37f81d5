#include "transforms/javascriptevaluation.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QRandomGenerator>
#include <QScopeGuard>

namespace JavaScriptEvaluation {

namespace {

const QString kPrelude = QStringLiteral(
    "var console = { log: function(){}, warn: function(){}, error: function(){} };");

QString tr(const char *text)
{
    return QCoreApplication::translate("ScriptRunner", text);
}

// Whatever was thrown, as the user reads it. A throw of nothing (or of an empty text) would make an empty
// message.
QString thrownMessage(const QJSValue &thrown)
{
    if (thrown.isUndefined())
        return tr("Script error");
    const QString text = thrown.toString();
    return text.isEmpty() ? tr("Script error") : text;
}

// Names for values the runner parks on the global object; random, so no script can depend on them.
QString hiddenName(const char *role)
{
    return QStringLiteral("__snipvale_%1_%2")
        .arg(QLatin1String(role))
        .arg(QRandomGenerator::global()->generate64(), 0, 16);
}

// Evaluates one program. This engine reports an uncaught throw only through the stack trace: the value comes
// back looking like a result (a thrown text is just that text), and the error flags stay clear.
bool evaluateChecked(QJSEngine &engine, const QString &program, QJSValue *value, QString *error)
{
    QStringList trace;
    *value = engine.evaluate(program, QStringLiteral("transform.js"), 1, &trace);
    if (trace.isEmpty())
        return true;
    *error = thrownMessage(*value);
    return false;
}

} // namespace

QString returnedNothingMessage()
{
    return tr("Your script returned nothing. End it with `return …`.");
}

TransformResult evaluate(const QString &code, const QString &input, const EngineWatch &watch)
{
    QJSEngine engine;
    if (watch)
        watch(&engine);
    const auto unwatch = qScopeGuard([&watch] {
        if (watch)
            watch(nullptr);
    });

    QJSValue value;
    QString error;
    QJSValue global = engine.globalObject();
    if (!global.isObject())
        return TransformResult::failure(TransformError(tr("JavaScript engine unavailable")));
    if (!evaluateChecked(engine, kPrelude, &value, &error))
        return TransformResult::failure(TransformError(error));
    global.setProperty(QStringLiteral("input"), input);

    QJSValue result;
    bool hasResult = false;
    if (code.contains(QLatin1String("function transform")) || code.contains(QLatin1String("transform ="))) {
        if (!evaluateChecked(engine, code, &value, &error))
            return TransformResult::failure(TransformError(error));
        const QJSValue function = global.property(QStringLiteral("transform"));
        if (!function.isUndefined()) {
            // Called with the input as it came in, even when the script assigned to the global input.
            const QString functionName = hiddenName("transform");
            const QString inputName = hiddenName("input");
            global.setProperty(functionName, function);
            global.setProperty(inputName, input);
            // Under its own name, so that an error reads as the script wrote it.
            const QString call = QStringLiteral(
                                     "(function (transform, input) { return transform(input); })(%1, %2)")
                                     .arg(functionName, inputName);
            if (!evaluateChecked(engine, call, &result, &error))
                return TransformResult::failure(TransformError(error));
            hasResult = true;
        }
    } else {
        if (!evaluateChecked(engine,
                             QStringLiteral("(function(input){\n") + code + QStringLiteral("\n})(input)"),
                             &result, &error))
            return TransformResult::failure(TransformError(error));
        hasResult = true;
    }
    if (!hasResult || result.isUndefined() || result.isNull())
        return TransformResult::failure(TransformError(returnedNothingMessage()));
    if (result.isString())
        return TransformResult::success(result.toString());
    if (!result.isObject())
        return TransformResult::success(result.toString());
    // An object's own toString may throw; converting inside the engine reports that as the script's error.
    const QString resultName = hiddenName("result");
    global.setProperty(resultName, result);
    QJSValue text;
    if (!evaluateChecked(engine, QStringLiteral("String(") + resultName + QLatin1Char(')'), &text, &error))
        return TransformResult::failure(TransformError(error));
    return TransformResult::success(text.toString());
}

} // namespace JavaScriptEvaluation
