/*
 * Checks the account password of the user running the process through PAM, off the main thread.
 * evaluate() opens a session and the prompt, submitted() starts a detached thread that runs
 * runCheck(), and the Relay posts the result back to checkFinished(), which ends the session or
 * allows another try. A generation number ties an answer to the check it belongs to, so a
 * cancelled check can finish late without effect. The session and the generation are touched on
 * the main thread alone; the check thread works on its own copies.
 */
#include "platform/linux/pamownerauth.h"

#include "platform/linux/passwordprompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>

#include <security/pam_appl.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pwd.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Atomic because submitted() raises it on the main thread while the check threads lower it.
std::atomic<int> g_checksRunning{0};

// Takes the name from the user database by real user id, not from the environment. An empty result
// on failure makes isAvailable() false.
QString ownLoginName()
{
    // The strings that entry points to live in this buffer, so it must last until the name has
    // been converted.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd *found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return {};
    return QString::fromLocal8Bit(found->pw_name);
}

void wipe(QByteArray &bytes)
{
    // Unlike a memset before a release, explicit_bzero is not optimised away. It has to come
    // before clear(), which drops the size.
    if (!bytes.isEmpty())
        explicit_bzero(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

// The one copy of the typed password that the check uses: a fixed block of memory, wiped when the check ends.
class SecretBuffer
{
public:
    // Takes the bytes over and leaves the caller's array empty. The extra zeroed byte ends the
    // text for strdup. If the allocation fails, text() is null and converse() refuses the password
    // prompt.
    explicit SecretBuffer(QByteArray &password)
        : m_size(size_t(password.size()))
        , m_data(static_cast<char *>(std::calloc(m_size + 1, 1)))
    {
        if (m_data && m_size)
            std::memcpy(m_data, password.constData(), m_size);
        wipe(password);
    }
    SecretBuffer(SecretBuffer &&other) noexcept
        : m_size(other.m_size)
        , m_data(other.m_data)
    {
        // The source must let go of the block, or both destructors would free it.
        other.m_data = nullptr;
        other.m_size = 0;
    }
    SecretBuffer(const SecretBuffer &) = delete;
    SecretBuffer &operator=(const SecretBuffer &) = delete;
    ~SecretBuffer() { clear(); }

    const char *text() const { return m_data; }
    // May run twice: runCheck() calls it early and the destructor calls it again, finding a null
    // pointer.
    void clear()
    {
        if (m_data) {
            explicit_bzero(m_data, m_size + 1);
            std::free(m_data);
        }
        m_data = nullptr;
        m_size = 0;
    }

private:
    // Declared before m_data, whose initialiser reads it.
    size_t m_size;
    char *m_data;
};

// What converse() and runCheck() share through PAM's data pointer. The password is borrowed from
// the SecretBuffer, which must outlast the PAM handle.
struct Conversation
{
    const char *password = nullptr;
    bool passwordGiven = false;
    QStringList errors;
    QStringList infos;
};

// Frees an answer array that is not handed to PAM. The array comes from calloc, so entries not yet
// filled are null and skipped; filled ones hold the password and are wiped first.
void dropResponses(pam_response *responses, int count)
{
    for (int i = 0; i < count; ++i) {
        if (char *text = responses[i].resp) {
            explicit_bzero(text, std::strlen(text));
            std::free(text);
        }
    }
    std::free(responses);
}

// The answers PAM's modules get: the typed password for the first secret prompt, and a refusal for any
// further prompt, so that a stack asking for more than a password fails instead of waiting for an answer.
int converse(int count, const pam_message **messages, pam_response **responses, void *data)
{
    auto *conversation = static_cast<Conversation *>(data);
    if (count <= 0 || count > PAM_MAX_NUM_MSG || !responses)
        return PAM_CONV_ERR;
    // PAM's side releases the array and the texts in it with free(), hence calloc and strdup
    // rather than new.
    auto *answers = static_cast<pam_response *>(std::calloc(size_t(count), sizeof(pam_response)));
    if (!answers)
        return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        const pam_message *message = messages[i];
        const QString text = message->msg ? QString::fromLocal8Bit(message->msg).trimmed() : QString();
        switch (message->msg_style) {
        case PAM_PROMPT_ECHO_OFF:
            // Also reached when the SecretBuffer could not allocate. Answers already made for
            // earlier messages of this call are dropped with the array.
            if (conversation->passwordGiven || !conversation->password) {
                dropResponses(answers, count);
                return PAM_CONV_ERR;
            }
            answers[i].resp = strdup(conversation->password);
            if (!answers[i].resp) {
                dropResponses(answers, count);
                return PAM_BUF_ERR;
            }
            conversation->passwordGiven = true;
            break;
        case PAM_ERROR_MSG:
            if (!text.isEmpty())
                conversation->errors << text;
            break;
        case PAM_TEXT_INFO:
            if (!text.isEmpty())
                conversation->infos << text;
            break;
        default: // a visible prompt or a binary one: more than a password
            dropResponses(answers, count);
            return PAM_CONV_ERR;
        }
    }
    *responses = answers;
    return PAM_SUCCESS;
}

// Runs on the check's own thread and blocks for as long as the PAM modules take. Owning the secret
// by value ties its lifetime to this call.
PamOwnerAuth::CheckResult runCheck(const QByteArray &service, const QByteArray &user,
                                   const QByteArray &confDir, SecretBuffer secret)
{
    Conversation conversation;
    conversation.password = secret.text();
    const pam_conv conv{&converse, &conversation};
    pam_handle_t *handle = nullptr;
    PamOwnerAuth::CheckResult result;
    const int started = confDir.isEmpty()
        ? pam_start(service.constData(), user.constData(), &conv, &handle)
        : pam_start_confdir(service.constData(), user.constData(), &conv, confDir.constData(), &handle);
    if (started != PAM_SUCCESS) {
        result.code = started;
        if (handle)
            pam_end(handle, started);
    } else {
        // Separates a verdict from a PAM that could not be set up; checkFinished() reports the
        // latter as unavailable, not as a wrong password.
        result.started = true;
        result.code = pam_authenticate(handle, PAM_DISALLOW_NULL_AUTHTOK);
        // Read before pam_end(), which ends the handle.
        result.codeText = QString::fromLocal8Bit(pam_strerror(handle, result.code));
        pam_end(handle, result.code);
    }
    // Only after pam_end(), since converse() reads the password through a plain pointer while the
    // handle is alive.
    secret.clear();
    result.errorMessages = conversation.errors;
    result.infoMessages = conversation.infos;
    return result;
}

} // namespace

// Carries a finished check from its thread back to the main thread, unless the backend is gone by then.
struct PamOwnerAuth::Relay
{
    std::mutex mutex;
    PamOwnerAuth *target = nullptr;

    void deliver(quint64 generation, const CheckResult &result)
    {
        // Held while the call is posted, so detach() in the destructor waits and the target cannot
        // disappear between the null test and invokeMethod. A call still queued when the target is
        // destroyed is discarded by Qt.
        const std::lock_guard<std::mutex> lock(mutex);
        if (!target)
            return;
        PamOwnerAuth *to = target;
        QMetaObject::invokeMethod(
            to, [to, generation, result] { to->checkFinished(generation, result); }, Qt::QueuedConnection);
    }
    void detach()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        target = nullptr;
    }
};

PamOwnerAuth::PamOwnerAuth(PasswordPrompt *prompt, const QString &confDir, QObject *parent)
    : OwnerAuth(parent)
    , m_prompt(prompt)
    , m_confDir(QFile::encodeName(confDir))
    , m_loginName(ownLoginName())
    , m_relay(std::make_shared<Relay>())
{
    m_relay->target = this;
    // A check still running at quit must not reach an object that the shutdown is taking apart.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [relay = m_relay] { relay->detach(); });
}

PamOwnerAuth::~PamOwnerAuth()
{
    // Detached first, so no check thread can post to this object while it is being destroyed. An
    // open session ends here without its callback being called.
    m_relay->detach();
    if (m_session && m_prompt)
        m_prompt->close();
}

bool PamOwnerAuth::isAvailable() const
{
    return m_prompt && !m_loginName.isEmpty();
}

int PamOwnerAuth::checksRunning()
{
    return g_checksRunning.load();
}

void PamOwnerAuth::evaluate(const QString &reason, QObject *context, std::function<void(Result)> callback)
{
    if (m_session || !isAvailable()) {
        // One prompt at a time; the lock manager never asks twice, so this only guards against misuse.
        const Outcome outcome = m_session ? Outcome::Cancelled : Outcome::Unavailable;
        // Queued, so a refused caller is not called back from inside evaluate(). hadContext tells
        // a caller that gave no context, which is still answered, from one whose context has since
        // been deleted, which is not.
        QMetaObject::invokeMethod(
            this,
            [guard = QPointer<QObject>(context), hadContext = context != nullptr, callback, outcome] {
                if (callback && !(hadContext && !guard))
                    callback(Result{outcome, {}});
            },
            Qt::QueuedConnection);
        return;
    }
    // Stored before open(), so the handlers find a session even if the prompt calls one straight
    // away.
    m_session = Session{context, context != nullptr, std::move(callback)};
    m_prompt->open(reason, m_loginName,
                   {[this](QByteArray password) { submitted(std::move(password)); },
                    [this] {
                        cancelled();
                    }});
}

void PamOwnerAuth::submitted(QByteArray password)
{
    // A second Return during a check, or one after the session ended, starts nothing; the bytes
    // are still ours to wipe.
    if (!m_session || m_session->checking) {
        wipe(password);
        return;
    }
    m_session->checking = true;
    m_prompt->setChecking(true);
    // The first check gets 1. If the user cancels, the counter moves to 2, and the late answer
    // carrying 1 no longer matches in checkFinished().
    const quint64 generation = ++m_generation;
    SecretBuffer secret(password);
    ++g_checksRunning;
    // Detached: a module that never returns keeps only its own thread, and quit does not wait for it.
    std::thread([relay = m_relay, generation, service = kService.toUtf8(),
                 user = QFile::encodeName(m_loginName), confDir = m_confDir,
                 secret = std::move(secret)]() mutable {
        const CheckResult result = runCheck(service, user, confDir, std::move(secret));
        relay->deliver(generation, result);
        // Lowered after deliver(), so a count of zero means that no check thread has an answer
        // left to post.
        --g_checksRunning;
    }).detach();
}

void PamOwnerAuth::cancelled()
{
    if (!m_session)
        return;
    ++m_generation; // the answer of a check still running is dropped
    end({Outcome::Cancelled, {}});
}

void PamOwnerAuth::checkFinished(quint64 generation, const CheckResult &result)
{
    if (!m_session || generation != m_generation)
        return;
    m_session->checking = false;
    // In these cases the password was not judged, so it neither counts as a try nor is reported as
    // a failure.
    if (!result.started || result.code == PAM_AUTHINFO_UNAVAIL || result.code == PAM_USER_UNKNOWN) {
        end({Outcome::Unavailable, {}});
        return;
    }
    if (result.code == PAM_SUCCESS) {
        end({Outcome::Success, {}});
        return;
    }
    // The modules' own messages are preferred; PAM's general text for the code stands in when they
    // gave none.
    const QString text = result.errorMessages.isEmpty() ? result.codeText
                                                        : result.errorMessages.join(QLatin1Char('\n'));
    // Only PAM_AUTH_ERR allows another try; other codes fail at once. With kTries at 3, failures 1
    // and 2 reopen the field, and the third makes 3 < 3 false and falls through to Failed.
    if (result.code == PAM_AUTH_ERR && ++m_session->failures < kTries) {
        m_prompt->setChecking(false);
        m_prompt->showFailure(result.infoMessages + QStringList{text});
        return;
    }
    end({Outcome::Failed, text});
}

// Needs an open session. It is moved out and reset before the callback runs, so the callback can
// call evaluate() again and is not refused as a second prompt.
void PamOwnerAuth::end(const Result &result)
{
    Session session = std::move(*m_session);
    m_session.reset();
    m_prompt->close();
    if (session.callback && !(session.hadContext && !session.context))
        session.callback(result);
}
