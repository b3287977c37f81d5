#pragma once

#include "model/modelstore.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <memory>

// The files a started app finds in a private home: its store and its settings file, written as the app would
// leave them.

// The app's store in home, its folder made private as the app makes it.
inline std::shared_ptr<ModelStore> openAppStore(const QString &home, QString *error)
{
    const QString folder = home + QStringLiteral("/.local/share/snipvale");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return ModelStore::openFile(folder + QStringLiteral("/SnipvaleData.sqlite"), error);
}

// A user past the first run; keepAll: with a history limit above any store's clips, so that no prune runs.
inline bool writeAppSettings(const QString &home, bool keepAll)
{
    QDir().mkpath(home + QStringLiteral("/.config/snipvale"));
    QFile settings(home + QStringLiteral("/.config/snipvale/com.quillmark.snipvale.json"));
    if (!settings.open(QIODevice::WriteOnly))
        return false;
    const QByteArray prefs = QByteArray("{\"historyLimit\": 1000000}").toBase64();
    return settings.write(keepAll ? "{\"onboarded\": true, \"snipvale.syncedPrefs\": {\"data\": \"" + prefs + "\"}}"
                                  : QByteArray("{\"onboarded\": true}"))
        > 0;
}
