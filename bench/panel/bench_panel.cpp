// The history panel under the tests' private Xvfb, with its real window and slide, on stores of 10,000 and
// 100,000 clips (a tenth of them pictures): the hot key's showing to the first painted frame with cards (the
// first showing and a later one), the longest main-thread stall while eight characters are typed 100 ms
// apart and while 2,000 cards are scrolled through (and how many turns took longer than a frame), the time
// from the last keystroke to the results and from one store change to the list, and the resident memory
// idle, after the first showing and after 2,000 cards. Prints figures only.
#include "panelfixture.h"

#include "panel/panelcliplist.h"
#include "panel/panellistmodel.h"
#include "panel/panelsearchfield.h"

#include "../support/busymeter.h"
#include "../support/procstatus.h"
#include "../support/underx11.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QListView>
#include <QLocale>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>

#include <optional>

#include <malloc.h>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

const QStringList kWords{"alpha",  "beta",   "gamma",   "delta",     "report", "invoice",  "meeting",
                         "server", "deploy", "release", "notes",     "draft",  "customer", "package",
                         "garden", "window", "yellow",  "quarterly", "budget", "review"};
const QStringList kKinds{"text", "text", "text", "richText", "link", "code", "color", "email", "file"};
const QStringList kApps{"Browser", "Mail", "Notes", "Terminal", "Editor", "Chat", ""};

// The fixture's clock follows the wall clock while the benchmark turns the event loop, so that the store's
// pauses and the slide run as they would.
struct Pump
{
    PanelFixture &f;
    QElapsedTimer wall;
    qint64 last = 0;
    // When the fake clock first reached deadline, in wall nanoseconds since the pump started; -1 before.
    std::optional<QDateTime> deadline;
    qint64 reachedNs = -1;

    explicit Pump(PanelFixture &fixture)
        : f(fixture)
    {
        wall.start();
    }
    void turn()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        const qint64 ns = wall.nsecsElapsed();
        const qint64 now = ns / 1'000'000;
        if (now > last) {
            // The timers due by then fire inside advance(): the moment is taken before it.
            if (deadline && reachedNs < 0 && f.clips.clock.now().addMSecs(now - last) >= *deadline)
                reachedNs = ns;
            f.clips.clock.advance(now - last);
            last = now;
        }
    }
    template<typename Done> bool until(Done done, int timeoutMs = 30'000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            turn();
        }
        return true;
    }
    void forMs(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            turn();
    }
};

// Set when the list's viewport has painted with cards in it since arm().
class CardPaintWatch : public QObject
{
public:
    void watch(PanelClipList *list)
    {
        if (m_list == list)
            return;
        m_list = list;
        list->view()->viewport()->installEventFilter(this);
    }
    void arm() { m_painted = false; }
    bool painted() const { return m_painted; }
    // When the first paint with cards since arm() came, on the given clock (-1: not yet).
    void timeWith(const QElapsedTimer *clock) { m_clock = clock; }
    qint64 paintedAtNs() const { return m_paintedAtNs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_list && watched == m_list->view()->viewport() &&
            m_list->listModel()->rowCount() > 0) {
            if (!m_painted)
                m_paintedAtNs = m_clock ? m_clock->nsecsElapsed() : -1;
            m_painted = true;
        }
        return false;
    }

private:
    PanelClipList *m_list = nullptr;
    bool m_painted = false;
    const QElapsedTimer *m_clock = nullptr;
    qint64 m_paintedAtNs = -1;
};

QByteArray smallPicture(int i)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(i % 360, 160, 220));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void seed(PanelFixture &f, int count)
{
    auto *rng = QRandomGenerator::global();
    ModelContext *context = f.clips.service->mainContext();
    for (int i = 0; i < count; ++i) {
        ClipItem clip;
        const qint64 ageMs = qint64(i) * 1000 + 1000;
        clip.createdAt = clip.lastUsedAt = f.clips.clock.now().addMSecs(-ageMs);
        if (i % 10 == 5) {
            clip.kindRaw = QStringLiteral("image");
            clip.imageData = smallPicture(i);
            clip.thumbData = clip.imageData;
            clip.imageWidth = 64;
            clip.imageHeight = 48;
            clip.byteCount = clip.imageData->size();
        } else {
            const int length = 20 + int(rng->bounded(400));
            QString text;
            while (text.size() < length)
                text += kWords.at(int(rng->bounded(qsizetype(kWords.size())))) + QLatin1Char(' ');
            clip.text = text;
            clip.kindRaw = kKinds.at(int(rng->bounded(qsizetype(kKinds.size()))));
            clip.byteCount = text.size();
        }
        clip.sourceApp = kApps.at(int(rng->bounded(qsizetype(kApps.size()))));
        context->insert(clip);
        if ((i + 1) % 2000 == 0)
            f.clips.service->saveNow();
    }
    f.clips.service->saveNow();
    f.clips.service->markChanged(false);
}

double mib(qint64 kib)
{
    return kib / 1024.0;
}

// One line per figure with a target, in the form the summary of all benchmarks gathers.
void row(const QString &figure, int count, const QString &value, const QString &target)
{
    out() << "row: " << figure << " | " << QLocale(QLocale::English).toString(count) << " clips | " << value
          << " | target " << target << "\n";
}

bool quick()
{
    return qEnvironmentVariableIntValue("SNIPVALE_BENCH_PANEL_QUICK") != 0;
}

void bench(int count)
{
    out() << "== " << count << " clips (a tenth pictures)\n";
    PanelFixture f([](PanelController::Options &options) {
        // The real window, screens and slide on the X server.
        options.windowSystem = nullptr;
        options.animator = nullptr;
        options.screens = nullptr;
    });
    SyncedPrefs prefs = f.clips.settings->prefs();
    prefs.historyLimit = count * 2;
    f.clips.settings->setPrefs(prefs);
    QElapsedTimer timer;
    timer.start();
    seed(f, count);
    out() << QString::asprintf("  store seeded in %.1f s\n", timer.elapsed() / 1000.0);
    Pump pump(f);
    pump.forMs(300);
    malloc_trim(0);
    const qint64 idle = procStatusKiB("VmRSS:");
    // What the application does once it is idle after its start.
    CardPaintWatch watch;
    BusyMeter meter;
    timer.restart();
    meter.start();
    f.controller->prepareWhenIdle();
    pump.until([&] { return f.controller->isPrepared(); });
    meter.stopMs();
    out() << QString::asprintf("  made ready while idle %.1f ms after it was asked (%lld ms of waiting for the "
                               "idle moment included), longest stall %.1f ms\n",
                               timer.nsecsElapsed() / 1e6, PanelController::kPrepareDelayMs, meter.longestMs());
    pump.forMs(300);
    malloc_trim(0);
    const qint64 prepared = procStatusKiB("VmRSS:");

    // First showing: the window, the content and the store were made ready while idle; six showings in all.
    QList<double> showings;
    for (int round = 0; round < 6; ++round) {
        if (round > 0)
            watch.watch(f.root()->clipList());
        watch.arm();
        timer.restart();
        f.controller->show();
        const bool ok = pump.until([&] {
            if (f.root())
                watch.watch(f.root()->clipList());
            return watch.painted();
        });
        showings << (ok ? timer.nsecsElapsed() / 1e6 : -1);
        pump.forMs(400);
        if (round == 0) {
            malloc_trim(0);
            out() << QString::asprintf(
                "  resident after the first showing: %.1f MiB (idle %.1f MiB, made ready %.1f MiB)\n",
                mib(procStatusKiB("VmRSS:")), mib(idle), mib(prepared));
        }
        f.controller->hide(false);
        pump.forMs(200);
    }
    QList<double> later = showings.mid(1);
    std::sort(later.begin(), later.end());
    out() << QString::asprintf("  hot key to first frame with cards: first %.1f ms, later median %.1f ms, max "
                               "%.1f ms\n",
                               showings.first(), later.at(later.size() / 2), later.last());
    row(QStringLiteral("hot key → first frame with cards, the first showing after start"), count,
        QString::asprintf("%.1f ms", showings.first()), QStringLiteral("50 ms"));
    row(QStringLiteral("hot key → first frame with cards, later showings"), count,
        QString::asprintf("median %.1f ms, max %.1f ms", later.at(later.size() / 2), later.last()),
        QStringLiteral("keep (11–15 ms median, max 21 ms)"));

    PanelClipList *list = nullptr;
    // Outside the typing: the connection that sets it stays.
    bool ready = false;
    if (!quick()) {
        // Typing eight characters 100 ms apart.
        f.controller->show();
        pump.until([&] { return f.controller->isVisible() && !f.root()->store()->searching(); });
        pump.forMs(400);
        QObject::connect(f.root(), &PanelRootView::resultsReady, f.root(), [&ready] { ready = true; });
        meter.start();
        const QString typed = QStringLiteral("customer");
        QElapsedTimer lastKey;
        for (const QChar ch : typed) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            ready = false;
            lastKey.restart();
            QCoreApplication::sendEvent(f.root()->searchField()->lineEdit(), &press);
            pump.forMs(100);
        }
        // The first page of matching cards on screen: the first paint after the store first lists matches
        // (the first page a search shows while it runs on, or its whole result).
        qint64 firstMatchesNs = -1;
        const QMetaObject::Connection firstPage = QObject::connect(
            f.root()->store(), &LibraryStore::itemsChanged, f.root(), [&] {
                if (firstMatchesNs < 0 && f.root()->store()->matchIDs()) {
                    firstMatchesNs = lastKey.nsecsElapsed();
                    watch.timeWith(&lastKey);
                    watch.arm();
                }
            });
        const bool found = pump.until([&] { return ready && !f.root()->store()->searching(); });
        const double toResults = lastKey.nsecsElapsed() / 1e6;
        if (firstMatchesNs >= 0)
            pump.until([&] { return watch.painted(); });
        QObject::disconnect(firstPage);
        meter.stopMs();
        const double toFirstPage = firstMatchesNs >= 0 ? watch.paintedAtNs() / 1e6 : -1;
        watch.timeWith(nullptr);
        out() << QString::asprintf(
            "  typing \"%s\": longest stall %.1f ms (target 16 ms), %d turns over 16 ms; last keystroke to "
            "results %.1f ms%s, to the first page of cards on screen %.1f ms (matches listed at %.1f ms) "
            "(the store's search, with its 180 ms pause)\n",
            qPrintable(typed), meter.longestMs(), meter.overFrame(), toResults,
            found ? "" : " (never arrived)", toFirstPage, firstMatchesNs / 1e6);
        // The summary's search row: the wait beyond the store's pause after the last keystroke.
        row(QStringLiteral("last keystroke → results beyond the pause (panel)"), count,
            found ? QString::asprintf("%.1f ms (first page of cards on screen %.1f ms)",
                                      toResults - LibraryStore::kSearchDelayMs,
                                      toFirstPage - LibraryStore::kSearchDelayMs)
                  : QStringLiteral("never arrived"),
            QStringLiteral("60 ms"));
        f.model()->setQuery(QString());
        pump.until([&] { return !f.root()->store()->searching(); });
        pump.forMs(400);

        // Scrolling through 2,000 cards, the store paging as the last cards come into view.
        list = f.root()->clipList();
        QScrollBar *bar = list->view()->horizontalScrollBar();
        meter.start();
        timer.restart();
        while (list->listModel()->clips().size() < 2000 && timer.elapsed() < 120'000) {
            bar->setValue(std::min(bar->maximum(), bar->value() + 180));
            pump.forMs(8);
        }
        meter.stopMs();
        out() << QString::asprintf(
            "  scrolling through %lld cards in %.1f s: longest stall %.1f ms (target 16 ms), %d turns over 16 "
            "ms\n",
            qint64(list->listModel()->clips().size()), timer.elapsed() / 1000.0, meter.longestMs(),
            meter.overFrame());
        malloc_trim(0);
        const qint64 after = procStatusKiB("VmRSS:");
        out() << QString::asprintf(
            "  resident after 2,000 cards: %.1f MiB, growth over idle %.1f MiB (target under "
            "60 MB)\n",
            mib(after), mib(after - idle));
    } else {
        f.controller->show();
        pump.until([&] { return f.controller->isVisible() && !f.root()->store()->searching(); });
        pump.forMs(400);
        list = f.root()->clipList();
        while (list->listModel()->clips().size() < 2000 && f.root()->store()->canLoadMore()) {
            f.root()->store()->loadMore();
            pump.forMs(20);
        }
        pump.forMs(400);
    }

    // One store change with 2,000 loaded, five times: the store's 80 ms pause, then the list following the
    // store up to the repaint of the cards that moved.
    bool changed = false;
    QObject::connect(f.root()->store(), &LibraryStore::itemsChanged, f.root(),
                     [&changed] { changed = true; });
    watch.watch(list);
    QList<double> beyond;
    QList<double> stalls;
    bool arrived = true;
    for (int change = 0; change < 5; ++change) {
        // The clip is written first; what is timed is the store hearing of it and the list following.
        f.clips.seed(QStringLiteral("one more clip %1").arg(change), -1000 * (change + 1));
        f.clips.service->saveNow();
        pump.forMs(300);
        changed = false;
        watch.arm();
        pump.deadline = f.clips.clock.now().addMSecs(LibraryStore::kReloadDelayMs);
        pump.reachedNs = -1;
        meter.start();
        f.clips.service->markChanged(false);
        arrived = pump.until([&] {
            return changed && watch.painted() && !f.root()->store()->searching();
        }) && arrived;
        const qint64 endNs = pump.wall.nsecsElapsed();
        stalls << meter.stopMs();
        beyond << (pump.reachedNs < 0 ? -1 : (endNs - pump.reachedNs) / 1e6);
        pump.deadline.reset();
        pump.forMs(200);
    }
    std::sort(beyond.begin(), beyond.end());
    std::sort(stalls.begin(), stalls.end());
    out() << QString::asprintf(
        "  one store change with %lld loaded: list updated and repainted %.1f ms after the store's 80 ms "
        "pause (median of 5, %.1f–%.1f ms)%s, longest stall median %.1f ms (max %.1f ms)\n",
        qint64(list->listModel()->clips().size()), beyond.at(2), beyond.first(), beyond.last(),
        arrived ? "" : " (never arrived)", stalls.at(2), stalls.last());
    row(QStringLiteral("one store change with 2,000 clips loaded → the panel's list updated"), count,
        QString::asprintf("%.1f ms beyond the 80 ms pause (%.1f–%.1f), stall %.1f ms", beyond.at(2),
                          beyond.first(), beyond.last(), stalls.at(2)),
        QStringLiteral("16 ms"));
    f.controller->hide(false);
    pump.forMs(200);
    out().flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (!runUnderX11(SNIPVALE_WITH_X11, argv[0]))
        return 1;
    QApplication app(argc, argv);
    QList<int> counts{10'000, 100'000};
    const QString sizes = qEnvironmentVariable("SNIPVALE_BENCH_PANEL_SIZES");
    if (!sizes.isEmpty()) {
        counts.clear();
        for (const QString &size : sizes.split(u',', Qt::SkipEmptyParts))
            counts << size.toInt();
    }
    for (int count : counts)
        bench(count);
    return 0;
}
