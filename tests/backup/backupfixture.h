/*
 * Sets up what the backup tests start from and reads back what they leave behind. Stores and files
 * live in the caller's temporary folder, dates count from one fixed moment, and clips go in
 * through a store context. A store or backup that cannot be opened ends the run at once, because
 * nothing after it would mean anything.
 */
#pragma once

// Small helpers the backup tests share: stores in a folder of the test's own, clips with chosen fields and
// files with chosen bytes.

#include "backup/backupservice.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace BackupFixture {

inline std::shared_ptr<ModelStore> openStore(const QTemporaryDir &dir, const QString &name)
{
    QString error;
    auto store = ModelStore::openFile(dir.filePath(name), &error);
    if (!store)
        qFatal("cannot open store: %s", qPrintable(error));
    return store;
}

// Seconds count from a fixed moment, so expected texts can be written out: at(0) is 21:20:00 UTC
// and at(10) is 21:20:10.
inline QDateTime at(qint64 seconds, int ms = 0)
{
    return QDateTime::fromMSecsSinceEpoch((1'740'000'000 + seconds) * 1000 + ms, Qt::UTC);
}

inline ClipItem clip(const QString &text, qint64 createdSeconds, const QString &hash = QString())
{
    ClipItem c;
    c.text = text;
    c.createdAt = at(createdSeconds);
    c.lastUsedAt = at(createdSeconds + 10);
    c.contentHash = hash;
    return c;
}

// Works on its own copy of the list, so whatever insert does to a clip stays out of the caller's.
inline void insertClips(const ModelStore &store, QList<ClipItem> clips)
{
    auto context = store.newContext();
    for (ClipItem &c : clips)
        QVERIFY(context->insert(c));
    QVERIFY(context->save());
}

// A count that fails gives -1, which no expected size can equal.
inline qint64 clipCount(const ModelStore &store)
{
    return store.newContext()->countClips(ClipQuery::all()).value_or(-1);
}

inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Writes the backup and loads it back, ready to merge.
inline BackupService::LoadedBackup loaded(const QTemporaryDir &dir, const BackupFile &file,
                                          const QString &name = QStringLiteral("in.json"))
{
    const auto result = BackupService::load(writeFile(dir, name, file.encode()));
    if (!result.backup)
        qFatal("the test's own backup did not load");
    return *result.backup;
}

} // namespace BackupFixture
