#pragma once

#include "capture/hotkeycombo.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>

class BoardHotKeys;
class Defaults;
class HotKeyManager;

// What the five application shortcuts act on. The application shell wires the real panel, Clip Queue and
// windows; until then every action does nothing, and the panel counts as hidden.
struct HotKeyTargets
{
    std::function<bool()> isPanelVisible;
    std::function<void(bool animated)> hidePanel;
    std::function<void()> showPanel;
    std::function<void()> toggleClipQueue;
    std::function<void()> pasteNextQueued;
    std::function<void()> showSettings;
    std::function<void()> showLibrary;
};

// The five application shortcuts, stored per device under "hotkey.<id>" (the combination's JSON) or
// "hotkey.<id>.cleared" ("1" once the user removed it). Every assignment saves and registers again.
class HotKeySettings : public QObject
{
    Q_OBJECT
public:
    enum Id : quint32 { Panel = 1, StackToggle = 2, PasteNext = 3, Settings = 4, Library = 5 };
    static constexpr std::array<quint32, 5> kIds{Panel, StackToggle, PasteNext, Settings, Library};

    enum class Stored { Combination, Cleared, None };
    struct Loaded
    {
        Stored outcome = Stored::None;
        std::optional<HotKeyCombo> combo;
    };

    // Loads, saves and registers every member at once.
    HotKeySettings(HotKeyManager *manager, Defaults *defaults, QObject *parent = nullptr);
    ~HotKeySettings() override;

    static HotKeySettings *shared();
    static void setShared(HotKeySettings *settings);

    static HotKeyCombo defaultCombo(quint32 id);
    static QString comboKey(quint32 id);
    static QString clearedKey(quint32 id);

    std::optional<HotKeyCombo> panel() const { return value(Panel); }
    std::optional<HotKeyCombo> stackToggle() const { return value(StackToggle); }
    std::optional<HotKeyCombo> pasteNext() const { return value(PasteNext); }
    std::optional<HotKeyCombo> settings() const { return value(Settings); }
    std::optional<HotKeyCombo> library() const { return value(Library); }
    void setPanel(const std::optional<HotKeyCombo> &combo) { setValue(Panel, combo); }
    void setStackToggle(const std::optional<HotKeyCombo> &combo) { setValue(StackToggle, combo); }
    void setPasteNext(const std::optional<HotKeyCombo> &combo) { setValue(PasteNext, combo); }
    void setSettings(const std::optional<HotKeyCombo> &combo) { setValue(Settings, combo); }
    void setLibrary(const std::optional<HotKeyCombo> &combo) { setValue(Library, combo); }

    // By id 1 to 5; other ids hold nothing and ignore assignments.
    std::optional<HotKeyCombo> value(quint32 id) const;
    // Saves the value (also an equal one) and registers the id again.
    void setValue(quint32 id, const std::optional<HotKeyCombo> &combo);

    Loaded load(quint32 id) const;
    void save(quint32 id, const std::optional<HotKeyCombo> &combo);

    void setTargets(HotKeyTargets targets) { m_targets = std::move(targets); }
    // What pressing the id's shortcut does.
    void runAction(quint32 id);

    // At start-up: the five shortcuts in id order, then every board shortcut.
    void registerGlobalHotKeys(BoardHotKeys *boards);
    void registerGlobalHotKeys();

Q_SIGNALS:
    void changed(quint32 id);

private:
    static int index(quint32 id);
    void hidePanel(bool animated);

    HotKeyManager *m_manager;
    Defaults *m_defaults;
    std::array<std::optional<HotKeyCombo>, 5> m_values;
    HotKeyTargets m_targets;
};
