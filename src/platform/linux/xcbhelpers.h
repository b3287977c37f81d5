#pragma once

#include <QStringList>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// Small pieces that every user of Qt's own X11 connection needs.
namespace Xcb {

template<typename T> using Reply = std::unique_ptr<T, decltype(&free)>;

// The atom of name (remembered for Qt's connection after the first ask); XCB_NONE when the server does not
// answer.
xcb_atom_t internAtom(xcb_connection_t *c, const char *name);

// The two names of a window's WM_CLASS, instance first, leaving out empty ones.
QStringList windowClass(xcb_connection_t *c, xcb_window_t window);

// Qt's connection to the X server and its first screen's root window; a null connection when the
// application does not run on X11.
struct QtConnection
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_NONE;
};
QtConnection qtConnection();

// Whether a compositing manager owns the screen's _NET_WM_CM_S<n>: only then does a translucent window show
// what lies behind it (without one its clear pixels come out black).
bool hasCompositingManager(xcb_connection_t *c, int screen = 0);
// The same for Qt's connection; true off X11, where the platform itself composites windows.
bool translucentWindowsShowThrough();

// Asks the window manager to activate window as a pager would, that is for the user: focus-stealing
// prevention lets it through where the user asked for the window in a way the window manager did not see
// (a hot key grabbed by us, another start of the application). time: the user's action, or XCB_CURRENT_TIME.
void requestActivation(xcb_connection_t *c, xcb_window_t root, xcb_window_t window, xcb_timestamp_t time);

} // namespace Xcb
