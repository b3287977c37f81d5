/*
 * Shows a date range as a short sentence with a clear button, on a tinted strip. The range itself
 * is not kept: setRange() turns it into the label's text at once. A press on the button only calls
 * the function given at construction, so the text stays until the owner acts.
 */
#include "library/ui/daterangechip.h"

#include "style/appfont.h"
#include "style/symbols.h"
#include "style/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QToolButton>

DateRangeChip::DateRangeChip(std::function<void()> clear, QWidget *parent)
    : QWidget(parent)
    , m_clear(std::move(clear))
{
    setObjectName(QStringLiteral("dateRangeChip"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 7, 14, 7);
    row->setSpacing(8);
    m_icon = new QLabel;
    m_icon->setPixmap(Symbols::tinted(QStringLiteral("calendar"), palette().color(QPalette::WindowText), 16,
                                      devicePixelRatioF()));
    row->addWidget(m_icon);
    m_text = new QLabel;
    m_text->setFont(AppFont::font(TextStyle::Callout));
    row->addWidget(m_text);
    m_clearButton = new QToolButton;
    m_clearButton->setObjectName(QStringLiteral("clearDateFilter"));
    m_clearButton->setAutoRaise(true);
    m_clearButton->setIcon(Symbols::icon(QStringLiteral("xmark.circle.fill"), QPalette::PlaceholderText));
    m_clearButton->setToolTip(tr("Clear date filter"));
    m_clearButton->setAccessibleName(tr("Clear date filter"));
    connect(m_clearButton, &QToolButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a chip made without one ignores the press.
        if (m_clear)
            m_clear();
    });
    row->addWidget(m_clearButton);
    row->addStretch(1);
}

DateRangeChip::~DateRangeChip() = default;

QString DateRangeChip::dayText(const QDate &date)
{
    // The locale's long form without the weekday, its month shortened: "Dec 19, 2026", "19. Dez. 2026".
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::LongFormat);
    // Four d's stand for the weekday's full name; they go with a following comma or period and
    // spaces, while the day number's one or two d's stay. "dddd, MMMM d, yyyy" becomes "MMMM d,
    // yyyy", then "MMM d, yyyy". The final trim drops a space left where the weekday came last.
    format.remove(QRegularExpression(QStringLiteral("d{4}[,.]?\\s*")));
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return locale.toString(date, format.trimmed());
}

// Compares local days, not moments, so a range from 00:00 to 23:59:59.999 of one day names that
// day once.
QString DateRangeChip::textFor(const ClipDateRange &range)
{
    const QDate first = range.first.toLocalTime().date();
    const QDate last = range.second.toLocalTime().date();
    if (first == last)
        return tr("Showing clips from %1").arg(dayText(first));
    return tr("Showing clips from %1 – %2").arg(dayText(first), dayText(last));
}

void DateRangeChip::setRange(const ClipDateRange &range)
{
    m_text->setText(textFor(range));
}

QString DateRangeChip::text() const
{
    return m_text->text();
}

// Drawn before the child widgets, so the tint lies behind the icon and text. The accent colour is
// read at each paint, so a repaint picks up a new one.
void DateRangeChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor fill = Theme::accentColor();
    fill.setAlphaF(0.12);
    painter.fillRect(rect(), fill);
}
