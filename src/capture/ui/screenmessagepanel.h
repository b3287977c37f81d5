#pragma once

#include "capture/screenmessage.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPropertyAnimation;

// The window of the screen message: a capsule near the bottom of the screen under the mouse, above other
// windows, that neither takes the focus nor catches clicks. Without a compositing manager the window is the
// capsule's own shape, opaque.
class ScreenMessagePanel : public QWidget, public ScreenMessage::Presenter
{
    Q_OBJECT
public:
    explicit ScreenMessagePanel(QWidget *parent = nullptr);
    ~ScreenMessagePanel() override;

    void present(const QString &text, const QString &symbol) override;
    void fadeOut(qint64 durationMs) override;

    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int kMargin = 20;

    QRect capsule() const;

    // Whether the window is translucent, decided at the first showing.
    std::optional<bool> m_translucent;
    QLabel *m_symbol;
    QLabel *m_text;
    QPropertyAnimation *m_fade;
};
