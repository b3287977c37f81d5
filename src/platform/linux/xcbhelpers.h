#pragma once

#include <QStringList>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// Small pieces that every user of Qt's own X11 connection needs.
namespace Xcb {

template<typename T> using Reply = std::unique_ptr<T, decltype(&free)>;

// The atom of name, asked of the server now; XCB_NONE when it does not answer.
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

} // namespace Xcb
