#pragma once

#include <QWidget>

// The history panel's window: frameless, above other windows, without a taskbar entry, holding the panel's
// root view over its whole area. It takes the keyboard when shown (X11 has no window that floats without
// activating its application); the controller gives the keyboard back when it hides.
class ClipPanel : public QWidget
{
    Q_OBJECT
public:
    // Its first frame; every showing places it anew.
    static constexpr int kInitialWidth = 800;
    static constexpr int kInitialHeight = 330;

    // translucent: a compositor runs, so the rounded corners show what is behind; without one the panel is
    // an opaque rectangle.
    explicit ClipPanel(bool translucent, QWidget *parent = nullptr);
    ~ClipPanel() override;

    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    // A window-modal dialog of the panel is open (the new-board editor, a confirmation).
    bool hasSheet() const;

private:
    QWidget *m_content = nullptr;
};
