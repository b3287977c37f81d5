// Deleting a selection of 100,000 clips (BENCH_DELETE_CLIPS) out of a store of that many and a few more:
// the ids come as a selection hands them over (in no order), the store's search index is built first as the
// app builds it at launch, and a Library list of All Clips is open, as it is when the user deletes. Prints
// how long the deletion takes to its end, how long the list takes to stop showing the clips, and the
// longest stall of the main thread meanwhile, beside their targets.
#include "../support/benchsettings.h"
#include "../support/busymeter.h"
#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "library/leavingclips.h"
#include "library/librarysources.h"
#include "library/librarystore.h"
#include "library/searchindexstatus.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/fake/fakesearchindex.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    BenchSettings bench(dir.path());
    bench.setHistoryLimit(-1);
    FakeSearchIndex index;
    Spotlight::setIndex(&index);
    const int clips = qEnvironmentVariableIsSet("BENCH_DELETE_CLIPS")
        ? qEnvironmentVariableIntValue("BENCH_DELETE_CLIPS")
        : 100'000;
    // A few clips that stay: the list is not empty at the end.
    const int kept = 20;
    auto store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")), nullptr);
    {
        auto context = store->newContext();
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-30);
        const QStringList apps = {QStringLiteral("Editor"), QStringLiteral("Browser"),
                                  QStringLiteral("Mail")};
        for (int i = 0; i < clips + kept; ++i) {
            ClipItem clip;
            clip.createdAt = clip.lastUsedAt = start.addSecs(i);
            clip.text = QStringLiteral("clip %1 with a few words of text in it, as copies have").arg(i);
            clip.contentHash = QString::number(i);
            clip.sourceApp = apps[i % apps.size()];
            if (i % 50 == 0)
                clip.thumbData = QByteArray(8 * 1024, 'x');
            context->insert(clip);
            if (i % 5000 == 4999)
                context->save();
        }
        context->save();
    }
    SearchIndexStatus::ensure(store);
    SearchIndexStatus::waitForIdle(600'000);
    ClipService::Options options;
    options.store = store;
    options.settings = &bench.settings;
    ClipService service(options);
    LibrarySources sources{store,           service.mainContext(), service.saver(),
                           Clock::system(), &bench.defaults,       service.leaving()};
    LibraryStore list(sources, LibraryFilter::all());
    const auto settle = [](const std::function<bool()> &done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 600'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    settle([&] { return list.followsChanges() && list.total() == clips + kept; });

    // Every clip but the newest few, in the order a selection gives them.
    QList<QUuid> ids;
    {
        QFuture<QList<QUuid>> all = service.matchingIDs(LibraryFilter::all(), std::nullopt, true);
        settle([&] { return all.isFinished(); });
        const QList<QUuid> newestFirst = all.result();
        const QSet<QUuid> selection(newestFirst.begin() + kept, newestFirst.end());
        ids = QList<QUuid>(selection.begin(), selection.end());
    }

    auto reader = store->newContext();
    BusyMeter busy;
    QElapsedTimer elapsed;
    elapsed.start();
    busy.start();
    qint64 hiddenMs = -1;
    QFuture<void> deletion = service.deleteItems(ids);
    settle([&] {
        if (hiddenMs < 0 && list.total() == kept)
            hiddenMs = elapsed.elapsed();
        return deletion.isFinished() && hiddenMs >= 0;
    });
    const qint64 doneMs = elapsed.elapsed();
    const double longest = busy.stopMs();
    const qint64 left = reader->countClips(ClipQuery()).value_or(-1);
    const QLocale c(QLocale::English);
    const auto line = [&](const QString &what, double value, const QString &target) {
        out << QString::asprintf("  %-44s %9.1f ms   (%s)\n", qUtf8Printable(what), value,
                                 qUtf8Printable(target));
    };
    out << QStringLiteral("== deleting a selection of %1 clips\n").arg(c.toString(qint64(ids.size())));
    line(QStringLiteral("%1 clips deleted").arg(c.toString(qint64(ids.size()))), doneMs,
         QStringLiteral("target 15,000 ms"));
    line(QStringLiteral("  gone from the list shown"), hiddenMs, QStringLiteral("printed; at once"));
    line(QStringLiteral("  longest main-thread stall"), longest, QStringLiteral("target 50 ms"));
    out << QStringLiteral("  clips left in the store: %1 (%2 expected)\n").arg(left).arg(kept);
    out.flush();
    return 0;
}
