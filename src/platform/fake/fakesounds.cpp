/*
 * Names outside names() are turned down and leave no trace in the record.
 */
#include "platform/fake/fakesounds.h"

FakeSounds::FakeSounds(QObject *parent)
    : Sounds(parent)
{ }

FakeSounds::~FakeSounds() = default;

bool FakeSounds::play(const QString &name)
{
    if (!names().contains(name))
        return false;
    m_played.append(name);
    return true;
}
