/*
 * Uses Qt's own X connection to set the panel's window manager hints and to move the keyboard to
 * it and back. As a native event filter it notes the time of the key and button presses it sees,
 * which prepare and the activation requests pass on. takeKeyboard with remember set chooses the
 * window that returnKeyboard later activates. Without a connection no filter is installed, and
 * takeKeyboard is left with Qt's calls alone.
 */
#include "panel/x11panelwindowsystem.h"

#include "platform/linux/xcbhelpers.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Xcb::internAtom;
using Xcb::Reply;

} // namespace

X11PanelWindowSystem::X11PanelWindowSystem()
{
    const Xcb::QtConnection x11 = Xcb::qtConnection();
    if (!x11.connection)
        return;
    m_connection = x11.connection;
    m_root = x11.root;
    qApp->installNativeEventFilter(this);
}

X11PanelWindowSystem::~X11PanelWindowSystem()
{
    // qApp is null once the application is gone, which can happen before a static instance of this
    // class is destroyed.
    if (m_connection && qApp)
        qApp->removeNativeEventFilter(this);
}

bool X11PanelWindowSystem::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client; masking it makes 0x82 count as 2, a key
    // press.
    switch (event->response_type & ~0x80) {
    case XCB_KEY_PRESS:
        m_userTime = reinterpret_cast<const xcb_key_press_event_t *>(event)->time;
        break;
    case XCB_BUTTON_PRESS:
        m_userTime = reinterpret_cast<const xcb_button_press_event_t *>(event)->time;
        break;
    default:
        break;
    }
    // Presses are only observed: returning true would keep them from Qt.
    return false;
}

void X11PanelWindowSystem::prepare(QWidget *window)
{
    if (!m_connection)
        return;
    // winId() creates the native window if there is none yet, so the properties can be set before
    // it is mapped.
    const xcb_window_t id = xcb_window_t(window->winId());
    // Qt merges these with the states of its own when it maps the window.
    const xcb_atom_t states[] = {
        internAtom(m_connection, "_NET_WM_STATE_ABOVE"),
        internAtom(m_connection, "_NET_WM_STATE_STICKY"),
        internAtom(m_connection, "_NET_WM_STATE_SKIP_TASKBAR"),
        internAtom(m_connection, "_NET_WM_STATE_SKIP_PAGER"),
    };
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, id, internAtom(m_connection, "_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 4, states);
    const uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, id, internAtom(m_connection, "_NET_WM_DESKTOP"),
                        XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    // A user time of 0 asks the window manager not to focus the window when it maps, so the
    // property is left alone until a press has given a real time.
    if (m_userTime != XCB_CURRENT_TIME) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, id,
                            internAtom(m_connection, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1,
                            &m_userTime);
    }
    // xcb buffers requests, and nothing here waits for a reply that would push them out.
    xcb_flush(m_connection);
}

xcb_window_t X11PanelWindowSystem::activeWindow() const
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, 0, m_root,
                                                internAtom(m_connection, "_NET_ACTIVE_WINDOW"),
                                                XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &free);
    // The length is in bytes, and one window id takes 4. A failed request or an absent property
    // counts as no active window.
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_NONE;
    xcb_window_t window;
    memcpy(&window, xcb_get_property_value(reply.get()), 4);
    return window;
}

void X11PanelWindowSystem::requestActivation(xcb_window_t window)
{
    Xcb::requestActivation(m_connection, m_root, window, m_userTime);
}

void X11PanelWindowSystem::takeKeyboard(QWidget *window, bool remember)
{
    window->raise();
    window->activateWindow();
    if (!m_connection)
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    if (remember) {
        const xcb_window_t active = activeWindow();
        // If the panel is already active there is no other window to go back to, and
        // returnKeyboard then does nothing. With remember false the window noted earlier stays.
        m_previous = active != id ? active : XCB_NONE;
    }
    requestActivation(id);
}

void X11PanelWindowSystem::returnKeyboard(QWidget *window)
{
    // This test comes first because activeWindow() needs a connection.
    if (!m_connection || m_previous == XCB_NONE)
        return;
    // A click into another window already moved the keyboard there: leave it.
    if (activeWindow() != xcb_window_t(window->winId()))
        return;
    requestActivation(m_previous);
}

bool X11PanelWindowSystem::hasCompositor() const
{
    return m_connection && Xcb::hasCompositingManager(m_connection, m_screen);
}
