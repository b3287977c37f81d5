#pragma once

// What the library benchmarks share: one line per figure, and the folder that holds their generated stores.

#include "model/clipitem.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

namespace LibraryBench {

inline QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// A figure, what was measured and its target, in columns.
inline void row(const QString &figure, const QString &value, const QString &target)
{
    out() << QStringLiteral("  %1 %2 %3\n").arg(figure, -58).arg(value, -22).arg(target);
    out().flush();
}

// One line of the summary of every benchmark: "row: <figure> | <N> clips | <value> | target <target>".
inline void summaryRow(const QString &figure, int clips, const QString &value, const QString &target)
{
    out() << QStringLiteral("row: %1 | %2 clips | %3 | target %4\n")
                 .arg(figure, QLocale(QLocale::English).toString(clips), value, target);
    out().flush();
}

// SNIPVALE_BENCH_DIR when set, so that the stores are kept and used again next time; else the temporary
// folder given.
inline QString storeFolder(const QTemporaryDir &temporary)
{
    const QString kept = qEnvironmentVariable("SNIPVALE_BENCH_DIR");
    const QString folder = kept.isEmpty() ? temporary.path() : kept;
    QDir().mkpath(folder);
    return folder;
}

// Every field of a generated clip but its text: kinds and apps drawn from a few, uses spread over a year,
// two devices, and a few clips pinned, sensitive or screenshots.
inline void fillGenerated(ClipItem &clip, QRandomGenerator &rng, int i, const QDateTime &now,
                          const QString &board)
{
    static const QStringList kinds{"text",  "text",  "text",  "richText", "link", "code",
                                   "color", "email", "phone", "image",    "file"};
    static const QStringList apps{"Safari", "Mail",  "Notes",  "Terminal", "Xcode",
                                  "Slack",  "Pages", "Finder", ""};
    clip.kindRaw = kinds.at(int(rng.bounded(qsizetype(kinds.size()))));
    clip.sourceApp = apps.at(int(rng.bounded(qsizetype(apps.size()))));
    clip.sourceBundleID = clip.sourceApp.isEmpty() ? QString()
                                                   : QStringLiteral("org.example.") + clip.sourceApp;
    clip.deviceName = i % 3 ? QStringLiteral("desk") : QStringLiteral("laptop");
    clip.lastUsedAt = now.addSecs(-qint64(rng.bounded(365 * 24 * 3600)) - 60);
    clip.createdAt = clip.lastUsedAt;
    clip.isSensitive = i % 50 == 0;
    if (i % 100 == 0)
        clip.language = QStringLiteral("screenshot");
    if (i % 40 == 0)
        clip.pinboardID = board;
}

} // namespace LibraryBench
