#pragma once

// A small store of hand-made clips for the library tests.

#include "model/clipitem.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct LibrarySeed
{
    QTemporaryDir dir;
    std::shared_ptr<ModelStore> store;
    std::unique_ptr<ModelContext> context;

    LibrarySeed()
    {
        QString error;
        store = ModelStore::openFile(dir.filePath(QStringLiteral("SnipvaleData.sqlite")), &error);
        if (store)
            context = store->newContext();
    }

    // Inserts a clip with the given text, kind and date; more fields through the callback.
    template<typename F> ClipItem add(const QString &text, const QDateTime &lastUsed, F &&fill)
    {
        ClipItem clip;
        clip.text = text;
        clip.createdAt = lastUsed;
        clip.lastUsedAt = lastUsed;
        fill(clip);
        context->insert(clip);
        return clip;
    }
    ClipItem add(const QString &text, const QDateTime &lastUsed)
    {
        return add(text, lastUsed, [](ClipItem &) {});
    }
    bool save() { return context->save(); }
};
