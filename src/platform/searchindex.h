#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// One entry of the desktop search index.
struct SearchableItem
{
    QString uniqueId;
    QString domainId; // deleting by domain removes every item of it
    QDateTime expirationDate; // invalid: never expires
    QString contentType = QStringLiteral("text");
    QString title;
    QString contentDescription;
    QDateTime contentCreationDate;
    QStringList keywords;
    QString kind;
    QString creator;
    QByteArray thumbnailData; // empty: no thumbnail

    friend bool operator==(const SearchableItem &, const SearchableItem &) = default;
};

// The desktop search index our items are offered in. Main thread; calls return at once and their failures
// are not reported (the index does its work on its own time). Work on a background thread hands its
// batches to the main thread.
class SearchIndex : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SearchIndex() override = default;

    // Adds the items; an item whose uniqueId is already indexed replaces it.
    virtual void indexItems(const QList<SearchableItem> &items) = 0;
    // Removes the items with these ids; unknown ids are ignored.
    virtual void deleteItems(const QStringList &uniqueIds) = 0;
    // Removes every item of the domain.
    virtual void deleteDomain(const QString &domainId) = 0;
    // The ids of the items of a domain that are in the index now.
    virtual QStringList itemIds(const QString &domainId) const = 0;

Q_SIGNALS:
    // The user opened a search result of ours.
    void itemActivated(const QString &uniqueId);
};
