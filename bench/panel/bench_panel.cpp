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
#include <QListView>
#include <QLocale>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>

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

    explicit Pump(PanelFixture &fixture)
        : f(fixture)
    {
        wall.start();
    }
    void turn()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        const qint64 now = wall.elapsed();
        if (now > last) {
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_list && watched == m_list->view()->viewport() &&
            m_list->listModel()->rowCount() > 0)
            m_painted = true;
        return false;
    }

private:
    PanelClipList *m_list = nullptr;
    bool m_painted = false;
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

    CardPaintWatch watch;
    BusyMeter meter;
    // First showing: the window, the content and the store are made now.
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
            out() << QString::asprintf("  resident after the first showing: %.1f MiB (idle %.1f MiB)\n",
                                       mib(procStatusKiB("VmRSS:")), mib(idle));
        }
        f.controller->hide(false);
        pump.forMs(200);
    }
    QList<double> later = showings.mid(1);
    std::sort(later.begin(), later.end());
    out() << QString::asprintf("  hot key to first frame with cards: first %.1f ms (target 250 ms), later "
                               "median %.1f ms, max %.1f ms (target 50 ms)\n",
                               showings.first(), later.at(later.size() / 2), later.last());
    out() << QString::asprintf("row: hot key -> first frame with cards, later showings | %s clips | %.1f ms "
                               "median, max %.1f ms | target keep (11-15 ms median, max 21 ms)\n",
                               qPrintable(QLocale(QLocale::English).toString(count)),
                               later.at(later.size() / 2), later.last());

    // Typing eight characters 100 ms apart.
    f.controller->show();
    pump.until([&] { return f.controller->isVisible() && !f.root()->store()->searching(); });
    pump.forMs(400);
    bool ready = false;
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
    const bool found = pump.until([&] { return ready && !f.root()->store()->searching(); });
    const double toResults = lastKey.nsecsElapsed() / 1e6;
    meter.stopMs();
    out() << QString::asprintf(
        "  typing \"%s\": longest stall %.1f ms (target 16 ms), %d turns over 16 ms; last keystroke to "
        "results %.1f ms%s (the store's search, with its 180 ms pause)\n",
        qPrintable(typed), meter.longestMs(), meter.overFrame(), toResults, found ? "" : " (never arrived)");
    f.model()->setQuery(QString());
    pump.until([&] { return !f.root()->store()->searching(); });
    pump.forMs(400);

    // Scrolling through 2,000 cards, the store paging as the last cards come into view.
    PanelClipList *list = f.root()->clipList();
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

    // One store change with 2,000 loaded.
    bool changed = false;
    QObject::connect(f.root()->store(), &LibraryStore::itemsChanged, f.root(),
                     [&changed] { changed = true; });
    // The clip is written first; what is timed is the store hearing of it and the list following.
    f.clips.seed(QStringLiteral("one more clip"), -1000);
    f.clips.service->saveNow();
    meter.start();
    timer.restart();
    f.clips.service->markChanged(false);
    const bool arrived = pump.until([&] { return changed && !f.root()->store()->searching(); });
    const double changeMs = timer.nsecsElapsed() / 1e6;
    meter.stopMs();
    out() << QString::asprintf(
        "  one store change with %lld loaded: %.1f ms to the list%s, longest stall %.1f ms "
        "(the store decides)\n",
        qint64(list->listModel()->clips().size()), changeMs, arrived ? "" : " (never arrived)",
        meter.longestMs());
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
    const QStringList args = app.arguments();
    QList<int> counts{10'000, 100'000};
    if (args.size() > 1)
        counts = {args.at(1).toInt()};
    for (int count : counts)
        bench(count);
    return 0;
}
