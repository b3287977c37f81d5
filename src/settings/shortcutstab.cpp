#include "settings/shortcutstab.h"

#include "capture/hotkeysettings.h"
#include "capture/ui/hotkeyrecorder.h"
#include "forms/formsection.h"
#include "settings/boardshortcutssection.h"
#include "settings/keychip.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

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
    m_boards = new BoardShortcutsSection(services.clips, services.boardHotKeys, this);
    addSection(m_boards);
    FormSection *noIcon = globalSection(
        tr("Run without any icon"), services.hotKeys,
        {{tr("Open Settings"), HotKeySettings::Settings}, {tr("Open Library"), HotKeySettings::Library}},
        this);
    noIcon->setFooter(tr("With the tray icon turned off, the history shortcut, these two, and the ••• menu "
                         "inside the panel reach everything."));
    addSection(noIcon);
    addSection(keySection(tr("Inside the panel"), panelKeys(), this));
    addSection(keySection(tr("Search tricks"), searchTokens(), this));
}

ShortcutsTab::~ShortcutsTab() = default;

HotKeyRecorder *ShortcutsTab::recorder(quint32 hotKeyId) const
{
    return findChild<HotKeyRecorder *>(QStringLiteral("hotkey%1").arg(hotKeyId));
}

HotKeyRecorder *ShortcutsTab::globalRecorder(HotKeySettings *hotKeys, quint32 id, QWidget *parent)
{
    auto *recorder = new HotKeyRecorder({[hotKeys, id] { return hotKeys->value(id); },
                                         [hotKeys, id](const std::optional<HotKeyCombo> &combo) {
                                             hotKeys->setValue(id, combo);
                                         }},
                                        HotKeySettings::defaultCombo(id), parent);
    recorder->setObjectName(QStringLiteral("hotkey%1").arg(id));
    QObject::connect(hotKeys, &HotKeySettings::changed, recorder, [recorder, id](quint32 changed) {
        if (changed == id)
            recorder->refresh();
    });
    return recorder;
}

QList<ShortcutsTab::KeyHelp> ShortcutsTab::panelKeys()
{
    return {
        {QStringLiteral("← → ↑ ↓"), tr("Move between clips")},
        {QStringLiteral("Return"), tr("Paste the selected clip")},
        {QStringLiteral("Shift+Return"), tr("Paste as plain text (or rich, if plain is your default)")},
        {QStringLiteral("Ctrl+1 – Ctrl+9"), tr("Paste the numbered clip instantly")},
        {QStringLiteral("Space  /  Ctrl+Y"), tr("Preview the selected clip")},
        {QStringLiteral("Tab / Shift+Tab"), tr("Next / previous type filter")},
        {QStringLiteral("Ctrl+F"), tr("Jump to search")},
        {QStringLiteral("Ctrl+P"), tr("Pin or unpin")},
        {QStringLiteral("Ctrl+Backspace"), tr("Delete the selected clip")},
        {QStringLiteral("Ctrl+L"), tr("Open the full Library")},
        {QStringLiteral("Esc"), tr("Clear search, then close")},
    };
}

QList<ShortcutsTab::KeyHelp> ShortcutsTab::searchTokens()
{
    return {
        {QStringLiteral("kind:link"), tr("Only links (also image, code, color, email, file…)")},
        {QStringLiteral("app:browser"), tr("Only clips copied from a matching app")},
        {QStringLiteral("is:pinned  is:sensitive"), tr("Pinned or sensitive clips")},
        {QStringLiteral("has:ocr"), tr("Images that contain readable text")},
    };
}
