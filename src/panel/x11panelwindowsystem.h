#pragma once

#include "panel/panelwindowsystem.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

// The panel on an EWMH window manager: _NET_WM_STATE above, sticky, skipping taskbar and pager, on all
// desktops; the keyboard taken and given back with _NET_ACTIVE_WINDOW requests that carry the time of the
// user's last key or button press (the hot key's, which the window manager's focus-stealing prevention
// accepts); translucency only while a compositing manager owns _NET_WM_CM_S<n>.
class X11PanelWindowSystem final : public PanelWindowSystem, public QAbstractNativeEventFilter
{
public:
    X11PanelWindowSystem();
    ~X11PanelWindowSystem() override;

    bool isConnected() const { return m_connection != nullptr; }

    void prepare(QWidget *window) override;
    void takeKeyboard(QWidget *window, bool remember) override;
    void returnKeyboard(QWidget *window) override;
    bool hasCompositor() const override;

    // Sees every event before the hot keys' filter (installed later, so asked first) to keep the time of
    // the last press.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    xcb_window_t activeWindow() const;
    void requestActivation(xcb_window_t window);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    // The screen of the root window taken, the first one.
    int m_screen = 0;
    xcb_timestamp_t m_userTime = XCB_CURRENT_TIME;
    xcb_window_t m_previous = XCB_NONE;
};
