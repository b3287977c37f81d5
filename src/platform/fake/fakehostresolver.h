#pragma once

#include "platform/hostresolver.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

// Answers from a table set by the test; a name not in the table is a resolver error. Records every name it
// was asked for. Thread-safe, since resolution runs on worker threads.
class FakeHostResolver final : public HostResolver
{
public:
    void set(const QString &host, const QList<QHostAddress> &addresses)
    {
        QMutexLocker lock(&m_mutex);
        m_table[host.toLower()] = addresses;
    }

    std::optional<QList<QHostAddress>> resolve(const QString &host) const override
    {
        QMutexLocker lock(&m_mutex);
        m_asked.append(host);
        const auto it = m_table.constFind(host.toLower());
        if (it == m_table.constEnd())
            return std::nullopt;
        return *it;
    }

    QStringList asked() const
    {
        QMutexLocker lock(&m_mutex);
        return m_asked;
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, QList<QHostAddress>> m_table;
    mutable QStringList m_asked;
};
