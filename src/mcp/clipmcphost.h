#pragma once

#include "mcp/mcphost.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class Clock;
class ConsentPrompt;
class HistoryLock;
class MCPService;

// The MCPHost of the clipboard history: the gates every client passes (AI access on, the user's consent
// with its allow list, the history lock, 60 tool calls a minute over all clients) and the activity list.
// One host is shared by every connection, so approvals, refusals and the rate limit span connections.
// Main thread only.
class ClipMCPHost : public QObject, public MCPHost
{
    Q_OBJECT
public:
    // Where the tool bodies plug in; called only for one of the five tool names, after the gates. It answers
    // through done, on the main thread.
    using ToolRunner = std::function<void(const QString &tool, const QJsonObject &arguments, ToolDone done)>;

    static inline const QString kAccessOff = QStringLiteral(
        "AI access is switched off in Snipvale (Settings > AI Access).");
    static inline const QString kLocked = QStringLiteral(
        "Snipvale is locked. Unlock it with your password in Snipvale, then ask again.");
    static inline const QString kTooMany = QStringLiteral("Too many requests. Wait a minute and try again.");
    static inline const QString kNoClipYet = QStringLiteral("There is no shareable clip yet.");
    static inline const QString kNoSuchClip = QStringLiteral("No shareable clip with that id.");
    static constexpr int kCallsPerMinute = 60;
    static constexpr qint64 kRateWindowMs = 60'000;
    static constexpr qint64 kDenialMemoryMs = 30'000;

    // service supplies the settings and keeps the activity list; it and clock must outlive the host.
    ClipMCPHost(MCPService *service, Clock *clock, QObject *parent = nullptr);
    ~ClipMCPHost() override;

    // Not owned; nullptr (the default) refuses every client that would have to be asked.
    void setConsentPrompt(ConsentPrompt *prompt) { m_prompt = prompt; }
    // Not owned; nullptr goes back to "never locked".
    void setHistoryLock(HistoryLock *lock);
    void setToolRunner(ToolRunner runner) { m_runner = std::move(runner); }

    void authorize(const MCPClientInfo &client, Verdict done) override;
    void checkAccess(const MCPClientInfo &client, Verdict done) override;
    void runTool(const QString &tool, const QJsonObject &arguments, ToolDone done) override;
    void recordActivity(const QString &clientName, const QString &tool, const QString &summary,
                        bool ok) override;

    // The user took this client off the allow list: its approval of this run ends too, and its open
    // connections are asked again on their next tool call.
    void forgetClient(const QString &allowKey);

    static QString refusedText(const QString &clientName);
    // The text the activity list shows for a summary or refusal.
    static QString displayedSummary(const QString &text);

private:
    bool isAdmitted(const QString &key) const;
    // Steps shared by "initialize" and the renewed question after a removal: remembered refusal, prompt,
    // storing the approval.
    void askConsent(const MCPClientInfo &client, Verdict done);
    void answered(const QString &key, const QString &clientName, bool allowed);

    MCPService *m_service;
    Clock *m_clock;
    ConsentPrompt *m_prompt = nullptr;
    HistoryLock *m_lock;
    ToolRunner m_runner;

    QList<QDateTime> m_callTimes;
    QHash<QString, QDateTime> m_deniedAt;
    QSet<QString> m_approvedThisRun;
    // Removed from the allow list while connections may still hold them.
    QSet<QString> m_forgotten;
    // Clients whose prompt is up, with every request waiting for its answer.
    QHash<QString, QList<Verdict>> m_waiting;
};
