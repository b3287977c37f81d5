#pragma once

// The clip views' services plus what the Library reads: the library sources on the fixture's store and
// clock, statistics of its own, and helpers that let the 80 ms reload and the 180 ms search pass.

#include "../views/viewfixture.h"

#include "library/librarysources.h"
#include "library/librarystats.h"
#include "library/librarystore.h"
#include "library/ui/clearconfirmation.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTreeView>

struct LibraryFixture : ViewFixture
{
    LibrarySources sources;
    std::unique_ptr<LibraryStats> stats;

    LibraryFixture()
    {
        sources = {store,  service->mainContext(), service->saver(),
                   &clock, defaults.get(),         service->leaving()};
        LibrarySources::setShared(sources);
        stats = std::make_unique<LibraryStats>(store, service->saver(), &clock);
    }

    ~LibraryFixture()
    {
        ClearConfirmation::setIdSource({});
        settle();
        stats.reset();
        LibrarySources::setShared({});
    }

    // Lets the reload and search delays pass and the background work come back.
    void pass(qint64 ms = LibraryStore::kSearchDelayMs)
    {
        for (int i = 0; i < 3; ++i) {
            clock.advance(ms);
            settle();
        }
    }

    // Statistics brought up to date with the store.
    void refreshStats()
    {
        stats->recompute();
        waitUntil([this] { return !stats->running(); });
        clock.advance(LibraryStats::kThrottleMs);
        settle();
    }

    qint64 stored() { return service->count(LibraryFilter::all(), true); }

    // A text clip with a few fields set, last used ageMs ago.
    ClipItem text(const QString &text, qint64 ageMs = 0, std::function<void(ClipItem &)> edit = {})
    {
        return add(text, std::move(edit), ageMs);
    }
};

// The button of a destructive question with this text, or null.
inline QAbstractButton *buttonOf(QMessageBox *box, const QString &text)
{
    if (!box)
        return nullptr;
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}
