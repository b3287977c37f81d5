/*
 * Asks the lock anew at every check, so locking or unlocking counts from the next intent.
 */
#include "mcp/intentgate.h"

#include "mcp/historylock.h"

std::optional<IntentGate::Blocked> IntentGate::check() const
{
    if (m_lock && m_lock->isHistoryLocked())
        return Blocked{blockedMessage()};
    return std::nullopt;
}

QString IntentGate::blockedMessage()
{
    return tr("Snipvale is locked. Unlock it first.");
}
