// The clip grid (card delegates) and the clip list (row delegates) over 10,000 and 100,000 clips, a tenth of
// them pictures, on the tests' private Xvfb: the first paint, the longest main-thread stall while scrolling
// through 5,000 clips and while pictures arrive, and the resident memory after scrolling through 10,000
// picture clips, each against its target. The grid and the list are the ones users scroll, the Library's
// ClipGridView with cards and in list mode with rows; the same cards in a plain list view in icon mode and
// the same rows in a plain list view are measured beside them, scrolled by the same sixth of the view per
// step. Prints figures only. SNIPVALE_BENCH_SHOTS=<folder> runs the smaller store alone and saves a grab of
// the grids in both card styles and of the lists. SNIPVALE_BENCH_ONLY=<names> (comma-separated: grid,
// plaingrid, list, plainlist, memory, 10000, 100000) runs only those hosts and store sizes;
// SNIPVALE_BENCH_SLOW_STEPS=1 prints each scroll step longer than a frame (=<n>: longer than n ms) with its
// CLOCK_MONOTONIC start, to find it in a profile.
#include "clips/clipservice.h"
#include "library/librarysources.h"
#include "library/librarystore.h"
#include "library/ui/clipgridview.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "model/uuidtext.h"
#include "platform/clock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "views/clipcard.h"
#include "views/cliplistmodel.h"
#include "views/cliprow.h"
#include "views/previewdecoding.h"
#include "views/viewpaint.h"

#include "../support/busymeter.h"
#include "../support/procstatus.h"
#include "../support/underx11.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>
#include <QTimer>

#include <ctime>
#include <malloc.h>

namespace {

QTextStream out(stdout);

double rssMiB()
{
    return procStatusKiB("VmRSS:") / 1024.0;
}

QByteArray encode(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// Pictures as a capture stores them: a 640-pixel JPEG thumbnail and the picture itself as PNG.
struct Picture
{
    QByteArray thumb;
    QByteArray png;
    int width;
    int height;
};

QList<Picture> makePictures()
{
    QList<Picture> pictures;
    for (int i = 0; i < 8; ++i) {
        QImage image(1280, 960, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 45, 120, 230));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int k = 0; k < 12; ++k) {
            painter.setBrush(QColor::fromHsv((i * 45 + k * 30) % 360, 200, 180));
            painter.drawEllipse(QPointF(100 + k * 90, 200 + (k % 3) * 220), 80, 80);
        }
        painter.end();
        pictures.append(
            {encode(image.scaled(640, 480, Qt::KeepAspectRatio, Qt::SmoothTransformation), "JPEG", 80),
             encode(image, "PNG"), image.width(), image.height()});
    }
    return pictures;
}

bool generate(const std::shared_ptr<ModelStore> &store, int count, int pictureEvery)
{
    auto context = store->newContext();
    const QStringList words{"alpha", "report",  "invoice", "meeting", "deploy", "release",
                            "notes", "kitchen", "garden",  "const",   "return", "value"};
    const QList<Picture> pictures = makePictures();
    // The same clips at every run, so that grabs of two builds can be compared pixel by pixel.
    QRandomGenerator generator(count);
    auto *rng = &generator;
    const QDateTime now = QDateTime::currentDateTime();
    const QString board = uuidText(QUuid::createUuid());
    QString error;
    for (int i = 0; i < count; ++i) {
        ClipItem clip;
        clip.lastUsedAt = clip.createdAt = now.addSecs(-qint64(i) * 37);
        if (pictureEvery > 0 && i % pictureEvery == 0) {
            const Picture &p = pictures.at(i / pictureEvery % pictures.size());
            clip.setKind(ClipKind::Image);
            clip.imageData = p.png;
            clip.thumbData = p.thumb;
            clip.imageWidth = p.width;
            clip.imageHeight = p.height;
            clip.byteCount = p.png.size();
        } else {
            QString text;
            const int length = 20 + int(rng->bounded(600));
            while (text.size() < length)
                text += words.at(int(rng->bounded(qsizetype(words.size())))) +
                    (rng->bounded(8) ? u' ' : u'\n');
            clip.text = text;
            const int kind = i % 7;
            if (kind == 1) {
                clip.setKind(ClipKind::Link);
                clip.text = QStringLiteral("https://www.example.org/page/%1").arg(i);
            } else if (kind == 2) {
                clip.setKind(ClipKind::Code);
                clip.language = QStringLiteral("swift");
            } else if (kind == 3) {
                clip.setKind(ClipKind::Color);
                clip.text = QStringLiteral("#%1").arg(rng->bounded(0xFFFFFF), 6, 16, QLatin1Char('0'));
            }
            clip.byteCount = clip.text.toUtf8().size();
        }
        clip.contentHash = QString::number(i);
        clip.sourceApp = i % 3 ? QStringLiteral("Editor") : QString();
        if (i % 40 == 0)
            clip.pinboardID = board;
        clip.isSensitive = i % 53 == 0;
        context->insert(clip);
        if ((i + 1) % 2000 == 0 && !context->save(&error))
            return false;
    }
    return context->save(&error);
}

void drain(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The time from showing the view to the end of its first complete paint.
double firstPaint(QAbstractItemView *view)
{
    QElapsedTimer t;
    t.start();
    view->show();
    view->viewport()->repaint();
    return t.nsecsElapsed() / 1e6;
}

struct ScrollFigures
{
    double longestStallMs = 0;
    double longestArrivalStallMs = 0;
    // The main thread's processor time over the scroll and the steps longer than a frame: steadier than the
    // longest stall on a busy machine.
    double cpuSeconds = 0;
    int stepsOverFrame = 0;
    int steps = 0;
};

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

// Scrolls down by a sixth of the view per frame until `rows` rows have passed, one turn of the event loop
// (which paints) per step, then waits at the place reached for its pictures to arrive.
ScrollFigures scrollThrough(QAbstractItemView *view, int rows)
{
    ScrollFigures figures;
    BusyMeter meter;
    QScrollBar *bar = view->verticalScrollBar();
    const int lastRow = std::min(rows, view->model()->rowCount() - 1);
    bar->setValue(0);
    drain(50);
    const int target = [&] {
        if (auto *grid = qobject_cast<ClipGridView *>(view))
            return std::min(bar->maximum(), grid->itemRect(lastRow).top());
        view->scrollTo(view->model()->index(lastRow, 0), QAbstractItemView::PositionAtTop);
        const int v = bar->value();
        bar->setValue(0);
        return v;
    }();
    drain(50);
    const int frame = std::max(1, view->viewport()->height() / 6);
    // 1: the steps longer than a frame; more: those longer than that many milliseconds.
    const int slowMs = qEnvironmentVariableIntValue("SNIPVALE_BENCH_SLOW_STEPS");
    const qint64 slowNs = slowMs > 1 ? qint64(slowMs) * 1'000'000 : BusyMeter::kFrameNs;
    meter.start();
    const double cpu = threadCpuSeconds();
    for (int value = 0; value <= target; value += frame) {
        // As a user's scroll goes: the view moves what it has drawn and paints the strip that comes in, on
        // the next turn of the event loop.
        QElapsedTimer t;
        timespec began{};
        clock_gettime(CLOCK_MONOTONIC, &began);
        t.start();
        bar->setValue(value);
        QCoreApplication::processEvents();
        meter.account(t.nsecsElapsed());
        if (slowMs > 0 && t.nsecsElapsed() > slowNs)
            out << QString::asprintf("    slow step at %lld.%06ld s (value %d): %.1f ms\n",
                                     qlonglong(began.tv_sec), long(began.tv_nsec / 1000), value,
                                     t.nsecsElapsed() / 1e6);
        figures.stepsOverFrame += t.nsecsElapsed() > BusyMeter::kFrameNs ? 1 : 0;
        ++figures.steps;
    }
    figures.cpuSeconds = threadCpuSeconds() - cpu;
    figures.longestStallMs = meter.stopMs();
    // The place reached has asked for its pictures: the stall while they come in.
    meter.start();
    drain(1500);
    figures.longestArrivalStallMs = meter.stopMs();
    return figures;
}

// What a rest of the user costs the next scroll: a page's worth of steps down from where the view stands,
// with the cells drawn ahead kept, against the same steps once the kept pictures were let go of but the shown
// ones. The longest step of each, in milliseconds.
std::pair<double, double> stepsAfterRest(QAbstractItemView *view)
{
    QScrollBar *bar = view->verticalScrollBar();
    const int start = bar->value();
    const int frame = std::max(1, view->viewport()->height() / 6);
    const auto steps = [&] {
        double longest = 0;
        for (int i = 1; i <= 6; ++i) {
            QElapsedTimer t;
            t.start();
            bar->setValue(start + i * frame);
            QCoreApplication::processEvents();
            longest = std::max(longest, t.nsecsElapsed() / 1e6);
        }
        bar->setValue(start);
        drain(1500);
        return longest;
    };
    const double kept = steps();
    ViewPaint::keepOnlyShown();
    return {kept, steps()};
}

void report(const char *what, double value, double target, const char *unit)
{
    out << QString::asprintf("  %-58s %9.1f %s  (target %.0f %s: %s)\n", what, value, unit, target, unit,
                             value <= target ? "met" : "NOT met");
    out.flush();
}

// The Library's grid, the same cards in a plain list view in icon mode, the Library's list of rows, and the
// same rows in a plain list view.
enum class Host { LibraryGrid, PlainGrid, LibraryList, PlainList };

QString hostName(Host host)
{
    switch (host) {
    case Host::LibraryGrid:
        return QStringLiteral("grid");
    case Host::PlainGrid:
        return QStringLiteral("plaingrid");
    case Host::LibraryList:
        return QStringLiteral("list");
    case Host::PlainList:
        return QStringLiteral("plainlist");
    }
    return {};
}

// Whether SNIPVALE_BENCH_ONLY leaves a part in (all of them when it is unset).
bool chosen(const QString &name)
{
    const QString only = qEnvironmentVariable("SNIPVALE_BENCH_ONLY");
    return only.isEmpty() || only.split(QLatin1Char(',')).contains(name);
}

void runCase(const std::shared_ptr<ModelStore> &store, ClipService *service, Host host, const QString &shots)
{
    LibrarySources sources{store, service->mainContext(), service->saver(), Clock::system(), nullptr};
    LibraryStore library(sources, LibraryFilter::all(), 6000, PagingMode::Pages);
    QElapsedTimer loadTimer;
    loadTimer.start();
    library.reload();
    const double load = loadTimer.nsecsElapsed() / 1e6;
    ClipListModel model(&library);

    std::unique_ptr<QAbstractItemView> view;
    QElapsedTimer modelTimer;
    double attach = 0;
    if (host == Host::LibraryGrid || host == Host::LibraryList) {
        auto *grid = new ClipGridView;
        view.reset(grid);
        view->resize(1200, 760);
        grid->setListMode(host == Host::LibraryList);
        modelTimer.start();
        grid->setClipModel(&model);
        attach = modelTimer.nsecsElapsed() / 1e6;
    } else {
        auto *list = new QListView;
        view.reset(list);
        list->resize(1200, 760);
        list->setUniformItemSizes(true);
        if (host == Host::PlainGrid) {
            auto *card = new ClipCard(list);
            list->setItemDelegate(card);
            list->setViewMode(QListView::IconMode);
            list->setResizeMode(QListView::Adjust);
            list->setMovement(QListView::Static);
            list->setSpacing(0);
            list->setGridSize(card->cardSize());
        } else {
            list->setItemDelegate(new ClipRow(list));
            // By pixels, as the Library's list scrolls: by items, a sixth of the view would be 126 rows.
            list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        }
        ClipCard::prepareView(list);
        modelTimer.start();
        list->setModel(&model);
        attach = modelTimer.nsecsElapsed() / 1e6;
    }
    const double paint = firstPaint(view.get());
    out << QString::asprintf("  (%d clips listed in %.1f ms, model set in %.1f ms)\n", int(model.rowCount()),
                             load, attach);
    const QString name = host == Host::LibraryGrid ? QStringLiteral("grid")
        : host == Host::PlainGrid                  ? QStringLiteral("plain list-view grid")
        : host == Host::LibraryList                ? QStringLiteral("list")
                                                   : QStringLiteral("plain list-view list");
    const auto figure = [&](const char *what) {
        return (name + QLatin1String(": ") + QLatin1String(what)).toUtf8();
    };
    report(figure("first paint").constData(), paint + attach, 100, "ms");
    const ScrollFigures figures = scrollThrough(view.get(), 5000);
    report(figure("longest stall scrolling 5,000 clips").constData(), figures.longestStallMs, 16, "ms");
    out << QString::asprintf("    (%d of %d steps over a frame, main-thread processor time %.2f s)\n",
                             figures.stepsOverFrame, figures.steps, figures.cpuSeconds);
    report(figure("longest stall while pictures arrive").constData(), figures.longestArrivalStallMs, 16,
           "ms");
    const auto [kept, rested] = stepsAfterRest(view.get());
    out << QString::asprintf("    (a page of steps down: longest %.1f ms with the cells kept, %.1f ms after a rest)\n",
                             kept, rested);
    if (!shots.isEmpty()) {
        view->verticalScrollBar()->setValue(0);
        drain(1500);
        view->grab().save(shots + hostName(host) + QStringLiteral(".png"));
    }
}

double memoryAfterPictures(const QString &folder)
{
    QString error;
    auto store = ModelStore::openFile(folder + QStringLiteral("/pictures.sqlite"), &error);
    if (!store || !generate(store, 10000, 1))
        return -1;
    FakeKeyValueStore kvs;
    SettingsStore settings(Defaults::standard(), &kvs, Clock::system());
    ClipService::Options options;
    options.store = store;
    options.settings = &settings;
    ClipService service(options);
    ClipService::setShared(&service);
    LibrarySources sources{store, service.mainContext(), service.saver(), Clock::system(), nullptr};
    LibraryStore library(sources, LibraryFilter::all(), 10000, PagingMode::Pages);
    library.reload();
    drain(200);
    malloc_trim(0);
    const double idle = rssMiB();
    double after = 0;
    {
        ClipListModel model(&library);
        QListView view;
        auto *card = new ClipCard(&view);
        view.setItemDelegate(card);
        view.setViewMode(QListView::IconMode);
        view.setResizeMode(QListView::Adjust);
        view.setMovement(QListView::Static);
        view.setUniformItemSizes(true);
        view.setGridSize(card->cardSize());
        view.resize(1200, 760);
        view.setModel(&model);
        view.show();
        QScrollBar *bar = view.verticalScrollBar();
        drain(100);
        for (int value = 0; value <= bar->maximum(); value += view.viewport()->height() / 2) {
            bar->setValue(value);
            view.viewport()->repaint();
            // Each screenful has its pictures before the next: every clip's picture is decoded once.
            drain(60);
        }
        PreviewDecoding::pool()->waitForDone();
        drain(500);
        // Measured with the grid still up: what it and the caches hold after the scroll.
        malloc_trim(0);
        after = rssMiB();
    }
    ClipService::setShared(nullptr);
    return after - idle;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!runUnderX11(SNIPVALE_WITH_X11, argv[0]))
        return 1;
    QApplication app(argc, argv);
    // The folder for the grabs: the restart under Xvfb keeps the environment, not the arguments.
    const QString shots = qEnvironmentVariable("SNIPVALE_BENCH_SHOTS");
    QTemporaryDir folder;
    Defaults defaults(folder.filePath(QStringLiteral("config")));
    Defaults::setStandard(&defaults);

    // With --shots only the smaller store runs, for the pictures.
    const QList<int> counts = shots.isEmpty() ? QList<int>{10000, 100000} : QList<int>{10000};
    for (int count : counts) {
        if (!chosen(QString::number(count)))
            continue;
        QString error;
        auto store = ModelStore::openFile(folder.filePath(QStringLiteral("clips-%1.sqlite").arg(count)),
                                          &error);
        QElapsedTimer t;
        t.start();
        if (!store || !generate(store, count, 10)) {
            out << "could not make the store: " << error << "\n";
            return 1;
        }
        out << QString::asprintf("%d clips, a tenth pictures (made in %.1f s)\n", count,
                                 t.elapsed() / 1000.0);
        FakeKeyValueStore kvs;
        SettingsStore settings(&defaults, &kvs, Clock::system());
        SettingsStore::setShared(&settings);
        ClipService::Options options;
        options.store = store;
        options.settings = &settings;
        ClipService service(options);
        ClipService::setShared(&service);
        for (const Host host : {Host::LibraryGrid, Host::PlainGrid, Host::LibraryList, Host::PlainList}) {
            if (!chosen(hostName(host)))
                continue;
            runCase(store, &service, host,
                    count == 10000 && !shots.isEmpty() ? shots + QStringLiteral("/") : QString());
            PreviewDecoding::pool()->waitForDone();
        }
        if (!shots.isEmpty() && count == 10000) {
            defaults.setValue(QStringLiteral("cardStyle"), QStringLiteral("classic"));
            for (const Host host : {Host::LibraryGrid, Host::PlainGrid})
                runCase(store, &service, host, shots + QStringLiteral("/classic-"));
            defaults.remove(QStringLiteral("cardStyle"));
        }
        ClipService::setShared(nullptr);
        SettingsStore::setShared(nullptr);
        store.reset();
        QFile::remove(folder.filePath(QStringLiteral("clips-%1.sqlite").arg(count)));
    }
    if (shots.isEmpty() && chosen(QStringLiteral("memory"))) {
        out << "10,000 picture clips\n";
        report("memory after scrolling all of them", memoryAfterPictures(folder.path()), 150, "MiB");
    }
    Defaults::setStandard(nullptr);
    return 0;
}
