#pragma once

#include "platform/keysynth.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

// Ctrl+V (Ctrl+Shift+V in a terminal) through the XTEST extension. It follows _NET_ACTIVE_WINDOW, so that a
// paste asked for while one of our own windows has the focus goes back to the window the user was in before.
class XTestKeySynth final : public KeySynth, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // How long the paste waits for the restored window to become active.
    static constexpr int kActivateWaitMs = 1000;

    explicit XTestKeySynth(QObject *parent = nullptr);
    ~XTestKeySynth() override;

    bool isTrusted() const override { return m_hasXTest; }
    void requestTrust() override { }
    void postPaste(const QStringList &terminalClasses) override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // The last active window that belonged to another process; none before one was seen.
    xcb_window_t previousForeignWindow() const { return m_lastForeign; }

private:
    xcb_window_t activeWindow() const;
    bool isOwnWindow(xcb_window_t window) const;
    void noteActiveWindow();
    void activate(xcb_window_t window);
    void sendPasteWhenActive(xcb_window_t target, const QStringList &terminalClasses, int attemptsLeft);
    bool isTerminal(xcb_window_t window, const QStringList &terminalClasses) const;
    void releaseHeldModifiers();
    void sendKey(xcb_keycode_t code, bool press);
    xcb_keycode_t keycodeFor(quint32 keysym) const;

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_activeAtom = XCB_NONE;
    xcb_atom_t m_pidAtom = XCB_NONE;
    xcb_window_t m_lastForeign = XCB_NONE;
    bool m_hasXTest = false;
};
