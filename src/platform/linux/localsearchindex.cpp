#include "platform/linux/localsearchindex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

namespace {

QJsonObject toJson(const SearchableItem &item)
{
    QJsonArray keywords;
    for (const QString &k : item.keywords)
        keywords.append(k);
    return QJsonObject{
        {QStringLiteral("id"), item.uniqueId},
        {QStringLiteral("domain"), item.domainId},
        {QStringLiteral("title"), item.title},
        {QStringLiteral("description"), item.contentDescription},
        {QStringLiteral("created"), double(item.contentCreationDate.toMSecsSinceEpoch())},
        {QStringLiteral("keywords"), keywords},
        {QStringLiteral("kind"), item.kind},
        {QStringLiteral("creator"), item.creator},
        {QStringLiteral("thumbnail"), QString::fromLatin1(item.thumbnailData.toBase64())},
    };
}

SearchableItem fromJson(const QJsonObject &o)
{
    SearchableItem item;
    item.uniqueId = o.value(QLatin1String("id")).toString();
    item.domainId = o.value(QLatin1String("domain")).toString();
    item.title = o.value(QLatin1String("title")).toString();
    item.contentDescription = o.value(QLatin1String("description")).toString();
    item.contentCreationDate = QDateTime::fromMSecsSinceEpoch(
        qint64(o.value(QLatin1String("created")).toDouble()), Qt::UTC);
    for (const QJsonValue &k : o.value(QLatin1String("keywords")).toArray())
        item.keywords << k.toString();
    item.kind = o.value(QLatin1String("kind")).toString();
    item.creator = o.value(QLatin1String("creator")).toString();
    item.thumbnailData = QByteArray::fromBase64(o.value(QLatin1String("thumbnail")).toString().toLatin1());
    return item;
}

} // namespace

LocalSearchIndex::LocalSearchIndex(const QString &filePath, QObject *parent)
    : SearchIndex(parent)
    , m_path(filePath)
{
    load();
}

LocalSearchIndex::~LocalSearchIndex()
{
    flush();
}

void LocalSearchIndex::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_readOnly = true;
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) {
        // The index can always be rebuilt from the store; a damaged file is simply replaced.
        return;
    }
    for (const QJsonValue &v : doc.array()) {
        SearchableItem item = fromJson(v.toObject());
        if (!item.uniqueId.isEmpty())
            m_items.insert(item.uniqueId, item);
    }
}

void LocalSearchIndex::indexItems(const QList<SearchableItem> &items)
{
    for (const SearchableItem &item : items)
        m_items.insert(item.uniqueId, item);
    scheduleWrite();
}

void LocalSearchIndex::deleteItems(const QStringList &uniqueIds)
{
    for (const QString &id : uniqueIds)
        m_items.remove(id);
    scheduleWrite();
}

void LocalSearchIndex::deleteDomain(const QString &domainId)
{
    m_items.removeIf([&](const auto &it) { return it.value().domainId == domainId; });
    scheduleWrite();
}

QStringList LocalSearchIndex::itemIds(const QString &domainId) const
{
    QStringList ids;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.value().domainId == domainId)
            ids << it.key();
    }
    return ids;
}

QStringList LocalSearchIndex::search(const QStringList &terms, const QStringList &within) const
{
    QStringList result;
    auto matches = [&](const SearchableItem &item) {
        for (const QString &term : terms) {
            if (!item.title.contains(term, Qt::CaseInsensitive) &&
                !item.contentDescription.contains(term, Qt::CaseInsensitive) &&
                !item.keywords.contains(term, Qt::CaseInsensitive))
                return false;
        }
        return true;
    };
    if (!within.isEmpty()) {
        for (const QString &id : within) {
            auto it = m_items.constFind(id);
            if (it != m_items.constEnd() && matches(*it))
                result << id;
        }
        return result;
    }
    QList<const SearchableItem *> found;
    for (const SearchableItem &item : m_items) {
        if (matches(item))
            found << &item;
    }
    std::sort(found.begin(), found.end(), [](const SearchableItem *a, const SearchableItem *b) {
        return a->contentCreationDate > b->contentCreationDate;
    });
    for (const SearchableItem *item : found)
        result << item->uniqueId;
    return result;
}

std::optional<SearchableItem> LocalSearchIndex::item(const QString &uniqueId) const
{
    auto it = m_items.constFind(uniqueId);
    if (it == m_items.constEnd())
        return std::nullopt;
    return *it;
}

void LocalSearchIndex::scheduleWrite()
{
    if (m_writeScheduled)
        return;
    m_writeScheduled = true;
    QTimer::singleShot(0, this, [this] { flush(); });
}

bool LocalSearchIndex::flush()
{
    if (!m_writeScheduled || m_readOnly || m_path.isEmpty())
        return true;
    m_writeScheduled = false;
    QJsonArray array;
    for (const SearchableItem &item : std::as_const(m_items))
        array.append(toJson(item));
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(array).toJson(QJsonDocument::Compact));
    return file.commit();
}
