#pragma once

#include "rules/ui/elementbinding.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

// "Delete after" an amount of minutes, hours or days, stored as whole minutes. Showing a stored value
// splits it into the largest unit that divides it and writes nothing; only the user's edits write, as
// max(amount, 1) × unit, kept within the range a stored number of minutes can hold.
class DeleteAfterEditor : public QWidget
{
    Q_OBJECT
public:
    // The largest count of minutes stored: beyond it a stored number would no longer be exact.
    static constexpr qint64 kMaxMinutes = (qint64(1) << 53) - 1;

    explicit DeleteAfterEditor(Binding<qint64> minutes, QWidget *parent = nullptr);
    ~DeleteAfterEditor() override;

    // Shows the stored minutes again unless they are what the amount and unit on screen give.
    void refresh();

    struct Split
    {
        qint64 amount = 1;
        qint64 unit = 60;
        friend bool operator==(const Split &, const Split &) = default;
    };
    static Split split(qint64 minutes);
    static qint64 minutesFor(qint64 amount, qint64 unit);

    qint64 amount() const { return m_amount; }
    qint64 unit() const { return m_unit; }
    QLineEdit *amountField() const { return m_amountField; }
    QComboBox *unitPicker() const { return m_unitPicker; }

private:
    void showSplit(const Split &split);
    void write();

    Binding<qint64> m_minutes;
    qint64 m_amount = 1;
    qint64 m_unit = 60;
    bool m_shown = false;
    QLineEdit *m_amountField;
    QComboBox *m_unitPicker;
};
