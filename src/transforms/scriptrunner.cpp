/*
 * Sends each transform id to a built-in, a JavaScript evaluation or a process, and hands the
 * result back through a future. JavaScript starts at once under a deadline and a memory watch.
 * Other languages first pass confirmRun(), which reads the stored fingerprints and queues a
 * question for the user when the script is not among them. The queue, the lists and the timers are
 * handled without locks on the runner's own thread, while pool threads share only the locked run
 * state and the stop flag. stopAll() raises that flag and interrupts the engines before it waits
 * for the pool.
 */
#include "transforms/scriptrunner.h"

#include "clips/clipservice.h"
#include "model/defaults.h"
#include "model/graphemes.h"
#include "model/modelcontext.h"
#include "model/uuidtext.h"
#include "platform/background.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"
#include "transforms/javascriptevaluation.h"
#include "transforms/texttransform.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJSEngine>
#include <QMutex>
#include <QPromise>
#include <QtConcurrent>

#include <unistd.h>

namespace {

QPointer<ScriptRunner> g_shared;

// Each pending process run holds a thread, so a few slow scripts must not keep the JavaScript waiting.
constexpr int kPoolThreads = 16;

// Gives a future that has its answer already, for paths that need no work. The promise must be
// finished before it goes out of scope, since destroying an unfinished QPromise cancels its
// future.
template<typename T> QFuture<T> readyFuture(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

qint64 residentBytesFromProc()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    // The second field of statm is the resident size in pages: 2560 pages of 4096 bytes make
    // 10485760 bytes, or 10 MiB. The early returns give 0, so if every reading fails the growth
    // computed in runWithTimeout() is 0 too.
    return fields.at(1).toLongLong() * qint64(::sysconf(_SC_PAGESIZE));
}

// Lets a plain result future be chained with then() into the optional type that runUnattended()
// returns, where an empty optional means that nothing was run.
std::optional<TransformResult> wrapped(const TransformResult &result)
{
    return result;
}

} // namespace

// One JavaScript run. The evaluation, the deadline and the memory watch race to answer; the first to claim
// the run answers and the others drop what they have.
struct ScriptRunner::JavaScriptRun
{
    // Guards finished and engine, which the main thread and the pool thread both touch. Holding it
    // while interrupting keeps the evaluation from replacing the engine pointer in the middle of
    // the call.
    QMutex mutex;
    bool finished = false;
    QJSEngine *engine = nullptr;
    QPromise<TransformResult> promise;

    // A claim that stops the script also interrupts its engine, so no thread spins on after the answer.
    bool claim(bool interrupt)
    {
        QMutexLocker lock(&mutex);
        if (finished)
            return false;
        finished = true;
        if (interrupt && engine)
            engine->setInterrupted(true);
        return true;
    }
    // Unlike claim(), leaves the run unanswered, so the evaluation can still claim it once the
    // interrupt has ended it.
    void interrupt()
    {
        QMutexLocker lock(&mutex);
        if (engine)
            engine->setInterrupted(true);
    }
    // Only for the caller whose claim() returned true; that is what keeps the promise from being
    // finished twice. Runs without the mutex, so continuations started by finish() do not hold it.
    void answer(const TransformResult &result)
    {
        promise.addResult(result);
        promise.finish();
    }
};

ScriptRunner::ScriptRunner(QObject *parent)
    : ScriptRunner(Options(), parent)
{ }

// The clock is chosen from m_options, not from the parameter, which has been moved from by then.
// This relies on m_options being declared before m_clock.
ScriptRunner::ScriptRunner(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_clock(m_options.clock ? m_options.clock : PlatformLayers::clock())
{
    // Replaces any flag the caller passed in. Each process run copies these options and so shares
    // ownership of the flag, which stopAll() sets for all of them at once.
    m_options.process.stop = m_stopping;
    if (!m_options.residentBytes)
        m_options.residentBytes = &residentBytesFromProc;
    m_pool.setMaxThreadCount(kPoolThreads);
    m_pool.setObjectName(QStringLiteral("snipvale.scripts"));
}

ScriptRunner::~ScriptRunner()
{
    // Comes first so that no pool thread is still at work when the members are destroyed.
    stopAll();
    // Questions still waiting are refused; whoever awaits them hears no.
    for (const Question &question : std::as_const(m_questions)) {
        question.answer->addResult(false);
        question.answer->finish();
    }
}

bool ScriptRunner::isAvailable(ScriptLanguage language) const
{
    if (language != ScriptLanguage::AppleScript)
        return true;
    const QFileInfo program(m_options.process.tools.osascript);
    return program.isFile() && program.isExecutable();
}

// A runner given to setShared() takes precedence. When that one is destroyed the QPointer turns
// null, and calls fall back to a default runner, made on first need and not deleted here.
ScriptRunner *ScriptRunner::shared()
{
    if (g_shared)
        return g_shared;
    static ScriptRunner *instance = new ScriptRunner();
    return instance;
}

void ScriptRunner::setShared(ScriptRunner *runner)
{
    g_shared = runner;
}

void ScriptRunner::stopAll()
{
    // Nothing sets the flag back, so a runner that has been stopped stays stopped for process
    // runs.
    m_stopping->store(true);
    for (const auto &weak : std::as_const(m_javaScriptRuns)) {
        if (const auto run = weak.lock())
            run->interrupt();
    }
    // Must follow the signals above: waiting first would block until the scripts ended by
    // themselves, and the deadline timers cannot fire while this thread is blocked.
    m_pool.waitForDone();
}

// Stateless helpers ----------------------------------------------------------------------------------------

QString ScriptRunner::textHash(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// With the language in the hash, approving some code as one language does not approve the same
// text as another. Any edit to the code gives a new fingerprint, so the user is asked again.
QString ScriptRunner::fingerprint(ScriptLanguage language, const QString &code)
{
    return textHash(ScriptLanguages::raw(language) + QLatin1Char('\n') + code);
}

const UserScript *ScriptRunner::findScript(const QString &transformId, const QList<UserScript> &scripts)
{
    if (!transformId.startsWith(QLatin1String("user:")))
        return nullptr;
    for (const UserScript &script : scripts) {
        // Skips the five characters of "user:", so "user:abc" is compared as "abc", case included.
        // The pointer returned leads into the caller's list and is valid only as long as that list
        // is unchanged.
        if (QStringView(transformId).mid(5) == uuidText(script.id))
            return &script;
    }
    return nullptr;
}

QString ScriptRunner::displayName(const QString &transformId, const QList<UserScript> &scripts)
{
    if (const TextTransform *builtin = TextTransform::byId(transformId))
        return builtin->name();
    if (const UserScript *script = findScript(transformId, scripts))
        return script->name;
    return tr("Transform");
}

TransformResult ScriptRunner::runJavaScript(const QString &code, const QString &input)
{
    return JavaScriptEvaluation::evaluate(code, input);
}

QString ScriptRunner::noLongerExistsMessage()
{
    return tr("That transform no longer exists");
}

QString ScriptRunner::notApprovedMessage()
{
    return tr("Not run. The transform was not approved on this computer.");
}

QString ScriptRunner::skippedRunawayMessage()
{
    return tr("Skipped: this script ran too long before. Edit it to try again.");
}

QString ScriptRunner::tooMuchMemoryMessage()
{
    return ScriptProcess::tooMuchMemoryMessage();
}

// Run requests ---------------------------------------------------------------------------------------------

QFuture<TransformResult> ScriptRunner::runTransform(const QString &transformId, const QString &input,
                                                    const QList<UserScript> &scripts)
{
    if (const TextTransform *builtin = TextTransform::byId(transformId))
        return futureInBackground(&m_pool, [builtin, input] { return builtin->apply(input); });
    if (const UserScript *script = findScript(transformId, scripts))
        return run(*script, input);
    return readyFuture(TransformResult::failure(TransformError(noLongerExistsMessage())));
}

// For a process, the shared promise joins two steps, the user's answer and then the run, and is
// finished once on either path. The script is captured by value because the answer may come long
// after the caller's list is gone.
QFuture<TransformResult> ScriptRunner::run(const UserScript &script, const QString &input)
{
    if (script.language == ScriptLanguage::JavaScript)
        return runWithTimeout(script.code, input, kJavaScriptLimitSeconds);
    auto promise = std::make_shared<QPromise<TransformResult>>();
    promise->start();
    // Passing this as the context runs the continuation on the runner's thread, where its members
    // may be used. The inner continuation needs no context, as it touches only the promise.
    confirmRun(script).then(this, [this, promise, script, input](bool allowed) {
        if (!allowed) {
            promise->addResult(TransformResult::failure(TransformError(notApprovedMessage())));
            promise->finish();
            return;
        }
        runProcess(script.language, script.code, input, kProcessLimitSeconds)
            .then([promise](const TransformResult &result) {
                promise->addResult(result);
                promise->finish();
            });
    });
    return promise->future();
}

QFuture<std::optional<TransformResult>> ScriptRunner::runUnattended(const QString &transformId,
                                                                    const QString &input,
                                                                    const QList<UserScript> &scripts)
{
    if (const TextTransform *builtin = TextTransform::byId(transformId)) {
        return futureInBackground(&m_pool, [builtin, input] { return builtin->apply(input); }).then(&wrapped);
    }
    const UserScript *script = findScript(transformId, scripts);
    // Scripts in other languages are passed over even when they are trusted. The empty optional
    // keeps "not run" apart from a run that failed.
    if (!script || script->language != ScriptLanguage::JavaScript)
        return readyFuture(std::optional<TransformResult>());
    // The runaway list is consulted only here; run() ignores it, so the user can still start such
    // a script by hand.
    if (isRunaway(script->code)) {
        return readyFuture(std::optional<TransformResult>(
            TransformResult::failure(TransformError(skippedRunawayMessage()))));
    }
    return runWithTimeout(script->code, input, kJavaScriptLimitSeconds).then(&wrapped);
}

// Returns at once. The deadline and the memory watch act on the runner's thread and the evaluation
// on a pool thread, and claim() decides which of them answers.
QFuture<TransformResult> ScriptRunner::runWithTimeout(const QString &code, const QString &input,
                                                      double seconds)
{
    auto run = std::make_shared<JavaScriptRun>();
    run->promise.start();
    const QFuture<TransformResult> future = run->promise.future();
    // The list holds weak pointers, so it does not keep finished runs alive; clearing out the
    // expired ones here stops it growing with each run.
    m_javaScriptRuns.removeIf([](const std::weak_ptr<JavaScriptRun> &weak) { return weak.expired(); });
    m_javaScriptRuns.append(run);

    // The deadline and the memory watch live on this thread only while the run is unanswered.
    auto *watch = new QObject(this);
    auto *watcher = new QFutureWatcher<TransformResult>(watch);
    const auto stop = [this, run, code](const QString &message) {
        // Claiming comes before marking, so a script that finished just before the deadline is not
        // put on the runaway list.
        if (!run->claim(true))
            return;
        markRunaway(code);
        run->answer(TransformResult::failure(TransformError(message)));
    };
    ClockTimer *deadline = m_clock->createTimer(watch);
    deadline->setSingleShot(true);
    connect(deadline, &ClockTimer::timeout, watch,
            [stop, seconds] { stop(ScriptProcess::timeLimitMessage(seconds)); });
    // Counts from this call, time spent waiting for a pool thread included. Fractions of a second
    // are kept to the millisecond: 0.5 becomes 500.
    deadline->start(qint64(seconds * 1000));
    // The watch measures growth of the whole program since this moment, not the script alone. With
    // the default limit of 1024 MiB and a baseline of 300 MiB, it stops the script once a check
    // finds more than 1324 MiB.
    const qint64 baseline = m_options.residentBytes();
    ClockTimer *memory = m_clock->createTimer(watch);
    connect(memory, &ClockTimer::timeout, watch, [this, stop, baseline] {
        if (m_options.residentBytes() - baseline > m_options.memoryGrowthLimit)
            stop(tooMuchMemoryMessage());
    });
    memory->start(kMemoryCheckMs);
    connect(watcher, &QFutureWatcherBase::finished, watch, [watch, deadline, memory] {
        // The timers are stopped here because deleteLater() only takes effect once control is back
        // in the event loop. Deleting watch directly would destroy the watcher while it is still
        // emitting this signal.
        deadline->stop();
        memory->stop();
        watch->deleteLater();
    });
    // Set after the connection is made, so the finished signal cannot be missed.
    watcher->setFuture(future);

    m_pool.start([run, code, input] {
        const TransformResult result = JavaScriptEvaluation::evaluate(code, input, [run](QJSEngine *engine) {
            QMutexLocker lock(&run->mutex);
            run->engine = engine;
            // Answered before it even started: nothing is waiting for it any more.
            if (engine && run->finished)
                engine->setInterrupted(true);
        });
        // The claim is made here on the pool thread, before the answer is queued, so a deadline
        // that fires in between finds the run taken. Nothing needs interrupting, as the evaluation
        // has returned.
        if (!run->claim(false))
            return;
        // The answer is given on the main thread: a future finished on a pool thread while the main thread
        // attaches a continuation to it may run that continuation twice.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [run, result] { run->answer(result); }, Qt::QueuedConnection);
        else
            run->answer(result);
    });
    return future;
}

// Does not check trust itself: callers must have had a yes from confirmRun(), as run() does. The
// options are copied so that the pool thread does not read the runner's members.
QFuture<TransformResult> ScriptRunner::runProcess(ScriptLanguage language, const QString &code,
                                                  const QString &input, double limitSeconds)
{
    ScriptProcess::Options options = m_options.process;
    options.limitSeconds = limitSeconds;
    if (options.scriptsFolder.isEmpty())
        options.scriptsFolder = ScriptProcess::defaultScriptsFolder();
    return futureInBackground(&m_pool, [language, code, input, options] {
        return ScriptProcess::run(language, code, input, options);
    });
}

// Per-device lists -----------------------------------------------------------------------------------------

Defaults *ScriptRunner::defaults() const
{
    return m_options.defaults ? m_options.defaults : Defaults::standard();
}

QStringList ScriptRunner::list(const QString &key) const
{
    QStringList entries;
    for (const QVariant &entry : defaults()->value(key).toList()) {
        // Entries that are not strings are skipped, and a missing key gives an empty list.
        if (entry.typeId() == QMetaType::QString)
            entries << entry.toString();
    }
    return entries;
}

bool ScriptRunner::isRunaway(const QString &code) const
{
    return list(kRunawayKey).contains(textHash(code));
}

void ScriptRunner::markRunaway(const QString &code)
{
    QStringList entries = list(kRunawayKey);
    const QString hash = textHash(code);
    if (entries.contains(hash))
        return;
    entries.append(hash);
    // Drops the oldest entries: with 51 and a limit of 50, mid(1) removes the first. A hash
    // already present returned earlier and keeps its old place.
    if (entries.size() > kRunawayLimit)
        entries = entries.mid(entries.size() - kRunawayLimit);
    defaults()->setValue(kRunawayKey, QVariant(entries).toList());
}

bool ScriptRunner::isTrusted(ScriptLanguage language, const QString &code) const
{
    return language == ScriptLanguage::JavaScript || list(kTrustedKey).contains(fingerprint(language, code));
}

// JavaScript is not recorded, since isTrusted() accepts it without looking at the list. Unlike the
// runaway list, this one is not cut to a length.
void ScriptRunner::trust(ScriptLanguage language, const QString &code)
{
    if (language == ScriptLanguage::JavaScript)
        return;
    QStringList entries = list(kTrustedKey);
    const QString print = fingerprint(language, code);
    if (entries.contains(print))
        return;
    entries.append(print);
    defaults()->setValue(kTrustedKey, QVariant(entries).toList());
}

void ScriptRunner::migrateTrust()
{
    if (defaults()->boolean(kMigratedKey, false))
        return;
    // Set before the fetch: a failed fetch is never tried again.
    defaults()->setValue(kMigratedKey, true);
    const auto fetch = m_options.storedTransforms ? m_options.storedTransforms : [] {
        return ClipService::shared()->mainContext()->fetchTransforms();
    };
    for (const UserTransform &transform : fetch().value_or(QList<UserTransform>()))
        trust(transform.language(), transform.code);
}

// Approval -------------------------------------------------------------------------------------------------

ScriptApprovalRequest ScriptRunner::approvalRequest(const UserScript &script)
{
    ScriptApprovalRequest request;
    request.message = tr("Run “%1”?").arg(script.name);
    request.informative =
        tr("This %1 transform was not made or approved on this computer. It may come from a "
           "backup file. It runs as a program with your permissions, so only run it if you "
           "recognise the code:")
            .arg(ScriptLanguages::title(script.language));
    request.code = script.code;
    // Counts line feeds plus one, so "a\nb" has 2 lines and "a\n" also has 2; only empty code has
    // 0.
    request.lineCount = script.code.isEmpty() ? 0 : int(script.code.count(QLatin1Char('\n'))) + 1;
    request.characterCount = Graphemes::count(script.code);
    return request;
}

QFuture<bool> ScriptRunner::confirmRun(const UserScript &script)
{
    // Has to run before the trust check, or scripts stored before the migration would raise a
    // question.
    migrateTrust();
    if (isTrusted(script.language, script.code))
        return readyFuture(true);
    auto answer = std::make_shared<QPromise<bool>>();
    answer->start();
    m_questions.enqueue({script, answer});
    askNext();
    return answer->future();
}

// Shows one question at a time. The loop settles those that need no user and returns after the
// first that does; the callback then brings up the next.
void ScriptRunner::askNext()
{
    if (m_asking)
        return;
    while (!m_questions.isEmpty()) {
        const Question question = m_questions.dequeue();
        // An earlier answer may have trusted this very script.
        const bool trusted = isTrusted(question.script.language, question.script.code);
        if (trusted || !m_approval) {
            question.answer->addResult(trusted);
            question.answer->finish();
            continue;
        }
        // Set before ask(), so that a callback arriving while ask() is still running clears it and
        // is not overwritten afterwards.
        m_asking = true;
        QPointer<ScriptRunner> self(this);
        auto answered = std::make_shared<bool>(false);
        m_approval->ask(approvalRequest(question.script), [self, question, answered](bool run) {
            // Only the first answer counts; a second would finish the same promise again.
            if (std::exchange(*answered, true))
                return;
            // Trust is stored before the answer goes out, so waiting questions about the same
            // script find it when their turn comes.
            if (run && self)
                self->trust(question.script.language, question.script.code);
            question.answer->addResult(run);
            question.answer->finish();
            // Checked again because finish() can run continuations, and one of them may have
            // destroyed the runner. Until m_asking is cleared below, a confirmRun() made from such
            // a continuation only joins the queue.
            if (!self)
                return;
            self->m_asking = false;
            // The next question opens after the box that answered has closed.
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    if (self)
                        self->askNext();
                },
                Qt::QueuedConnection);
        });
        return;
    }
}
