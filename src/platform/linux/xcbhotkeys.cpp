/*
 * Turns key combinations into grabs on the root window and the key events they bring back into
 * pressed() signals. registerHotKey() has grabsFor() translate a combination with the modifier
 * bits read at construction, then records the grabs under the id in m_byId and counts their users
 * in m_holders. nativeEventFilter() compares each press with m_byId, while m_down holds the keys
 * that have fired and not yet been released. A null m_connection marks the object as unusable.
 */
#include "platform/linux/xcbhotkeys.h"

#include "platform/virtualkeys.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

namespace {

constexpr quint32 kAltL = 0xffe9;
constexpr quint32 kAltR = 0xffea;
constexpr quint32 kSuperL = 0xffeb;
constexpr quint32 kSuperR = 0xffec;
constexpr quint32 kNumLock = 0xff7f;

// Group bits and mouse buttons in the event state say nothing about the combination.
constexpr quint16 kRelevantMods = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_CONTROL |
    XCB_MOD_MASK_1 | XCB_MOD_MASK_2 | XCB_MOD_MASK_3 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;

} // namespace

XcbHotKeys::XcbHotKeys(QObject *parent)
    : HotKeys(parent)
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    m_connection = x11->connection();
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    if (!screens.rem) {
        // Registration and the destructor go by this pointer alone, so it must not stay set
        // without a root window.
        m_connection = nullptr;
        return;
    }
    m_root = screens.data->root;
    // Needed before readModifierMapping(), which looks up keysyms in this table.
    m_symbols = xcb_key_symbols_alloc(m_connection);
    readModifierMapping();
    qApp->installNativeEventFilter(this);
}

XcbHotKeys::~XcbHotKeys()
{
    if (!m_connection)
        return;
    if (qApp)
        qApp->removeNativeEventFilter(this);
    // m_holders has each grab once, however many ids share it.
    for (auto it = m_holders.cbegin(); it != m_holders.cend(); ++it)
        ungrab(it.key());
    // Ungrabbing only queues requests; the connection is Qt's and stays open, so they are sent
    // here.
    xcb_flush(m_connection);
    xcb_key_symbols_free(m_symbols);
}

void XcbHotKeys::readModifierMapping()
{
    // The desktop decides which modifier bit Alt and Super set; Mod1 and Mod4 are only the usual answer.
    m_altMask = XCB_MOD_MASK_1;
    m_superMask = XCB_MOD_MASK_4;
    m_numLockMask = XCB_MOD_MASK_2;
    xcb_get_modifier_mapping_reply_t *reply = xcb_get_modifier_mapping_reply(
        m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
    // Without an answer the usual bits set above remain.
    if (!reply)
        return;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(reply);
    // The reply is a table of eight rows, one per modifier, each perModifier keycodes long. With 4
    // per row, Mod4 (row 6) takes codes 24 to 27 and its mask is 1 << 6 = 64.
    const int perModifier = reply->keycodes_per_modifier;
    bool alt = false, super = false, numLock = false;
    for (int mod = 3; mod < 8; ++mod) { // Mod1 … Mod5
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t code = codes[mod * perModifier + i];
            // Zero fills the unused places of a row.
            if (!code)
                continue;
            for (int col = 0; col < 4; ++col) {
                const quint32 sym = xcb_key_symbols_get_keysym(m_symbols, code, col);
                const quint16 mask = quint16(1u << mod);
                // The first bit found for each of the three keys is kept, even if a later row has
                // the key too.
                if (!alt && (sym == kAltL || sym == kAltR)) {
                    m_altMask = mask;
                    alt = true;
                } else if (!super && (sym == kSuperL || sym == kSuperR)) {
                    m_superMask = mask;
                    super = true;
                } else if (!numLock && sym == kNumLock) {
                    m_numLockMask = mask;
                    numLock = true;
                }
            }
        }
    }
    std::free(reply);
}

// The server matches a grab's modifiers exactly, so each state of the lock keys needs a grab of
// its own.
QList<quint16> XcbHotKeys::lockVariants() const
{
    return {0, XCB_MOD_MASK_LOCK, m_numLockMask, quint16(XCB_MOD_MASK_LOCK | m_numLockMask)};
}

// Lists each keycode and modifier state that stands for the combination. Control with NumLock on
// Mod2 gives the states 4, 6 (CapsLock), 20 (NumLock) and 22 (both). Empty when the key has no
// keysym or the keyboard has no key for it.
QList<XcbHotKeys::Grab> XcbHotKeys::grabsFor(quint32 keyCode, quint32 modifiers) const
{
    const auto sym = VirtualKeys::keysym(keyCode);
    if (!sym)
        return {};
    quint16 mods = 0;
    if (modifiers & Shift)
        mods |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Control)
        mods |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Option)
        mods |= m_altMask;
    if (modifiers & Command)
        mods |= m_superMask;
    QList<Grab> grabs;
    // A keysym can sit on several keys, and each of them is grabbed. The array is ours to free.
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(m_symbols, *sym);
    if (!codes)
        return {};
    for (xcb_keycode_t *c = codes; *c != XCB_NO_SYMBOL; ++c) {
        for (quint16 lock : lockVariants()) {
            const Grab g{*c, quint16(mods | lock)};
            if (!grabs.contains(g))
                grabs.append(g);
        }
    }
    std::free(codes);
    return grabs;
}

bool XcbHotKeys::grab(const Grab &grab)
{
    // Without owner events the press always reports to the root window, also while one of our own windows
    // has the focus, so it is never taken for a key typed into that window.
    const xcb_void_cookie_t cookie = xcb_grab_key_checked(m_connection, 0, m_root, grab.mods, grab.keycode,
                                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    // Waits for the server's verdict, as a refused grab is known only from the error it returns.
    xcb_generic_error_t *error = xcb_request_check(m_connection, cookie);
    if (!error)
        return true;
    std::free(error);
    return false;
}

void XcbHotKeys::ungrab(const Grab &grab)
{
    xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.mods);
}

// Gives up the id's share in its grabs; an unknown id has none and nothing happens. A grab goes
// back to the server only when its count reaches 0.
void XcbHotKeys::release(quint32 id)
{
    const QList<Grab> grabs = m_byId.take(id);
    for (const Grab &g : grabs) {
        auto it = m_holders.find(g);
        if (it == m_holders.end())
            continue;
        if (--it.value() == 0) {
            ungrab(g);
            m_holders.erase(it);
        }
    }
    if (!grabs.isEmpty())
        xcb_flush(m_connection);
}

bool XcbHotKeys::registerHotKey(quint32 id, quint32 keyCode, quint32 modifiers)
{
    if (!m_connection)
        return false;
    // Registering an id again replaces its combination; the old one is gone even if the new one is
    // refused.
    release(id);
    const QList<Grab> grabs = grabsFor(keyCode, modifiers);
    if (grabs.isEmpty())
        return false;
    QList<Grab> taken;
    bool ok = true;
    for (const Grab &g : grabs) {
        // Already grabbed for another id: only the count goes up, without a request to the server.
        if (m_holders.contains(g)) {
            ++m_holders[g];
            taken.append(g);
            continue;
        }
        if (!grab(g)) {
            ok = false;
            break;
        }
        m_holders.insert(g, 1);
        taken.append(g);
    }
    // Stored before the outcome is checked, since release() takes back exactly what is listed
    // here. If the third of four grabs is refused, the first two are undone.
    m_byId.insert(id, taken);
    if (!ok) {
        // Half a combination is worse than none: the variants we did get go back.
        release(id);
        return false;
    }
    xcb_flush(m_connection);
    return true;
}

void XcbHotKeys::unregisterHotKey(quint32 id)
{
    if (m_connection)
        release(id);
}

bool XcbHotKeys::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || m_holders.isEmpty())
        return false;
    const auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit only marks an event sent by another client; the type is in the rest.
    const quint8 type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
    // Our grabs report to the root window; keys reported to any other window are left to Qt.
    if (key->root != m_root || key->event != m_root)
        return false;
    if (type == XCB_KEY_RELEASE) {
        // Lets the next press of this key fire again.
        m_down.remove(key->detail);
        return false;
    }
    // The lock bits stay in, because the stored grabs include them: Control with NumLock on
    // arrives as 20 and equals the grab with 20.
    const quint16 mods = key->state & kRelevantMods;
    QList<quint32> ids;
    for (auto it = m_byId.cbegin(); it != m_byId.cend(); ++it) {
        for (const Grab &g : it.value()) {
            if (g.keycode == key->detail && g.mods == mods) {
                ids.append(it.key());
                break;
            }
        }
    }
    if (ids.isEmpty())
        return false;
    // A held key repeats its press; a hot key fires once per press.
    if (m_down.contains(key->detail))
        return true;
    m_down.insert(key->detail);
    // The hash has no fixed order; sorting makes ids that share a combination fire from the lowest
    // up.
    std::sort(ids.begin(), ids.end());
    for (quint32 id : std::as_const(ids)) {
        // Queued, so receivers run after the filter has returned and may register or unregister
        // hot keys. With this object as context, a call still waiting is dropped when the object
        // goes.
        QMetaObject::invokeMethod(
            this, [this, id] { Q_EMIT pressed(id); }, Qt::QueuedConnection);
    }
    // True keeps the press from Qt's further handling.
    return true;
}
