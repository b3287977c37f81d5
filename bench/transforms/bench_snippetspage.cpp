// The snippets page with 10,000 snippets, under the tests' private X server: opening it (built, shown and
// painted once), the longest main-thread stall of each search keystroke (the search applied and the list
// painted), and re-reading the store after a change. Prints the median and the maximum with the targets;
// asserts nothing.

#include "../support/underx11.h"

#include "clips/clipservice.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "transforms/ui/snippetlistmodel.h"
#include "transforms/ui/snippetsview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Used both to fill the store and to check what each timed read gives back, so the two counts stay
// equal when it is changed.
constexpr int kSnippets = 10000;

// Takes the times by value, so the sort leaves the caller's list in run order. The list must hold
// at least one time, since the middle and the last are read directly. With 11 runs the median is
// ms[5], the sixth fastest.
void report(const char *what, std::vector<double> ms, double target)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    // The verdict looks at the maximum first: for a target of 16 ms, a median of 9 with a maximum
    // of 21 reads "median met", and only a median above 16 reads "NOT MET".
    std::printf("%-52s median %8.2f ms   max %8.2f ms   target %6.0f ms   %s\n", what, median, ms.back(),
                target, ms.back() <= target ? "met" : (median <= target ? "median met" : "NOT MET"));
}

void info(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-52s median %8.2f ms   max %8.2f ms\n", what, ms[ms.size() / 2], ms.back());
}

// Names and bodies as people keep them: replies, addresses, code, with fields in about half.
void fill(ClipService &service)
{
    const QStringList topics{QStringLiteral("Meeting follow-up"), QStringLiteral("Home address"),
                             QStringLiteral("Invoice reminder"),  QStringLiteral("SQL query"),
                             QStringLiteral("Support reply"),     QStringLiteral("Signature")};
    for (int i = 0; i < kSnippets; ++i) {
        const QString topic = topics[i % topics.size()];
        // Both values go in through one call of arg, which replaces in a single pass and doesn't
        // search the inserted text for markers. Number 3 gets the name field and order 21.
        QString body = QStringLiteral("Hello %1,\nthanks for your message about order %2. ")
                           .arg(i % 2 ? QStringLiteral("{{name}}") : QStringLiteral("there"),
                                QString::number(i * 7));
        body += QStringLiteral("We will get back to you by {{day:Friday}} with the details.\n");
        // Numbers 0, 3, 6 and so on, 3,334 of the 10,000, get two more placeholders, so the bodies
        // differ in length as well as in text.
        if (i % 3 == 0)
            body += QStringLiteral("Reference {{uuid}} on {{date}}.\n");
        body += QStringLiteral("Kind regards,\nThe team");
        Snippet snippet(QStringLiteral("%1 %2").arg(topic).arg(i), body, QStringLiteral("envelope.fill"), i);
        snippet.createdAt = QDateTime::currentDateTimeUtc();
        service.mainContext()->insert(snippet);
    }
    // One save after the loop instead of one per snippet, and before any timing starts.
    service.saveNow();
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before QApplication, which connects to the display as it is constructed.
    if (!runUnderX11(SNIPVALE_WITH_X11, argv[0])) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    QApplication app(argc, argv);
    // Declared before the settings and the service, so it is destroyed after them and the folder
    // outlives what was opened in it.
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("config")));
    Defaults::setStandard(&defaults);
    FakeKeyValueStore kvs;
    SettingsStore settings(&defaults, &kvs, Clock::system());
    ClipService::Options options;
    options.store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")), nullptr);
    options.settings = &settings;
    options.clock = Clock::system();
    ClipService service(options);
    fill(service);
    std::printf("%d snippets stored\n", kSnippets);

    // What no page can go below: the store's own read of every snippet.
    std::vector<double> reads;
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer timer;
        timer.start();
        const auto all = service.mainContext()->fetchSnippets();
        reads.push_back(timer.nsecsElapsed() / 1e6);
        // Checked once the time is taken, so printing costs the figure nothing. A count of -1
        // means the read itself failed, any other number that it gave the wrong amount.
        if (!all || all->size() != kSnippets)
            std::printf("  the store gave %lld snippets\n", all ? qlonglong(all->size()) : -1LL);
    }
    info("the store's read of every snippet (part of opening)", reads);

    std::vector<double> opening;
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer timer;
        timer.start();
        // On the heap, so that the page can be destroyed outside the timed stretch.
        auto *view = new SnippetsView(QString(), &service);
        view->resize(760, 560);
        view->show();
        // Paints at once instead of waiting for a queued paint event; the turn of the event loop
        // after it then takes in what building and showing the page had posted.
        view->repaint();
        QCoreApplication::processEvents();
        opening.push_back(timer.nsecsElapsed() / 1e6);
        // The clock has been read by now, so the wait for the window to be exposed isn't part of
        // the opening time.
        if (!QTest::qWaitForWindowExposed(view))
            std::printf("  the page was never shown\n");
        // Deleted, and the leftover events handled, before the next run, which would otherwise pay
        // for this one.
        delete view;
        QCoreApplication::processEvents();
    }
    report("opening the page (built, shown, painted)", opening, 100);

    SnippetsView view(QString(), &service);
    view.resize(760, 560);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        std::printf("  the page was never shown\n");
    QCoreApplication::processEvents();
    std::vector<double> keystrokes;
    const QString query = QStringLiteral("invoice reminder 12");
    // One stroke is the new search, a forced paint of the list and one turn of the event loop, so
    // work the search posts for that turn counts towards the stall too.
    const auto keystroke = [&](const QString &search) {
        QElapsedTimer timer;
        timer.start();
        view.setSearch(search);
        view.list()->viewport()->repaint();
        QCoreApplication::processEvents();
        keystrokes.push_back(timer.nsecsElapsed() / 1e6);
    };
    // Each round types the 19 characters one by one and then deletes them down to the empty
    // search: 38 strokes, 114 over the three rounds.
    for (int round = 0; round < 3; ++round) {
        for (int i = 1; i <= query.size(); ++i)
            keystroke(query.left(i));
        for (int i = query.size() - 1; i >= 0; --i)
            keystroke(query.left(i));
    }
    // The last stroke was the empty search, so this shows the rows listed when nothing is searched
    // for.
    std::printf("(last search showed %d of %lld)\n", view.model()->rowCount(),
                qlonglong(view.model()->storedCount()));
    report("longest stall per search keystroke", keystrokes, 16);

    std::vector<double> rereads;
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer timer;
        timer.start();
        view.reload();
        view.list()->viewport()->repaint();
        rereads.push_back(timer.nsecsElapsed() / 1e6);
        // Outside the timing, unlike in a keystroke: the figure covers the reload and the paint,
        // not the events they post.
        QCoreApplication::processEvents();
    }
    info("re-reading the store after a change", rereads);
    // The standard settings point at a local object, so they are unset while it still exists.
    Defaults::setStandard(nullptr);
    return 0;
}
