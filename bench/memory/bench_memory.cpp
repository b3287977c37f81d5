// Resident memory of the idle application: the release executable started in a home of its own with a
// seeded store of 0, 10,000 and 100,000 clips (history limit above the count), on the private Xvfb of the
// tests; the figure is read from /proc once the launch work (prune, backfills, index rebuild, statistics)
// is over. BENCH_MEMORY_SIZES overrides the sizes ("0,10000"); BENCH_MEMORY_LIMIT sets the history limit
// (the launch prune then deletes what is beyond it).
#include "../support/procstatus.h"
#include "model/clipitem.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/fake/fakekeyvaluestore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace {

const QStringList kWords = QStringLiteral(
                               "the of and to in is that for it as was with be by on not he this are or his "
                               "from at which but have an they you were her she there been one all we "
                               "their has would when if so no what up out who about more can time meeting "
                               "invoice budget project draft review release build ticket deploy server")
                               .split(QLatin1Char(' '));

QString words(QRandomGenerator &random, int count)
{
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out << kWords.at(random.bounded(int(kWords.size())));
    return out.join(QLatin1Char(' '));
}

QByteArray picture(QRandomGenerator &random, int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Texts of a few words to a few lines, some links, and one picture clip in fifty.
void seed(const QString &storePath, int count)
{
    auto store = ModelStore::openFile(storePath, nullptr);
    auto context = store->newContext();
    QRandomGenerator random(42);
    const QByteArray image = picture(random, 160, 100, "png");
    const QByteArray thumb = picture(random, 96, 60, "jpeg");
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-20);
    for (int i = 0; i < count; ++i) {
        ClipItem clip;
        clip.createdAt = clip.lastUsedAt = start.addSecs(i * 15);
        clip.sourceApp = i % 3 ? QStringLiteral("Editor") : QStringLiteral("Browser");
        clip.deviceName = QStringLiteral("bench");
        if (i % 50 == 7) {
            clip.kindRaw = QStringLiteral("image");
            clip.imageData = image;
            clip.thumbData = thumb;
            clip.imageWidth = 160;
            clip.imageHeight = 100;
            clip.byteCount = image.size();
        } else if (i % 10 == 3) {
            clip.kindRaw = QStringLiteral("link");
            clip.text =
                QStringLiteral("https://example.org/%1/%2").arg(i).arg(words(random, 2).replace(u' ', u'-'));
        } else {
            clip.text = QStringLiteral("%1 %2").arg(i).arg(words(random, 4 + random.bounded(60)));
        }
        clip.contentHash = QStringLiteral("%1").arg(i, 64, 10, QLatin1Char('0'));
        clip.byteCount = clip.byteCount ? clip.byteCount : clip.text.toUtf8().size();
        context->insert(clip);
        if (i % 5000 == 4999)
            context->save();
    }
    context->save();
}

void prepareHome(const QString &home, int clips)
{
    for (const char *sub : {"/.config", "/.local/share", "/.cache", "/runtime"})
        QDir().mkpath(home + QLatin1String(sub));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The settings are written where the application reads them: its own config folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    Defaults defaults(home + QStringLiteral("/.config/snipvale"));
    FakeKeyValueStore kvs;
    SettingsStore settings(&defaults, &kvs, Clock::system());
    SyncedPrefs prefs = settings.prefs();
    prefs.historyLimit = qEnvironmentVariableIsSet("BENCH_MEMORY_LIMIT")
        ? qEnvironmentVariableIntValue("BENCH_MEMORY_LIMIT")
        : clips + 10'000;
    settings.setPrefs(prefs);
    settings.flushPendingPersist();
    defaults.setValue(QStringLiteral("onboarded"), true);
    defaults.sync();
    seed(home + QStringLiteral("/.local/share/snipvale/SnipvaleData.sqlite"), clips);
}

// The resident figure split by kind: private anonymous pages (heap, stacks, written data of libraries),
// file-backed pages (library code and read-only data, mapped files) and shared memory (X11 pictures).
QString residentSplit(qint64 pid)
{
    return QStringLiteral("anon %1, file %2, shmem %3 MB")
        .arg(procStatusKiB("RssAnon:", pid) / 1024.0, 0, 'f', 1)
        .arg(procStatusKiB("RssFile:", pid) / 1024.0, 0, 'f', 1)
        .arg(procStatusKiB("RssShmem:", pid) / 1024.0, 0, 'f', 1);
}

// The resident pages per mapped file (anonymous mappings as "[anon]"), largest first, with the part of
// them that is private anonymous memory (a library's written data, the heap): BENCH_MEMORY_SMAPS=N prints
// the N largest.
QStringList residentByMapping(qint64 pid, int count)
{
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (count <= 0 || !smaps.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression header(QStringLiteral("^[0-9a-f]+-[0-9a-f]+ "));
    QMap<QString, qint64> rss;
    QMap<QString, qint64> anonymous;
    QString current;
    for (const QByteArray &raw : smaps.readAll().split('\n')) {
        const QString line = QString::fromLocal8Bit(raw);
        if (header.match(line).hasMatch()) {
            // Address range, permissions, offset, device, inode, path.
            const QStringList parts = line.simplified().split(QLatin1Char(' '));
            current = parts.size() >= 6 ? QFileInfo(parts.at(5)).fileName() : QStringLiteral("[anon]");
            continue;
        }
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        if (parts.size() < 2)
            continue;
        if (parts.at(0) == QLatin1String("Rss:"))
            rss[current] += parts.at(1).toLongLong();
        else if (parts.at(0) == QLatin1String("Anonymous:"))
            anonymous[current] += parts.at(1).toLongLong();
    }
    QList<std::pair<qint64, QString>> sorted;
    for (auto it = rss.cbegin(); it != rss.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    QStringList out;
    for (qsizetype i = 0; i < sorted.size() && i < count; ++i)
        out << QStringLiteral("  %1 KiB (anon %2) %3")
                   .arg(sorted.at(i).first, 7)
                   .arg(anonymous.value(sorted.at(i).second), 6)
                   .arg(sorted.at(i).second);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        if (qEnvironmentVariableIsSet("SNIPVALE_BENCH_X11"))
            return 1;
        qputenv("SNIPVALE_BENCH_X11", "1");
        qunsetenv("QT_QPA_PLATFORM");
        const QByteArray wrapper = SNIPVALE_WITH_X11;
        char *args[] = {const_cast<char *>(wrapper.constData()), argv[0], nullptr};
        execv(args[0], args);
        return 1;
    }
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QList<int> sizes{0, 10'000, 100'000};
    if (qEnvironmentVariableIsSet("BENCH_MEMORY_SIZES")) {
        sizes.clear();
        for (const QString &n : qEnvironmentVariable("BENCH_MEMORY_SIZES").split(QLatin1Char(',')))
            sizes << n.toInt();
    }
    const int settleMs = qEnvironmentVariableIsSet("BENCH_MEMORY_SETTLE_MS")
        ? qEnvironmentVariableIntValue("BENCH_MEMORY_SETTLE_MS")
        : 15'000;
    for (int clips : sizes) {
        QTemporaryDir home(QDir::tempPath() + QStringLiteral("/snipvale-bench-memory-XXXXXX"));
        prepareHome(home.path(), clips);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
        QProcess snipvale;
        snipvale.setProcessEnvironment(env);
        snipvale.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        snipvale.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
        if (!snipvale.waitForStarted(10'000)) {
            out << "could not start " << SNIPVALE_EXECUTABLE << Qt::endl;
            return 1;
        }
        // The launch work ends within seconds; the figure is the last of a few readings once it has.
        QThread::msleep(settleMs);
        QList<qint64> readings;
        for (int i = 0; i < 5; ++i) {
            readings << procStatusKiB("VmRSS:", snipvale.processId());
            QThread::msleep(500);
        }
        const qint64 peak = procStatusKiB("VmHWM:", snipvale.processId());
        const QString split = residentSplit(snipvale.processId());
        const QStringList mappings = residentByMapping(snipvale.processId(),
                                                       qEnvironmentVariableIntValue("BENCH_MEMORY_SMAPS"));
        ::kill(pid_t(snipvale.processId()), SIGTERM);
        snipvale.waitForFinished(10'000);
        std::sort(readings.begin(), readings.end());
        const double rss = readings.at(readings.size() / 2) / 1024.0;
        const char *target = clips >= 100'000 ? "target <= 80 MB"
            : clips >= 10'000                 ? "target <= 49 MB"
                                              : "no target; 43 MB before";
        out << QStringLiteral("resident memory idle at %1 clips: %2 MB (%3); %4; peak during launch %5 MB")
                   .arg(clips)
                   .arg(rss, 0, 'f', 1)
                   .arg(QLatin1String(target))
                   .arg(split)
                   .arg(peak / 1024.0, 0, 'f', 1)
            << Qt::endl;
        for (const QString &line : mappings)
            out << line << Qt::endl;
    }
    return 0;
}
