#pragma once

#include "model/scriptlanguage.h"
#include "transforms/transformresult.h"

#include <QByteArrayList>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

// Runs a user script in a language other than JavaScript as a process of its own: the script goes to a
// fresh 0600 file in a private folder, the input to standard input, the new text comes from standard
// output. Every script gets a process group of its own, and whatever is still running in it when the run
// is over, however it ended, is stopped with it. Blocking: the call occupies its thread until the run is
// over (at most about the limit, the grace and the drain).
namespace ScriptProcess {

// The programs every run starts through; tests put stand-ins in their place.
struct Tools
{
    QString zsh = QStringLiteral("/bin/zsh");
    QString env = QStringLiteral("/usr/bin/env");
    QString osascript = QStringLiteral("/usr/bin/osascript");
};

struct Options
{
    Tools tools;
    // Made 0700 on first use; a folder that is a link, not a folder, someone else's or open to others fails
    // the run. Empty: none could be found, so nothing runs.
    QString scriptsFolder;
    double limitSeconds = 20;
    // After the termination request at the limit, how long the script's group has before it is killed.
    double graceSeconds = 2;
    // After the script's own process has ended, how long its output may stay open.
    double drainSeconds = 5;
    qint64 maxOutputBytes = qint64(64) << 20;
    // The resident memory of all the script's processes together past which it is stopped (killed, since
    // every moment costs memory); 0 for none. Each process is also refused data beyond twice this, which
    // catches allocations too fast for the watch to see.
    qint64 memoryLimitBytes = qint64(1) << 30;
    // Only the end of standard error is ever shown, so only its end is kept.
    qint64 keptErrorBytes = qint64(64) << 10;
    // Set when the owner goes away: the run kills its group and returns at once.
    std::shared_ptr<const std::atomic_bool> stop;
};

struct Command
{
    QString program;
    QStringList arguments;
};

QString extension(ScriptLanguage language);
// The program and its arguments for a script file (and for AppleScript the input file); none for JavaScript.
std::optional<Command> command(ScriptLanguage language, const QString &scriptPath, const QString &inputPath,
                               const Tools &tools);
// The process's environment: base (KEY=VALUE entries) with PATH and CLIP_INPUT_LENGTH put in place.
QByteArrayList environment(const QByteArrayList &base, const QString &input, const QString &home);

TransformResult run(ScriptLanguage language, const QString &code, const QString &input,
                    const Options &options);

// Where scripts are written unless told otherwise: "Snipvale-scripts" in the private temporary folder; empty
// when there is no private temporary folder.
QString defaultScriptsFolder();

QString timeLimitMessage(double seconds);
QString tooMuchOutputMessage();
QString tooMuchMemoryMessage();
QString backgroundProcessMessage();

} // namespace ScriptProcess
