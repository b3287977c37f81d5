#pragma once

#include <QObject>
#include <QSet>
#include <QUuid>

// The clips that deletions under way are taking out of the store, from the moment each starts until it
// ends, and how far they have got: the lists leave these clips out at once, and the Library shows the
// progress, although their rows go a slice at a time. Owned by the clip service; main thread.
class LeavingClips : public QObject
{
    Q_OBJECT
public:
    explicit LeavingClips(QObject *parent = nullptr);
    ~LeavingClips() override;

    bool isEmpty() const { return m_ids.isEmpty(); }
    bool contains(const QUuid &id) const { return m_ids.contains(id); }
    qsizetype size() const { return m_ids.size(); }

    // Clips deleted so far of those asked, over every deletion under way; both 0 while none runs.
    qint64 deleted() const { return m_deleted; }
    qint64 asked() const { return m_asked; }

    // A deletion of these clips begins; its progress comes through noteDeleted, its end through finish.
    void begin(const QList<QUuid> &ids);
    void noteDeleted(qint64 count);
    void finish(const QList<QUuid> &ids);

Q_SIGNALS:
    // The clips left out changed.
    void changed();
    void progressChanged(qint64 deleted, qint64 asked);

private:
    QSet<QUuid> m_ids;
    int m_running = 0;
    qint64 m_deleted = 0;
    qint64 m_asked = 0;
};
