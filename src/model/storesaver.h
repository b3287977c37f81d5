#pragma once

#include <QObject>

class Clock;
class ModelContext;

// Turns the many small writes of the program into few saves of the main context: every writer marks a
// change, which moves the revision and queues at most one save for the next turn of the event loop. A
// failed save is logged and retried 3 s later, at most five times in a row.
class StoreSaver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 revision READ revision NOTIFY revisionChanged)
public:
    static constexpr qint64 kRetryDelayMs = 3000;
    static constexpr int kMaxRetries = 5;
    static constexpr int kCheckPollMs = 25;

    StoreSaver(ModelContext *context, Clock *clock, QObject *parent = nullptr);

    qint64 revision() const { return m_revision; }
    int saveFailures() const { return m_saveFailures; }
    bool savePending() const { return m_savePending; }

    void markChanged(bool save);
    // Moves the revision without a save (changes that arrived from elsewhere).
    void bumpRevision();
    // Saves now when there is anything to save; while the store's consistency check runs, after waiting
    // for it.
    void saveNow();

Q_SIGNALS:
    void revisionChanged(qint64 revision);
    void saveFailed(int failures, const QString &error);
    // The main context's changes reached the file.
    void saved();

private:
    void saveWhenChecked();

    ModelContext *m_context;
    Clock *m_clock;
    qint64 m_revision = 0;
    int m_saveFailures = 0;
    bool m_savePending = false;
};
