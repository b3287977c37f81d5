#pragma once

#include "model/clipkind.h"

#include <QWidget>

class QPainter;

// The kind's symbol and title in its tint on a capsule of the tint at 0.13.
class KindPill : public QWidget
{
    Q_OBJECT
public:
    explicit KindPill(ClipKind kind, QWidget *parent = nullptr);

    void setKind(ClipKind kind);
    QSize sizeHint() const override;

    static QSizeF sizeFor(ClipKind kind);
    // Draws the pill with its leading edge at the rect's leading edge, centred vertically.
    static void paint(QPainter *painter, const QRectF &rect, ClipKind kind);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ClipKind m_kind;
};
