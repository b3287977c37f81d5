/*
 * Keeps one combination per id and a separate list of combinations to refuse. Several ids may hold
 * the same combination, and press() then reports them all.
 */
#include "platform/fake/fakehotkeys.h"

FakeHotKeys::FakeHotKeys(QObject *parent)
    : HotKeys(parent)
{ }

FakeHotKeys::~FakeHotKeys() = default;

bool FakeHotKeys::registerHotKey(quint32 id, quint32 keyCode, quint32 modifiers)
{
    ++m_registerCalls;
    // Dropped before the check, so a refused re-registration leaves the id with nothing instead of
    // its old combination.
    m_registered.remove(id);
    const Combo combo{keyCode, modifiers};
    if (m_taken.contains(combo))
        return false;
    m_registered.insert(id, combo);
    return true;
}

void FakeHotKeys::unregisterHotKey(quint32 id)
{
    m_registered.remove(id);
}

// Affects later registrations only: an id that already holds the combination keeps it and still
// answers press().
void FakeHotKeys::setTaken(quint32 keyCode, quint32 modifiers, bool taken)
{
    const Combo combo{keyCode, modifiers};
    // Removing first keeps the list free of duplicates.
    m_taken.removeAll(combo);
    if (taken)
        m_taken.append(combo);
}

std::optional<FakeHotKeys::Combo> FakeHotKeys::registration(quint32 id) const
{
    const auto it = m_registered.constFind(id);
    if (it == m_registered.constEnd())
        return std::nullopt;
    return *it;
}

bool FakeHotKeys::press(quint32 keyCode, quint32 modifiers)
{
    const Combo combo{keyCode, modifiers};
    QList<quint32> ids;
    for (auto it = m_registered.cbegin(); it != m_registered.cend(); ++it) {
        if (it.value() == combo)
            ids.append(it.key());
    }
    // Collected first: a handler may register or unregister while the ids are reported.
    for (quint32 id : std::as_const(ids))
        Q_EMIT pressed(id);
    return !ids.isEmpty();
}
