/*
 * Decides whether an MCP client may connect and whether each tool call may run, then passes the
 * call to the plugged-in runner. authorize() and checkAccess() both answer through a callback,
 * since either may have to wait for the user in askConsent(). That prompt's outcome arrives in
 * answered(), which stores it and releases the requests waiting under the client's key. Approvals,
 * refusals and call times are kept per host, not per connection.
 */
#include "mcp/clipmcphost.h"

#include "mcp/consentprompt.h"
#include "mcp/historylock.h"
#include "mcp/mcpservice.h"
#include "platform/clock.h"

#include <QPointer>
#include <QUuid>

ClipMCPHost::ClipMCPHost(MCPService *service, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_clock(clock)
    , m_lock(HistoryLock::unlocked())
{ }

ClipMCPHost::~ClipMCPHost() = default;

void ClipMCPHost::setHistoryLock(HistoryLock *lock)
{
    m_lock = lock ? lock : HistoryLock::unlocked();
}

// The history lock is not looked at here; a client can connect while the history is locked, and
// checkAccess() then refuses its calls.
void ClipMCPHost::authorize(const MCPClientInfo &client, Verdict done)
{
    if (!m_service->isEnabled()) {
        done(kAccessOff);
        return;
    }
    if (isAdmitted(client.allowKey())) {
        done(std::nullopt);
        return;
    }
    askConsent(client, std::move(done));
}

void ClipMCPHost::checkAccess(const MCPClientInfo &client, Verdict done)
{
    if (!m_service->isEnabled()) {
        done(kAccessOff);
        return;
    }
    if (m_lock->isHistoryLocked()) {
        done(kLocked);
        return;
    }
    const QString key = client.allowKey();
    // Only a client removed by forgetClient() is asked again here. With askNewClients() off
    // isAdmitted() is true for every key, so even a removed client goes straight on to the rate
    // limit.
    if (m_forgotten.contains(key) && !isAdmitted(key)) {
        // Once answered, every gate is passed again: the user may have switched access off meanwhile.
        askConsent(client,
                   [self = QPointer<ClipMCPHost>(this), client, done](const std::optional<QString> &refusal) {
                       if (refusal || !self)
                           done(refusal ? refusal : std::optional<QString>(kAccessOff));
                       else
                           self->checkAccess(client, done);
                   });
        return;
    }
    const QDateTime now = m_clock->now();
    QList<QDateTime> recent;
    for (const QDateTime &time : std::as_const(m_callTimes)) {
        // A call stops counting once it is 60,000 ms old: one made 59,999 ms ago is kept, one made
        // exactly a minute ago is dropped.
        if (time.msecsTo(now) < kRateWindowMs)
            recent.append(time);
    }
    m_callTimes = recent;
    // With 60 calls in the window the next one is refused. Refused calls are not added to the
    // list, so repeated attempts do not prolong the wait.
    if (m_callTimes.size() >= kCallsPerMinute) {
        done(kTooMany);
        return;
    }
    m_callTimes.append(now);
    done(std::nullopt);
}

void ClipMCPHost::runTool(const QString &tool, const QJsonObject &arguments, ToolDone done)
{
    if (!m_runner) {
        done(MCPToolOutcome::failure(QStringLiteral("Snipvale cannot read its clips right now.")));
        return;
    }
    m_runner(tool, arguments, std::move(done));
}

void ClipMCPHost::recordActivity(const QString &clientName, const QString &tool, const QString &summary,
                                 bool ok)
{
    m_service->addActivity(MCPActivityEntry{QUuid::createUuid(), m_clock->now(), clientName, tool,
                                            displayedSummary(summary), ok});
}

void ClipMCPHost::forgetClient(const QString &allowKey)
{
    m_approvedThisRun.remove(allowKey);
    m_forgotten.insert(allowKey);
}

QString ClipMCPHost::refusedText(const QString &clientName)
{
    return QStringLiteral("You did not allow ") + clientName + QStringLiteral(" to read Snipvale.");
}

// Matches the untranslated constants by their exact text and returns the translated wording. The
// literals are repeated because tr() needs them in place for extraction, so a changed constant
// must be changed here as well; other text passes through as it is.
QString ClipMCPHost::displayedSummary(const QString &text)
{
    if (text == kAccessOff)
        return tr("AI access is switched off in Snipvale (Settings > AI Access).");
    if (text == kLocked)
        return tr("Snipvale is locked. Unlock it with your password in Snipvale, then ask again.");
    if (text == kTooMany)
        return tr("Too many requests. Wait a minute and try again.");
    if (text == kNoClipYet)
        return tr("There is no shareable clip yet.");
    if (text == kNoSuchClip)
        return tr("No shareable clip with that id.");
    return text;
}

bool ClipMCPHost::isAdmitted(const QString &key) const
{
    if (!m_service->askNewClients())
        return true;
    return m_approvedThisRun.contains(key) || m_service->allowedClients().contains(key);
}

void ClipMCPHost::askConsent(const MCPClientInfo &client, Verdict done)
{
    const QString key = client.allowKey();
    const auto denied = m_deniedAt.constFind(key);
    // A refusal answers further requests for 30 seconds without a new prompt. After that the entry
    // no longer counts and the user is asked again.
    if (denied != m_deniedAt.constEnd() && denied->msecsTo(m_clock->now()) < kDenialMemoryMs) {
        done(refusedText(client.name));
        return;
    }
    if (!m_prompt) {
        done(refusedText(client.name));
        return;
    }
    const auto waiting = m_waiting.find(key);
    if (waiting != m_waiting.end()) {
        // The same client is being asked already (a second connection): it shares that answer.
        waiting->append(std::move(done));
        return;
    }
    // The entry must exist before ask() is called: if the prompt answers at once, answered()
    // already has to find the request here.
    m_waiting.insert(key, {std::move(done)});
    m_prompt->ask(client, [self = QPointer<ClipMCPHost>(this), key, name = client.name](bool allowed) {
        if (self)
            self->answered(key, name, allowed);
    });
}

void ClipMCPHost::answered(const QString &key, const QString &clientName, bool allowed)
{
    // The waiting list is taken out and the answer stored before any callback runs. A callback
    // from checkAccess() goes through the gates again and must find the client admitted, and one
    // that asks anew must not join a list already being answered.
    const QList<Verdict> waiting = m_waiting.take(key);
    if (allowed) {
        QStringList list = m_service->allowedClients();
        list.append(key);
        m_service->saveAllowedClients(list);
        m_approvedThisRun.insert(key);
        m_forgotten.remove(key);
    } else {
        m_deniedAt.insert(key, m_clock->now());
    }
    for (const Verdict &done : waiting)
        done(allowed ? std::nullopt : std::optional<QString>(refusedText(clientName)));
}
