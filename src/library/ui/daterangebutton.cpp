/*
 * Turns preset clicks and two picked dates into one range of whole local days and reports it.
 * Presets and the Apply button go through apply(), which widens the dates with wholeDays() and
 * hands them to choose(); that stores the range, hides the form and emits rangeChosen. Clearing
 * joins the same path at choose() with no range. setRange() is the silent way in, for a range set
 * from outside. The form is built on the first openPopup(), so its widget pointers are null until
 * then.
 */
#include "library/ui/daterangebutton.h"

#include "platform/clock.h"
#include "platform/platformlayers.h"
#include "style/appfont.h"
#include "style/symbols.h"

#include <QDateEdit>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

DateRangeButton::DateRangeButton(QWidget *parent, Clock *clock)
    : QToolButton(parent)
    , m_clock(clock)
{
    setObjectName(QStringLiteral("dateRangeButton"));
    setText(tr("Date"));
    setToolTip(tr("Show clips from a specific day or period"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    refreshLabel();
    connect(this, &QToolButton::clicked, this, &DateRangeButton::openPopup);
}

DateRangeButton::~DateRangeButton() = default;

// Converted to local time because the callers take the calendar day from it.
QDateTime DateRangeButton::now() const
{
    Clock *clock = m_clock ? m_clock : PlatformLayers::clock();
    return clock->now().toLocalTime();
}

// The order of a and b is free: 19 December 15:00 and 17 December 09:00 give 17 December
// 00:00:00.000 to 19 December 23:59:59.999. The end is counted back from the next day's start, so
// it also holds on days of 23 or 25 hours.
ClipDateRange DateRangeButton::wholeDays(const QDateTime &a, const QDateTime &b)
{
    const QDate first = std::min(a, b).toLocalTime().date();
    const QDate last = std::max(a, b).toLocalTime().date();
    // Dates carry milliseconds: the day ends at its last millisecond, so nothing of its last second is lost.
    QDateTime upper = last.addDays(1).startOfDay().addMSecs(-1);
    // Without a valid start of the next day the later given moment becomes the end.
    if (!upper.isValid())
        upper = std::max(a, b);
    return {first.startOfDay(), upper};
}

// Emits nothing, so a slot of rangeChosen can call it without starting a loop.
void DateRangeButton::setRange(const std::optional<ClipDateRange> &range)
{
    m_range = range;
    refreshLabel();
    if (m_clear)
        m_clear->setEnabled(m_range.has_value());
}

// The range is stored before the signal goes out, so a slot that reads range() gets the new value.
void DateRangeButton::choose(const std::optional<ClipDateRange> &range)
{
    setRange(range);
    if (m_popup)
        m_popup->hide();
    Q_EMIT rangeChosen(range);
}

void DateRangeButton::apply(const QDateTime &a, const QDateTime &b)
{
    choose(wholeDays(a, b));
}

// On 19 December an offset of -6 gives 13 December 00:00 to the end of 19 December: seven days,
// today included.
void DateRangeButton::lastDays(int offset)
{
    const QDateTime at = now();
    apply(at.addDays(offset), at);
}

void DateRangeButton::today()
{
    // The clock is read once, so both ends stay on the same day even around midnight.
    const QDateTime at = now();
    apply(at.date().startOfDay(), at);
}

// The same moment passed twice becomes that one whole day.
void DateRangeButton::yesterday()
{
    const QDateTime day = now().addDays(-1);
    apply(day, day);
}

void DateRangeButton::clearRange()
{
    choose(std::nullopt);
}

void DateRangeButton::refreshLabel()
{
    const QString symbol = m_range ? QStringLiteral("calendar.badge.checkmark") : QStringLiteral("calendar");
    setIcon(Symbols::icon(symbol, QPalette::ButtonText));
}

bool DateRangeButton::isPopupShown() const
{
    return m_popup && m_popup->isVisible();
}

// Runs once, from openPopup(). Widgets made here without a parent get the popup as theirs when
// their layout joins column, and the popup belongs to the button.
void DateRangeButton::buildPopup()
{
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("dateRangePopup"));
    m_popup->setFrameShape(QFrame::StyledPanel);
    m_popup->setMinimumWidth(300);
    m_popup->setMaximumWidth(340);
    auto *column = new QVBoxLayout(m_popup);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto *heading = new QLabel(tr("Show clips from"));
    heading->setFont(AppFont::font(TextStyle::Headline));
    column->addWidget(heading);

    auto *presets = new QHBoxLayout;
    presets->setSpacing(8);
    const auto preset = [this, presets](const QString &name, const QString &text, auto action) {
        auto *button = new QPushButton(text);
        button->setObjectName(name);
        button->setFont(AppFont::font(TextStyle::Callout));
        connect(button, &QPushButton::clicked, this, action);
        presets->addWidget(button);
    };
    preset(QStringLiteral("presetToday"), tr("Today"), [this] { today(); });
    preset(QStringLiteral("presetYesterday"), tr("Yesterday"), [this] { yesterday(); });
    preset(QStringLiteral("preset7"), tr("7 days"), [this] { lastDays(-6); });
    preset(QStringLiteral("preset30"), tr("30 days"), [this] { lastDays(-29); });
    presets->addStretch(1);
    column->addLayout(presets);

    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);

    const auto picker = [column](const QString &name, const QString &title) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(title));
        auto *edit = new QDateEdit;
        edit->setObjectName(name);
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
        row->addWidget(edit, 1);
        column->addLayout(row);
        return edit;
    };
    m_from = picker(QStringLiteral("fromDate"), tr("From"));
    m_to = picker(QStringLiteral("toDate"), tr("To"));

    auto *hint = new QLabel(tr("Pick the same day twice to see just that day."));
    hint->setFont(AppFont::font(TextStyle::Caption));
    hint->setForegroundRole(QPalette::PlaceholderText);
    hint->setWordWrap(true);
    column->addWidget(hint);

    auto *buttons = new QHBoxLayout;
    m_clear = new QPushButton(tr("Clear"));
    m_clear->setObjectName(QStringLiteral("clearRange"));
    connect(m_clear, &QPushButton::clicked, this, &DateRangeButton::clearRange);
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    auto *applyButton = new QPushButton(tr("Apply"));
    applyButton->setObjectName(QStringLiteral("applyRange"));
    applyButton->setDefault(true);
    // The two dates may be picked in reverse, since wholeDays() sorts them.
    connect(applyButton, &QPushButton::clicked, this,
            [this] { apply(m_from->date().startOfDay(), m_to->date().startOfDay()); });
    buttons->addWidget(applyButton);
    column->addLayout(buttons);
    // A starting value only: openPopup() replaces it when a range is set, and otherwise leaves the
    // pickers as they were last.
    m_from->setDate(now().date());
    m_to->setDate(now().date());
}

void DateRangeButton::openPopup()
{
    if (!m_popup)
        buildPopup();
    const QDate today = now().date();
    // Renewed at each opening, as the day may have changed since the last one. A stored range that
    // ends after today shows as today in the picker, while m_range keeps its own end.
    m_from->setMaximumDate(today);
    m_to->setMaximumDate(today);
    if (m_range) {
        m_from->setDate(m_range->first.toLocalTime().date());
        m_to->setDate(m_range->second.toLocalTime().date());
    }
    m_clear->setEnabled(m_range.has_value());
    // The placing below needs the final size before the popup is shown.
    m_popup->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    // Right-to-left, the right edges line up: a button 80 wide and a popup 320 wide shift it by
    // -240.
    if (layoutDirection() == Qt::RightToLeft)
        at.rx() += width() - m_popup->width();
    // Within the screen's free area: moved along the edge it would cross, above the button when there is no
    // room below it.
    QRect place(at, m_popup->size());
    // The button's middle decides the screen when the button straddles two.
    const QPoint middle = mapToGlobal(rect().center());
    QScreen *screen = QGuiApplication::screenAt(middle);
    if (!screen)
        screen = this->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (place.bottom() > area.bottom())
            place.moveBottom(mapToGlobal(QPoint(0, 0)).y() - 1);
        // QRect::right() is the last pixel inside, hence the + 1: in an area from 0 to 1919 a
        // popup 320 wide starts at 1600 at most. The inner max keeps the upper bound from falling
        // below the lower one, which std::clamp requires; a popup wider than the area starts at
        // its left edge.
        place.moveLeft(
            std::clamp(place.left(), area.left(), std::max(area.left(), area.right() - place.width() + 1)));
        // Also catches a popup moved above the button that finds too little room there.
        place.moveTop(
            std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() - place.height() + 1)));
    }
    m_popup->move(place.topLeft());
    m_popup->show();
}
