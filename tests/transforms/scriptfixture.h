#pragma once

// A script runner on fake time over a clip store of its own, and a prompt that records what it was asked and
// answers as the test says.

#include "../mcp/clipfixture.h"

#include "model/uuidtext.h"
#include "transforms/scriptrunner.h"

#include <QTest>

#include <memory>

// Spins the event loop until the future is done; with a clock, fake time moves on by step while waiting.
template<typename T>
T waitFor(QFuture<T> future, FakeClock *clock = nullptr, qint64 step = 100, int timeoutMs = 60000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!future.isFinished() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (clock)
            clock->advance(step);
    }
    if (!future.isFinished())
        qFatal("a future never finished");
    return future.result();
}

class FakeApproval : public ScriptApproval
{
public:
    void ask(const ScriptApprovalRequest &request, std::function<void(bool)> answer) override
    {
        asked << request;
        pending = std::move(answer);
        if (autoAnswer)
            reply(*autoAnswer);
    }
    void reply(bool run)
    {
        if (const auto answer = std::exchange(pending, {}))
            answer(run);
    }

    QList<ScriptApprovalRequest> asked;
    std::function<void(bool)> pending;
    std::optional<bool> autoAnswer;
};

// A script runner on fake time, over the clip store of the clip fixture, asking a fake prompt.
struct ScriptFixture : ClipFixture
{
    FakeApproval approval;
    std::unique_ptr<ScriptRunner> runner;

    explicit ScriptFixture(std::function<void(ScriptRunner::Options &)> edit = {})
    {
        ScriptRunner::Options options;
        options.defaults = defaults.get();
        options.clock = &clock;
        options.storedTransforms = [this] {
            return service->mainContext()->fetchTransforms();
        };
        options.process.scriptsFolder = dir.filePath(QStringLiteral("scripts"));
        if (edit)
            edit(options);
        runner = std::make_unique<ScriptRunner>(options);
        runner->setApproval(&approval);
    }
    ~ScriptFixture() { runner.reset(); }

    UserTransform storeTransform(const QString &name, ScriptLanguage language, const QString &code)
    {
        UserTransform transform(name, language, code, QStringLiteral("wand.and.stars"));
        service->mainContext()->insert(transform);
        return transform;
    }
    QStringList list(const QString &key) const { return defaults->value(key).toStringList(); }
};

inline UserScript script(ScriptLanguage language, const QString &code,
                         const QString &name = QStringLiteral("Mine"))
{
    return UserScript{QUuid::createUuid(), name, language, code};
}

inline QString idOf(const UserScript &s)
{
    return QStringLiteral("user:") + uuidText(s.id);
}

// What a result reads as in a table: the text, or "error: " and the message.
inline QString outcomeText(const TransformResult &result)
{
    return result.isOk() ? result.text() : QStringLiteral("error: ") + result.error().message();
}
