#pragma once

#include "panel/paneledge.h"

#include <QAbstractButton>

class QVariantAnimation;

// One edge tile of the History Panel page: a small screen with the panel's bar along its edge and the edge's
// name under it. Drawn the same in every writing direction, so "Left" always shows the bar on the left.
class EdgeOption : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kScreenWidth = 96;
    static constexpr int kScreenHeight = 64;

    explicit EdgeOption(PanelEdge edge, QWidget *parent = nullptr);
    ~EdgeOption() override;

    PanelEdge edge() const { return m_edge; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    // The bar's rectangle on a miniature screen of that size.
    static QRectF barRect(PanelEdge edge, const QSizeF &screen);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PanelEdge m_edge;
    bool m_selected = false;
    // 0: drawn as not selected, 1: as selected; animated between the two.
    double m_emphasis = 0;
    QVariantAnimation *m_animation;
};
