#pragma once

#include <QString>

#include <functional>

class BackupService;
class BoardHotKeys;
class ClipService;
class ClipboardMonitor;
class Clock;
class Defaults;
class FeedbackCenter;
class HotKeySettings;
class KeySynth;
class LibraryStats;
class LockManager;
class LoginItem;
class MCPService;
class PasteboardWriter;
class SettingsStore;
class SyncMonitor;
class Syncthing;
class QUrl;
class QWidget;
class Workspace;

// What the settings pages read and change. The application hands over its shared services; tests put in
// services on fakes and stores of their own. Every member but the update section is required.
struct SettingsServices
{
    Defaults *defaults = nullptr;
    SettingsStore *settings = nullptr;
    ClipService *clips = nullptr;
    ClipboardMonitor *monitor = nullptr;
    HotKeySettings *hotKeys = nullptr;
    BoardHotKeys *boardHotKeys = nullptr;
    LockManager *lock = nullptr;
    FeedbackCenter *feedback = nullptr;
    // Makes the About page's update section; none: the page has no update section.
    std::function<QWidget *()> updateSection;
    SyncMonitor *sync = nullptr;
    // The user's Syncthing, set up from the Sync & Backup page; none: the page says it cannot be reached.
    Syncthing *syncthing = nullptr;
    // Opens an address in the browser; none: the desktop's URL opener.
    std::function<void(const QUrl &)> openUrl;
    LibraryStats *stats = nullptr;
    MCPService *mcp = nullptr;
    BackupService *backup = nullptr;
    PasteboardWriter *writer = nullptr;
    Workspace *workspace = nullptr;
    KeySynth *keySynth = nullptr;
    // Read for the login toggle's first state.
    LoginItem *loginItem = nullptr;
    // Registers or removes the login item; false with the desktop's reason on failure.
    std::function<bool(bool on, QString *error)> setLaunchAtLogin;
    // The periodic redraws and the short-lived labels.
    Clock *clock = nullptr;
    // Bytes this process uses now; 0 when it cannot be read.
    std::function<quint64()> footprint;
};
