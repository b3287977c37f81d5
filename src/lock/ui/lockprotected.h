#pragma once

#include "lock/lockscope.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class ClockTimer;
class Clock;
class Defaults;
class LockCard;
class LockManager;
class QGraphicsOpacityEffect;
class QVariantAnimation;

// Covers a window's content while the lock holds its scope locked: the content is hidden (no focus, no
// clicks, nothing for accessibility, and the windows it opened go with it until unlocked) and a LockCard
// stands in its place. While locked it asks for the unlock by itself a quarter of a second after the
// content is shown, after the lock state changes, and when its window becomes active, but not for an
// activation within 0.8 s of the end of an authentication: that is our own password prompt closing, and
// asking again would make Cancel impossible. Relocking is never its business; it follows the lock
// manager's published state and the lock settings.
class LockProtected : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kAskDelayMs = 250;
    static constexpr qint64 kAfterAuthQuietMs = 800;
    static constexpr int kFadeMs = 150;

    // content becomes a child of this cover. defaults null: the standard settings; clock null: the
    // platform's clock.
    LockProtected(LockScope scope, QWidget *content, LockManager *lock, Defaults *defaults = nullptr,
                  Clock *clock = nullptr, QWidget *parent = nullptr);
    ~LockProtected() override;

    LockScope scope() const { return m_scope; }
    QWidget *content() const { return m_content; }
    LockCard *card() const { return m_card; }
    bool isCovered() const { return m_covered; }

Q_SIGNALS:
    void coveredChanged(bool covered);

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void setCovered(bool covered);
    void fadeCard(bool in);
    void hideContentWindows();
    void showContentWindows();
    void watchWindow();
    void windowActivated();
    void askIfNeeded();
    void askNow();

    LockScope m_scope;
    QPointer<LockManager> m_lock;
    Defaults *m_defaults;
    Clock *m_clock;
    QWidget *m_content;
    LockCard *m_card;
    QGraphicsOpacityEffect *m_fade = nullptr;
    QVariantAnimation *m_fadeAnimation = nullptr;
    ClockTimer *m_askTimer;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focusBeforeCover;
    QList<QPointer<QWidget>> m_hiddenWindows;
    bool m_covered = false;
};
