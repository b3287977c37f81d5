#pragma once

#include <QHashFunctions>
#include <QString>
#include <QUuid>

// What one successful transform run gave, handed from the picker to the result view. Every run gets an id
// of its own, so two runs of the same transform on the same text are still two outcomes.
struct TransformOutcome
{
    QUuid id;
    QString name; // the display name of the transform that ran
    QString text; // the whole result

    static TransformOutcome make(const QString &name, const QString &text)
    {
        return TransformOutcome{QUuid::createUuid(), name, text};
    }

    bool operator==(const TransformOutcome &other) const = default;
};

inline size_t qHash(const TransformOutcome &outcome, size_t seed = 0)
{
    return qHashMulti(seed, outcome.id, outcome.name, outcome.text);
}
