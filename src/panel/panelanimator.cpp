/*
 * Drives a window's frame and opacity from one animation that runs from 0 to 1. Each run() first
 * drops the animation still in progress, then blends from the window's present state to the step's
 * targets and calls the completion at the end.
 */
#include "panel/panelanimator.h"

#include <QVariantAnimation>
#include <QWidget>

#include <cmath>

void QtPanelAnimator::run(QWidget *window, const Step &step, std::function<void()> done)
{
    if (m_running) {
        // Stopped, not finished: its completion must not run.
        m_running->disconnect();
        m_running->stop();
        m_running->deleteLater();
    }
    // Starting from the present state lets an interrupted move carry on from where it stands
    // instead of jumping.
    const QRect fromFrame = window->geometry();
    const qreal fromOpacity = window->windowOpacity();
    auto *animation = new QVariantAnimation(window);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(step.durationMs);
    animation->setEasingCurve(step.easing);
    QPointer<QWidget> target(window);
    QObject::connect(animation, &QVariantAnimation::valueChanged, window,
                     [target, step, fromFrame, fromOpacity](const QVariant &v) {
                         if (!target)
                             return;
                         const qreal t = v.toReal();
                         if (step.frame) {
                             const QRect &to = *step.frame;
                             // Rounds the distance covered, not the position: from 100 to 201 at t
                             // = 0.5 the distance is 50.5, rounded to 51, which gives 151.
                             const auto mix = [t](int a, int b) {
                                 return a + int(std::lround((b - a) * t));
                             };
                             target->setGeometry(QRect(mix(fromFrame.x(), to.x()), mix(fromFrame.y(), to.y()),
                                                       mix(fromFrame.width(), to.width()),
                                                       mix(fromFrame.height(), to.height())));
                         }
                         if (step.opacity)
                             target->setWindowOpacity(fromOpacity + (*step.opacity - fromOpacity) * t);
                     });
    QObject::connect(animation, &QVariantAnimation::finished, window, [done = std::move(done)] {
        if (done)
            done();
    });
    // Stored before start(), so a handler that calls run() again finds it. The animation deletes
    // itself once stopped, and the QPointer then reads null.
    m_running = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

PanelAnimator *PanelAnimator::system()
{
    // One instance serves all callers, who must not delete it.
    static QtPanelAnimator animator;
    return &animator;
}
