/*
 * Lets the user offer clips to the desktop search and rebuild that index by hand. A click on the
 * switch stores the choice and then clears or refills the index, while refresh() derives the look
 * of both controls from the stored settings. Changes made elsewhere, including those to the lock,
 * come back through the Defaults signal to the same refresh().
 */
#include "settings/spotlightsettingssection.h"

#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "lock/lockmanager.h"
#include "model/defaults.h"

#include <QCheckBox>
#include <QPushButton>

SpotlightSettingsSection::SpotlightSettingsSection(Defaults *defaults, ClipService *clips, QWidget *parent)
    : FormSection(tr("Desktop search"), parent)
    , m_defaults(defaults)
    , m_clips(clips)
    , m_switch(new QCheckBox(tr("Search my clips from the desktop search"), this))
    , m_rebuild(new QPushButton(this))
{
    m_switch->setObjectName(kIndexKey);
    m_rebuild->setObjectName(QStringLiteral("rebuildIndex"));
    addRow(m_switch);
    m_rebuildRow = addRow(m_rebuild);
    m_rebuild->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setFooter(tr("Open your desktop's search and type a word from a clip. Choosing a result copies it, ready "
                 "to paste. Pictures are found by the text inside them. Sensitive clips are never included, "
                 "and nothing is found while Snipvale is locked."));

    // Listens to clicked, which setChecked() does not emit, so refresh() cannot start indexing.
    // The value is stored first, so that code reading the setting during the reindexing sees the
    // new choice.
    connect(m_switch, &QCheckBox::clicked, this, [this](bool on) {
        m_defaults->setValue(kIndexKey, on);
        indexingToggled(on);
    });
    connect(m_rebuild, &QPushButton::clicked, this, &SpotlightSettingsSection::rebuildIndex);
    connect(m_defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == kIndexKey || key == kLockEnabledKey || key == kLockHistoryKey)
            refresh();
    });
    refresh();
}

SpotlightSettingsSection::~SpotlightSettingsSection() = default;

// Acts on the index only; storing the setting is the caller's part.
void SpotlightSettingsSection::indexingToggled(bool on)
{
    if (!on) {
        if (SearchIndex *index = Spotlight::index())
            index->deleteDomain(kSpotlightDomain);
        return;
    }
    // Checks the history lock itself: nothing is indexed while it is on.
    reindexSpotlightIfDue(m_clips->container(), true);
}

void SpotlightSettingsSection::rebuildIndex()
{
    // With the history lock on nothing would run, and "rebuilt" would not be true.
    if (m_rebuilt || !isSpotlightIndexingOn())
        return;
    reindexSpotlightIfDue(m_clips->container(), true);
    // Nothing sets this back, so one section allows one rebuild.
    m_rebuilt = true;
    refresh();
}

void SpotlightSettingsSection::refresh()
{
    // A setting that was never stored counts as on.
    const bool on = m_defaults->boolean(kIndexKey).value_or(true);
    {
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(on);
    }
    setRowVisible(m_rebuildRow, on);
    m_rebuild->setText(m_rebuilt ? tr("Search index rebuilt") : tr("Rebuild the search index"));
    // The row follows the setting alone, the button also the lock: with both on, the button is
    // visible but disabled.
    m_rebuild->setEnabled(!m_rebuilt && isSpotlightIndexingOn());
}
