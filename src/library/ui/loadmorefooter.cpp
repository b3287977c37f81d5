/*
 * Shows how much of the store's list is loaded and asks for more, on a click or after a short wait
 * on screen. The store's signals lead to refresh, which updates the button and the text and, when
 * the number of clips shown has changed, restarts a single-shot timer. When that timer runs out it
 * asks for the next slice, whose arrival signals again and so arms the next wait. Leaving the
 * screen stops the timer and with it the chain.
 */
#include "library/ui/loadmorefooter.h"

#include "library/librarystore.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"
#include "style/appfont.h"
#include "style/symbols.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

LoadMoreFooter::LoadMoreFooter(LibraryStore *store, QWidget *parent, Clock *clock)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("loadMoreFooter"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(8);
    m_button = new QPushButton(Symbols::icon(QStringLiteral("arrow.down.circle"), QPalette::ButtonText),
                               tr("Load more"));
    m_button->setObjectName(QStringLiteral("loadMore"));
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    m_shown = new QLabel;
    m_shown->setObjectName(QStringLiteral("loadMoreShown"));
    m_shown->setFont(AppFont::font(TextStyle::Caption));
    m_shown->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_shown, 0, Qt::AlignHCenter);
    m_timer = (clock ? clock : PlatformLayers::clock())->createTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(kAutoLoadDelayMs);
    connect(m_timer, &ClockTimer::timeout, this, [this] {
        // Asked again here, since the store may have been destroyed or run out of clips during the
        // wait.
        if (m_store && m_onScreen && m_store->canLoadMore())
            m_store->loadMore();
    });
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_store)
            m_store->loadMore();
    });
    // Comes last because refresh uses the button, the label and the timer made above.
    setStore(store);
}

LoadMoreFooter::~LoadMoreFooter() = default;

void LoadMoreFooter::setStore(LibraryStore *store)
{
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_store = store;
    // No list has -1 clips, so the refresh below restarts the wait even when the new store shows
    // as many clips as the old one.
    m_keyCount = -1;
    if (store) {
        m_connections << connect(store, &LibraryStore::itemsChanged, this, &LoadMoreFooter::refresh)
                      << connect(store, &LibraryStore::totalChanged, this, &LoadMoreFooter::refresh);
    }
    refresh();
}

void LoadMoreFooter::refresh()
{
    const qint64 shown = m_store ? m_store->items().size() : 0;
    const qint64 total = m_store ? m_store->total() : 0;
    const QLocale locale;
    m_button->setVisible(m_store && m_store->canLoadMore());
    m_shown->setText(tr("Showing %1 of %2").arg(locale.toString(shown), locale.toString(total)));
    // The automatic load is keyed by the number of clips shown: a new count starts it over.
    if (shown != m_keyCount) {
        m_keyCount = shown;
        restartAutoLoad();
    }
}

void LoadMoreFooter::setOnScreen(bool onScreen)
{
    if (m_onScreen == onScreen)
        return;
    m_onScreen = onScreen;
    restartAutoLoad();
}

void LoadMoreFooter::restartAutoLoad()
{
    // Stopping first gives each restart the full delay, and is all that happens off screen or with
    // nothing left to load.
    m_timer->stop();
    if (m_onScreen && m_store && m_store->canLoadMore())
        m_timer->start();
}

bool LoadMoreFooter::isLoadPending() const
{
    return m_timer->isActive();
}

QString LoadMoreFooter::shownText() const
{
    return m_shown->text();
}
