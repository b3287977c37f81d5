/*
 * Builds boards with a fresh random id and a UTC creation time.
 */
#include "model/pinboard.h"

#include "model/uuidtext.h"

Pinboard::Pinboard()
    : id(QUuid::createUuid())
    , createdAt(QDateTime::currentDateTimeUtc())
{ }

// Delegating sets id and createdAt first; rowId keeps its default 0.
Pinboard::Pinboard(const QString &name, const QString &symbol, const QString &colorHex, qint64 sortOrder)
    : Pinboard()
{
    this->name = name;
    this->symbol = symbol;
    this->colorHex = colorHex;
    this->sortOrder = sortOrder;
}

QString Pinboard::idText() const
{
    return uuidText(id);
}
