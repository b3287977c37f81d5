/*
 * Ties each id to a desktop registration and the action it runs. registerHotKey() fills m_refs and
 * m_handlers together, and dispatch() looks a press up in m_handlers when the queued signal
 * arrives.
 */
#include "capture/hotkeymanager.h"

#include "platform/hotkeys.h"
#include "platform/platformlayers.h"

#include <algorithm>

namespace {
HotKeyManager *g_override = nullptr;
} // namespace

HotKeyManager::HotKeyManager(HotKeys *backend, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
{
    // Queued, so an action never runs inside the desktop's callback and may re-register freely.
    if (m_backend)
        connect(m_backend, &HotKeys::pressed, this, &HotKeyManager::dispatch, Qt::QueuedConnection);
}

HotKeyManager::~HotKeyManager() = default;

HotKeyManager *HotKeyManager::shared()
{
    if (g_override)
        return g_override;
    static HotKeyManager *instance = new HotKeyManager(PlatformLayers::hotKeys());
    return instance;
}

void HotKeyManager::setShared(HotKeyManager *manager)
{
    g_override = manager;
}

void HotKeyManager::registerHotKey(quint32 id, const std::optional<HotKeyCombo> &combo, Action action)
{
    // The old registration goes first, so the id can take the same combination again. If the new
    // one is refused, the old one is not restored.
    if (m_refs.remove(id) && m_backend)
        m_backend->unregisterHotKey(id);
    m_handlers.remove(id);
    if (!combo || !m_backend)
        return;
    if (!m_backend->registerHotKey(id, combo->keyCode, combo->modifiers))
        return;
    m_refs.insert(id, *combo);
    m_handlers.insert(id, std::move(action));
}

void HotKeyManager::dispatch(quint32 id)
{
    // A queued press can arrive after its id was unregistered; it then finds no action.
    const auto it = m_handlers.constFind(id);
    if (it == m_handlers.constEnd() || !*it)
        return;
    // A copy: the action may re-register its own id.
    const Action action = *it;
    action();
}

QList<quint32> HotKeyManager::registeredIds() const
{
    QList<quint32> ids = m_handlers.keys();
    // QHash keeps no order, so the ids are sorted for a stable result.
    std::sort(ids.begin(), ids.end());
    return ids;
}
