/*
 * Fills combo boxes with tagged rows, selects a row by its value and reports the user's picks.
 * Adding a row clears the selection, so select has to run after the last addChoice. Changes made
 * by these functions are kept silent by blocked signals, and onPicked listens only to the user's
 * own choices.
 */
#include "forms/valuepicker.h"

namespace {

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // An int row of 50 matches a stored 50.0, but the text "50" falls through to false.
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return a.toString() == b.toString();
    return false;
}

} // namespace

namespace ValuePicker {

void addChoice(QComboBox *picker, const QString &label, const QVariant &value)
{
    const QSignalBlocker blocker(picker);
    picker->addItem(label, value);
    // Filling a picker selects its first row; what is stored decides instead.
    picker->setCurrentIndex(-1);
}

void select(QComboBox *picker, const std::optional<QVariant> &value)
{
    // Stays -1, which clears the selection, when value is none or no row matches; of equal rows
    // the first wins.
    int found = -1;
    if (value) {
        for (int i = 0; i < picker->count(); ++i) {
            if (sameValue(picker->itemData(i), *value)) {
                found = i;
                break;
            }
        }
    }
    const QSignalBlocker blocker(picker);
    picker->setCurrentIndex(found);
}

std::optional<QVariant> chosen(const QComboBox *picker)
{
    if (picker->currentIndex() < 0)
        return std::nullopt;
    return picker->currentData();
}

void onPicked(QComboBox *picker, QObject *context, std::function<void(const QVariant &value)> picked)
{
    QObject::connect(picker, &QComboBox::activated, context, [picker, picked](int index) {
        if (index >= 0)
            picked(picker->itemData(index));
    });
}

} // namespace ValuePicker
