#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

// The environment of a program started by a test in a home of its own: every XDG folder inside home, and a
// private runtime folder made for it.
inline QProcessEnvironment privateHomeEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    const QString runtime = home + QStringLiteral("/runtime");
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return env;
}

// The desktop speaks lang (a LANG value) and names no other language, so that only the application's own
// setting can ask for another.
inline void desktopSpeaks(QProcessEnvironment &env, const QString &lang)
{
    env.insert(QStringLiteral("LANG"), lang);
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
}

// The application's settings file in home, written whole before it starts.
inline bool writeAppSettings(const QString &home, const QByteArray &json)
{
    QDir().mkpath(home + QStringLiteral("/.config/snipvale"));
    QFile settings(home + QStringLiteral("/.config/snipvale/com.quillmark.snipvale.json"));
    return settings.open(QIODevice::WriteOnly) && settings.write(json) == json.size();
}
