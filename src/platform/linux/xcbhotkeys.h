#pragma once

#include "platform/hotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <QSet>

struct xcb_connection_t;
typedef struct _XCBKeySymbols xcb_key_symbols_t;

// Hot keys as passive key grabs on the X11 root window. Each combination is grabbed four times, with and
// without NumLock and CapsLock, so that it fires whatever the lock keys are; a grab that another client
// already holds makes the whole registration fail. Combinations held by several ids are grabbed once and
// released when the last id lets go. Works only on the xcb platform; elsewhere every registration fails.
class XcbHotKeys final : public HotKeys, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Uses the application's own X connection, so that key presses arrive through its event loop.
    explicit XcbHotKeys(QObject *parent = nullptr);
    ~XcbHotKeys() override;

    bool registerHotKey(quint32 id, quint32 keyCode, quint32 modifiers) override;
    void unregisterHotKey(quint32 id) override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Grab
    {
        quint8 keycode = 0;
        quint16 mods = 0;
        friend bool operator==(const Grab &, const Grab &) = default;
    };
    friend size_t qHash(const Grab &grab, size_t seed) { return qHashMulti(seed, grab.keycode, grab.mods); }

    void readModifierMapping();
    QList<Grab> grabsFor(quint32 keyCode, quint32 modifiers) const;
    QList<quint16> lockVariants() const;
    bool grab(const Grab &grab);
    void ungrab(const Grab &grab);
    void release(quint32 id);

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    xcb_key_symbols_t *m_symbols = nullptr;
    quint16 m_altMask = 0;
    quint16 m_superMask = 0;
    quint16 m_numLockMask = 0;
    QHash<quint32, QList<Grab>> m_byId;
    QHash<Grab, int> m_holders;
    QSet<quint8> m_down;
};
