// Export and import of a large history with pictures: time and peak memory of each phase. The peak is the
// process's high-water mark (VmHWM), reset before each phase, so that it shows what the phase itself needs
// next to the size of the file. Prints figures only. Usage: bench_backup [clips] [picture KB]
#include "backup/backupservice.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream out(stdout);

// Writing 5 to clear_refs makes the kernel lower VmHWM to the memory resident now. If the file
// cannot be opened, the mark stays where earlier phases left it.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The field name must include its colon: with "VmHWM:" the line "VmHWM:   2048 kB" trims to "2048
// kB" and yields 2048. An unreadable file or an absent field gives -1.
qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

struct Phase
{
    QElapsedTimer timer;
    qint64 startRss = 0;

    Phase()
    {
        // The mark is reset before the starting size is read, so both begin near the same level;
        // the timer starts last to keep these steps out of the measured time.
        resetPeak();
        startRss = statusKiB("VmRSS:");
        timer.start();
    }

    void report(const char *name)
    {
        const double seconds = timer.nsecsElapsed() / 1e9;
        const qint64 peak = statusKiB("VmHWM:");
        out << QStringLiteral("%1  %2 s   peak %3 MiB (%4 MiB above the start)\n")
                   .arg(QLatin1String(name), -28)
                   .arg(seconds, 7, 'f', 2)
                   .arg(peak / 1024.0, 7, 'f', 1)
                   .arg((peak - startRss) / 1024.0, 7, 'f', 1);
        out.flush();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int clips = argc > 1 ? QByteArray(argv[1]).toInt() : 10'000;
    const int pictureKiB = argc > 2 ? QByteArray(argv[2]).toInt() : 200;
    // Declared before the stores, so it is destroyed after them and removes their files last.
    QTemporaryDir dir;
    QString error;
    auto source = ModelStore::openFile(dir.filePath(QStringLiteral("source.sqlite")), &error);
    auto target = ModelStore::openFile(dir.filePath(QStringLiteral("target.sqlite")), &error);
    if (!source || !target) {
        out << "cannot open store: " << error << '\n';
        return 1;
    }
    out << clips << " clips with " << pictureKiB << " KiB pictures\n";

    {
        Phase phase;
        QByteArray picture(pictureKiB * 1024, Qt::Uninitialized);
        // The fixed seed gives the same picture bytes on every run, which keeps runs comparable.
        QRandomGenerator random(7);
        random.fillRange(reinterpret_cast<quint32 *>(picture.data()), picture.size() / 4);
        auto context = source->newContext();
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-400);
        for (int i = 0; i < clips; ++i) {
            ClipItem c;
            c.kindRaw = QStringLiteral("image");
            c.text = QStringLiteral("Picture %1").arg(i);
            c.createdAt = start.addSecs(i * 60);
            c.lastUsedAt = c.createdAt;
            // The hash is the clip number in hexadecimal, padded to 64 digits, so no two clips
            // share one: 255 becomes 62 zeros and "ff".
            c.contentHash = QString::number(i, 16).rightJustified(64, QLatin1Char('0'));
            QByteArray bytes = picture;
            // Calling data() detaches the array from the shared template, so each clip holds its
            // own full copy, and the number in the first four bytes makes every picture different.
            std::memcpy(bytes.data(), &i, sizeof i);
            c.imageData = bytes;
            c.thumbData = bytes.left(8 * 1024);
            c.imageWidth = 400;
            c.imageHeight = 300;
            context->insert(c);
            // Saves follow clips 9, 19, 29 and so on, so no more than ten new pictures await a
            // save; the save after the loop takes any remainder.
            if (i % 10 == 9)
                context->save();
        }
        context->save();
        phase.report("fill the store");
    }

    const QString path = dir.filePath(QStringLiteral("backup.json"));
    {
        Phase phase;
        if (!BackupService::exportToFile(*source, true, path, &error)) {
            out << "export failed: " << error << '\n';
            return 1;
        }
        phase.report("export");
        out << "  file: " << QFileInfo(path).size() / (1024 * 1024) << " MiB\n";
    }

    // Kept outside the blocks because both merges read it. What it holds in memory already counts
    // in their starting size, not in their growth.
    BackupService::LoadedBackup backup;
    {
        Phase phase;
        auto loaded = BackupService::load(path);
        if (!loaded.backup) {
            out << "load failed: " << loaded.message << '\n';
            return 1;
        }
        backup = *loaded.backup;
        phase.report("load (read the file through)");
        out << "  clips in the file: " << backup.clipCount << '\n';
    }

    {
        Phase phase;
        const auto result = BackupService::merge(backup, *target);
        phase.report("merge into an empty store");
        out << "  " << BackupService::resultText(result) << '\n';
    }
    {
        Phase phase;
        // Must follow the first merge: the same backup goes into the same target, which by now has
        // been filled.
        const auto result = BackupService::merge(backup, *target);
        phase.report("merge again (all skipped)");
        out << "  " << BackupService::resultText(result) << '\n';
    }
    return 0;
}
