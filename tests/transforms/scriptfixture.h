#pragma once

// A script runner on fake time with defaults and a clip store of its own, and a prompt that records what it
// was asked and answers as the test says.

#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "model/uuidtext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakesearchindex.h"
#include "transforms/scriptrunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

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

struct ScriptFixture
{
    QTemporaryDir dir;
    FakeClock clock;
    FakeKeyValueStore kvs;
    FakeSearchIndex index;
    std::unique_ptr<Defaults> defaults;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<ClipService> service;
    FakeApproval approval;
    std::unique_ptr<ScriptRunner> runner;

    explicit ScriptFixture(std::function<void(ScriptRunner::Options &)> edit = {})
    {
        defaults = std::make_unique<Defaults>(dir.filePath(QStringLiteral("config")));
        Defaults::setStandard(defaults.get());
        settings = std::make_unique<SettingsStore>(defaults.get(), &kvs, &clock);
        Spotlight::setIndex(&index);
        ClipService::Options options;
        options.store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")),
                                             nullptr);
        options.settings = settings.get();
        options.clock = &clock;
        service = std::make_unique<ClipService>(options);
        ScriptRunner::Options runnerOptions;
        runnerOptions.defaults = defaults.get();
        runnerOptions.clock = &clock;
        runnerOptions.storedTransforms = [this] {
            return service->mainContext()->fetchTransforms();
        };
        runnerOptions.process.scriptsFolder = dir.filePath(QStringLiteral("scripts"));
        if (edit)
            edit(runnerOptions);
        runner = std::make_unique<ScriptRunner>(runnerOptions);
        runner->setApproval(&approval);
    }
    ~ScriptFixture()
    {
        runner.reset();
        for (int i = 0; i < 10; ++i) {
            ClipService::utilityPool()->waitForDone(2000);
            QCoreApplication::processEvents();
        }
        service.reset();
        Spotlight::setIndex(nullptr);
        Defaults::setStandard(nullptr);
    }

    UserTransform store(const QString &name, ScriptLanguage language, const QString &code)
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
