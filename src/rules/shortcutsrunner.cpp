/*
 * Runs Shortcuts through an external command-line tool and lists their names, both as work handed
 * to a background pool. A run checks the tool, makes a folder with a fresh name, writes the clip
 * there as one file, starts the tool on that file and turns the way it ended into a RuleOutcome.
 * The folder is removed whether the run succeeded or failed. The stored default options are the
 * state shared between calls, and a mutex guards them.
 */
#include "rules/shortcutsrunner.h"

#include "clips/clipservice.h"
#include "model/clipitem.h"
#include "model/graphemes.h"
#include "model/uuidtext.h"
#include "platform/background.h"
#include "platform/privatetemp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSaveFile>
#include <QStringDecoder>
#include <QtConcurrent>

#include <algorithm>

namespace {

// Hold this for as long as the reference from storedDefaults() is in use; defaults() therefore
// hands out a copy made under the lock.
QMutex g_mutex;
ShortcutsRunner::Options &storedDefaults()
{
    static ShortcutsRunner::Options options;
    return options;
}

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// An "image" clip without bytes does not count as a picture. Both the file name and the content
// are chosen by this test, so they agree: such a clip becomes clip.txt holding its text.
bool isPictureClip(const RuleClip &clip)
{
    return clip.kind == QLatin1String("image") && clip.imageData.has_value();
}

RuleOutcome runInFolder(const QString &name, const RuleClip &clip, const ShortcutsRunner::Options &options,
                        const QString &folder)
{
    // The folder is narrowed to its owner before anything of the clip is written into it.
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        return RuleOutcome::failed(ShortcutsRunner::tr("Could not prepare the clip for the Shortcut."));
    }
    const QString input = folder + QLatin1Char('/') + ShortcutsRunner::inputFileName(clip);
    QByteArray bytes;
    if (isPictureClip(clip))
        bytes = *clip.imageData;
    else if (clip.kind == QLatin1String("file"))
        bytes = clip.fileNames.join(QLatin1Char('\n')).toUtf8();
    else
        bytes = clip.text.toUtf8();
    // NewOnly refuses a file that already exists, the permissions are narrowed before the first
    // byte is written, and the flush brings out write errors that buffering would hide until the
    // close.
    QFile file(input);
    // A Shortcut run on a missing or partial input would report success for work it never saw.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        return RuleOutcome::failed(ShortcutsRunner::tr("Could not prepare the clip for the Shortcut."));
    }
    file.close();

    QProcess process;
    process.setProgram(options.tool);
    process.setArguments({QStringLiteral("run"), name, QStringLiteral("--input-path"), input});
    // Standard error alone stays readable, because a failure takes its message from there. With a
    // null input, a tool that reads gets end of file instead of waiting.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(10'000))
        return RuleOutcome::failed(process.errorString());
    bool stopped = false;
    // waitForFinished takes an int, so larger limits are capped at INT_MAX. With the default of
    // 60'000, a hanging tool is asked to end after 60 s and killed 2 s later if it is still
    // running.
    if (!process.waitForFinished(int(std::min<qint64>(options.timeLimitMs, INT_MAX)))) {
        stopped = true;
        process.terminate();
        if (!process.waitForFinished(2'000)) {
            process.kill();
            process.waitForFinished(2'000);
        }
    }
    // A run cut off by the limit counts as failed even if the tool then exits with 0.
    const bool ok = !stopped && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        return RuleOutcome::succeeded(ShortcutsRunner::tr("Ran “%1”").arg(name));
    // The tool's own message is preferred, cut to kErrorTextLimit. Empty or invalid UTF-8 output
    // falls through to the general sentence below.
    const QByteArray err = process.readAllStandardError();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = QString(decoder.decode(err)).trimmed();
    if (!decoder.hasError() && !text.isEmpty())
        return RuleOutcome::failed(Graphemes::prefix(text, ShortcutsRunner::kErrorTextLimit));
    // The exit code means nothing after a crash or kill, so a fixed 15 is shown instead.
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 15;
    return RuleOutcome::failed(ShortcutsRunner::tr("Shortcut stopped (exit %1).").arg(code));
}

} // namespace

ShortcutsRunner::Options ShortcutsRunner::defaults()
{
    QMutexLocker lock(&g_mutex);
    return storedDefaults();
}

void ShortcutsRunner::setDefaults(const Options &options)
{
    QMutexLocker lock(&g_mutex);
    storedDefaults() = options;
}

// Invalid UTF-8 gives an empty list, not damaged names. Blank lines are dropped and inner spaces
// kept: " Resize Photo \n\nArchive\n" gives "Archive", "Resize Photo".
QStringList ShortcutsRunner::parseListing(const QByteArray &output)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = QString(decoder.decode(output));
    if (decoder.hasError())
        return {};
    QStringList names;
    for (const QString &piece : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        qsizetype start = 0, end = piece.size();
        while (start < end && (piece.at(start) == QLatin1Char(' ') || piece.at(start) == QLatin1Char('\t')))
            ++start;
        while (end > start &&
               (piece.at(end - 1) == QLatin1Char(' ') || piece.at(end - 1) == QLatin1Char('\t')))
            --end;
        if (end > start)
            names.append(piece.mid(start, end - start));
    }
    // The comparison is case-sensitive, so "Zip" comes before "archive".
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    return names;
}

// Only the first two bytes are looked at. Picture data that matches neither test, or is shorter
// than two bytes, is named .tiff.
QString ShortcutsRunner::inputFileName(const RuleClip &clip)
{
    if (!isPictureClip(clip))
        return QStringLiteral("clip.txt");
    const QByteArray &d = *clip.imageData;
    if (d.size() >= 2 && uchar(d[0]) == 0x89 && uchar(d[1]) == 0x50)
        return QStringLiteral("clip.png");
    if (d.size() >= 2 && uchar(d[0]) == 0xFF && uchar(d[1]) == 0xD8)
        return QStringLiteral("clip.jpg");
    return QStringLiteral("clip.tiff");
}

QFuture<QStringList> ShortcutsRunner::listShortcuts(const Options &options)
{
    // A missing tool and one that does not start both give an empty list, which a caller cannot
    // tell from having no Shortcuts.
    return futureInBackground(ClipService::utilityPool(), [options]() -> QStringList {
        if (!isExecutableFile(options.tool))
            return {};
        QProcess process;
        process.setProgram(options.tool);
        process.setArguments({QStringLiteral("list")});
        process.setStandardErrorFile(QProcess::nullDevice());
        process.setStandardInputFile(QProcess::nullDevice());
        process.start();
        if (!process.waitForStarted(10'000))
            return {};
        process.waitForFinished(-1);
        return parseListing(process.readAllStandardOutput());
    });
}

QFuture<RuleOutcome> ShortcutsRunner::runShortcut(const QString &name, const RuleClip &clip,
                                                  const Options &options)
{
    // Checked before any work is queued, so the caller gets a finished future and no folder is
    // made.
    if (!isExecutableFile(options.tool))
        return QtFuture::makeReadyFuture(
            RuleOutcome::failed(tr("Shortcuts is not available on this computer.")));
    return futureInBackground(ClipService::utilityPool(), [name, clip, options]() {
        const QString base = options.temporaryBase.isEmpty() ? privateTemporaryFolder()
                                                             : options.temporaryBase;
        if (base.isEmpty())
            return RuleOutcome::failed(tr("Could not prepare the clip for the Shortcut."));
        // The fresh UUID keeps simultaneous runs apart, so the removal below takes only this run's
        // files.
        const QString folder = base + QStringLiteral("/snipvale-shortcut-") + uuidText(QUuid::createUuid());
        const RuleOutcome outcome = runInFolder(name, clip, options, folder);
        QDir(folder).removeRecursively();
        return outcome;
    });
}
