#pragma once

#include "lock/lockscope.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

class LockManager;
class QLabel;
class QPushButton;

// What stands over locked content: a lock in the accent colour, what is locked, how to go on, the Unlock
// button and, after a failed attempt, the reason in red. It fills its place on the window's background so
// that nothing of the content shows through.
class LockCard : public QWidget
{
    Q_OBJECT
public:
    LockCard(LockScope scope, LockManager *lock, QWidget *parent = nullptr);
    ~LockCard() override;

    QLabel *titleLabel() const { return m_title; }
    QLabel *explanationLabel() const { return m_explanation; }
    QLabel *errorLabel() const { return m_error; }
    QPushButton *unlockButton() const { return m_unlock; }

    static QString title(LockScope scope);
    // A padlock drawn in the given colour, for the card and the lock buttons.
    static QIcon lockIcon(const QColor &color, int size);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void applyFonts();

    QPointer<LockManager> m_lock;
    QLabel *m_symbol;
    QLabel *m_title;
    QLabel *m_explanation;
    QPushButton *m_unlock;
    QLabel *m_error;
};
