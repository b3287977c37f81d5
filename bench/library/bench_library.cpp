// The library at 100,000 clips: how long a search takes to show its first page, how long a scan takes to
// the end, how long the statistics take, and the longest stretch the main thread was busy meanwhile.
// The scan is compared with grep -c over the same texts. Prints figures only.
#include "library/librarystats.h"
#include "library/librarystore.h"
#include "library/searchscan.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
#include "model/uuidtext.h"
#include "platform/clock.h"

#include "../support/busymeter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

QTextStream out(stdout);

const QStringList kWords{"alpha",     "beta",   "gamma",   "delta",    "epsilon",
                         "zeta",      "report", "invoice", "meeting",  "https://example.org/page",
                         "function",  "return", "value",   "#12A37F",  "someone@example.org",
                         "quarterly", "budget", "review",  "server",   "deploy",
                         "release",   "notes",  "draft",   "customer", "package",
                         "kitchen",   "garden", "window",  "yellow",   "orange",
                         "purple"};
const QStringList kKinds{"text",  "text",  "text",  "richText", "link", "code",
                         "color", "email", "phone", "image",    "file"};
const QStringList kApps{"Safari", "Mail", "Notes", "Terminal", "Xcode", "Slack", "Pages", "Finder", ""};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QString error;
    // SNIPVALE_BENCH_STORE keeps the generated store at a path of one's choice and reuses it next time.
    const QString kept = qEnvironmentVariable("SNIPVALE_BENCH_STORE");
    const bool reuse = !kept.isEmpty() && QFile::exists(kept);
    auto store = ModelStore::openFile(
        kept.isEmpty() ? dir.filePath(QStringLiteral("SnipvaleData.sqlite")) : kept, &error);
    if (!store) {
        out << "cannot open store: " << error << '\n';
        return 1;
    }
    auto main = store->newContext();
    constexpr int kClips = 100'000;
    auto *rng = QRandomGenerator::global();
    const QDateTime now = QDateTime::currentDateTime();
    const QString board = uuidText(QUuid::createUuid());
    QFile texts((kept.isEmpty() ? dir.filePath(QStringLiteral("SnipvaleData.sqlite")) : kept) +
                QStringLiteral(".txt"));
    if (!reuse)
        texts.open(QIODevice::WriteOnly);
    qint64 chars = 0;
    for (int i = 0; i < (reuse ? 0 : kClips); ++i) {
        ClipItem clip;
        const int length = 20 + int(rng->bounded(1981));
        QString text;
        text.reserve(length + 30);
        while (text.size() < length)
            text += kWords.at(int(rng->bounded(qsizetype(kWords.size())))) + QLatin1Char(' ');
        text.truncate(length);
        if (i % 997 == 0)
            text += QStringLiteral(" unicorn");
        clip.text = text;
        clip.kindRaw = kKinds.at(int(rng->bounded(qsizetype(kKinds.size()))));
        clip.sourceApp = kApps.at(int(rng->bounded(qsizetype(kApps.size()))));
        clip.sourceBundleID = clip.sourceApp.isEmpty() ? QString()
                                                       : QStringLiteral("org.example.") + clip.sourceApp;
        clip.deviceName = i % 3 ? QStringLiteral("desk") : QStringLiteral("laptop");
        clip.lastUsedAt = now.addSecs(-qint64(rng->bounded(365 * 24 * 3600)));
        clip.createdAt = clip.lastUsedAt;
        clip.isSensitive = i % 50 == 0;
        if (i % 40 == 0)
            clip.pinboardID = board;
        main->insert(clip);
        chars += text.size();
        texts.write(text.toUtf8().replace('\n', ' ') + '\n');
        if ((i + 1) % 2000 == 0 && !main->save(&error)) {
            out << "save failed: " << error << '\n';
            return 1;
        }
    }
    texts.close();
    if (reuse)
        out << "store reused from " << kept << '\n';
    else
        out << "store of " << kClips << " clips, " << chars / 1'000'000.0 << " million characters of text\n";

    StoreSaver saver(main.get(), Clock::system());
    const LibrarySources sources{store, main.get(), &saver, Clock::system(), nullptr};
    BusyMeter meter;

    QElapsedTimer t;
    t.start();
    LibraryStore library(sources, LibraryFilter::all(), 60, PagingMode::Pages);
    out << QString::asprintf("%-34s %8.1f ms on the main thread\n",
                             "first load (count + page of 60):", t.nsecsElapsed() / 1e6);

    struct Case
    {
        const char *name;
        QString query;
    };
    const QList<Case> cases{{"one term", "unicorn"},
                            {"two terms", "budget kitchen"},
                            {"phrase", "\"quarterly budget review\""},
                            {"kind: token", "kind:code deploy"},
                            {"fuzzy (no plain match)", "unicron"}};
    out << QString::asprintf("%-26s %10s %10s %8s %12s\n", "search", "1st page", "scan end", "matches",
                             "main busy");
    double grepScanMs = 0;
    for (const Case &c : cases) {
        // Time to the first page through the store, without the typing pause.
        meter.start();
        t.restart();
        library.setSearch(c.query);
        library.runSearch(false, true);
        while (library.searching())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double firstPage = t.nsecsElapsed() / 1e6;
        const double busy = meter.stopMs();
        // The scan alone, to the end, on a context of its own.
        CancelFlag flag;
        t.restart();
        const auto hits = scanMatches(store, LibraryFilter::all(), std::nullopt, c.query, flag);
        const double scan = t.nsecsElapsed() / 1e6;
        if (c.query == QLatin1String("unicorn"))
            grepScanMs = scan;
        out << QString::asprintf("%-26s %7.1f ms %7.1f ms %8lld %9.1f ms\n", c.name, firstPage, scan,
                                 qint64(hits ? hits->size() : -1), busy);
    }

    // Statistics.
    meter.start();
    t.restart();
    LibraryStats stats(store, &saver, Clock::system());
    while (stats.running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double statsMs = t.nsecsElapsed() / 1e6;
    out << QString::asprintf("%-34s %8.1f ms (main thread busy at most %.1f ms; %lld clips, %lld apps)\n",
                             "statistics refresh:", statsMs, meter.stopMs(), stats.value().total,
                             qint64(stats.value().apps.size()));

    // grep -c over the same texts.
    QProcess grep;
    t.restart();
    grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("unicorn"), texts.fileName()});
    grep.waitForFinished(60'000);
    const double grepMs = t.nsecsElapsed() / 1e6;
    out << QString::asprintf("grep -c unicorn over the texts: %.1f ms (%s lines); full scan / grep = %.1f\n",
                             grepMs, grep.readAllStandardOutput().trimmed().constData(),
                             grepScanMs / std::max(grepMs, 0.001));
    out << "targets: first page < 100 ms, full scan < 500 ms, statistics < 300 ms, main thread busy < 16 "
           "ms\n";
    out.flush();
    return 0;
}
