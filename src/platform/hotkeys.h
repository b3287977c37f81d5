#pragma once

#include <QObject>

// System-wide hot keys. Combinations are given as the stored form keeps them: the virtual key codes of the
// ANSI layout (9 = V) and the modifier mask below; the backend translates to the desktop's keys
// (command → Super, option → Alt, control → Ctrl, shift → Shift). Main thread only.
class HotKeys : public QObject
{
    Q_OBJECT
public:
    enum Modifier : quint32 {
        Command = 0x100,
        Shift = 0x200,
        Option = 0x800,
        Control = 0x1000,
    };

    using QObject::QObject;
    ~HotKeys() override = default;

    // Registers the combination under the id, replacing whatever the id held before. Returns false when the
    // desktop refuses it (another program holds the combination); the id is then left unregistered.
    virtual bool registerHotKey(quint32 id, quint32 keyCode, quint32 modifiers) = 0;
    // Drops the id's registration; an id that holds none is no error.
    virtual void unregisterHotKey(quint32 id) = 0;

Q_SIGNALS:
    // A registered combination was pressed. Always emitted in a turn of the main event loop of its own,
    // never from inside registerHotKey or unregisterHotKey, so a handler may re-register freely.
    void pressed(quint32 id);
};
