/*
 * Moves a LibraryStore between pages and shows where it stands. The arrows and the menu entries
 * all end in go, which hands the store a page number; the bar's own text changes only when the
 * store's signals call refresh. Page numbers count from zero in the code and from one on screen.
 * The menu is filled each time it opens, and the arrow icons are chosen again when the layout
 * direction changes.
 */
#include "library/ui/pagerbar.h"

#include "library/librarystore.h"
#include "style/appfont.h"
#include "style/symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

PagerBar::PagerBar(LibraryStore *store, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pagerBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 9, 8, 9);
    row->setSpacing(10);
    row->addStretch(1);
    // Each call appends its button to the row at once, so the order of the calls is the order on
    // screen. The button shows only an icon, which leaves the tooltip and the accessible name to
    // say what it does. The icon itself comes from pointArrows.
    const auto arrow = [&](const QString &name, const QString &title) {
        auto *button = new QToolButton;
        button->setObjectName(name);
        button->setAutoRaise(true);
        button->setText(title);
        button->setToolTip(title);
        button->setAccessibleName(title);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        row->addWidget(button);
        return button;
    };
    m_first = arrow(QStringLiteral("firstPage"), tr("First Page"));
    m_previous = arrow(QStringLiteral("previousPage"), tr("Previous Page"));
    m_pages = new QToolButton;
    m_pages->setObjectName(QStringLiteral("pageMenu"));
    m_pages->setAutoRaise(true);
    m_pages->setPopupMode(QToolButton::InstantPopup);
    QFont font = AppFont::font(TextStyle::Subheadline, FontWeight::Semibold);
    m_pages->setFont(font);
    m_pages->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_menu = new QMenu(m_pages);
    m_pages->setMenu(m_menu);
    // Filling the menu this late makes it match the page count at the moment of opening.
    connect(m_menu, &QMenu::aboutToShow, this, &PagerBar::fillMenu);
    row->addWidget(m_pages);
    m_next = arrow(QStringLiteral("nextPage"), tr("Next Page"));
    m_last = arrow(QStringLiteral("lastPage"), tr("Last Page"));
    // Needs all four arrow buttons to exist, as it sets an icon on each.
    pointArrows();
    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("pagerTotal"));
    m_total->setFont(AppFont::font(TextStyle::Caption));
    m_total->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(m_total);
    row->addStretch(1);

    connect(m_first, &QToolButton::clicked, this, [this] { go(0); });
    connect(m_previous, &QToolButton::clicked, this, [this] {
        if (m_store)
            go(m_store->page() - 1);
    });
    connect(m_next, &QToolButton::clicked, this, [this] {
        if (m_store)
            go(m_store->page() + 1);
    });
    connect(m_last, &QToolButton::clicked, this, [this] {
        if (m_store)
            go(m_store->pageCount() - 1);
    });
    setStore(store);
}

PagerBar::~PagerBar() = default;

void PagerBar::setStore(LibraryStore *store)
{
    // Without this, setting the same store twice would run refresh twice for each signal.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_store = store;
    if (store) {
        m_connections << connect(store, &LibraryStore::pageChanged, this, &PagerBar::refresh)
                      << connect(store, &LibraryStore::totalChanged, this, &PagerBar::refresh)
                      << connect(store, &LibraryStore::itemsChanged, this, &PagerBar::refresh);
    }
    refresh();
}

// Passes the zero-based page on as it is; refresh keeps the arrows within range by disabling them
// at the ends.
void PagerBar::go(qint64 page)
{
    if (m_store)
        m_store->goToPage(page);
}

void PagerBar::refresh()
{
    // Without a store the bar reads page 1 of 1 with no clips, and all four arrows are disabled.
    const qint64 page = m_store ? m_store->page() : 0;
    const qint64 count = m_store ? m_store->pageCount() : 1;
    const qint64 total = m_store ? m_store->total() : 0;
    m_first->setEnabled(page > 0);
    m_previous->setEnabled(page > 0);
    // With 5 pages, page 3 gives 4 < 5 and leaves the way forward open; page 4, the last, gives 5
    // < 5 and closes it.
    m_next->setEnabled(page + 1 < count);
    m_last->setEnabled(page + 1 < count);
    // Whole numbers in the user's locale, grouped as the footer's are.
    const QLocale locale;
    m_pages->setText(tr("Page %1 of %2").arg(locale.toString(page + 1), locale.toString(count)));
    // The number passed to tr picks the plural form, and the L in %Ln writes it in the locale's
    // style. That parameter is an int, hence the cast.
    m_total->setText(tr("%Ln clips", nullptr, int(total)));
}

QString PagerBar::totalText() const
{
    return m_total->text();
}

void PagerBar::fillMenu()
{
    // The menu owns its actions, so clearing deletes those of the last opening; otherwise the list
    // would grow each time.
    m_menu->clear();
    const qint64 count = m_store ? m_store->pageCount() : 1;
    // The index is captured by value and stays zero-based while the label adds one: the entry for
    // page 3 calls go(2). With 250 pages the entries stop at page 200.
    for (qint64 i = 0; i < std::min<qint64>(count, kMenuPages); ++i)
        m_menu->addAction(tr("Page %1").arg(QLocale().toString(i + 1)), this, [this, i] { go(i); });
}

void PagerBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A factor of 104 makes the window colour about 4% darker, enough to set the bar apart under
    // its top line.
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(104));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().topLeft(), rect().topRight());
}

void PagerBar::pointArrows()
{
    // The theme's arrows point one way only; right to left the first page is at the right, so the arrows
    // towards it point right.
    const bool rtl = isRightToLeft();
    const QColor tint = palette().color(QPalette::ButtonText);
    const QString back = QStringLiteral("chevron.backward");
    const QString forward = QStringLiteral("chevron.forward");
    const QString towardsStart = rtl ? forward : back;
    const QString towardsEnd = rtl ? back : forward;
    // The outer buttons add ".2" to the name of the inner ones. Left to right the first page gets
    // chevron.backward.2, right to left chevron.forward.2.
    m_first->setIcon(Symbols::icon(towardsStart + QStringLiteral(".2"), tint));
    m_previous->setIcon(Symbols::icon(towardsStart, tint));
    m_next->setIcon(Symbols::icon(towardsEnd, tint));
    m_last->setIcon(Symbols::icon(towardsEnd + QStringLiteral(".2"), tint));
}

void PagerBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        pointArrows();
}
