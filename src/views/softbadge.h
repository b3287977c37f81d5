#pragma once

#include "model/clipitem.h"

#include <QWidget>

class QPainter;

// A self-contained square badge: the source app's icon, else a rounded square (corner 0.28 × size) with a
// gradient of the kind's tint and the kind's white symbol at 0.46 × size. Never "app.fill".
class SoftBadge : public QWidget
{
    Q_OBJECT
public:
    SoftBadge(const ClipItem &item, qreal size, QWidget *parent = nullptr);

    void setItem(const ClipItem &item);
    QSize sizeHint() const override;

    static qreal cornerRadius(qreal size) { return size * 0.28; }
    static qreal symbolSize(qreal size) { return size * 0.46; }
    static void paint(QPainter *painter, const QRectF &rect, const ClipItem &item);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ClipItem m_item;
    qreal m_size;
};
