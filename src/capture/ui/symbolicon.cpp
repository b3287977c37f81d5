#include "capture/ui/symbolicon.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

QIcon symbolIcon(const QString &symbol, const QColor &color)
{
    static const QHash<QString, QString> themeNames{
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("emblem-ok-symbolic")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("dialog-warning")},
        {QStringLiteral("tray"), QStringLiteral("mail-inbox")},
        {QStringLiteral("pin.fill"), QStringLiteral("pin")},
        {QStringLiteral("pin.slash"), QStringLiteral("window-unpin")},
        {QStringLiteral("nosign"), QStringLiteral("action-unavailable-symbolic")},
        {QStringLiteral("doc.on.clipboard"), QStringLiteral("edit-paste")},
        {QStringLiteral("arrow.down.circle.dotted"), QStringLiteral("dialog-information")},
        {QStringLiteral("square.stack.3d.up.fill"), QStringLiteral("view-list-symbolic")},
        {QStringLiteral("square.stack.3d.up.slash"), QStringLiteral("view-list-symbolic")},
    };
    const QIcon themed = QIcon::fromTheme(themeNames.value(symbol));
    if (!themed.isNull())
        return themed;
    QPixmap dot(16, 16);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(dot);
}
