#pragma once

#include "platform/hotkeys.h"

#include <QMap>

#include <optional>

// Hot keys that the test presses. A combination marked as taken (held by "another program") is refused.
class FakeHotKeys final : public HotKeys
{
    Q_OBJECT
public:
    struct Combo
    {
        quint32 keyCode = 0;
        quint32 modifiers = 0;
        friend bool operator==(const Combo &, const Combo &) = default;
    };

    explicit FakeHotKeys(QObject *parent = nullptr);
    ~FakeHotKeys() override;

    bool registerHotKey(quint32 id, quint32 keyCode, quint32 modifiers) override;
    void unregisterHotKey(quint32 id) override;

    void setTaken(quint32 keyCode, quint32 modifiers, bool taken = true);
    bool isRegistered(quint32 id) const { return m_registered.contains(id); }
    std::optional<Combo> registration(quint32 id) const;
    // Ids with a registration, in ascending order.
    QList<quint32> registeredIds() const { return m_registered.keys(); }
    // Every registerHotKey call, refused ones included, so re-registrations can be counted.
    int registerCalls() const { return m_registerCalls; }

    // The user presses the combination: every id registered with it is reported, in id order.
    // Returns false when no id holds it.
    bool press(quint32 keyCode, quint32 modifiers);

private:
    QMap<quint32, Combo> m_registered;
    QList<Combo> m_taken;
    int m_registerCalls = 0;
};
