/*
 * Shows the stored theme and accent as a row of segments and a row of swatches, and writes a click
 * on either back to the settings store. A click handler changes no widget itself: it stores the
 * new record, and the store's prefsChanged signal leads to refresh(), which brings the buttons,
 * swatches and accent name in line with the record. Changes made elsewhere reach the section by
 * the same path.
 */
#include "settings/appearancesettingssection.h"

#include "model/settingsstore.h"
#include "settings/accentswatch.h"
#include "style/theme.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

AppearanceSettingsSection::AppearanceSettingsSection(SettingsStore *settings, QWidget *parent)
    : FormSection(tr("Appearance"), parent)
    , m_settings(settings)
    , m_themeGroup(new QButtonGroup(this))
    , m_accentName(secondaryLabel(QString(), TextStyle::Body, this))
{
    auto *segments = new QHBoxLayout;
    segments->setSpacing(0);
    for (AppearanceMode mode : AppearanceModes::all()) {
        auto *button = new QToolButton(this);
        button->setObjectName(AppearanceModes::raw(mode));
        button->setText(AppearanceModes::title(mode));
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // The group id is the enum value, which refresh() compares with the stored mode to find
        // the chosen segment.
        m_themeGroup->addButton(button, int(mode));
        m_themes << button;
        segments->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, mode] {
            // The whole record is copied, changed in one field and stored again, so the other
            // synced preferences keep their values.
            SyncedPrefs prefs = m_settings->prefs();
            prefs.appearance = mode;
            m_settings->setPrefs(prefs);
        });
    }
    segments->addStretch(1);
    addRow(tr("Theme"), segments);

    auto *accent = new QVBoxLayout;
    accent->setSpacing(10);
    accent->setContentsMargins(0, 2, 0, 2);
    auto *header = new QHBoxLayout;
    header->addWidget(new QLabel(tr("Accent colour"), this));
    header->addStretch(1);
    m_accentName->setObjectName(QStringLiteral("accentName"));
    m_accentName->setWordWrap(false);
    header->addWidget(m_accentName);
    accent->addLayout(header);
    auto *row = new QHBoxLayout;
    // Works out to 2: with 5 pixels of ring room on each of two facing sides, neighbouring circles
    // stand 12 apart.
    row->setSpacing(12 - 2 * 5); // the swatches carry room for their ring
    for (AccentPalette palette : AccentPalettes::all()) {
        auto *swatch = new AccentSwatch(palette, this);
        swatch->setObjectName(AccentPalettes::raw(palette));
        m_swatches << swatch;
        row->addWidget(swatch);
        connect(swatch, &AccentSwatch::clicked, this, [this, palette] {
            SyncedPrefs prefs = m_settings->prefs();
            prefs.accent = palette;
            m_settings->setPrefs(prefs);
        });
    }
    row->addStretch(1);
    accent->addLayout(row);
    addRow(accent);

    connect(m_settings, &SettingsStore::prefsChanged, this, &AppearanceSettingsSection::refresh);
    // Comes last because it walks both lists, which have to be filled by then.
    refresh();
}

AppearanceSettingsSection::~AppearanceSettingsSection() = default;

void AppearanceSettingsSection::changeEvent(QEvent *event)
{
    FormSection::changeEvent(event);
    // The chosen segment carries a palette built from this section's colours, so it has to be
    // built again when those change, for example on a switch between light and dark.
    if (event->type() == QEvent::PaletteChange)
        refresh();
}

void AppearanceSettingsSection::refresh()
{
    const SyncedPrefs &prefs = m_settings->prefs();
    for (QToolButton *button : m_themes) {
        // Writing the stored state into the button is no user action, so its toggled signal is
        // held back.
        const QSignalBlocker blocker(button);
        const bool chosen = m_themeGroup->id(button) == int(prefs.appearance);
        button->setChecked(chosen);
        // The chosen segment is filled with the accent: a pressed-in button alone hardly shows in the dark.
        if (chosen) {
            QPalette filled = palette();
            filled.setColor(QPalette::Button, filled.color(QPalette::Highlight));
            filled.setColor(QPalette::ButtonText, filled.color(QPalette::HighlightedText));
            button->setPalette(filled);
        } else {
            // An empty palette takes back the accent fill of a segment chosen earlier, and the
            // button follows the inherited colours again.
            button->setPalette(QPalette());
        }
    }
    for (AccentSwatch *swatch : m_swatches)
        swatch->setCurrent(swatch->accent() == prefs.accent);
    m_accentName->setText(Theme::label(prefs.accent));
}
