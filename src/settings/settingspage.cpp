/*
 * Describes the settings pages by table: the enum value of a page is its row number, and raw,
 * title and symbol read that row. The raw text is what gets stored, and fromRaw turns it back into
 * a page. Colours come from a switch and the sidebar's grouping from a separate list, so a new
 * page has to be entered in the enum, the table, tint and sidebarGroups alike.
 */
#include "settings/settingspage.h"

#include "style/systemcolors.h"
#include "style/theme.h"

#include <QCoreApplication>

namespace {

struct PageInfo
{
    const char *raw;
    const char *title;
    const char *symbol;
};

// The rows must stand in the order of the enum, since they are found by int(page) and not by name.
// QT_TRANSLATE_NOOP only marks the titles for translation and leaves the English text in the
// table.
const PageInfo kPages[] = {
    {"general", QT_TRANSLATE_NOOP("SettingsPage", "General"), "gearshape.fill"},
    {"appearance", QT_TRANSLATE_NOOP("SettingsPage", "Appearance"), "paintpalette.fill"},
    {"shortcuts", QT_TRANSLATE_NOOP("SettingsPage", "Keyboard Shortcuts"), "keyboard.fill"},
    {"panel", QT_TRANSLATE_NOOP("SettingsPage", "History Panel"), "rectangle.bottomthird.inset.filled"},
    {"history", QT_TRANSLATE_NOOP("SettingsPage", "History & Library"), "clock.arrow.circlepath"},
    {"privacy", QT_TRANSLATE_NOOP("SettingsPage", "Privacy"), "hand.raised.fill"},
    {"automation", QT_TRANSLATE_NOOP("SettingsPage", "Automation Rules"), "bolt.fill"},
    {"transforms", QT_TRANSLATE_NOOP("SettingsPage", "Custom Transforms"), "wand.and.stars"},
    {"ai", QT_TRANSLATE_NOOP("SettingsPage", "AI Access"), "sparkles"},
    {"memory", QT_TRANSLATE_NOOP("SettingsPage", "Memory & Storage"), "memorychip.fill"},
    {"icloud", QT_TRANSLATE_NOOP("SettingsPage", "Sync & Backup"), "icloud.fill"},
    {"about", QT_TRANSLATE_NOOP("SettingsPage", "About"), "info.circle.fill"},
};
constexpr int kPageCount = int(sizeof(kPages) / sizeof(kPages[0]));

} // namespace

namespace SettingsPages {

QString storedKey()
{
    return QStringLiteral("settingsPage");
}

QList<SettingsPage> all()
{
    QList<SettingsPage> pages;
    for (int i = 0; i < kPageCount; ++i)
        pages << SettingsPage(i);
    return pages;
}

// The index is not checked: page must be one of the enumerators. The same holds for title and
// symbol.
QString raw(SettingsPage page)
{
    return QString::fromLatin1(kPages[int(page)].raw);
}

// "panel" matches row 3 and gives Panel, while "Panel" or an empty text gives nullopt.
std::optional<SettingsPage> fromRaw(const QString &raw)
{
    for (int i = 0; i < kPageCount; ++i) {
        if (raw == QLatin1String(kPages[i].raw))
            return SettingsPage(i);
    }
    return std::nullopt;
}

QString title(SettingsPage page)
{
    // Translated at each call, so the title follows the language in force. The context must equal
    // the one in the table's marks, or the translation is not found.
    return QCoreApplication::translate("SettingsPage", kPages[int(page)].title);
}

QString symbol(SettingsPage page)
{
    return QString::fromLatin1(kPages[int(page)].symbol);
}

QColor tint(SettingsPage page)
{
    // There is no default label, so a compiler can warn about a page without a colour; the return
    // after the switch covers values outside the enum.
    switch (page) {
    case SettingsPage::General:
    case SettingsPage::About:
        return SystemColors::gray();
    case SettingsPage::Appearance:
        return SystemColors::mint();
    case SettingsPage::Shortcuts:
        return QColor::fromRgbF(0.36f, 0.52f, 0.95f, 1.0f);
    case SettingsPage::Panel:
        // Read at call time, which is why SettingsView draws its tiles again when the accent
        // changes.
        return Theme::accentColor();
    case SettingsPage::History:
        return SystemColors::orange();
    case SettingsPage::Privacy:
        return SystemColors::blue();
    case SettingsPage::Automation:
        return SystemColors::yellow();
    case SettingsPage::Transforms:
        return SystemColors::purple();
    case SettingsPage::AI:
        return SystemColors::pink();
    case SettingsPage::Memory:
        return SystemColors::teal();
    case SettingsPage::ICloud:
        return SystemColors::cyan();
    }
    return SystemColors::gray();
}

// A page gets its sidebar row from this list, so one left out could be stored and shown but would
// have no row to select.
QList<SidebarGroup> sidebarGroups()
{
    return {
        {QString(),
         {SettingsPage::General, SettingsPage::Appearance, SettingsPage::Shortcuts, SettingsPage::Panel}},
        {QCoreApplication::translate("SettingsPage", "Clips"),
         {SettingsPage::History, SettingsPage::Privacy, SettingsPage::Automation, SettingsPage::Transforms,
          SettingsPage::AI}},
        {QCoreApplication::translate("SettingsPage", "Data"), {SettingsPage::Memory, SettingsPage::ICloud}},
        {QString(), {SettingsPage::About}},
    };
}

} // namespace SettingsPages
