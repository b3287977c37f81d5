#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

struct xcb_connection_t;

// Reads the CLIPBOARD selection on an X connection and a thread of its own, so that no owner, however slow
// or silent, can hold up the main thread. It follows the owner with XFixes; after each change of owner it
// reads the owner's targets (and a few small representations asked for at construction) and reports them
// as one snapshot. A change that comes while a read is under way abandons that read and starts over with
// the new owner, so a burst of copies costs one read of whatever the burst left behind. Every request has
// a short deadline; an owner that lets one pass is asked nothing more. Large representations are read on
// request, with INCR transfers, and stopped as soon as they pass the caller's limit.
class XcbSelectionReader final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 1000;

    struct Options
    {
        // How long an owner may take to answer one request (or send the next piece of a transfer).
        int timeoutMs = kDefaultTimeoutMs;
        // Targets read together with the owner's target list whenever it offers them, each up to 4 KiB.
        QStringList readAhead;
    };

    // What one owner offered. generation counts the changes of owner seen so far; owner is its window,
    // 0 when nobody owns the selection.
    struct Snapshot
    {
        quint64 generation = 0;
        quint32 owner = 0;
        // The target names in the owner's order, as the X server spells them.
        QStringList targets;
        QHash<QString, QByteArray> readAhead;
        // The owner let a request pass its deadline; what is missing was never answered.
        bool unanswered = false;
    };

    using Done = std::function<void(std::optional<QByteArray>)>;

    explicit XcbSelectionReader(const Options &options, QObject *parent = nullptr);
    ~XcbSelectionReader() override;

    // False when no X display could be reached; the reader then reports nothing.
    bool isConnected() const { return m_connection != nullptr; }

    // A window whose ownership is ours (the application's own writes): it is never read.
    void setOwnWindow(quint32 window) { m_ownWindow.store(window); }

    // Reads one target of the owner that the snapshot of this generation came from. Nothing when the
    // owner has changed since, refuses, does not answer in time, or offers more than maxBytes. done runs on
    // this object's thread, in a later turn of its event loop; a reply to a destroyed reader is dropped.
    void read(quint64 generation, const QString &target, qint64 maxBytes, Done done);

    // Requests sent to owners so far (for tests and diagnostics).
    int requestsSent() const { return m_requestsSent.load(); }

Q_SIGNALS:
    void snapshotReady(const XcbSelectionReader::Snapshot &snapshot);

private:
    struct Job
    {
        quint64 generation = 0;
        QString target;
        qint64 maxBytes = 0;
        Done done;
    };
    enum class Outcome { Ok, Refused, TooLarge, Unanswered, Superseded, Stopped };
    struct Pending
    {
        quint32 target = 0;
        quint32 property = 0;
        quint32 time = 0;
        bool answered = false;
        quint32 answer = 0; // the property the owner named, or none when it refused
        bool newValue = false; // a new piece of an INCR transfer is waiting in the property
    };

    void run();
    void handleEvents();
    bool waitForActivity(int timeoutMs);
    Outcome waitFor(const std::function<bool()> &done, quint64 generation);
    Outcome convert(quint32 target, qint64 maxBytes, QByteArray *out);
    Outcome readProperty(quint32 property, qint64 maxBytes, QByteArray *out);
    Outcome readIncremental(quint32 property, qint64 lowerBound, qint64 maxBytes, QByteArray *out,
                            quint64 generation);
    void readSnapshot();
    void serve(Job job);
    void answer(Done done, std::optional<QByteArray> bytes);
    quint32 atom(const QString &name);
    QStringList atomNames(const QList<quint32> &atoms);
    bool ownerIsDead() const;

    Options m_options;
    xcb_connection_t *m_connection = nullptr;
    quint32 m_window = 0;
    quint32 m_clipboard = 0;
    quint32 m_targetsAtom = 0;
    quint32 m_incrAtom = 0;
    quint8 m_xfixesEvent = 0;
    QList<quint32> m_properties;
    int m_nextProperty = 0;
    QHash<QString, quint32> m_atoms;
    QHash<quint32, QString> m_names;

    // Reader thread only.
    quint64 m_generation = 0;
    quint64 m_readGeneration = 0;
    quint32 m_owner = 0;
    quint32 m_ownerTime = 0;
    std::optional<std::pair<quint32, quint32>> m_deadOwner;
    Pending m_pending;

    std::atomic<quint32> m_ownWindow{0};
    std::atomic<int> m_requestsSent{0};
    std::atomic_bool m_stop{false};
    int m_wakeFd = -1;
    std::mutex m_jobsLock;
    std::deque<Job> m_jobs;
    std::thread m_thread;
};
