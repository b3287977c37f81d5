#pragma once

#include "mcp/intentgate.h"
#include "model/clipitem.h"
#include "platform/intentservice.h"

#include <QList>
#include <QObject>

#include <functional>

class ClipService;
class HistoryLock;

// The four intents the desktop's automation reaches the history through: the latest clip, a search, a
// copy of the best match and adding a text. Each passes the gate first; none ever hands out an image, a
// file or a sensitive clip. Main thread; the store is read on workers with contexts of their own.
class ClipIntents : public QObject
{
    Q_OBJECT
public:
    static inline const QString kLatestClip = QStringLiteral("LatestClipIntent");
    static inline const QString kSearchClips = QStringLiteral("SearchClipsIntent");
    static inline const QString kCopyClip = QStringLiteral("CopyClipIntent");
    static inline const QString kAddText = QStringLiteral("AddTextIntent");
    static constexpr int kLatestLook = 20;
    static constexpr int kRecentLook = 60;
    static constexpr int kDefaultLimit = 5;
    static constexpr int kMaxLimit = 50;

    // Writes a clip back to the clipboard as the app's own write and counts a use of it.
    using CopyClip = std::function<void(const ClipItem &clip)>;
    using Found = std::function<void(const QList<ClipItem> &clips)>;

    // service must outlive the intents.
    explicit ClipIntents(ClipService *service, QObject *parent = nullptr);
    ~ClipIntents() override;

    // Not owned; nullptr is "never locked".
    void setHistoryLock(const HistoryLock *lock) { m_gate.setHistoryLock(lock); }
    // Until one is set, "Copy a Clip" refuses rather than claim a copy it did not make.
    void setCopyClip(CopyClip copy) { m_copy = std::move(copy); }

    static QList<IntentDescription> descriptions();
    // Registers the four intents and the ready-made shortcuts; false when one could not be offered.
    bool registerOn(IntentService *intents);

    void latestClip(const IntentService::Reply &reply);
    void searchClips(const QString &query, qint64 limit, const IntentService::Reply &reply);
    void copyClip(const QString &query, const IntentService::Reply &reply);
    void addText(const QString &text, const IntentService::Reply &reply);

    // At most limit usable clips matching the search-box text, most recently used first. Reads off the main
    // thread and answers on it; never fails (a failed read finds nothing).
    void findIntentClips(const QString &query, qint64 limit, Found done);

    static bool isUsable(const ClipItem &clip);

private:
    // Answers with the refusal and gives false when the gate is closed.
    bool passGate(const IntentService::Reply &reply) const;
    // The first limit usable clips among the look most recently used.
    void readRecent(int look, qint64 limit, Found done);

    ClipService *m_service;
    IntentGate m_gate;
    CopyClip m_copy;
};
