#pragma once

#include "library/clipfetch.h"

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

// The strip over the Library's clips that says which days are shown, with a button that removes the date
// filter.
class DateRangeChip : public QWidget
{
    Q_OBJECT
public:
    explicit DateRangeChip(std::function<void()> clear, QWidget *parent = nullptr);
    ~DateRangeChip() override;

    void setRange(const ClipDateRange &range);
    QString text() const;
    QToolButton *clearButton() const { return m_clearButton; }

    // "Showing clips from <day>" or "Showing clips from <first day> – <last day>".
    static QString textFor(const ClipDateRange &range);
    // A day in the locale's abbreviated style, without the time.
    static QString dayText(const QDate &date);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_clear;
    QLabel *m_icon;
    QLabel *m_text;
    QToolButton *m_clearButton;
};
