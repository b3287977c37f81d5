/*
 * Edits a stored count of minutes as a whole amount and a unit. A user's edit changes one half of
 * the pair on screen and goes through write(), which turns the pair into minutes; refresh() goes
 * the other way and splits the stored minutes into a pair. Filling the widgets writes nothing,
 * because the handlers listen to textEdited and activated, which Qt emits for user input alone.
 */
#include "rules/ui/deleteaftereditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

DeleteAfterEditor::DeleteAfterEditor(Binding<qint64> minutes, QWidget *parent)
    : QWidget(parent)
    , m_minutes(std::move(minutes))
{
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLabel(tr("Delete after"), this));
    m_amountField = new QLineEdit(this);
    m_amountField->setFixedWidth(70);
    m_amountField->setAccessibleName(tr("Amount"));
    line->addWidget(m_amountField);
    m_unitPicker = new QComboBox(this);
    m_unitPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_unitPicker->setAccessibleName(tr("Unit"));
    // The item data is the unit's length in minutes. showSplit() finds the entry by it, so these
    // values have to match the units split() returns.
    m_unitPicker->addItem(tr("minutes"), qint64(1));
    m_unitPicker->addItem(tr("hours"), qint64(60));
    m_unitPicker->addItem(tr("days"), qint64(1440));
    line->addWidget(m_unitPicker);
    line->addStretch(1);

    connect(m_amountField, &QLineEdit::textEdited, this, [this](const QString &text) {
        bool ok = false;
        const qint64 amount = QLocale().toLongLong(text.trimmed(), &ok);
        // Text that is no whole number leaves the amount as it was.
        if (!ok)
            return;
        m_amount = amount;
        write();
    });
    connect(m_unitPicker, &QComboBox::activated, this, [this]() {
        m_unit = m_unitPicker->currentData().toLongLong();
        write();
    });
    refresh();
}

DeleteAfterEditor::~DeleteAfterEditor() = default;

DeleteAfterEditor::Split DeleteAfterEditor::split(qint64 minutes)
{
    // Largest unit first: 2880 gives 2 days, 120 gives 2 hours, 90 stays 90 minutes.
    if (minutes % 1440 == 0)
        return {minutes / 1440, 1440};
    if (minutes % 60 == 0)
        return {minutes / 60, 60};
    return {minutes, 1};
}

qint64 DeleteAfterEditor::minutesFor(qint64 amount, qint64 unit)
{
    const qint64 counted = std::max<qint64>(amount, 1);
    if (unit <= 0)
        return counted;
    // Compared by division, so a huge amount is capped before the product could overflow.
    if (counted > kMaxMinutes / unit)
        return kMaxMinutes;
    return counted * unit;
}

void DeleteAfterEditor::refresh()
{
    const qint64 stored = m_minutes.get();
    // What the user sees stays while it already stands for the stored minutes (an amount of 0 stores one
    // unit and keeps showing 0), and while the user is typing.
    if (m_shown && (minutesFor(m_amount, m_unit) == stored || m_amountField->hasFocus()))
        return;
    showSplit(split(stored));
    // Without this flag a stored 60 would match the initial 1 × 60 and the field would stay empty.
    m_shown = true;
}

void DeleteAfterEditor::showSplit(const Split &s)
{
    m_amount = s.amount;
    m_unit = s.unit;
    const QString text = QLocale().toString(m_amount);
    if (m_amountField->text() != text)
        m_amountField->setText(text);
    const QSignalBlocker blocker(m_unitPicker);
    m_unitPicker->setCurrentIndex(m_unitPicker->findData(m_unit));
}

void DeleteAfterEditor::write()
{
    const qint64 minutes = minutesFor(m_amount, m_unit);
    if (m_minutes.get() != minutes)
        m_minutes.set(minutes);
}
