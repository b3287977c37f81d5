#pragma once

#include "model/accentpalette.h"

#include <QAbstractButton>

// One accent colour of the Appearance section: a filled circle (a colour wheel for the desktop's own accent)
// with a check mark and a wide ring while it is the accent in use.
class AccentSwatch : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kDiameter = 26;

    explicit AccentSwatch(AccentPalette accent, QWidget *parent = nullptr);
    ~AccentSwatch() override;

    AccentPalette accent() const { return m_accent; }
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AccentPalette m_accent;
    bool m_current = false;
};
