/*
 * Answers a desktop's search calls by passing them to the index, which is both this adaptor's
 * parent and the object put on the bus. Searching yields ids, a narrower search takes earlier ids
 * back in, and ids are later described or activated, so an item may be gone by then.
 */
#include "platform/linux/searchprovider.h"

#include "platform/linux/localsearchindex.h"

#include <QDBusMetaType>

SearchProvider::SearchProvider(LocalSearchIndex *index)
    : QDBusAbstractAdaptor(index)
    , m_index(index)
{
    // Qt D-Bus can't marshal this list type until it is registered, and GetResultMetas returns it.
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

bool SearchProvider::registerOn(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    // Adaptors are exported through their parent, hence the index here. The object precedes the
    // name, so whoever sees the name finds it.
    if (!bus.registerObject(kPath, m_index))
        return false;
    return bus.registerService(kService);
}

QStringList SearchProvider::GetInitialResultSet(const QStringList &terms)
{
    if (!mayAnswer())
        return {};
    return m_index->search(terms, {}, kMaxResults);
}

QStringList SearchProvider::GetSubsearchResultSet(const QStringList &previousResults,
                                                  const QStringList &terms)
{
    if (!mayAnswer())
        return {};
    return m_index->search(terms, previousResults, kMaxResults);
}

QList<QVariantMap> SearchProvider::GetResultMetas(const QStringList &identifiers)
{
    QList<QVariantMap> metas;
    if (!mayAnswer())
        return metas;
    for (const QString &id : identifiers) {
        const auto item = m_index->item(id);
        // Unknown ids are skipped, so the reply can be shorter than the request.
        if (!item)
            continue;
        metas << QVariantMap{{QStringLiteral("id"), id},
                             {QStringLiteral("name"), item->title},
                             {QStringLiteral("description"), item->contentDescription.left(200)}};
    }
    return metas;
}

void SearchProvider::ActivateResult(const QString &identifier, const QStringList &, uint)
{
    if (mayAnswer() && m_index->item(identifier))
        m_index->activate(identifier);
}

void SearchProvider::LaunchSearch(const QStringList &terms, uint)
{
    Q_EMIT searchLaunched(terms);
}
