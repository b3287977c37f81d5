#pragma once

#include <QComboBox>
#include <QVariant>

#include <functional>
#include <optional>

// Pickers over stored numbers and texts (limits, page sizes, view choices): each row is tagged with the value
// it stores. A stored value that no row carries selects no row, and showing a value never writes it back.
namespace ValuePicker {

void addChoice(QComboBox *picker, const QString &label, const QVariant &value);
// Selects the row of value (numbers compare as numbers) without emitting the picker's signals; none selects
// no row.
void select(QComboBox *picker, const std::optional<QVariant> &value);
// The value of the selected row; none while no row is selected.
std::optional<QVariant> chosen(const QComboBox *picker);
// Calls picked with the row's value each time the user picks a row, the selected one included.
void onPicked(QComboBox *picker, QObject *context, std::function<void(const QVariant &value)> picked);

} // namespace ValuePicker
