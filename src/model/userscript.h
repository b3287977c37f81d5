#pragma once

#include "model/scriptlanguage.h"

#include <QHashFunctions>
#include <QString>
#include <QUuid>

// A user transform as handed to the script runner; its transform id is "user:" and its id text. Values
// compare and hash by all four fields, so a list of scripts differs as soon as one name or code does.
struct UserScript
{
    QUuid id;
    QString name;
    ScriptLanguage language = ScriptLanguage::JavaScript;
    QString code;

    bool operator==(const UserScript &other) const = default;
};

inline size_t qHash(const UserScript &script, size_t seed = 0)
{
    return qHashMulti(seed, script.id, script.name, ScriptLanguages::raw(script.language), script.code);
}
