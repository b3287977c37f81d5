/*
 * Puts a script runner built on the fixture's own defaults and clock in place of the base
 * fixture's shared one, and routes clip actions through it. Tests then fill the store and settings
 * with the helpers and read results back from the toast and the fake pasteboard. Teardown runs
 * before the base destructor, while the clip service still exists.
 */
#pragma once

// The shared services of the clip views (ViewFixture) and the script runner that the transform views run
// through, with the clip actions wired to it.

#include "viewfixture.h"

// PoolGate
#include "../mcp/clipfixture.h"

#include "transforms/installscriptrunner.h"
#include "transforms/scriptrunner.h"

#include <memory>

struct DetailFixture : ViewFixture
{
    std::unique_ptr<ScriptRunner> scripts;

    DetailFixture()
    {
        ScriptRunner::Options options;
        options.defaults = defaults.get();
        options.clock = &clock;
        scripts = std::make_unique<ScriptRunner>(options);
        ScriptRunner::setShared(scripts.get());
        ClipActions::setTransformRunner(clipActionsTransformRunner(scripts.get()));
    }

    ~DetailFixture()
    {
        settle();
        // Both routes to the runner are cut before it is destroyed, so neither is left holding a
        // dangling pointer.
        ClipActions::setTransformRunner({});
        ScriptRunner::setShared(nullptr);
        scripts.reset();
    }

    // The clip service again, reading pictures for text with recognition.
    void useRecognition(const ImageRecognition *recognition)
    {
        settle();
        ClipService::setShared(nullptr);
        // The old service is gone before another opens the same store. Pointers taken from it
        // earlier, such as its main context, must be fetched again.
        service.reset();
        ClipService::Options options;
        options.store = store;
        options.settings = settings.get();
        options.clock = &clock;
        options.recognition = recognition;
        service = std::make_unique<ClipService>(options);
        ClipService::setShared(service.get());
    }

    // An image clip of 40 × 30 pixels holding the given bytes.
    ClipItem imageClip(const QByteArray &png, std::function<void(ClipItem &)> edit = {})
    {
        // The size is fixed, not read from the bytes: 5 arbitrary bytes give byteCount 5 and still
        // 40 × 30. The edit runs last, so it can override any of these values.
        return add(QString(), [&](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.imageData = png;
            c.byteCount = png.size();
            c.imageWidth = 40;
            c.imageHeight = 30;
            if (edit)
                edit(c);
        });
    }

    void setFavourites(const QStringList &ids)
    {
        // Starts from the current prefs so that the other settings survive; the list itself is
        // replaced, and an empty one clears it.
        SyncedPrefs prefs = settings->prefs();
        prefs.favoriteTransforms = ids;
        settings->setPrefs(prefs);
    }

    ClipItem sensitiveClip(const QString &text)
    {
        return add(text, [](ClipItem &c) { c.isSensitive = true; });
    }
    UserTransform userTransform(const QString &name, const QString &code, qint64 order = 0,
                                const QString &languageRaw = QStringLiteral("javascript"))
    {
        UserTransform transform(name, ScriptLanguage::JavaScript, code, QStringLiteral("wand.and.stars"));
        // Overwrites the constructor's language with the raw string, so a test can store a name
        // the enum lacks.
        transform.languageRaw = languageRaw;
        transform.sortOrder = order;
        transform.createdAt = clock.now();
        service->mainContext()->insert(transform);
        service->markChanged(true);
        return transform;
    }

    // Answers the open prompt of the owner check.
    void answerPrompt(bool granted)
    {
        auth.finish(granted ? OwnerAuth::Outcome::Success : OwnerAuth::Outcome::Failed);
    }

    QString toast() const { return toasts->messageText(); }
    QString clipboardText() const
    {
        // A missing string and an empty one both come back as empty text.
        const auto data = board.data(PasteboardType::string);
        return data ? QString::fromUtf8(*data) : QString();
    }
};
