#pragma once

#include "model/scriptlanguage.h"

#include <QString>
#include <QUuid>

// A user transform as handed to the script runner; its transform id is "user:" and its id text.
struct UserScript
{
    QUuid id;
    QString name;
    ScriptLanguage language = ScriptLanguage::JavaScript;
    QString code;
};
