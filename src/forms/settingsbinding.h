#pragma once

#include "forms/enumpickerrow.h"
#include "model/defaults.h"
#include "model/syncedprefs.h"

#include <QComboBox>
#include <QVariant>

class QCheckBox;
class SettingsStore;

// The two ways a settings control is tied to what it shows. Each control shows the stored value and follows
// its changes from anywhere; only the user's own click or pick writes, and writing what is already there
// changes nothing.
namespace SettingsBinding {

// A field of the synced record: a change assigns a changed copy of the record to the store, which stamps
// and saves it.
void bindSwitch(QCheckBox *box, SettingsStore *store, bool SyncedPrefs::*field);
void bindPicker(QComboBox *picker, SettingsStore *store, qint64 SyncedPrefs::*field);

// A plain per-device key. A switch shows fallback while the key holds no Boolean.
void bindSwitch(QCheckBox *box, Defaults *defaults, const QString &key, bool fallback);
// A picker over integers (fallback an integer) or texts (fallback a text): fallback selects while the key is
// absent; a value of another type, or one no row carries, selects no row.
void bindPicker(QComboBox *picker, Defaults *defaults, const QString &key, const QVariant &fallback);
// The value such a picker shows: the stored one, the fallback while absent, none for another type.
std::optional<QVariant> storedChoice(const Defaults *defaults, const QString &key, const QVariant &fallback);

// A picker over an enumeration whose raw value a per-device key stores: fallback while the key is absent, no
// row for a text that names no case or a value of another type.
template<typename E> struct EnumKey
{
    QString key;
    E fallback;
    std::function<QString(E)> raw;
    std::function<std::optional<E>(const QString &)> fromRaw;
};

template<typename E>
void bindEnumPicker(QComboBox *picker, Defaults *defaults, const EnumKey<E> &enumKey, const QList<E> &cases,
                    const std::function<QString(E)> &title)
{
    fillEnumPicker(picker, cases, title);
    const auto show = [picker, defaults, enumKey] {
        std::optional<E> value;
        if (!defaults->contains(enumKey.key))
            value = enumKey.fallback;
        else if (const auto text = defaults->string(enumKey.key))
            value = enumKey.fromRaw(*text);
        selectEnumPickerRow(picker, value);
    };
    show();
    QObject::connect(defaults, &Defaults::changed, picker, [show, key = enumKey.key](const QString &changed) {
        if (changed == key)
            show();
    });
    QObject::connect(picker, &QComboBox::activated, picker, [picker, defaults, enumKey](int) {
        if (const auto chosen = enumPickerChoice<E>(picker))
            defaults->setValue(enumKey.key, enumKey.raw(*chosen));
    });
}

} // namespace SettingsBinding
