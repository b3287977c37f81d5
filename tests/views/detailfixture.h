#pragma once

// Every shared service the detail views reach, on a store, settings, clipboard, clock and owner check of
// the test's own: the clip service, the clip actions' writer and toasts, the script runner and the app lock.

// awaitFuture and PoolGate
#include "../mcp/clipfixture.h"

#include "capture/clipactions.h"
#include "capture/pasteboardwriter.h"
#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "lock/lockmanager.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakeownerauth.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakesearchindex.h"
#include "transforms/installscriptrunner.h"
#include "transforms/scriptrunner.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <memory>

struct DetailFixture
{
    QTemporaryDir dir;
    FakeClock clock{QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC)};
    FakeKeyValueStore kvs;
    FakeSearchIndex index;
    FakePasteboard board;
    FakeOwnerAuth auth;
    std::unique_ptr<Defaults> defaults;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<ClipService> service;
    std::unique_ptr<PasteboardWriter> writer;
    std::unique_ptr<ToastCenter> toasts;
    std::unique_ptr<ScriptRunner> scripts;
    std::unique_ptr<LockManager> lock;

    DetailFixture()
    {
        defaults = std::make_unique<Defaults>(dir.filePath(QStringLiteral("config")));
        Defaults::setStandard(defaults.get());
        settings = std::make_unique<SettingsStore>(defaults.get(), &kvs, &clock);
        SettingsStore::setShared(settings.get());
        Spotlight::setIndex(&index);
        ClipService::Options options;
        options.store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")),
                                             nullptr);
        options.settings = settings.get();
        options.clock = &clock;
        service = std::make_unique<ClipService>(options);
        ClipService::setShared(service.get());
        writer = std::make_unique<PasteboardWriter>(&board, nullptr, &clock);
        writer->setOwnChangeRecorder([] {});
        PasteboardWriter::setShared(writer.get());
        toasts = std::make_unique<ToastCenter>(&clock);
        ToastCenter::setShared(toasts.get());
        ScriptRunner::Options scriptOptions;
        scriptOptions.defaults = defaults.get();
        scriptOptions.clock = &clock;
        scripts = std::make_unique<ScriptRunner>(scriptOptions);
        ScriptRunner::setShared(scripts.get());
        ClipActions::setTransformRunner(clipActionsTransformRunner(scripts.get()));
        LockManager::Options lockOptions;
        lockOptions.auth = &auth;
        lockOptions.defaults = defaults.get();
        lockOptions.clock = &clock;
        lock = std::make_unique<LockManager>(lockOptions);
        LockManager::setShared(lock.get());
        ClipActions::setSensitiveGate([](const ClipItem &clip, std::function<void(bool)> answer) {
            LockManager::shared()->confirmIfSensitive(clip, nullptr, std::move(answer));
        });
    }

    ~DetailFixture()
    {
        settle();
        ClipActions::setSensitiveGate({});
        ClipActions::setTransformRunner({});
        LockManager::setShared(nullptr);
        lock.reset();
        ScriptRunner::setShared(nullptr);
        scripts.reset();
        ToastCenter::setShared(nullptr);
        PasteboardWriter::setShared(nullptr);
        ClipService::setShared(nullptr);
        service.reset();
        SettingsStore::setShared(nullptr);
        Spotlight::setIndex(nullptr);
        Defaults::setStandard(nullptr);
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QThreadPool::globalInstance()->waitForDone(2000);
            ClipService::utilityPool()->waitForDone(2000);
            QCoreApplication::processEvents();
        }
    }

    // A clip stored directly, with more fields through the callback.
    ClipItem clip(const QString &text, std::function<void(ClipItem &)> edit = {})
    {
        ClipItem item;
        item.text = text;
        item.byteCount = text.toUtf8().size();
        item.createdAt = item.lastUsedAt = clock.now();
        if (edit)
            edit(item);
        service->mainContext()->insert(item);
        service->markChanged(true);
        return item;
    }
    ClipItem sensitiveClip(const QString &text)
    {
        return clip(text, [](ClipItem &c) { c.isSensitive = true; });
    }
    UserTransform userTransform(const QString &name, const QString &code, qint64 order = 0,
                                const QString &languageRaw = QStringLiteral("javascript"))
    {
        UserTransform transform(name, ScriptLanguage::JavaScript, code, QStringLiteral("wand.and.stars"));
        transform.languageRaw = languageRaw;
        transform.sortOrder = order;
        transform.createdAt = clock.now();
        service->mainContext()->insert(transform);
        service->markChanged(true);
        return transform;
    }

    // Sensitive clips behind the lock: every confirmation asks the owner check.
    void lockSensitive() { defaults->setValue(kLockSensitiveKey, true); }
    // Answers the open prompt of the owner check.
    void answerPrompt(bool granted)
    {
        auth.finish(granted ? OwnerAuth::Outcome::Success : OwnerAuth::Outcome::Failed);
    }

    QString toast() const { return toasts->messageText(); }
    QString clipboardText() const
    {
        const auto data = board.data(PasteboardType::string);
        return data ? QString::fromUtf8(*data) : QString();
    }
};
