/*
 * Builds the section's widgets once, then fills them from the sync monitor. refresh() re-reads the
 * monitor's whole state each time instead of tracking what changed; it runs at the end of
 * construction, on the monitor's changed signal and whenever a clip count arrives. Showing the
 * section asks the monitor to check the account. The library statistics are optional and feed the
 * clip count alone.
 */
#include "model/ui/syncstatussection.h"

#include "library/librarystats.h"
#include "model/syncfolder.h"
#include "model/syncmonitor.h"
#include "style/systemcolors.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A small filled circle that shows the sync state by its colour. The class is private to this
// file, so the header knows it as a plain QWidget and refresh() casts it back.
class Dot : public QWidget
{
public:
    explicit Dot(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(9, 9);
    }
    void setColor(const QColor &color)
    {
        m_color = color;
        // Schedules the repaint; without it the old colour would stay until something else redrew
        // the widget.
        update();
    }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The pen is off so that the fill alone forms the circle; an outline would add a rim in
        // another colour.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawEllipse(rect());
    }

private:
    QColor m_color;
};

// Makes a wrapping label at 85 % of the inherited point size, so 10 pt becomes 8.5 pt, with its
// text in the given colour. The parent owns the label.
QLabel *captionLabel(QWidget *parent, const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// Formats only the time of day, in local time. The locale's long format supplies the seconds but
// also a zone marker "t"; that is taken out and the space it leaves is trimmed, so "HH:mm:ss t"
// becomes "HH:mm:ss".
QString timeWithSeconds(const QDateTime &date)
{
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return locale.toString(date.toLocalTime().time(), format.trimmed());
}

} // namespace

SyncStatusSection::SyncStatusSection(SyncMonitor *monitor, QWidget *parent)
    : QGroupBox(tr("Sync status"), parent)
    , m_monitor(monitor)
{
    auto *layout = new QVBoxLayout(this);

    m_noCloud = captionLabel(this, SystemColors::orange());
    m_noCloud->setObjectName(QStringLiteral("noCloud"));
    // Puts back the section's own font, undoing the caption's reduction: this message is meant to
    // read at full size and borrows only the wrapping and the colour.
    m_noCloud->setFont(font());
    layout->addWidget(m_noCloud);

    m_notKept = captionLabel(this, SystemColors::red());
    m_notKept->setObjectName(QStringLiteral("notKept"));
    // Full size again, for the same reason as the label above.
    m_notKept->setFont(font());
    m_notKept->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_notKept);

    auto *statusRow = new QHBoxLayout;
    auto *dot = new Dot(this);
    m_dot = dot;
    m_dot->setObjectName(QStringLiteral("statusDot"));
    m_activity = new QLabel(this);
    m_activity->setObjectName(QStringLiteral("activity"));
    m_spinner = new QProgressBar(this);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    // Equal minimum and maximum turn a QProgressBar into a busy indicator with no percentage.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setMaximumWidth(48);
    statusRow->addWidget(m_dot, 0, Qt::AlignVCenter);
    statusRow->addWidget(m_activity, 0, Qt::AlignVCenter);
    statusRow->addStretch(1);
    statusRow->addWidget(m_spinner, 0, Qt::AlignVCenter);
    layout->addLayout(statusRow);

    auto *form = new QFormLayout;
    m_account = new QLabel(this);
    m_account->setObjectName(QStringLiteral("account"));
    form->addRow(tr("Syncthing"), m_account);
    // Where the store's mirror lives; Syncthing keeps it in step with the user's other computers.
    m_database = new QLabel(QDir::toNativeSeparators(SyncFolder::defaultRoot()), this);
    m_database->setObjectName(QStringLiteral("database"));
    // A folder name may contain characters such as "<" or "&"; plain text keeps QLabel from
    // reading them as markup.
    m_database->setTextFormat(Qt::PlainText);
    m_database->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_database->setWordWrap(true);
    form->addRow(tr("Folder"), m_database);
    layout->addLayout(form);

    auto *form2 = new QFormLayout;
    // The row's label is kept as a member because refresh() hides it together with its value;
    // otherwise the caption would stand alone before the first successful sync.
    m_lastSuccessLabel = new QLabel(tr("Last successful sync"), this);
    m_lastSuccess = new QLabel(this);
    m_lastSuccess->setObjectName(QStringLiteral("lastSuccess"));
    form2->addRow(m_lastSuccessLabel, m_lastSuccess);
    m_clips = new QLabel(this);
    m_clips->setObjectName(QStringLiteral("clipCount"));
    form2->addRow(tr("Clips on this device"), m_clips);
    layout->addLayout(form2);

    m_error = captionLabel(this, SystemColors::red());
    m_error->setObjectName(QStringLiteral("lastError"));
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_error);
    m_settingsProblem = captionLabel(this, SystemColors::red());
    m_settingsProblem->setObjectName(QStringLiteral("settingsProblem"));
    m_settingsProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_settingsProblem);
    m_restart = new QPushButton(tr("Restart Snipvale to retry sync"), this);
    m_restart->setObjectName(QStringLiteral("restart"));
    layout->addWidget(m_restart, 0, Qt::AlignLeft);

    auto *footer = captionLabel(this, palette().color(QPalette::PlaceholderText));
    footer->setObjectName(QStringLiteral("footer"));
    footer->setText(
        tr("Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. "
           "If a computer looks different, check this section on both: each needs Syncthing running, the "
           "folder shared with the other and a working connection."));
    layout->addWidget(footer);

    // Both connections need a live monitor. The signals end in refresh() and in the monitor's
    // relaunch; the section does not restart anything itself.
    if (m_monitor) {
        connect(m_monitor, &SyncMonitor::changed, this, &SyncStatusSection::refresh);
        connect(m_restart, &QPushButton::clicked, m_monitor, &SyncMonitor::relaunchApp);
    }
    // Fills the labels now, since changed may not fire until much later.
    refresh();
}

// Delegating first means that every widget exists before update() below reaches refresh().
SyncStatusSection::SyncStatusSection(SyncMonitor *monitor, LibraryStats *stats, QWidget *parent)
    : SyncStatusSection(monitor, parent)
{
    if (!stats)
        return;
    // The lambda holds a guarded pointer, so it does nothing once the statistics are gone; passing
    // this as the context ends the connection when the section is destroyed.
    QPointer<LibraryStats> guard(stats);
    auto update = [this, guard] {
        if (guard)
            setClipCount(guard->value().total);
    };
    connect(stats, &LibraryStats::valueChanged, this, update);
    // The signal reports later changes only, so the present total is fetched once here.
    update();
}

void SyncStatusSection::setClipCount(qint64 count)
{
    m_clipCount = count;
    refresh();
}

// Trouble outranks activity: with syncing inactive, an error, an account that is not OK or a
// settings problem, the dot is orange even while a sync runs. Only when none of these holds does
// it show blue for syncing or green for idle. A missing monitor counts as trouble too.
QColor SyncStatusSection::statusDotColor() const
{
    if (!m_monitor)
        return SystemColors::orange();
    if (!m_monitor->store().cloudSyncActive || m_monitor->lastError() || !m_monitor->accountOK() ||
        !m_monitor->settingsProblem().isEmpty())
        return SystemColors::orange();
    return m_monitor->syncing() ? SystemColors::blue() : SystemColors::green();
}

// Asks for a fresh account check each time the section appears; a result reaches the labels
// through the monitor's changed signal.
void SyncStatusSection::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    if (m_monitor)
        m_monitor->checkAccount();
}

void SyncStatusSection::refresh()
{
    if (!m_monitor)
        return;
    const auto &store = m_monitor->store();
    m_noCloud->setVisible(!store.cloudSyncActive);
    // The monitor's own status text wins; the general sentence is used only when it has none.
    m_noCloud->setText(
        store.cloudSyncStatusText.value_or(tr("Running without sync. Clips stay on this device.")));
    m_notKept->setVisible(!store.kept);
    // The store's error text is placed as a sentence of its own inside the message, so an empty
    // one needs the separate wording.
    m_notKept->setText(
        store.localStoreError.isEmpty()
            ? tr("Clips aren't being saved: the store couldn't be opened, so everything copied now is "
                 "lost when Snipvale quits.")
            : tr("Clips aren't being saved: %1 Everything copied now is lost when Snipvale quits.")
                  .arg(store.localStoreError));
    static_cast<Dot *>(m_dot)->setColor(statusDotColor());
    m_activity->setText(m_monitor->activity());
    m_spinner->setVisible(m_monitor->syncing());
    m_account->setText(m_monitor->account());
    const auto lastSuccess = m_monitor->lastSuccess();
    m_lastSuccessLabel->setVisible(lastSuccess.has_value());
    m_lastSuccess->setVisible(lastSuccess.has_value());
    // The optional may be dereferenced only here; while it is empty, the old text stays in the
    // hidden label.
    if (lastSuccess)
        m_lastSuccess->setText(timeWithSeconds(*lastSuccess));
    m_clips->setText(QLocale().toString(m_clipCount));
    const auto error = m_monitor->lastError();
    // A sync error and a failed relaunch share one label, one per line and the sync error first.
    QStringList problems;
    if (error)
        problems << *error;
    if (!m_monitor->relaunchProblem().isEmpty())
        problems << m_monitor->relaunchProblem();
    m_error->setVisible(!problems.isEmpty());
    // The restart button follows the sync error alone: a relaunch problem by itself shows its text
    // without offering the button.
    m_restart->setVisible(error.has_value());
    m_error->setText(problems.join(QLatin1Char('\n')));
    const QString settingsProblem = m_monitor->settingsProblem();
    m_settingsProblem->setVisible(!settingsProblem.isEmpty());
    m_settingsProblem->setText(tr("Settings aren't syncing: %1").arg(settingsProblem));
}
