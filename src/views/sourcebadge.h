#pragma once

#include "model/clipitem.h"

#include <QWidget>

class QPainter;

// Where a clip came from, as a square glyph: the source app's icon, else a white symbol ("app.fill" for a
// named app, the kind's symbol otherwise). It draws no background: the classic card's tinted band or the
// detail view's tinted square is behind it.
class SourceBadge : public QWidget
{
    Q_OBJECT
public:
    SourceBadge(const ClipItem &item, qreal size, QWidget *parent = nullptr);

    void setItem(const ClipItem &item);
    QSize sizeHint() const override;

    // The symbol drawn when the app has no icon; empty when the icon is drawn.
    static QString glyphSymbol(const ClipItem &item);
    static void paint(QPainter *painter, const QRectF &rect, const ClipItem &item);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ClipItem m_item;
    qreal m_size;
};

// Draws an app's icon filling rect, smoothly; false when the app has no icon.
bool drawAppIcon(QPainter *painter, const QRectF &rect, const QString &bundleId);
