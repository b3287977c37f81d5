#pragma once

#include "rules/runnerrecords.h"

#include <QCoreApplication>
#include <QFuture>
#include <QStringList>

// Hands a clip to one of the user's Shortcuts through the command-line tool: the clip goes into a file in
// a private folder of its own, the tool runs with a time limit, and the folder is removed afterwards. The
// tool's path is injectable; where it does not exist, runs fail with "not available" and listing is empty.
class ShortcutsRunner
{
    Q_DECLARE_TR_FUNCTIONS(ShortcutsRunner)
public:
    static inline const QString kDefaultTool = QStringLiteral("/usr/bin/shortcuts");
    static constexpr qint64 kTimeLimitMs = 60'000;
    static constexpr qsizetype kErrorTextLimit = 200;

    struct Options
    {
        QString tool = kDefaultTool;
        // Empty: the program's private temporary folder.
        QString temporaryBase;
        qint64 timeLimitMs = kTimeLimitMs;
    };

    static Options defaults();
    static void setDefaults(const Options &options);

    static QFuture<QStringList> listShortcuts(const Options &options = defaults());
    static QFuture<RuleOutcome> runShortcut(const QString &name, const RuleClip &clip,
                                            const Options &options = defaults());
    // The names of a listing's output, trimmed and sorted.
    static QStringList parseListing(const QByteArray &output);
    // "clip.png", "clip.jpg", "clip.tiff" or "clip.txt".
    static QString inputFileName(const RuleClip &clip);
};
