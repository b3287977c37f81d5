// The Library window under the tests' private Xvfb on stores of 10,000 and 100,000 clips: opening to the
// first painted page, the longest main-thread stalls while typing a search, scrolling a page of 500 cards
// and a load-more list of 2,000 a wheel step a frame, one store change with 2,000 clips loaded, select all,
// clearing All Clips, and the memory after paging through 500-card pages. Prints figures with their targets
// only.
#include "libraryfixture.h"

#include "library/ui/clipgridview.h"
#include "library/ui/librarycontent.h"
#include "library/ui/libraryscreen.h"

#include "../support/busymeter.h"
#include "../support/privatehome.h"
#include "../support/procstatus.h"
#include "../support/underx11.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void line(const char *what, double value, const char *target)
{
    out() << QString::asprintf("  %-52s %9.1f ms   (%s)\n", what, value, target);
    out().flush();
}

void seed(LibraryFixture &f, int count)
{
    const QStringList apps = {QStringLiteral("Editor"), QStringLiteral("Browser"), QStringLiteral("Terminal"),
                              QStringLiteral("Mail"), QStringLiteral("Notes")};
    const QStringList kinds = {QStringLiteral("text"), QStringLiteral("link"), QStringLiteral("code"),
                               QStringLiteral("email"), QStringLiteral("color")};
    for (int i = 0; i < count; ++i) {
        ClipItem clip;
        clip.text = QStringLiteral("Clip number %1 about %2 with some words to search through, item %3")
                        .arg(i)
                        .arg(i % 97 == 0 ? QStringLiteral("clipboard") : QStringLiteral("nothing"))
                        .arg(i * 7);
        clip.kindRaw = kinds[i % kinds.size()];
        clip.sourceApp = apps[i % apps.size()];
        clip.createdAt = clip.lastUsedAt = f.clock.now().addSecs(-30LL * i);
        clip.contentHash = QString::number(i);
        clip.byteCount = clip.text.size();
        f.service->mainContext()->insert(clip);
        if (i % 5000 == 4999)
            f.service->saveNow();
    }
    f.service->saveNow();
}

// Turns the event loop until done() holds, advancing the fake clock so the store's pauses pass.
bool until(LibraryFixture &f, const std::function<bool()> &done, int timeoutMs = 60'000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        f.clock.advance(20);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return done();
}

// Until the window is on the screen, then its list painted: a paint asked for before the window is exposed
// paints nothing and would fall into whatever is measured next.
void paintOnScreen(LibraryFixture &f, QWidget *window, QWidget *viewport)
{
    until(f, [&] { return window->windowHandle() && window->windowHandle()->isExposed(); });
    viewport->repaint();
    QCoreApplication::processEvents();
}

void benchStore(int count)
{
    LibraryFixture f;
    SyncedPrefs prefs = f.settings->prefs();
    prefs.historyLimit = count * 2;
    f.settings->setPrefs(prefs);
    out() << "== " << count << " clips\n";
    seed(f, count);

    // Opening: from creating the screen to its first painted page, twice.
    for (int round = 0; round < 2; ++round) {
        QElapsedTimer timer;
        timer.start();
        LibraryScreen screen(nullptr, f.sources, f.service.get(), f.stats.get());
        screen.resize(1120, 740);
        screen.show();
        ClipGridView *grid = screen.content()->grid();
        until(f, [&] { return !screen.content()->store()->items().isEmpty() && grid->isVisible(); });
        paintOnScreen(f, &screen, grid->viewport());
        const double opened = timer.nsecsElapsed() / 1e6;
        line(round == 0 ? "opening to the first painted page" : "opening again", opened,
             round == 0 ? "target 300 ms" : "target 100 ms");
        // The summary's row: the window made, shown and painted, as the hot key has it made the first time.
        if (round == 0)
            out() << QStringLiteral("row: Library: window made -> painted with its first page | %1 clips | "
                                    "%2 ms | target <= 150 ms\n")
                         .arg(QLocale(QLocale::English).toString(count))
                         .arg(opened, 0, 'f', 1);
    }

    LibraryContent content(LibraryFilter::all(), nullptr, f.sources, f.service.get());
    content.resize(1120, 740);
    content.show();
    until(f, [&] { return !content.store()->items().isEmpty(); });
    // The user types into a window that is on the screen with its first page drawn.
    paintOnScreen(f, &content, content.grid()->viewport());

    // Typing a search: the longest stall from the first key to the results.
    {
        BusyMeter meter;
        meter.start();
        QElapsedTimer first;
        first.start();
        const QString typed = QStringLiteral("clipboard");
        for (const QChar ch : typed) {
            QElapsedTimer key;
            key.start();
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(content.searchField(), &press);
            meter.account(key.nsecsElapsed());
            QCoreApplication::processEvents();
        }
        until(f, [&] { return !content.store()->searching() && content.store()->matchIDs().has_value(); });
        const double firstPage = first.nsecsElapsed() / 1e6;
        line("longest stall typing a search", meter.stopMs(), "target 16 ms");
        line("first page of the search (store's figure)", firstPage, "store: 150–300 ms");
        content.searchField()->clear();
        until(f, [&] { return !content.store()->matchIDs().has_value(); });

        first.restart();
        content.setSearch(QStringLiteral("clipbaord"));
        until(f, [&] { return !content.store()->searching() && content.store()->matchIDs().has_value(); });
        line("tolerant search (store's figure)", first.nsecsElapsed() / 1e6, "store: about 1 s");
        content.setSearch(QString());
        until(f, [&] { return !content.store()->matchIDs().has_value(); });
    }

    // Scrolling a 500-card page.
    f.defaults->setValue(QStringLiteral("libPageSize"), 500);
    until(f, [&] { return content.store()->items().size() == std::min(500, count); });
    // A wheel step (120 px) every frame (16 ms) from the top to the end, as the event loop runs them: the
    // longest stall of the main thread, and the longest of the steps themselves with the drawing each asks
    // for. Then, printed, the same places with the whole list area drawn again at each.
    const auto scrollThrough = [&](const char *what) {
        QScrollBar *bar = content.grid()->verticalScrollBar();
        bar->setValue(0);
        paintOnScreen(f, &content, content.grid()->viewport());
        double longestStep = 0;
        bool done = false;
        QTimer wheel;
        wheel.setInterval(16);
        QObject::connect(&wheel, &QTimer::timeout, [&] {
            QElapsedTimer step;
            step.start();
            bar->setValue(bar->value() + 120);
            QCoreApplication::sendPostedEvents(&content, QEvent::UpdateRequest);
            longestStep = std::max(longestStep, step.nsecsElapsed() / 1e6);
            if (bar->value() >= bar->maximum()) {
                done = true;
                wheel.stop();
            }
        });
        BusyMeter meter;
        meter.start();
        wheel.start();
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        line(what, meter.stopMs(), "target 16 ms");
        line("  the longest wheel step with its drawing", longestStep, "printed");
        double longestFull = 0;
        for (int value = 0; value <= bar->maximum(); value += 120) {
            bar->setValue(value);
            QElapsedTimer step;
            step.start();
            content.grid()->viewport()->repaint();
            longestFull = std::max(longestFull, step.nsecsElapsed() / 1e6);
        }
        line("  the whole list area drawn again at those places", longestFull, "printed");
    };
    scrollThrough("longest stall scrolling a 500-card page");

    // A load-more list of 2,000.
    f.defaults->setValue(QStringLiteral("libPagingMode"), QStringLiteral("scroll"));
    until(f, [&] { return content.store()->items().size() == std::min(500, count); });
    while (content.store()->items().size() < std::min(2000, count)) {
        const qsizetype before = content.store()->items().size();
        content.store()->loadMore();
        until(f, [&] { return content.store()->items().size() > before; });
    }
    scrollThrough("longest stall scrolling a load-more list of 2,000");

    // One store change with 2,000 loaded.
    {
        BusyMeter meter;
        meter.start();
        QElapsedTimer timer;
        timer.start();
        bool changed = false;
        auto connection = QObject::connect(content.store(), &LibraryStore::itemsChanged,
                                           [&] { changed = true; });
        f.text(QStringLiteral("a new clip"));
        until(f, [&] { return changed; });
        QObject::disconnect(connection);
        line("one store change with 2,000 loaded, to the new list", timer.nsecsElapsed() / 1e6,
             "printed; ~30 ms");
        line("  its longest stall", meter.stopMs(), "printed");
    }

    // Select all to its toast.
    {
        f.toasts->showToast(QString(), QString(), false);
        QElapsedTimer timer;
        timer.start();
        content.selectAll();
        until(f, [&] { return f.toasts->messageText().endsWith(QLatin1String("clips selected")); });
        line("select all to its toast", timer.nsecsElapsed() / 1e6, "printed");
        content.clearSelection();
    }

    // Memory after paging through 500-card pages (the smaller store only).
    if (count <= 10'000) {
        f.defaults->setValue(QStringLiteral("libPagingMode"), QStringLiteral("pages"));
        until(f, [&] { return content.store()->page() == 0 && !content.store()->items().isEmpty(); });
        const qint64 before = procStatusKiB("VmRSS:");
        for (qint64 page = 1; page < content.store()->pageCount(); ++page) {
            // The page index moves at once, its clips come after the read.
            const QUuid previous = content.store()->items().constFirst().id;
            content.store()->goToPage(page);
            until(f, [&] {
                return content.store()->page() == page && !content.store()->items().isEmpty() &&
                    content.store()->items().constFirst().id != previous;
            });
            content.grid()->viewport()->repaint();
        }
        const qint64 after = procStatusKiB("VmRSS:");
        out() << QString::asprintf("  %-52s %9.1f MB   (target growth under 80 MB)\n",
                                   "memory growth paging through 500-card pages", (after - before) / 1024.0);
    }

    // Clearing All Clips: total and the longest stall.
    {
        f.defaults->setValue(QStringLiteral("confirmDeleteBulk"), false);
        BusyMeter meter;
        meter.start();
        QElapsedTimer timer;
        timer.start();
        content.clearConfirmation()->raise(LibraryFilter::all(), QStringLiteral("All Clips"), true);
        // To the list shown empty: the store emptied and the view told of it.
        until(
            f, [&] { return f.stored() == 0 && content.store()->items().isEmpty(); }, 300'000);
        line("clearing All Clips, total", timer.nsecsElapsed() / 1e6, "printed");
        line("  its longest stall", meter.stopMs(), "target under 50 ms");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (!runUnderX11(SNIPVALE_WITH_X11, argv[0]))
        return 1;
    QTemporaryDir home;
    usePrivateHome(home.path());
    QApplication app(argc, argv);
    benchStore(10'000);
    benchStore(100'000);
    return 0;
}
