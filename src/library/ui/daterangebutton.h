#pragma once

#include "library/clipfetch.h"

#include <QDateTime>
#include <QPointer>
#include <QToolButton>

#include <optional>

class Clock;
class QDateEdit;
class QFrame;
class QPushButton;

// The Library's date filter: a toolbar button that opens, below itself, a small form of presets and two day
// pickers. Every range it makes covers whole local days, from the first to the last millisecond.
class DateRangeButton : public QToolButton
{
    Q_OBJECT
public:
    // clock: "now" for the presets and the pickers' upper limit; null: the platform's.
    explicit DateRangeButton(QWidget *parent = nullptr, Clock *clock = nullptr);
    ~DateRangeButton() override;

    std::optional<ClipDateRange> range() const { return m_range; }
    void setRange(const std::optional<ClipDateRange> &range);

    // The whole local days from the earlier of a and b to the later one.
    static ClipDateRange wholeDays(const QDateTime &a, const QDateTime &b);

    // Turns two picked dates into whole days, stores them and closes the form.
    void apply(const QDateTime &a, const QDateTime &b);
    // The period of offset days (negative) before now up to today.
    void lastDays(int offset);
    void today();
    void yesterday();
    void clearRange();

    void openPopup();
    QFrame *popup() const { return m_popup; }
    bool isPopupShown() const;
    QDateEdit *fromEdit() const { return m_from; }
    QDateEdit *toEdit() const { return m_to; }
    QPushButton *clearButton() const { return m_clear; }

Q_SIGNALS:
    // Only for changes made here.
    void rangeChosen(const std::optional<ClipDateRange> &range);

private:
    void buildPopup();
    void refreshLabel();
    void choose(const std::optional<ClipDateRange> &range);
    QDateTime now() const;

    Clock *m_clock;
    std::optional<ClipDateRange> m_range;
    QFrame *m_popup = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QPushButton *m_clear = nullptr;
};
