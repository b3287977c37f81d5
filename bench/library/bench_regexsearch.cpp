// Regular-expression searches over 100,000 clips of which 1 % make the pattern backtrack (20,000 letters):
// how soon the scan returns the other clips' matches, how many it found and whether its time ran out. Each
// figure is printed with its target; nothing is asserted.
//
// SNIPVALE_BENCH_DIR keeps the generated store in a folder of one's choice and reuses it next time.
#include "library/searchscan.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"

#include "librarybench.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

QTextStream &out = LibraryBench::out();

constexpr int kClips = 100'000;
// Every hundredth clip is slow for the patterns below.
constexpr int kSlowEvery = 100;

const QStringList kWords{"alpha",   "beta",    "gamma",  "delta",   "report", "invoice", "meeting",
                         "value",   "budget",  "review", "server",  "deploy", "release", "notes",
                         "kitchen", "garden",  "window", "yellow",  "orange", "purple",  "customer",
                         "package", "quarter", "draft",  "someone", "return", "function"};

using LibraryBench::row;

// Words, and in every tenth clip something that both patterns match.
QString ordinaryText(QRandomGenerator &rng, int i)
{
    const int length = 20 + int(rng.bounded(1981));
    QString text;
    text.reserve(length + 40);
    while (text.size() < length)
        text += kWords.at(int(rng.bounded(qsizetype(kWords.size())))) + QLatin1Char(' ');
    text.truncate(length);
    if (i % 10 == 0)
        text += QStringLiteral(" aab mail me@example.org");
    return text;
}

std::shared_ptr<ModelStore> makeStore(const QString &path)
{
    const bool reuse = QFile::exists(path);
    QString error;
    auto store = ModelStore::openFile(path, &error);
    if (!store) {
        out << "cannot open store: " << error << '\n';
        return nullptr;
    }
    if (reuse)
        return store;
    auto context = store->newContext();
    QElapsedTimer t;
    t.start();
    QRandomGenerator rng(42);
    const QDateTime now = QDateTime::currentDateTime();
    const QString slow(20'000, QLatin1Char('a'));
    for (int i = 0; i < kClips; ++i) {
        ClipItem clip;
        clip.text = i % kSlowEvery == 7 ? slow : ordinaryText(rng, i);
        clip.kindRaw = QStringLiteral("text");
        clip.lastUsedAt = now.addSecs(-qint64(rng.bounded(365 * 24 * 3600)) - 60);
        clip.createdAt = clip.lastUsedAt;
        context->insert(clip);
        if ((i + 1) % 2000 == 0 && !context->save(&error)) {
            out << "save failed: " << error << '\n';
            return nullptr;
        }
    }
    context->save(&error);
    out << QStringLiteral("  (store written in %1 s)\n").arg(t.elapsed() / 1000.0, 0, 'f', 1);
    return store;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = LibraryBench::storeFolder(temporary);
    out << "Regular-expression search with slow clips (figure, measured, target)\n";
    const auto store = makeStore(folder + QStringLiteral("/regex-store-%1.sqlite").arg(kClips));
    if (!store)
        return 1;
    const qint64 expected = kClips / 10;
    struct Query
    {
        QString text;
        QString target;
    };
    // The target is the second pattern's. The first is quick on every clip: what reading and matching cost
    // without slow clips. The third costs steps at every word of every clip, slow or not.
    const QList<Query> queries{
        {QStringLiteral("re:aab"), QStringLiteral("(none: quick on every clip)")},
        {QStringLiteral("re:(a|aa)+b"), QStringLiteral("<= 1000 ms")},
        {QStringLiteral("re:\\w+@example"), QStringLiteral("(none: slow at every word)")}};
    for (const Query &query : queries) {
        QList<double> times;
        qint64 found = 0;
        bool cutShort = false;
        // The median of three.
        for (int run = 0; run < 3; ++run) {
            CancelFlag flag;
            QElapsedTimer t;
            t.start();
            const auto result = scanSearch(store, LibraryFilter::all(), std::nullopt, query.text, flag,
                                           QDateTime::currentDateTime());
            times << t.nsecsElapsed() / 1e6;
            found = result ? result->hits.size() : -1;
            cutShort = cutShort || (result && result->cutShort);
        }
        std::sort(times.begin(), times.end());
        row(QStringLiteral("%1 over %2 clips, 1 % slow").arg(query.text).arg(kClips),
            QString::asprintf("%.1f ms (max %.1f)", times.at(1), times.last()),
            QStringLiteral("%1   [%2 of %3 matches%4]")
                .arg(query.target)
                .arg(found)
                .arg(expected)
                .arg(cutShort ? QStringLiteral(", cut short") : QString()));
    }
    return 0;
}
