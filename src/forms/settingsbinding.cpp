/*
 * Ties check boxes and combo boxes to stored settings in both directions. Each binding shows the
 * stored value once, shows it again on the store's change signal, and writes when the user acts.
 * The control is the context of these connections, so they end with it; the store is held as a
 * plain pointer and must outlive the control's use.
 */
#include "forms/settingsbinding.h"

#include "forms/valuepicker.h"
#include "model/defaults.h"
#include "model/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>

namespace SettingsBinding {

void bindSwitch(QCheckBox *box, SettingsStore *store, bool SyncedPrefs::*field)
{
    const auto show = [box, store, field] {
        // Keeps toggled from reaching other listeners when the change comes from the store.
        const QSignalBlocker blocker(box);
        box->setChecked(store->prefs().*field);
    };
    show();
    QObject::connect(store, &SettingsStore::prefsChanged, box, show);
    // Qt emits clicked for the user's action but not for setChecked, so showing a value cannot
    // write it back.
    QObject::connect(box, &QCheckBox::clicked, box, [store, field](bool on) {
        // The copy is taken at the click, not at binding, so the other fields keep their current
        // values.
        SyncedPrefs prefs = store->prefs();
        prefs.*field = on;
        store->setPrefs(prefs);
    });
}

void bindPicker(QComboBox *picker, SettingsStore *store, qint64 SyncedPrefs::*field)
{
    const auto show = [picker, store, field] {
        ValuePicker::select(picker, QVariant(store->prefs().*field));
    };
    show();
    QObject::connect(store, &SettingsStore::prefsChanged, picker, show);
    ValuePicker::onPicked(picker, picker, [store, field](const QVariant &value) {
        SyncedPrefs prefs = store->prefs();
        prefs.*field = value.toLongLong();
        store->setPrefs(prefs);
    });
}

void bindSwitch(QCheckBox *box, Defaults *defaults, const QString &key, bool fallback)
{
    const auto show = [box, defaults, key, fallback] {
        const QSignalBlocker blocker(box);
        box->setChecked(defaults->boolean(key).value_or(fallback));
    };
    show();
    QObject::connect(defaults, &Defaults::changed, box, [show, key](const QString &changed) {
        // The signal names the key that changed; other keys leave this control alone.
        if (changed == key)
            show();
    });
    QObject::connect(box, &QCheckBox::clicked, box,
                     [defaults, key](bool on) { defaults->setValue(key, on); });
}

std::optional<QVariant> storedChoice(const Defaults *defaults, const QString &key, const QVariant &fallback)
{
    if (!defaults->contains(key))
        return fallback;
    // The fallback's type decides how the key is read: with a fallback of 30, an absent key gives
    // 30 and a present one is read as an integer.
    if (fallback.typeId() == QMetaType::QString) {
        if (const auto text = defaults->string(key))
            return QVariant(*text);
        return std::nullopt;
    }
    if (const auto number = defaults->integer(key))
        return QVariant(*number);
    return std::nullopt;
}

void bindPicker(QComboBox *picker, Defaults *defaults, const QString &key, const QVariant &fallback)
{
    const auto show = [picker, defaults, key, fallback] {
        ValuePicker::select(picker, storedChoice(defaults, key, fallback));
    };
    show();
    QObject::connect(defaults, &Defaults::changed, picker, [show, key](const QString &changed) {
        if (changed == key)
            show();
    });
    // Writes use the same type test as storedChoice, so a picked value is stored as the type it is
    // read back as.
    const bool isText = fallback.typeId() == QMetaType::QString;
    ValuePicker::onPicked(picker, picker, [defaults, key, isText](const QVariant &value) {
        defaults->setValue(key, isText ? QVariant(value.toString()) : QVariant(value.toLongLong()));
    });
}

} // namespace SettingsBinding
