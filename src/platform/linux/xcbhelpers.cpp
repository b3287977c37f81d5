#include "platform/linux/xcbhelpers.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QtGui/qguiapplication_platform.h>

#include <cstring>

namespace Xcb {

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    // An atom stays the same for as long as the server runs, and the panel asks for a dozen of them at
    // every showing, each a round trip. Only Qt's connection is remembered: it lasts as long as the
    // application, where another connection may be closed and its address reused for another server.
    static QMutex mutex;
    static xcb_connection_t *remembered = nullptr;
    static QHash<QByteArray, xcb_atom_t> atoms;
    const bool ours = c && c == qtConnection().connection;
    if (ours) {
        const QMutexLocker locker(&mutex);
        if (remembered != c) {
            atoms.clear();
            remembered = c;
        }
        const auto found = atoms.constFind(QByteArray::fromRawData(name, qsizetype(strlen(name))));
        if (found != atoms.constEnd())
            return found.value();
    }
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr), &free);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    if (ours && atom != XCB_NONE) {
        const QMutexLocker locker(&mutex);
        if (remembered == c)
            atoms.insert(QByteArray(name), atom);
    }
    return atom;
}

QStringList windowClass(xcb_connection_t *c, xcb_window_t window)
{
    if (window == XCB_NONE)
        return {};
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
                               nullptr),
        &free);
    if (!reply || reply->type == XCB_NONE)
        return {};
    const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    QStringList names;
    for (const QByteArray &part : value.split('\0')) {
        if (!part.isEmpty())
            names << QString::fromLocal8Bit(part);
    }
    return names;
}

QtConnection qtConnection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return {};
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (!screens.rem)
        return {};
    return {connection, screens.data->root};
}

bool hasCompositingManager(xcb_connection_t *c, int screen)
{
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, internAtom(c, name.constData())),
                                      nullptr),
        &free);
    return owner && owner->owner != XCB_NONE;
}

bool translucentWindowsShowThrough()
{
    const QtConnection x11 = qtConnection();
    return !x11.connection || hasCompositingManager(x11.connection);
}

void requestActivation(xcb_connection_t *c, xcb_window_t root, xcb_window_t window, xcb_timestamp_t time)
{
    // Source indication 2 (a pager): the window manager carries out the request as the user's own.
    constexpr uint32_t kPagerSource = 2;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = internAtom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = kPagerSource;
    event.data.data32[1] = time;
    event.data.data32[2] = XCB_NONE;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}

} // namespace Xcb
