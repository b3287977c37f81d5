/*
 * A new snippet gets a random id and its UTC creation time before given values replace the
 * defaults.
 */
#include "model/snippet.h"

Snippet::Snippet()
    : id(QUuid::createUuid())
    , createdAt(QDateTime::currentDateTimeUtc())
{ }

Snippet::Snippet(const QString &name, const QString &body, const QString &symbol, qint64 sortOrder)
    : Snippet()
{
    this->name = name;
    this->body = body;
    this->symbol = symbol;
    this->sortOrder = sortOrder;
}
