#pragma once

#include <QWidget>

// The rounded box the detail views put content on: the control background colour, continuous corners,
// and optionally a hairline of the text colour at 8 % drawn inside the same shape.
class RoundedPanel : public QWidget
{
    Q_OBJECT
public:
    explicit RoundedPanel(qreal radius, bool outlined, QWidget *parent = nullptr);
    ~RoundedPanel() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_radius;
    bool m_outlined;
};
