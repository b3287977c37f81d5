#include "snipvaletest.h"

#include "capture/boardhotkeys.h"
#include "capture/hotkeycombo.h"
#include "capture/hotkeymanager.h"
#include "capture/hotkeysettings.h"
#include "model/defaults.h"
#include "platform/fake/fakehotkeys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

constexpr quint32 Cmd = HotKeys::Command;
constexpr quint32 Sh = HotKeys::Shift;
constexpr quint32 Opt = HotKeys::Option;
constexpr quint32 Ctl = HotKeys::Control;

} // namespace

class TestHotKeys : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_folder = 0;
    QString freshFolder() { return m_dir.filePath(QString::number(++m_folder)); }

private Q_SLOTS:
    // The combination
    // ----------------------------------------------------------------------------------------

    void validity_data()
    {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<bool>("valid");
        QTest::newRow("F5 alone") << 96u << 0u << true;
        QTest::newRow("F1 alone") << 122u << 0u << true;
        QTest::newRow("F12 with command") << 111u << Cmd << true;
        QTest::newRow("F13 (105) alone is no F-key") << 105u << 0u << false;
        QTest::newRow("F13 with control") << 105u << Ctl << true;
        QTest::newRow("letter alone") << 9u << 0u << false;
        QTest::newRow("shift alone") << 9u << Sh << false;
        QTest::newRow("command alone") << 9u << Cmd << false;
        QTest::newRow("command option") << 1u << (Cmd | Opt) << true;
        QTest::newRow("control") << 48u << Ctl << true;
        QTest::newRow("option") << 49u << Opt << true;
        QTest::newRow("shift command") << 9u << (Sh | Cmd) << true;
        QTest::newRow("shift control") << 9u << (Sh | Ctl) << true;
        QTest::newRow("other bits only") << 9u << 0x4000u << false;
    }

    void validity()
    {
        QFETCH(quint32, keyCode);
        QFETCH(quint32, modifiers);
        QFETCH(bool, valid);
        QCOMPARE(HotKeyCombo::isValid(keyCode, modifiers), valid);
    }

    void display_data()
    {
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::newRow("panel default") << (Sh | Cmd) << "V"
                                       << "Shift+Super+V";
        QTest::newRow("all four, in order") << (Cmd | Sh | Opt | Ctl) << "S"
                                            << "Ctrl+Alt+Shift+Super+S";
        QTest::newRow("tab glyph") << Ctl << "⇥"
                                   << "Ctrl+Tab";
        QTest::newRow("space") << Opt << "Space"
                               << "Alt+Space";
        QTest::newRow("F-key alone") << 0u << "F5"
                                     << "F5";
        QTest::newRow("comma") << (Opt | Cmd) << ","
                               << "Alt+Super+,";
    }

    void display()
    {
        QFETCH(quint32, modifiers);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        QCOMPARE((HotKeyCombo{1, modifiers, label}.display()), shown);
    }

    void storedForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        QTest::newRow("all three") << QByteArray(R"({"label":"V","modifiers":768,"keyCode":9})") << true;
        QTest::newRow("no label") << QByteArray(R"({"keyCode":9,"modifiers":768})") << false;
        QTest::newRow("no keyCode") << QByteArray(R"({"modifiers":768,"label":"V"})") << false;
        QTest::newRow("label not a string")
            << QByteArray(R"({"keyCode":9,"modifiers":768,"label":5})") << false;
        QTest::newRow("keyCode as text")
            << QByteArray(R"({"keyCode":"9","modifiers":768,"label":"V"})") << false;
        QTest::newRow("negative") << QByteArray(R"({"keyCode":-1,"modifiers":768,"label":"V"})") << false;
        QTest::newRow("fraction") << QByteArray(R"({"keyCode":9.5,"modifiers":768,"label":"V"})") << false;
        QTest::newRow("beyond 32 bits")
            << QByteArray(R"({"keyCode":4294967296,"modifiers":768,"label":"V"})") << false;
        QTest::newRow("array") << QByteArray(R"([9,768,"V"])") << false;
        QTest::newRow("not JSON") << QByteArray("{keyCode") << false;
    }

    void storedForm()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        const auto combo = HotKeyCombo::fromJsonData(json);
        QCOMPARE(combo.has_value(), reads);
        if (reads) {
            QCOMPARE(*combo, (HotKeyCombo{9, 768, QStringLiteral("V")}));
            QCOMPARE(HotKeyCombo::fromJsonData(combo->toJsonData()), combo);
        }
    }

    // The five application shortcuts ----------------------------------------------------------------------

    void firstLaunchWritesAndRegistersDefaults()
    {
        Defaults defaults(freshFolder());
        FakeHotKeys keys;
        HotKeyManager manager(&keys);
        HotKeySettings settings(&manager, &defaults);

        const QList<std::pair<quint32, FakeHotKeys::Combo>> expected{{1, {9, Sh | Cmd}},
                                                                     {2, {1, Opt | Sh | Cmd}},
                                                                     {3, {9, Ctl | Opt}},
                                                                     {4, {43, Opt | Cmd}},
                                                                     {5, {37, Opt | Cmd}}};
        for (const auto &[id, combo] : expected) {
            QCOMPARE(keys.registration(id), combo);
            const auto stored = defaults.data(HotKeySettings::comboKey(id));
            QVERIFY2(stored, qPrintable(HotKeySettings::comboKey(id)));
            QCOMPARE(HotKeyCombo::fromJsonData(*stored), settings.value(id));
            QVERIFY(!defaults.contains(HotKeySettings::clearedKey(id)));
        }
        QCOMPARE(HotKeySettings::comboKey(1), QStringLiteral("hotkey.1"));
        QCOMPARE(settings.panel()->display(), QStringLiteral("Shift+Super+V"));
        QCOMPARE(settings.settings()->label, QStringLiteral(","));
    }

    void invalidStoredValueFallsBackAndIsWrittenBack_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("command alone")
            << QVariant(QByteArray(R"({"keyCode":1,"modifiers":256,"label":"S"})"));
        QTest::newRow("no label") << QVariant(QByteArray(R"({"keyCode":1,"modifiers":2816})"));
        QTest::newRow("not JSON") << QVariant(QByteArray("garbage"));
        QTest::newRow("a string, not data")
            << QVariant(QStringLiteral(R"({"keyCode":1,"modifiers":2816,"label":"S"})"));
    }

    void invalidStoredValueFallsBackAndIsWrittenBack()
    {
        QFETCH(QVariant, stored);
        Defaults defaults(freshFolder());
        defaults.setValue(QStringLiteral("hotkey.2"), stored);
        FakeHotKeys keys;
        HotKeyManager manager(&keys);
        HotKeySettings settings(&manager, &defaults);
        QCOMPARE(settings.stackToggle(), HotKeySettings::defaultCombo(2));
        QCOMPARE(keys.registration(2), (FakeHotKeys::Combo{1, Opt | Sh | Cmd}));
        QCOMPARE(HotKeyCombo::fromJsonData(defaults.data(QStringLiteral("hotkey.2")).value_or(QByteArray())),
                 HotKeySettings::defaultCombo(2));
    }

    void clearedStaysClearedAcrossRestart()
    {
        const QString folder = freshFolder();
        {
            Defaults defaults(folder);
            FakeHotKeys keys;
            HotKeyManager manager(&keys);
            HotKeySettings settings(&manager, &defaults);
            settings.setPasteNext(std::nullopt);
            QVERIFY(!keys.isRegistered(3));
            QVERIFY(!defaults.contains(QStringLiteral("hotkey.3")));
            QCOMPARE(defaults.string(QStringLiteral("hotkey.3.cleared")), QStringLiteral("1"));
            QVERIFY(defaults.sync());
        }
        {
            Defaults defaults(folder);
            FakeHotKeys keys;
            HotKeyManager manager(&keys);
            HotKeySettings settings(&manager, &defaults);
            QVERIFY(!settings.pasteNext());
            QVERIFY(!keys.isRegistered(3));
            QCOMPARE(keys.registeredIds(), (QList<quint32>{1, 2, 4, 5}));
            // Recording a new one removes the marker, and it survives the next restart.
            settings.setPasteNext(HotKeyCombo{17, Ctl | Opt, QStringLiteral("T")});
            QVERIFY(!defaults.contains(QStringLiteral("hotkey.3.cleared")));
            QVERIFY(defaults.sync());
        }
        Defaults defaults(folder);
        FakeHotKeys keys;
        HotKeyManager manager(&keys);
        HotKeySettings settings(&manager, &defaults);
        QCOMPARE(settings.pasteNext(), (HotKeyCombo{17, Ctl | Opt, QStringLiteral("T")}));
        QCOMPARE(keys.registration(3), (FakeHotKeys::Combo{17, Ctl | Opt}));
    }

    void refusedRegistrationLeavesOnlyThatIdUnbound()
    {
        Defaults defaults(freshFolder());
        FakeHotKeys keys;
        keys.setTaken(9, Ctl | Opt);
        HotKeyManager manager(&keys);
        HotKeySettings settings(&manager, &defaults);
        QVERIFY(!manager.isRegistered(3));
        QCOMPARE(manager.registeredIds(), (QList<quint32>{1, 2, 4, 5}));
        // The member keeps its value; a later assignment tries again.
        QCOMPARE(settings.pasteNext(), HotKeySettings::defaultCombo(3));
        keys.setTaken(9, Ctl | Opt, false);
        const int calls = keys.registerCalls();
        settings.setPasteNext(settings.pasteNext());
        QCOMPARE(keys.registerCalls(), calls + 1);
        QVERIFY(manager.isRegistered(3));
    }

    void pressesRunActionsInALaterTurn()
    {
        Defaults defaults(freshFolder());
        FakeHotKeys keys;
        HotKeyManager manager(&keys);
        HotKeySettings settings(&manager, &defaults);
        bool panelVisible = false;
        QStringList calls;
        HotKeyTargets targets;
        targets.isPanelVisible = [&] {
            return panelVisible;
        };
        targets.showPanel = [&] {
            calls << QStringLiteral("show");
            panelVisible = true;
        };
        targets.hidePanel = [&](bool animated) {
            calls << (animated ? QStringLiteral("hide animated") : QStringLiteral("hide at once"));
            panelVisible = false;
        };
        targets.toggleClipQueue = [&] {
            calls << QStringLiteral("queue");
        };
        targets.pasteNextQueued = [&] {
            calls << QStringLiteral("next");
        };
        targets.showSettings = [&] {
            calls << QStringLiteral("settings");
        };
        targets.showLibrary = [&] {
            calls << QStringLiteral("library");
        };
        settings.setTargets(targets);

        QVERIFY(keys.press(9, Sh | Cmd));
        QVERIFY(calls.isEmpty());
        QTRY_COMPARE(calls, (QStringList{"show"}));
        keys.press(9, Sh | Cmd);
        QTRY_COMPARE(calls.size(), 2);
        keys.press(9, Sh | Cmd);
        keys.press(43, Opt | Cmd);
        QTRY_COMPARE(calls.size(), 5);
        keys.press(37, Opt | Cmd);
        keys.press(1, Opt | Sh | Cmd);
        keys.press(9, Ctl | Opt);
        QTRY_COMPARE(calls.size(), 9);
        QCOMPARE(calls,
                 (QStringList{"show", "hide animated", "show", "hide at once", "settings", "hide at once",
                              "library", "queue", "next"}));
    }

    void actionsWithoutTargetsDoNothing()
    {
        Defaults defaults(freshFolder());
        FakeHotKeys keys;
        HotKeyManager manager(&keys);
        HotKeySettings settings(&manager, &defaults);
        for (quint32 id : HotKeySettings::kIds)
            settings.runAction(id);
        manager.dispatch(0);
        manager.dispatch(77);
    }

    // Board shortcuts
    // ------------------------------------------------------------------------------------------

    void boardIdsFollowBoardOrder()
    {
        Defaults defaults(freshFolder());
        FakeHotKeys keys;
        HotKeyManager manager(&keys);
        BoardHotKeys boards(&manager, &defaults);
        QStringList shown;
        boards.setShowBoard([&](const QString &id) { shown << id; });
        const QString b1 = QStringLiteral("1C2B3A4D-0000-4000-8000-000000000001");
        const QString b7 = QStringLiteral("7A2B3A4D-0000-4000-8000-000000000002");
        const QString bE = QStringLiteral("E32B3A4D-0000-4000-8000-000000000003");
        const HotKeyCombo c1{18, Ctl | Opt, QStringLiteral("1")};
        const HotKeyCombo c7{19, Ctl | Opt, QStringLiteral("2")};
        const HotKeyCombo cE{20, Ctl | Opt, QStringLiteral("3")};
        boards.setCombo(cE, bE);
        boards.setCombo(c1, b1);
        boards.setCombo(c7, b7);
        QCOMPARE(keys.registration(100), (FakeHotKeys::Combo{18, Ctl | Opt}));
        QCOMPARE(keys.registration(101), (FakeHotKeys::Combo{19, Ctl | Opt}));
        QCOMPARE(keys.registration(102), (FakeHotKeys::Combo{20, Ctl | Opt}));
        QCOMPARE(boards.usedIds(), (QList<quint32>{100, 101, 102}));

        boards.setCombo(std::nullopt, b7);
        QCOMPARE(keys.registeredIds(), (QList<quint32>{100, 101}));
        QCOMPARE(keys.registration(101), (FakeHotKeys::Combo{20, Ctl | Opt}));
        keys.press(20, Ctl | Opt);
        keys.press(18, Ctl | Opt);
        QTRY_COMPARE(shown, (QStringList{bE, b1}));

        // The stored map, read back by a fresh instance, registers nothing until asked.
        FakeHotKeys keys2;
        HotKeyManager manager2(&keys2);
        BoardHotKeys reloaded(&manager2, &defaults);
        QCOMPARE(reloaded.combos(), (QMap<QString, HotKeyCombo>{{b1, c1}, {bE, cE}}));
        QVERIFY(keys2.registeredIds().isEmpty());
    }

    void boardInvalidComboRemovesAndPrune()
    {
        Defaults defaults(freshFolder());
        FakeHotKeys keys;
        HotKeyManager manager(&keys);
        BoardHotKeys boards(&manager, &defaults);
        const QString a = QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001");
        const QString b = QStringLiteral("BBBBBBBB-0000-4000-8000-000000000002");
        boards.setCombo(HotKeyCombo{0, Ctl, QStringLiteral("A")}, a);
        boards.setCombo(HotKeyCombo{11, Ctl, QStringLiteral("B")}, b);
        boards.setCombo(HotKeyCombo{11, Cmd, QStringLiteral("B")}, b); // command alone: removed
        QVERIFY(!boards.combo(b));
        QCOMPARE(keys.registeredIds(), (QList<quint32>{100}));

        // A set holding every stored id changes nothing.
        boards.setCombo(HotKeyCombo{11, Ctl, QStringLiteral("B")}, b);
        const int calls = keys.registerCalls();
        const QByteArray stored = defaults.data(BoardHotKeys::kStoreKey).value_or(QByteArray());
        boards.prune({a, b, QStringLiteral("other")});
        QCOMPARE(keys.registerCalls(), calls);
        QCOMPARE(defaults.data(BoardHotKeys::kStoreKey), stored);

        boards.prune({b});
        QCOMPARE(boards.combos().keys(), (QStringList{b}));
        QCOMPARE(keys.registration(100), (FakeHotKeys::Combo{11, Ctl}));
        QCOMPARE(keys.registeredIds(), (QList<quint32>{100}));
    }

    void boardStoredForm_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("loaded");
        QTest::newRow("good") << QByteArray(R"({"B":{"keyCode":0,"modifiers":4096,"label":"A"}})")
                              << QStringList{"B"};
        QTest::newRow("invalid combination dropped")
            << QByteArray(
                   R"({"B":{"keyCode":0,"modifiers":4096,"label":"A"},"C":{"keyCode":0,"modifiers":256,"label":"A"}})")
            << QStringList{"B"};
        QTest::newRow("damaged entry: nothing")
            << QByteArray(R"({"B":{"keyCode":0,"modifiers":4096,"label":"A"},"C":{"keyCode":0}})")
            << QStringList{};
        QTest::newRow("not JSON") << QByteArray("{") << QStringList{};
        QTest::newRow("array") << QByteArray("[]") << QStringList{};
    }

    void boardStoredForm()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, loaded);
        Defaults defaults(freshFolder());
        defaults.setValue(BoardHotKeys::kStoreKey, stored);
        FakeHotKeys keys;
        HotKeyManager manager(&keys);
        BoardHotKeys boards(&manager, &defaults);
        QCOMPARE(boards.combos().keys(), loaded);
    }

    void startupRegistersAppThenBoards()
    {
        Defaults defaults(freshFolder());
        FakeHotKeys keys;
        HotKeyManager manager(&keys);
        HotKeySettings settings(&manager, &defaults);
        BoardHotKeys boards(&manager, &defaults);
        boards.setCombo(HotKeyCombo{9, Sh | Cmd, QStringLiteral("V")}, QStringLiteral("B1"));
        // Equal to the panel shortcut: both are registered on their own.
        const int calls = keys.registerCalls();
        settings.registerGlobalHotKeys(&boards);
        QCOMPARE(keys.registerCalls(), calls + 6);
        QCOMPARE(keys.registeredIds(), (QList<quint32>{1, 2, 3, 4, 5, 100}));
    }
};

SNIPVALE_TEST_MAIN(TestHotKeys)
#include "tst_hotkeys.moc"
