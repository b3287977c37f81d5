#pragma once

#include "capture/hotkeycombo.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class HotKeys;

// The one registry of global hot keys. Ids 1 to 5 are the application shortcuts, 100 upward the boards'.
// An id holds a registration and its action together: a registration the desktop refuses leaves the id with
// neither. Presses are dispatched in a later turn of the main loop. Main thread only.
class HotKeyManager : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void()>;

    explicit HotKeyManager(HotKeys *backend, QObject *parent = nullptr);
    ~HotKeyManager() override;

    // The shared registry on the platform's hot keys; tests install their own, nullptr goes back.
    static HotKeyManager *shared();
    static void setShared(HotKeyManager *manager);

    // Replaces whatever the id held. With no combination it only unregisters.
    void registerHotKey(quint32 id, const std::optional<HotKeyCombo> &combo, Action action);
    // Runs the id's action; an id without one does nothing.
    void dispatch(quint32 id);

    bool isRegistered(quint32 id) const { return m_handlers.contains(id); }
    QList<quint32> registeredIds() const;

private:
    QPointer<HotKeys> m_backend;
    QHash<quint32, HotKeyCombo> m_refs;
    QHash<quint32, Action> m_handlers;
};
