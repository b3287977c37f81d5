#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// The pages of the settings window, in sidebar order. The raw value is what "settingsPage" stores and what
// callers pass to open the window at a page.
enum class SettingsPage {
    General,
    Appearance,
    Shortcuts,
    Panel,
    History,
    Privacy,
    Automation,
    Transforms,
    AI,
    Memory,
    ICloud,
    About
};

namespace SettingsPages {

QList<SettingsPage> all();
// The defaults key that holds the page last shown.
QString storedKey();
QString raw(SettingsPage page);
// Exact, case-sensitive match with one of the twelve raw values; any other text names no page.
std::optional<SettingsPage> fromRaw(const QString &raw);
QString title(SettingsPage page);
QString symbol(SettingsPage page);
// The colour of the page's icon tile; the History Panel page takes the accent of the moment.
QColor tint(SettingsPage page);

// One group of the sidebar: its header (empty: none) and its pages.
struct SidebarGroup
{
    QString header;
    QList<SettingsPage> pages;
};
QList<SidebarGroup> sidebarGroups();

} // namespace SettingsPages
