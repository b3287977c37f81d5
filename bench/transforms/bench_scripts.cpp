// User scripts and snippets: the JavaScript starter through the runner on 1 KB and 1 MB, the shell and
// Python starters as processes, and the snippet placeholders of a 1 MB text with 10,000 of them. Prints the
// median and the maximum of each with its target; asserts nothing.

#include "model/defaults.h"
#include "platform/clock.h"
#include "transforms/scriptrunner.h"
#include "transforms/snippets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QString lines(qsizetype size)
{
    const QString line = QStringLiteral(
        "the quick brown fox jumps over the lazy dog, caf\u00e9 \u65e5\u672c 42\n");
    QString text;
    text.reserve(size + line.size());
    while (text.size() < size)
        text += line;
    text.truncate(size);
    return text;
}

// 10,000 placeholders (fields with and without defaults, repeated names, a few built-ins) in about 1 MB.
QString snippetText()
{
    QString text;
    const QString filler = QString(90, QLatin1Char('x')) + QLatin1Char('\n');
    for (int i = 0; i < 10000; ++i) {
        text += filler;
        switch (i % 4) {
        case 0:
            text += QStringLiteral("{{ field %1 }}").arg(i % 500);
            break;
        case 1:
            text += QStringLiteral("{{name%1:default value}}").arg(i % 50);
            break;
        case 2:
            text += i % 100 == 2 ? QStringLiteral("{{date}}") : QStringLiteral("{{city}}");
            break;
        default:
            text += QStringLiteral("{{note:a: b: c}}");
            break;
        }
    }
    return text;
}

void report(const char *what, std::vector<double> ms, double target)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("%-44s median %8.2f ms   max %8.2f ms   target %6.0f ms   %s\n", what, median, ms.back(),
                target, median <= target ? "met" : "NOT MET");
}

// The runner hands its answers over on the main thread, so waiting for one there must keep its events
// going: a plain wait would never see the answer.
TransformResult awaited(const QFuture<TransformResult> &run)
{
    QEventLoop loop;
    QFutureWatcher<TransformResult> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(run);
    if (!run.isFinished())
        loop.exec();
    return run.result();
}

void reportFailure(const TransformResult &result)
{
    if (!result.isOk())
        std::printf("  failed: %s\n", qPrintable(result.error().message()));
}

std::vector<double> timeRuns(int runs, const std::function<void()> &run)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
    }
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Defaults defaults(dir.path());
    ScriptRunner::Options options;
    options.defaults = &defaults;
    options.clock = Clock::system();
    options.process.scriptsFolder = dir.filePath(QStringLiteral("Snipvale-scripts"));
    ScriptRunner runner(options);

    const QString javaScript = ScriptLanguages::starterScript(ScriptLanguage::JavaScript);
    for (const auto &[label, size] : {std::pair{"JavaScript starter, 1 KB", qsizetype(1024)},
                                      std::pair{"JavaScript starter, 1 MB", qsizetype(1024 * 1024)}}) {
        const QString input = lines(size);
        const double target = size > 1024 ? 100 : 10;
        report(label,
               timeRuns(size > 1024 ? 7 : 25,
                        [&] { reportFailure(awaited(runner.runWithTimeout(javaScript, input, 6.0))); }),
               target);
    }

    for (const ScriptLanguage language : {ScriptLanguage::Shell, ScriptLanguage::Python}) {
        const QString code = ScriptLanguages::starterScript(language);
        const QString input = lines(1024);
        const QByteArray label = ScriptLanguages::title(language).toUtf8() + " starter as a process, 1 KB";
        report(label.constData(),
               timeRuns(11, [&] { reportFailure(awaited(runner.runProcess(language, code, input, 20))); }),
               200);
    }

    // The same without the version manager's launcher that this machine's search path finds first: a home of
    // its own and the system's path, so that the runner's own cost shows.
    {
        const QByteArray home = qgetenv("HOME");
        const QByteArray path = qgetenv("PATH");
        qputenv("HOME", QFile::encodeName(dir.path()));
        qputenv("PATH", "/usr/bin:/bin");
        const QString code = ScriptLanguages::starterScript(ScriptLanguage::Python);
        const QString input = lines(1024);
        report(
            "Python starter, system python3 directly",
            timeRuns(
                11,
                [&] { reportFailure(awaited(runner.runProcess(ScriptLanguage::Python, code, input, 20))); }),
            200);
        qputenv("HOME", home);
        qputenv("PATH", path);
    }

    const QString snippet = snippetText();
    std::printf("snippet text: %lld characters\n", qlonglong(snippet.size()));
    qsizetype fields = 0;
    report("snippetFields, 10,000 placeholders",
           timeRuns(11, [&] { fields = snippetFields(snippet).size(); }), 20);
    QHash<QString, QString> values;
    for (int i = 0; i < 500; i += 2)
        values.insert(QStringLiteral("field %1").arg(i), QStringLiteral("value %1").arg(i));
    SnippetContext context;
    context.clipboard = QString();
    qsizetype expanded = 0;
    report("expandSnippet, 10,000 placeholders",
           timeRuns(11, [&] { expanded = expandSnippet(snippet, values, context).size(); }), 20);
    std::printf("(%lld fields, %lld characters expanded)\n", qlonglong(fields), qlonglong(expanded));
    return 0;
}
