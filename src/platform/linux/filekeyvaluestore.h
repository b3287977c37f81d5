#pragma once

#include "platform/cloudkeyvaluestore.h"

#include <QFileSystemWatcher>

// The single-machine stand-in for the cloud key-value store: a private JSON file (0600). Processes of the
// same user that share the file see each other's changes; nothing leaves this machine.
class FileKeyValueStore final : public CloudKeyValueStore
{
    Q_OBJECT
public:
    explicit FileKeyValueStore(const QString &filePath, QObject *parent = nullptr);

    bool synchronize() override;
    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;

    QString filePath() const { return m_path; }
    // Set when the file exists but cannot be read; the file is then never written, so nothing in it is lost.
    QString loadError() const { return m_loadError; }

private:
    bool reload();
    bool refreshBeforeWrite();
    bool write();
    void watch();
    void fileChanged();

    QString m_path;
    QVariantMap m_values;
    QByteArray m_lastBytes;
    QString m_loadError;
    QFileSystemWatcher m_watcher;
};
