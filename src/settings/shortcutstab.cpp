/*
 * Fills the page with two kinds of rows: recorders that read and change a global hotkey, and plain
 * help rows that pair a key chip with a description. The constructor builds the sections from top
 * to bottom, and each recorder talks to the settings object directly through a pair of callbacks,
 * so no values are kept here. Those callbacks hold a plain pointer, which means the hotkey
 * settings must not be null and must outlive the page.
 */
#include "settings/shortcutstab.h"

#include "capture/hotkeysettings.h"
#include "capture/ui/hotkeyrecorder.h"
#include "forms/formsection.h"
#include "settings/boardshortcutssection.h"
#include "settings/keychip.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>

namespace {

// Key names as the desktop writes them in the chosen language (Qt's catalogue names "Ctrl", "Shift",
// "Return"), each held left to right so that a right-to-left text keeps "+" between the keys it joins.
QString nativeKeys(const char *portable)
{
    // Parsing as portable text accepts the English names used in this code whatever the language;
    // only the output is translated.
    const QString keys = QKeySequence(QString::fromLatin1(portable), QKeySequence::PortableText)
                             .toString(QKeySequence::NativeText);
    // U+2066 opens a left-to-right isolate and U+2069 closes it. They must stay paired, because
    // panelKeys() joins several results and an open isolate would swallow the text after it.
    return QGuiApplication::isRightToLeft() ? QChar(0x2066) + keys + QChar(0x2069) : keys;
}

// The recorders become children of the section, which is what lets recorder() find them by name
// later.
FormSection *globalSection(const QString &header, HotKeySettings *hotKeys,
                           const QList<std::pair<QString, quint32>> &rows, QWidget *parent)
{
    auto *section = new FormSection(header, parent);
    for (const auto &[label, id] : rows)
        section->addRow(label, ShortcutsTab::globalRecorder(hotKeys, id, section));
    return section;
}

FormSection *keySection(const QString &header, const QList<ShortcutsTab::KeyHelp> &keys, QWidget *parent)
{
    auto *section = new FormSection(header, parent);
    for (const ShortcutsTab::KeyHelp &key : keys) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(new KeyChip(key.keys, section), 0, Qt::AlignVCenter);
        QLabel *description = FormSection::secondaryLabel(key.description, TextStyle::Callout, section);
        description->setWordWrap(false);
        row->addWidget(description, 0, Qt::AlignVCenter);
        // The stretch takes the spare width, so chip and description stay together at the leading
        // edge.
        row->addStretch(1);
        section->addRow(row);
    }
    return section;
}

} // namespace

ShortcutsTab::ShortcutsTab(const SettingsServices &services, QWidget *parent)
    : SettingsForm(parent)
{
    addSection(globalSection(tr("Global shortcuts"), services.hotKeys,
                             {{tr("Show clipboard history"), HotKeySettings::Panel},
                              {tr("Clip Queue on / off"), HotKeySettings::StackToggle},
                              {tr("Paste next in stack"), HotKeySettings::PasteNext}},
                             this));
    // Board shortcuts live in a settings object of their own, separate from the global ones.
    m_boards = new BoardShortcutsSection(services.clips, services.boardHotKeys, this);
    addSection(m_boards);
    FormSection *noIcon = globalSection(
        tr("Run without any icon"), services.hotKeys,
        {{tr("Open Settings"), HotKeySettings::Settings}, {tr("Open Library"), HotKeySettings::Library}},
        this);
    // "These two" in the text means the two rows of this section, so it has to change along with
    // them.
    noIcon->setFooter(tr("With the tray icon turned off, the history shortcut, these two, and the ••• menu "
                         "inside the panel reach everything."));
    addSection(noIcon);
    addSection(keySection(tr("Inside the panel"), panelKeys(), this));
    addSection(keySection(tr("Search tricks"), searchTokens(), this));
}

ShortcutsTab::~ShortcutsTab() = default;

// Searches the whole child tree by object name, so id 3 looks for "hotkey3". Gives null when no
// recorder on the page has that name.
HotKeyRecorder *ShortcutsTab::recorder(quint32 hotKeyId) const
{
    return findChild<HotKeyRecorder *>(QStringLiteral("hotkey%1").arg(hotKeyId));
}

HotKeyRecorder *ShortcutsTab::globalRecorder(HotKeySettings *hotKeys, quint32 id, QWidget *parent)
{
    // An empty combo is handed on to setValue() as it is, not replaced by the default here.
    auto *recorder = new HotKeyRecorder({[hotKeys, id] { return hotKeys->value(id); },
                                         [hotKeys, id](const std::optional<HotKeyCombo> &combo) {
                                             hotKeys->setValue(id, combo);
                                         }},
                                        HotKeySettings::defaultCombo(id), parent);
    recorder->setObjectName(QStringLiteral("hotkey%1").arg(id));
    // The signal reports one id for all shortcuts, so each recorder picks out its own. With the
    // recorder as context object, the connection ends when the recorder is deleted.
    QObject::connect(hotKeys, &HotKeySettings::changed, recorder, [recorder, id](quint32 changed) {
        if (changed == id)
            recorder->refresh();
    });
    return recorder;
}

// Builds the list on each call, so translations and key names follow the language in force at that
// moment. A range such as Ctrl+1 to Ctrl+9 is joined from two sequences, since the dash between
// them is not part of a key sequence.
QList<ShortcutsTab::KeyHelp> ShortcutsTab::panelKeys()
{
    return {
        {QStringLiteral("← → ↑ ↓"), tr("Move between clips")},
        {nativeKeys("Return"), tr("Paste the selected clip")},
        {nativeKeys("Shift+Return"), tr("Paste as plain text (or rich, if plain is your default)")},
        {nativeKeys("Ctrl+1") + QStringLiteral(" – ") + nativeKeys("Ctrl+9"),
         tr("Paste the numbered clip instantly")},
        {nativeKeys("Space") + QStringLiteral("  /  ") + nativeKeys("Ctrl+Y"),
         tr("Preview the selected clip")},
        {nativeKeys("Tab") + QStringLiteral(" / ") + nativeKeys("Shift+Tab"),
         tr("Next / previous type filter")},
        {nativeKeys("Ctrl+F"), tr("Jump to search")},
        {nativeKeys("Ctrl+P"), tr("Pin or unpin")},
        {nativeKeys("Ctrl+Backspace"), tr("Delete the selected clip")},
        {nativeKeys("Ctrl+L"), tr("Open the full Library")},
        {nativeKeys("Esc"), tr("Clear search, then close")},
    };
}

// The tokens stay outside tr() because they are typed literally; only their descriptions are
// translated.
QList<ShortcutsTab::KeyHelp> ShortcutsTab::searchTokens()
{
    return {
        {QStringLiteral("kind:link"), tr("Only links (also image, code, color, email, file…)")},
        {QStringLiteral("app:browser"), tr("Only clips copied from a matching app")},
        {QStringLiteral("is:pinned  is:sensitive"), tr("Pinned or sensitive clips")},
        {QStringLiteral("has:ocr"), tr("Images that contain readable text")},
    };
}
