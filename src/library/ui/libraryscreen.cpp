/*
 * Builds the sidebar and the content from one starting filter and puts both under a lock cover. A
 * choice in the sidebar arrives at setFilter as selectionChosen and is handed to the content; a
 * filter set from outside takes the same path and also moves the sidebar's mark. The title is
 * worked out again when the content's title or the cover changes, so both must exist before
 * updateWindowTitle runs.
 */
#include "library/ui/libraryscreen.h"

#include "library/ui/librarycontent.h"
#include "library/ui/librarysidebar.h"
#include "lock/lockmanager.h"
#include "lock/ui/lockprotected.h"

#include <QSplitter>
#include <QVBoxLayout>

LibraryScreen::LibraryScreen(QWidget *parent, const std::optional<LibrarySources> &sources,
                             ClipService *service, LibraryStats *stats)
    : QWidget(parent)
    , m_filter(LibraryFilter::defaultFilter(sources ? sources->defaults : nullptr))
{
    setObjectName(QStringLiteral("libraryScreen"));
    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setChildrenCollapsible(false);
    m_sidebar = new LibrarySidebar(m_filter, nullptr, stats, service);
    m_sidebar->setMinimumWidth(kSidebarMinimum);
    m_sidebar->setMaximumWidth(kSidebarMaximum);
    m_content = new LibraryContent(m_filter.value_or(LibraryFilter::all()), nullptr, sources, service);
    m_splitter->addWidget(m_sidebar);
    m_splitter->addWidget(m_content);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kSidebarIdeal, 1000});

    m_cover = new LockProtected(LockScope::History, m_splitter, LockManager::shared(),
                                sources ? sources->defaults : nullptr, sources ? sources->clock : nullptr);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_cover);

    connect(m_sidebar, &LibrarySidebar::selectionChosen, this, &LibraryScreen::setFilter);
    connect(m_content, &LibraryContent::titleChanged, this, &LibraryScreen::updateWindowTitle);
    connect(m_cover, &LockProtected::coveredChanged, this, &LibraryScreen::updateWindowTitle);
}

LibraryScreen::~LibraryScreen() = default;

void LibraryScreen::setFilter(const std::optional<LibraryFilter> &filter)
{
    m_filter = filter;
    // Setting the sidebar's selection emits no selectionChosen, so this cannot loop; a choice made
    // in the sidebar is already equal here and is not set again.
    if (m_sidebar->selection() != filter)
        m_sidebar->setSelection(filter);
    // With no row chosen the content shows All Clips.
    m_content->setFilter(filter.value_or(LibraryFilter::all()));
    updateWindowTitle();
}

void LibraryScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateWindowTitle();
}

void LibraryScreen::updateWindowTitle()
{
    // The task bar and the window switcher show the title: while locked it names no view and no count.
    const QString title = m_cover->isCovered() ? QStringLiteral("Snipvale") : m_content->windowTitleText();
    // Until the screen is placed in a window, window() is the screen itself; showEvent repeats the
    // update so that the enclosing window gets the title.
    if (QWidget *w = window(); w && w != this)
        w->setWindowTitle(title);
    else
        setWindowTitle(title);
}
