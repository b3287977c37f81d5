#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

// A reusable text with {{name}} fields, filled in and pasted.
struct Snippet
{
    Snippet();
    Snippet(const QString &name, const QString &body, const QString &symbol, qint64 sortOrder);

    QUuid id;
    QString name = QStringLiteral("New Snippet");
    QString body;
    QString symbol = QStringLiteral("text.badge.plus");
    qint64 sortOrder = 0;
    qint64 useCount = 0;
    QDateTime createdAt;

    qint64 rowId = 0;

    bool operator==(const Snippet &other) const = default;
};
