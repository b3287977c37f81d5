#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class ToastCenter;

// The toast line at the bottom of a window: put one on a window's central widget and it follows the
// shared ToastCenter, showing its message as a capsule 18 px above the bottom edge.
class ToastHost : public QWidget
{
    Q_OBJECT
public:
    explicit ToastHost(QWidget *window, ToastCenter *center = nullptr);
    ~ToastHost() override;

    QString text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void update();
    void place();

    QPointer<ToastCenter> m_center;
    QLabel *m_symbol;
    QLabel *m_text;
};
