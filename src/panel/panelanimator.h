#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>

class QVariantAnimation;
class QWidget;

// Moves and fades the panel window. One animation per window at a time: starting another stops the one
// running, whose completion then never comes. Tests put in one that finishes when they say. Main thread.
class PanelAnimator
{
public:
    struct Step
    {
        // None: the frame stays where it is.
        std::optional<QRect> frame;
        // None: the opacity stays as it is (no compositor, so nothing can fade).
        std::optional<qreal> opacity;
        int durationMs = 0;
        QEasingCurve::Type easing = QEasingCurve::OutCubic;
    };

    virtual ~PanelAnimator() = default;
    virtual void run(QWidget *window, const Step &step, std::function<void()> done) = 0;

    // Qt's animation timer.
    static PanelAnimator *system();
};

class QtPanelAnimator final : public PanelAnimator
{
public:
    void run(QWidget *window, const Step &step, std::function<void()> done) override;

private:
    QPointer<QVariantAnimation> m_running;
};
