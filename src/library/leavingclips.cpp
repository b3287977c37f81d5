/*
 * Overlapping deletions share one set of ids and one pair of totals, which begin adds to,
 * noteDeleted advances and the last finish resets.
 */
#include "library/leavingclips.h"

LeavingClips::LeavingClips(QObject *parent)
    : QObject(parent)
{ }

LeavingClips::~LeavingClips() = default;

void LeavingClips::begin(const QList<QUuid> &ids)
{
    ++m_running;
    m_asked += ids.size();
    m_ids.reserve(m_ids.size() + ids.size());
    for (const QUuid &id : ids)
        m_ids.insert(id);
    Q_EMIT changed();
    Q_EMIT progressChanged(m_deleted, m_asked);
}

void LeavingClips::noteDeleted(qint64 count)
{
    if (m_running == 0)
        return;
    m_deleted = std::min(m_asked, m_deleted + count);
    Q_EMIT progressChanged(m_deleted, m_asked);
}

void LeavingClips::finish(const QList<QUuid> &ids)
{
    if (m_running == 0)
        return;
    for (const QUuid &id : ids)
        m_ids.remove(id);
    // With 3 and 5 clips asked by two deletions, progress stays out of 8 until both end.
    if (--m_running == 0) {
        m_ids.clear();
        m_deleted = 0;
        m_asked = 0;
    }
    Q_EMIT changed();
    Q_EMIT progressChanged(m_deleted, m_asked);
}
