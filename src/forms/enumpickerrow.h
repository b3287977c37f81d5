#pragma once

#include <QComboBox>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The one way every picker over an enumeration is filled and read: a row shows the case's label and is
// tagged with the case, so choosing the row chooses the case. A value that names no case selects no row,
// and showing it never writes anything back.

template<typename E> void enumPickerRow(QComboBox *picker, E value, const std::function<QString(E)> &label)
{
    picker->addItem(label(value), QVariant::fromValue(int(value)));
}

template<typename E>
void fillEnumPicker(QComboBox *picker, const QList<E> &cases, const std::function<QString(E)> &label)
{
    for (E value : cases)
        enumPickerRow(picker, value, label);
}

// The case of the chosen row; none while no row is chosen.
template<typename E> std::optional<E> enumPickerChoice(const QComboBox *picker)
{
    const QVariant tag = picker->currentData();
    if (!tag.isValid())
        return std::nullopt;
    return E(tag.toInt());
}

// Chooses the row of a case without emitting the picker's change signals, so that showing a stored value
// is never taken for the user's choice.
template<typename E> void selectEnumPickerRow(QComboBox *picker, std::optional<E> value)
{
    const QSignalBlocker blocker(picker);
    picker->setCurrentIndex(value ? picker->findData(QVariant::fromValue(int(*value))) : -1);
}
