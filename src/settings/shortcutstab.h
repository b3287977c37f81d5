#pragma once

#include "forms/settingsform.h"
#include "forms/settingsservices.h"

class BoardShortcutsSection;
class HotKeyRecorder;
class HotKeySettings;

// The Keyboard Shortcuts page: the five global shortcuts, one per board, and the keys and search tokens
// that work inside the history panel.
class ShortcutsTab : public SettingsForm
{
    Q_OBJECT
public:
    explicit ShortcutsTab(const SettingsServices &services, QWidget *parent = nullptr);
    ~ShortcutsTab() override;

    BoardShortcutsSection *boards() const { return m_boards; }
    HotKeyRecorder *recorder(quint32 hotKeyId) const;

    // A recorder of one of the five global shortcuts, with its default as the fallback, following the
    // setting when it changes elsewhere. Named "hotkey<id>".
    static HotKeyRecorder *globalRecorder(HotKeySettings *hotKeys, quint32 id, QWidget *parent);

    struct KeyHelp
    {
        QString keys; // as the desktop names the keys in the chosen language; search tokens as typed
        QString description;
    };
    static QList<KeyHelp> panelKeys();
    static QList<KeyHelp> searchTokens();

private:
    BoardShortcutsSection *m_boards;
};
