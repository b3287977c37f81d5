/*
 * Pastes into another program by faking Ctrl+V, or Ctrl+Shift+V for terminals, through XTEST on
 * Qt's own X connection. A native event filter watches the root window's active-window property
 * and remembers the last active window of another process. postPaste() brings that window back if
 * one of this application's own is active, polls with a timer until it is active, then lets go of
 * held modifiers and sends the keys. Without an X connection or XTEST, a paste does nothing.
 */
#include "platform/linux/xtestkeysynth.h"

#include "platform/linux/xcbhelpers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// X keysyms name symbols, not keys; keycodeFor() finds the key that carries them in the current
// keyboard mapping.
constexpr quint32 kControlL = 0xffe3;
constexpr quint32 kShiftL = 0xffe1;
constexpr quint32 kLowerV = 0x0076;
constexpr int kPollMs = 20;

using Xcb::internAtom;
using Xcb::Reply;

} // namespace

XTestKeySynth::XTestKeySynth(QObject *parent)
    : KeySynth(parent)
{
    const Xcb::QtConnection x11 = Xcb::qtConnection();
    // m_connection stays null when Qt does not run on X11; activeWindow() and postPaste() test for
    // that.
    if (!x11.connection)
        return;
    m_connection = x11.connection;
    m_root = x11.root;
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(m_connection, &xcb_test_id);
    m_hasXTest = ext && ext->present;
    m_activeAtom = internAtom(m_connection, "_NET_ACTIVE_WINDOW");
    m_pidAtom = internAtom(m_connection, "_NET_WM_PID");

    // Event masks are per client: add property changes to whatever Qt already listens to on the root.
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, m_root),
                                        nullptr),
        &free);
    const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
    qApp->installNativeEventFilter(this);
    // The filter reports only later changes, so the window that is active already has to be read
    // once here.
    noteActiveWindow();
}

XTestKeySynth::~XTestKeySynth()
{
    // The application object may be gone before this one, in which case there is no filter left to
    // remove.
    if (m_connection && qApp)
        qApp->removeNativeEventFilter(this);
}

// Only observes: it returns false in every case, so Qt still handles the event itself. The type
// name is checked before the cast because the message's layout depends on it.
bool XTestKeySynth::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
        auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event);
        if (notify->window == m_root && notify->atom == m_activeAtom)
            noteActiveWindow();
    }
    return false;
}

// Asks the server and waits for the reply. One unit of four bytes is requested, enough for one
// window id; a missing property, another type or a shorter value gives XCB_NONE.
xcb_window_t XTestKeySynth::activeWindow() const
{
    if (!m_connection)
        return XCB_NONE;
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, 0, m_root, m_activeAtom, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_NONE;
    xcb_window_t window;
    memcpy(&window, xcb_get_property_value(reply.get()), 4);
    return window;
}

// Compares the process id the window states with our own. A window that states none counts as
// foreign and can therefore become the paste target.
bool XTestKeySynth::isOwnWindow(xcb_window_t window) const
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    quint32 pid;
    memcpy(&pid, xcb_get_property_value(reply.get()), 4);
    return pid == quint32(getpid());
}

// Keeps the earlier window when no window or one of our own is active, so opening this
// application's windows does not lose the place to paste into.
void XTestKeySynth::noteActiveWindow()
{
    const xcb_window_t window = activeWindow();
    if (window != XCB_NONE && !isOwnWindow(window))
        m_lastForeign = window;
}

void XTestKeySynth::activate(xcb_window_t window)
{
    // Source indication 2: a pager, which window managers obey without focus-stealing checks.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = m_activeAtom;
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    // The message goes to the root window with the event masks a window manager listens for. It is
    // only a request, so the caller has to wait and see whether the window becomes active.
    xcb_send_event(m_connection, 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}

void XTestKeySynth::postPaste(const QStringList &terminalClasses)
{
    if (!m_connection || !m_hasXTest)
        return;
    const xcb_window_t active = activeWindow();
    if (active != XCB_NONE && isOwnWindow(active) && m_lastForeign != XCB_NONE) {
        activate(m_lastForeign);
        // The waiting time is turned into a number of polls, kPollMs apart.
        sendPasteWhenActive(m_lastForeign, terminalClasses, kActivateWaitMs / kPollMs);
        return;
    }
    // With no target and no attempts the keys are sent right away to whatever has the focus.
    sendPasteWhenActive(XCB_NONE, terminalClasses, 0);
}

bool XTestKeySynth::isTerminal(xcb_window_t window, const QStringList &terminalClasses) const
{
    const QStringList names = Xcb::windowClass(m_connection, window);
    // One matching name is enough, and case does not matter.
    return std::any_of(names.cbegin(), names.cend(), [&](const QString &name) {
        return terminalClasses.contains(name, Qt::CaseInsensitive);
    });
}

void XTestKeySynth::sendPasteWhenActive(xcb_window_t target, const QStringList &terminalClasses,
                                        int attemptsLeft)
{
    // Waits through the event loop instead of blocking it. With 3 attempts left the window is
    // checked at about 0, 20, 40 and 60 ms; at the last check the keys are sent even if it is
    // still not active. With this as context, a pending timer ends with the object.
    if (target != XCB_NONE && activeWindow() != target && attemptsLeft > 0) {
        QTimer::singleShot(kPollMs, this, [this, target, terminalClasses, attemptsLeft] {
            sendPasteWhenActive(target, terminalClasses, attemptsLeft - 1);
        });
        return;
    }
    releaseHeldModifiers();
    // A keycode of 0 means the current mapping has no such key, and then no part of the shortcut
    // is sent.
    const xcb_keycode_t control = keycodeFor(kControlL);
    const xcb_keycode_t v = keycodeFor(kLowerV);
    if (!control || !v)
        return;
    // The keys go to the window that has the focus now, whichever that turned out to be.
    const xcb_keycode_t shift = isTerminal(activeWindow(), terminalClasses) ? keycodeFor(kShiftL) : 0;
    // Modifiers go down before V and come up after it in reverse order, so V is pressed while they
    // are held and none stays down afterwards.
    sendKey(control, true);
    if (shift)
        sendKey(shift, true);
    sendKey(v, true);
    sendKey(v, false);
    if (shift)
        sendKey(shift, false);
    sendKey(control, false);
    xcb_flush(m_connection);
}

void XTestKeySynth::releaseHeldModifiers()
{
    // A paste from a hot key arrives while the user still holds its modifiers (Ctrl+Alt for the Clip Queue);
    // Ctrl+Alt+V would not paste, so every modifier key that is down now is let go first.
    Reply<xcb_query_keymap_reply_t> keys(
        xcb_query_keymap_reply(m_connection, xcb_query_keymap(m_connection), nullptr), &free);
    Reply<xcb_get_modifier_mapping_reply_t> mapping(
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr), &free);
    // Without both replies it is unknown which modifiers are down, so none is released.
    if (!keys || !mapping)
        return;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mapping.get());
    // The mapping has eight modifiers with the same number of slots each; unused slots hold 0 and
    // are skipped below.
    const int count = 8 * mapping->keycodes_per_modifier;
    for (int i = 0; i < count; ++i) {
        const xcb_keycode_t code = codes[i];
        // The keymap has one bit per keycode: code 37 is bit 5 of byte 4. Only keys that are down
        // get a release event.
        if (code && (keys->keys[code / 8] & (1 << (code % 8))))
            sendKey(code, false);
    }
}

void XTestKeySynth::sendKey(xcb_keycode_t code, bool press)
{
    // This only queues the event. The flush at the end of sendPasteWhenActive() sends the whole
    // sequence together and in order.
    xcb_test_fake_input(m_connection, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
}

xcb_keycode_t XTestKeySynth::keycodeFor(quint32 keysym) const
{
    // The table is built anew on each call, so a changed keyboard layout is respected.
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
    if (!symbols)
        return 0;
    xcb_keycode_t result = 0;
    if (xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keysym)) {
        // The first keycode is taken if several carry the symbol. The list ends with
        // XCB_NO_SYMBOL, so finding it in first place means the list is empty.
        result = codes[0] == XCB_NO_SYMBOL ? 0 : codes[0];
        free(codes);
    }
    xcb_key_symbols_free(symbols);
    return result;
}
