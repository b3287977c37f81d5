#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

// A board that clips can be pinned to. A clip names its board by the board's id text in pinboardID.
struct Pinboard
{
    Pinboard();
    Pinboard(const QString &name, const QString &symbol, const QString &colorHex, qint64 sortOrder);

    QUuid id;
    QString name = QStringLiteral("Board");
    QString symbol = QStringLiteral("pin.fill");
    QString colorHex = QStringLiteral("#12A37F");
    qint64 sortOrder = 0;
    QDateTime createdAt;

    qint64 rowId = 0;

    // The text clips store in pinboardID.
    QString idText() const;
    bool operator==(const Pinboard &other) const = default;
};
