/*
 * Lays out a row of small controls and keeps them in step with the stack and the monitor. Signals
 * from those two run updateState, which reads both afresh and rewrites badge and dot, so no copy
 * of their state is held here. The menu is instead cleared and filled again each time it is about
 * to show. Its actions write to the defaults, the stack or the monitor, or run a callback. The
 * three service pointers are borrowed, so they must be non-null and outlive the widget.
 */
#include "panel/panelcontrols.h"

#include "capture/clipboardmonitor.h"
#include "capture/pastestack.h"
#include "library/groupby.h"
#include "model/defaults.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"
#include "style/theme.h"
#include "views/viewpaint.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace {

// Holds one of the GroupBys::raw strings; the menu reads a missing value as "none".
const QString kGroupByKey = QStringLiteral("panelGroupBy");
constexpr int kDot = 7;

const char *groupSymbol(GroupBy groupBy)
{
    switch (groupBy) {
    case GroupBy::None:
        return "clock";
    case GroupBy::Date:
        return "calendar";
    case GroupBy::App:
        return "app.dashed";
    case GroupBy::Kind:
        return "square.grid.2x2";
    }
    // Reached only by a value outside the cases above; it gets the same symbol as None.
    return "clock";
}

// A symbol drawn in one ink, at the sizes a tool button and a menu ask for: the theme's own colours would
// be the light appearance's whatever the palette.
QIcon inkIcon(const QString &symbol, const QColor &ink, qreal devicePixelRatio)
{
    QIcon icon;
    // Each size is drawn separately, so QIcon can pick a close match instead of scaling a single
    // pixmap.
    for (int size : {16, 22, 32})
        icon.addPixmap(Symbols::tinted(symbol, ink, size, devicePixelRatio));
    return icon;
}

// A capsule behind its children, in the accent at a quarter of its strength.
class Capsule : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor fill = Theme::accentColor();
        fill.setAlphaF(0.25f);
        const QRectF area(rect());
        // A radius of half the height makes the ends full semicircles: a badge 24 high gets a
        // radius of 12.
        ViewPaint::fillRounded(&painter, area, area.height() / 2, Qt::NoPen, fill);
    }
};

// A small filled circle in the colour of a dynamic property.
class Dot : public QWidget
{
public:
    using QWidget::QWidget;
    // Assigning this does not repaint; whoever sets it must call update() afterwards, as
    // updateState does.
    QColor color;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRectF(rect()));
    }
};

} // namespace

// The two labels are children of the badge, so m_badge has to stay declared before them: members
// are initialised in declaration order, whatever the order written here. Qt's parent ownership
// deletes all the widgets and the menu.
PanelControls::PanelControls(PasteStack *stack, ClipboardMonitor *monitor, Defaults *defaults,
                             Callbacks callbacks, QWidget *parent)
    : QWidget(parent)
    , m_stack(stack)
    , m_monitor(monitor)
    , m_defaults(defaults)
    , m_callbacks(std::move(callbacks))
    , m_badge(new Capsule(this))
    , m_badgeIcon(new QLabel(m_badge))
    , m_badgeText(new QLabel(m_badge))
    , m_dot(new Dot(this))
    , m_library(new QToolButton(this))
    , m_more(new QToolButton(this))
    , m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("panelControls"));
    AppFontModifier::apply(this, 15);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    m_badge->setObjectName(QStringLiteral("queueBadge"));
    auto *badgeLayout = new QHBoxLayout(m_badge);
    badgeLayout->setContentsMargins(8, 4, 8, 4);
    badgeLayout->setSpacing(4);
    badgeLayout->addWidget(m_badgeIcon);
    AppFontModifier::apply(m_badgeText, 11, FontWeight::Semibold);
    badgeLayout->addWidget(m_badgeText);
    layout->addWidget(m_badge);

    m_dot->setObjectName(QStringLiteral("monitoringDot"));
    m_dot->setFixedSize(kDot, kDot);
    layout->addWidget(m_dot);

    m_library->setObjectName(QStringLiteral("openLibrary"));
    m_library->setAutoRaise(true);
    // A click must not take the keyboard focus away from the widget that has it; the More button
    // follows the same rule.
    m_library->setFocusPolicy(Qt::NoFocus);
    m_library->setToolTip(tr("Open Library"));
    m_library->setAccessibleName(tr("Open Library"));
    connect(m_library, &QToolButton::clicked, this, [this] {
        if (m_callbacks.onOpenLibrary)
            m_callbacks.onOpenLibrary();
    });
    layout->addWidget(m_library);

    m_more->setObjectName(QStringLiteral("moreMenu"));
    m_more->setAutoRaise(true);
    m_more->setFocusPolicy(Qt::NoFocus);
    m_more->setAccessibleName(tr("More"));
    // The button has no action of its own, so a press opens the menu without the hold delay of the
    // default mode. The style sheet below removes the arrow that a tool button with a menu would
    // draw beside the symbol.
    m_more->setPopupMode(QToolButton::InstantPopup);
    m_more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    m_more->setMenu(m_menu);
    // The signal comes before the menu appears, so the rebuilt entries already show in that same
    // opening.
    connect(m_menu, &QMenu::aboutToShow, this, &PanelControls::rebuildMoreMenu);
    layout->addWidget(m_more);

    connect(stack, &PasteStack::activeChanged, this, &PanelControls::updateState);
    connect(stack, &PasteStack::queueChanged, this, &PanelControls::updateState);
    connect(monitor, &ClipboardMonitor::pausedChanged, this, &PanelControls::updateState);
    // The signals only report later changes, so the starting state is pulled in by hand. Building
    // the menu here as well gives moreMenu() its actions before the first opening.
    updateState();
    updateIcons();
    rebuildMoreMenu();
}

PanelControls::~PanelControls() = default;

// The ink is baked into the pixmaps, so a new palette does not recolour them; changeEvent runs
// this again when the palette changes.
void PanelControls::updateIcons()
{
    const QColor ink = palette().color(QPalette::WindowText);
    const qreal dpr = devicePixelRatioF();
    m_badgeIcon->setPixmap(Symbols::tinted(QStringLiteral("square.stack.3d.up.fill"), ink, 12, dpr));
    m_library->setIcon(inkIcon(QStringLiteral("macwindow"), ink, dpr));
    m_more->setIcon(inkIcon(QStringLiteral("ellipsis.circle"), ink, dpr));
}

void PanelControls::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateIcons();
}

QString PanelControls::queueBadgeText() const
{
    return m_badgeText->text();
}

void PanelControls::updateState()
{
    m_badge->setVisible(m_stack->isActive());
    // The text is set even while the badge is hidden, so queueBadgeText() stays current. The
    // queue's size replaces %Ln in the locale's number format: three clips give "Stack 3" when
    // untranslated.
    m_badgeText->setText(tr("Stack %Ln", nullptr, int(m_stack->queue().size())));
    const bool paused = m_monitor->isPaused();
    // The header knows m_dot only as a QWidget because Dot is local to this file. The cast holds
    // as long as the constructor creates a Dot.
    static_cast<Dot *>(m_dot)->color = paused ? QColor(255, 149, 0) : QColor(52, 199, 89);
    m_dot->setToolTip(paused ? tr("Clipboard monitoring is paused") : tr("Clipboard monitoring is active"));
    m_dot->update();
}

void PanelControls::setGroupBy(const QString &raw)
{
    m_defaults->setValue(kGroupByKey, raw);
}

// Clearing deletes the menu's own actions, so a QAction pointer kept from an earlier build is no
// longer valid; find actions by object name after each rebuild.
void PanelControls::rebuildMoreMenu()
{
    m_menu->clear();
    const QColor ink = m_menu->palette().color(QPalette::WindowText);
    // The fallback covers only a missing value. A stored string that matches no grouping leaves
    // every entry without a checkmark.
    const QString stored = m_defaults->string(kGroupByKey).value_or(QStringLiteral("none"));
    m_menu->addSection(tr("Arrange clips"));
    for (GroupBy groupBy : GroupBys::all()) {
        const QString raw = GroupBys::raw(groupBy);
        // The checkmark replaces the grouping's symbol: if Date is stored, Date loses its calendar
        // while App keeps "app.dashed".
        const QString symbol = raw == stored ? QStringLiteral("checkmark")
                                             : QString::fromLatin1(groupSymbol(groupBy));
        QAction *action = m_menu->addAction(inkIcon(symbol, ink, devicePixelRatioF()),
                                            GroupBys::title(groupBy));
        action->setObjectName(QStringLiteral("groupBy:") + raw);
        connect(action, &QAction::triggered, this, [this, raw] { setGroupBy(raw); });
    }
    m_menu->addSeparator();
    // The label is fixed at build time, but the action inverts the state found when it is
    // triggered.
    QAction *monitoring = m_menu->addAction(m_monitor->isPaused() ? tr("Resume Monitoring")
                                                                  : tr("Pause Monitoring"));
    monitoring->setObjectName(QStringLiteral("toggleMonitoring"));
    // Resuming skips whatever was copied meanwhile (the monitor takes the clipboard's count as seen).
    connect(monitoring, &QAction::triggered, this, [this] { m_monitor->setPaused(!m_monitor->isPaused()); });
    QAction *queue = m_menu->addAction(m_stack->isActive() ? tr("Turn Clip Queue Off")
                                                           : tr("Turn Clip Queue On"));
    queue->setObjectName(QStringLiteral("toggleQueue"));
    connect(queue, &QAction::triggered, this, [this] { m_stack->toggle(); });
    m_menu->addSeparator();
    // Wraps a copy of the callback so that an empty one makes the entry do nothing; calling an
    // empty std::function directly would throw.
    const auto call = [](const std::function<void()> &callback) {
        return [callback] {
            if (callback)
                callback();
        };
    };
    m_menu->addAction(tr("Open Library…"), this, call(m_callbacks.onOpenLibrary))
        ->setObjectName(QStringLiteral("menuOpenLibrary"));
    m_menu->addAction(tr("Settings…"), this, call(m_callbacks.onOpenSettings))
        ->setObjectName(QStringLiteral("menuSettings"));
    m_menu->addAction(tr("Keyboard Shortcuts…"), this, call(m_callbacks.onOpenShortcuts))
        ->setObjectName(QStringLiteral("menuShortcuts"));
    m_menu->addSeparator();
    const auto quit = m_callbacks.onQuit;
    m_menu
        ->addAction(tr("Quit Snipvale"), this,
                    [quit] {
                        if (quit)
                            quit();
                        else
                            QCoreApplication::quit();
                    })
        ->setObjectName(QStringLiteral("menuQuit"));
}
