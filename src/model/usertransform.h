#pragma once

#include "model/scriptlanguage.h"
#include "model/userscript.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

// A user-written script that transforms a clip's text; its transform id is "user:" and its id text.
struct UserTransform
{
    UserTransform();
    UserTransform(const QString &name, ScriptLanguage language, const QString &code, const QString &symbol);

    QUuid id;
    QString name = QStringLiteral("My Transform");
    QString languageRaw = QStringLiteral("javascript");
    QString code;
    QString symbol = QStringLiteral("wand.and.stars");
    QDateTime createdAt;
    qint64 sortOrder = 0;

    qint64 rowId = 0;

    // An unknown stored language reads as JavaScript; the stored text stays until a language is written.
    ScriptLanguage language() const;
    void setLanguage(ScriptLanguage language);
    QString transformId() const;
    // What the script runner is handed: the id, the shown name (a default name translated), the language
    // (JavaScript for an unknown one) and the code.
    UserScript userScript() const;

    bool operator==(const UserTransform &other) const = default;
};
