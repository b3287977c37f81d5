/*
 * Keeps the values in a map in memory and mirrors them to one JSON file that other processes may
 * write too. Each change re-reads the file first, then edits the map and replaces the whole file.
 * m_lastBytes holds the content last read or written, and comparing with it tells an outside
 * change from our own. While m_loadError is set, write() refuses to touch the file.
 */
#include "platform/linux/filekeyvaluestore.h"

#include "platform/privatetemp.h"
#include "platform/propertylistjson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

FileKeyValueStore::FileKeyValueStore(const QString &filePath, QObject *parent)
    : CloudKeyValueStore(parent)
    , m_path(filePath)
{
    reload();
    watch();
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FileKeyValueStore::fileChanged);
    // An atomic replace by another process swaps the file under the watch, so the folder is watched too.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileKeyValueStore::fileChanged);
}

// There is nowhere to push to, so this only retries a load that failed before.
bool FileKeyValueStore::synchronize()
{
    if (!m_loadError.isEmpty())
        return reload();
    return true;
}

QVariant FileKeyValueStore::value(const QString &key) const
{
    return m_values.value(key);
}

void FileKeyValueStore::setValue(const QString &key, const QVariant &value)
{
    // Another process may have written since we last read; take its values first so they are not lost.
    const bool outside = refreshBeforeWrite();
    m_values.insert(key, value);
    write();
    // Queued, so listeners run from the event loop, after this change is already in the map.
    if (outside)
        QMetaObject::invokeMethod(this, &CloudKeyValueStore::changedExternally, Qt::QueuedConnection);
}

void FileKeyValueStore::remove(const QString &key)
{
    const bool outside = refreshBeforeWrite();
    if (m_values.remove(key))
        write();
    if (outside)
        QMetaObject::invokeMethod(this, &CloudKeyValueStore::changedExternally, Qt::QueuedConnection);
}

// True only when the file held something other than our last known bytes; the caller then owes a
// changedExternally once its own change is made.
bool FileKeyValueStore::refreshBeforeWrite()
{
    const QByteArray before = m_lastBytes;
    if (!reload())
        return false;
    return m_lastBytes != before;
}

// A missing file counts as success and leaves the map as it is. On failure the old values and
// m_lastBytes stay, and only m_loadError changes.
bool FileKeyValueStore::reload()
{
    QFile file(m_path);
    if (!file.exists()) {
        m_loadError.clear();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadError = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes == m_lastBytes)
        return true;
    QString error;
    auto map = PropertyListJson::decodeDictionary(bytes, &error);
    if (!map) {
        m_loadError = error;
        return false;
    }
    m_loadError.clear();
    m_values = *map;
    m_lastBytes = bytes;
    return true;
}

bool FileKeyValueStore::write()
{
    if (!m_loadError.isEmpty())
        return false;
    const QFileInfo info(m_path);
    if (!makePrivateFolder(info.absolutePath()))
        return false;
    QFile::setPermissions(info.absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray bytes = PropertyListJson::encodeDictionary(m_values);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(bytes);
    // commit() also fails if the write before it failed, and the old file then stays whole.
    if (!file.commit())
        return false;
    m_lastBytes = bytes;
    // The commit puts a new file under the path, which can end the watch on the old one, so the
    // path is added again.
    watch();
    return true;
}

void FileKeyValueStore::watch()
{
    const QFileInfo info(m_path);
    makePrivateFolder(info.absolutePath());
    if (!m_watcher.directories().contains(info.absolutePath()))
        m_watcher.addPath(info.absolutePath());
    // A path that does not exist cannot be watched; until the first write the folder's watch has
    // to report the file's arrival.
    if (info.exists() && !m_watcher.files().contains(m_path))
        m_watcher.addPath(m_path);
}

void FileKeyValueStore::fileChanged()
{
    watch();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // Our own writes come back as change events too; only a different content is an outside change.
    if (bytes == m_lastBytes)
        return;
    if (reload())
        Q_EMIT changedExternally();
}
