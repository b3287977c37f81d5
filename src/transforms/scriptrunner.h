#pragma once

#include "model/userscript.h"
#include "model/usertransform.h"
#include "transforms/scriptapproval.h"
#include "transforms/scriptprocess.h"
#include "transforms/transformresult.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class Defaults;

// Runs transforms on a text: the built-ins, the user's JavaScript inside the program, and the user's other
// scripts as processes once they are trusted on this computer, all of them time- and memory-limited. Keeps
// the per-device lists of trusted scripts and of JavaScript that ran away. Used from the main thread; the
// runs themselves happen on a pool of its own and answer through futures.
class ScriptRunner : public QObject
{
    Q_OBJECT
public:
    static constexpr double kJavaScriptLimitSeconds = 6;
    static constexpr double kProcessLimitSeconds = 20;
    static constexpr int kRunawayLimit = 50;
    static constexpr qint64 kMemoryCheckMs = 50;
    static constexpr qint64 kMemoryGrowthLimit = qint64(1) << 30;

    static inline const QString kTrustedKey = QStringLiteral("trustedScriptFingerprints");
    static inline const QString kMigratedKey = QStringLiteral("trustedScriptsMigrated");
    static inline const QString kRunawayKey = QStringLiteral("jsRunawayScripts");

    struct Options
    {
        // Null: the standard defaults at each use.
        Defaults *defaults = nullptr;
        // The JavaScript deadline and memory checks run on it. Null: the platform clock.
        Clock *clock = nullptr;
        // Every stored user transform, for the one-time trust migration; nothing when the fetch failed.
        // Null: the clip service's main context.
        std::function<std::optional<QList<UserTransform>>()> storedTransforms;
        // Tools, folder, grace, drain and output caps of the process runs; the limit is set per run. An
        // empty folder means the default one.
        ScriptProcess::Options process;
        qint64 memoryGrowthLimit = kMemoryGrowthLimit;
        // The process's resident memory in bytes. Null: read from /proc.
        std::function<qint64()> residentBytes;
    };

    explicit ScriptRunner(QObject *parent = nullptr);
    explicit ScriptRunner(Options options, QObject *parent = nullptr);
    ~ScriptRunner() override;

    static ScriptRunner *shared();

    // False when the program a language is run by directly is missing here (osascript for AppleScript).
    // The other interpreters are looked up on the user's search path only when a script runs.
    bool isAvailable(ScriptLanguage language) const;
    static void setShared(ScriptRunner *runner);

    // SHA-256 of the UTF-8 bytes, 64 lower-case hexadecimal digits.
    static QString textHash(const QString &text);
    // What the trusted list holds for a script: the hash of its language's raw value, a line feed and its
    // code.
    static QString fingerprint(ScriptLanguage language, const QString &code);
    // The first script whose "user:" id is exactly the transform id, or null.
    static const UserScript *findScript(const QString &transformId, const QList<UserScript> &scripts);
    // A built-in's name, else a matching script's name, else "Transform".
    static QString displayName(const QString &transformId, const QList<UserScript> &scripts);
    // One JavaScript evaluation on the calling thread, without a time limit.
    static TransformResult runJavaScript(const QString &code, const QString &input);

    // Any transform id, for the user: built-ins off the main thread, scripts through run().
    QFuture<TransformResult> runTransform(const QString &transformId, const QString &input,
                                          const QList<UserScript> &scripts);
    // One script, for the user: JavaScript with its limit; anything else once trusted (asking when not) as a
    // process.
    QFuture<TransformResult> run(const UserScript &script, const QString &input);
    // For the rules, with nobody to ask: built-ins and JavaScript that has not run away before. Nothing for
    // an unknown id or a script in another language.
    QFuture<std::optional<TransformResult>> runUnattended(const QString &transformId, const QString &input,
                                                          const QList<UserScript> &scripts);

    // JavaScript on the pool, answered once: with its result, or at the limit (or past the memory bound) with
    // the error, when the evaluation is interrupted and the code goes on the runaway list.
    QFuture<TransformResult> runWithTimeout(const QString &code, const QString &input, double seconds);
    QFuture<TransformResult> runProcess(ScriptLanguage language, const QString &code, const QString &input,
                                        double limitSeconds);

    bool isRunaway(const QString &code) const;
    void markRunaway(const QString &code);

    bool isTrusted(ScriptLanguage language, const QString &code) const;
    void trust(ScriptLanguage language, const QString &code);
    // Once per device: trusts every script stored when it runs.
    void migrateTrust();
    // Whether the script may run now, asking the user when it is not trusted yet. Questions wait their turn;
    // a waiting one checks trust again first, so approving a script once answers every run waiting for it.
    QFuture<bool> confirmRun(const UserScript &script);
    // The question's texts for a script.
    static ScriptApprovalRequest approvalRequest(const UserScript &script);
    // Not owned; with none, every untrusted script is refused.
    void setApproval(ScriptApproval *approval) { m_approval = approval; }

    QThreadPool *pool() { return &m_pool; }
    // Interrupts the JavaScript, kills the process groups of the scripts still running and waits for their
    // runs to end; afterwards nothing runs any more. For quitting: no script outlives the program.
    void stopAll();

    static QString noLongerExistsMessage();
    static QString notApprovedMessage();
    static QString skippedRunawayMessage();
    static QString tooMuchMemoryMessage();

private:
    struct Question
    {
        UserScript script;
        std::shared_ptr<QPromise<bool>> answer;
    };
    struct JavaScriptRun;

    Defaults *defaults() const;
    QStringList list(const QString &key) const;
    void askNext();

    Options m_options;
    Clock *m_clock;
    ScriptApproval *m_approval = nullptr;
    QQueue<Question> m_questions;
    bool m_asking = false;
    std::shared_ptr<std::atomic_bool> m_stopping = std::make_shared<std::atomic_bool>(false);
    QList<std::weak_ptr<JavaScriptRun>> m_javaScriptRuns;
    QThreadPool m_pool;
};
