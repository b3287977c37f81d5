#include "snipvaletest.h"

#include "capture/hotkeycombo.h"
#include "capture/hotkeymanager.h"
#include "platform/linux/xcbhotkeys.h"

#include <QProcess>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

namespace {

constexpr quint32 Cmd = HotKeys::Command;
constexpr quint32 Sh = HotKeys::Shift;
constexpr quint32 Ctl = HotKeys::Control;
constexpr quint32 Opt = HotKeys::Option;

// The other application: a second X client with its own connection.
class OtherClient
{
public:
    OtherClient()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_symbols = xcb_key_symbols_alloc(m_connection);
    }
    ~OtherClient()
    {
        xcb_key_symbols_free(m_symbols);
        xcb_disconnect(m_connection);
    }
    // Grabs the key of the keysym with the modifier mask; true when the server granted it.
    bool grab(quint32 keysym, quint16 mods)
    {
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
        if (!codes)
            return false;
        const xcb_keycode_t code = codes[0];
        std::free(codes);
        xcb_generic_error_t *error = xcb_request_check(m_connection,
                                                       xcb_grab_key_checked(m_connection, 1, m_root, mods,
                                                                            code, XCB_GRAB_MODE_ASYNC,
                                                                            XCB_GRAB_MODE_ASYNC));
        if (!error)
            return true;
        std::free(error);
        return false;
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_key_symbols_t *m_symbols;
};

bool press(const QString &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

} // namespace

// The real root-window grabs, pressed by xdotool as another application would.
class TestXcbHotKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void pressRunsActionOnMainThread()
    {
        XcbHotKeys keys;
        HotKeyManager manager(&keys);
        QList<QThread *> threads;
        manager.registerHotKey(1, HotKeyCombo{9, Sh | Cmd, QStringLiteral("V")},
                               [&] { threads << QThread::currentThread(); });
        QVERIFY(manager.isRegistered(1));
        QVERIFY(press(QStringLiteral("shift+super+v")));
        QTRY_COMPARE(threads.size(), 1);
        QCOMPARE(threads.first(), qApp->thread());

        // The lock keys do not matter.
        QVERIFY(press(QStringLiteral("Num_Lock")));
        QVERIFY(press(QStringLiteral("shift+super+v")));
        QVERIFY(press(QStringLiteral("Num_Lock")));
        QVERIFY(press(QStringLiteral("Caps_Lock")));
        QVERIFY(press(QStringLiteral("shift+super+v")));
        QVERIFY(press(QStringLiteral("Caps_Lock")));
        QTRY_COMPARE(threads.size(), 3);

        // Another combination with every mapped modifier, and an F-key alone.
        int fired = 0;
        manager.registerHotKey(2, HotKeyCombo{43, Ctl | Opt, QStringLiteral(",")}, [&] { ++fired; });
        manager.registerHotKey(3, HotKeyCombo{96, 0, QStringLiteral("F5")}, [&] { fired += 10; });
        QVERIFY(press(QStringLiteral("ctrl+alt+comma")));
        QVERIFY(press(QStringLiteral("F5")));
        QTRY_COMPARE(fired, 11);
    }

    void firesWhileOurOwnWindowHasTheFocus()
    {
        QWindow window;
        window.resize(200, 120);
        window.show();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        XcbHotKeys keys;
        HotKeyManager manager(&keys);
        int fired = 0;
        manager.registerHotKey(1, HotKeyCombo{9, Sh | Cmd, QStringLiteral("V")}, [&] { ++fired; });
        QVERIFY(press(QStringLiteral("shift+super+v")));
        QTRY_COMPARE(fired, 1);
    }

    void grabHeldByAnotherClientIsRefused()
    {
        OtherClient other;
        QVERIFY(other.grab(0x6b /* k */, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
        XcbHotKeys keys;
        HotKeyManager manager(&keys);
        int refusedFired = 0;
        int controlFired = 0;
        manager.registerHotKey(7, HotKeyCombo{40, Ctl | Opt, QStringLiteral("K")}, [&] { ++refusedFired; });
        QVERIFY(!manager.isRegistered(7));
        manager.registerHotKey(8, HotKeyCombo{38, Ctl | Opt, QStringLiteral("J")}, [&] { ++controlFired; });
        QVERIFY(manager.isRegistered(8));
        // Key events arrive in order: once the second press is in, the first would have been too.
        QVERIFY(press(QStringLiteral("ctrl+alt+k")));
        QVERIFY(press(QStringLiteral("ctrl+alt+j")));
        QTRY_COMPARE(controlFired, 1);
        QCOMPARE(refusedFired, 0);
    }

    void changingAShortcutReleasesTheOldGrab()
    {
        XcbHotKeys keys;
        HotKeyManager manager(&keys);
        int fired = 0;
        int control = 0;
        manager.registerHotKey(4, HotKeyCombo{35, Ctl | Opt, QStringLiteral("P")}, [&] { ++fired; });
        manager.registerHotKey(5, HotKeyCombo{31, Ctl | Opt, QStringLiteral("O")}, [&] { ++control; });
        {
            OtherClient other;
            QVERIFY(!other.grab(0x70 /* p */, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
        }
        manager.registerHotKey(4, HotKeyCombo{35, Ctl | Sh, QStringLiteral("P")}, [&] { ++fired; });
        QVERIFY(manager.isRegistered(4));
        QVERIFY(press(QStringLiteral("ctrl+alt+p")));
        QVERIFY(press(QStringLiteral("ctrl+alt+o")));
        QTRY_COMPARE(control, 1);
        QCOMPARE(fired, 0);
        QVERIFY(press(QStringLiteral("ctrl+shift+p")));
        QTRY_COMPARE(fired, 1);

        OtherClient other;
        QVERIFY(other.grab(0x70, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
        QVERIFY(!other.grab(0x70, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT));
        manager.registerHotKey(4, std::nullopt, {});
        QVERIFY(other.grab(0x70, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT));
    }

    void sharedCombinationStaysGrabbedUntilTheLastIdLetsGo()
    {
        XcbHotKeys keys;
        HotKeyManager manager(&keys);
        QList<int> fired;
        manager.registerHotKey(1, HotKeyCombo{9, Sh | Cmd, QStringLiteral("V")}, [&] { fired << 1; });
        manager.registerHotKey(100, HotKeyCombo{9, Sh | Cmd, QStringLiteral("V")}, [&] { fired << 100; });
        QVERIFY(press(QStringLiteral("shift+super+v")));
        QTRY_COMPARE(fired, (QList<int>{1, 100}));
        manager.registerHotKey(1, std::nullopt, {});
        QVERIFY(press(QStringLiteral("shift+super+v")));
        QTRY_COMPARE(fired, (QList<int>{1, 100, 100}));
    }
};

SNIPVALE_TEST_MAIN(TestXcbHotKeys)
#include "tst_xcbhotkeys.moc"
