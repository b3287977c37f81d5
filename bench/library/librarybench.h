#pragma once

// What the library benchmarks share: one line per figure, and the folder that holds their generated stores.

#include <QDir>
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

// SNIPVALE_BENCH_DIR when set, so that the stores are kept and used again next time; else the temporary
// folder given.
inline QString storeFolder(const QTemporaryDir &temporary)
{
    const QString kept = qEnvironmentVariable("SNIPVALE_BENCH_DIR");
    const QString folder = kept.isEmpty() ? temporary.path() : kept;
    QDir().mkpath(folder);
    return folder;
}

} // namespace LibraryBench
