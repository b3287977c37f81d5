/*
 * Fills a form section with check boxes and a lifetime picker, each bound to one field of
 * SyncedPrefs through the SettingsStore. The section keeps no values of its own: SettingsBinding
 * connects control and field, and the constructor does all the work.
 */
#include "settings/privacysettingssection.h"

#include "forms/settingsbinding.h"
#include "forms/valuepicker.h"
#include "model/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>

PrivacySettingsSection::PrivacySettingsSection(SettingsStore *settings, QWidget *parent)
    : FormSection(tr("Privacy"), parent)
    , m_lifetime(new QComboBox(this))
{
    // The field is passed as a pointer to member, so one lambda serves each bool of the record.
    // The name becomes the object name and takes no part in the binding.
    const auto addSwitch = [this, settings](const char *name, const QString &label,
                                            bool SyncedPrefs::*field) {
        auto *box = new QCheckBox(label, this);
        box->setObjectName(QString::fromLatin1(name));
        addRow(box);
        SettingsBinding::bindSwitch(box, settings, field);
    };
    addSwitch("ignoreConcealed", tr("Ignore passwords from password managers"),
              &SyncedPrefs::ignoreConcealed);
    addSwitch("detectSensitive", tr("Detect secrets (keys, tokens, cards)"), &SyncedPrefs::detectSensitive);
    addSwitch("maskSensitive", tr("Hide sensitive clips until revealed"), &SyncedPrefs::maskSensitive);

    m_lifetime->setObjectName(QStringLiteral("sensitiveTTLMinutes"));
    // The data of each choice is a number of minutes, with 0 for never; a day is 24 * 60 = 1440.
    // The values are qint64 throughout.
    ValuePicker::addChoice(m_lifetime, tr("Never"), qint64(0));
    ValuePicker::addChoice(m_lifetime, tr("After 1 minute"), qint64(1));
    ValuePicker::addChoice(m_lifetime, tr("After 5 minutes"), qint64(5));
    ValuePicker::addChoice(m_lifetime, tr("After 1 hour"), qint64(60));
    ValuePicker::addChoice(m_lifetime, tr("After 1 day"), qint64(1440));
    addRow(tr("Auto-delete sensitive clips"), m_lifetime);
    // Bound after the choices are added, so that a stored value such as 60 has a row to match.
    SettingsBinding::bindPicker(m_lifetime, settings, &SyncedPrefs::sensitiveTTLMinutes);

    addSwitch("stripTracking", tr("Remove tracking from copied links"), &SyncedPrefs::stripTracking);

    setFooter(
        tr("Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing "
           "tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. "
           "Sensitive clips sync between your computers like other clips: encrypted in transit by "
           "Syncthing, and stored as private files, readable only by you, on each computer. You can switch "
           "sync off on the Sync & Backup page."));
}

PrivacySettingsSection::~PrivacySettingsSection() = default;
