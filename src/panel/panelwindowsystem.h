#pragma once

class QWidget;

// What the history panel needs of the window system beyond Qt's own window calls. X11 has no panel that
// floats without activating its application, so the panel takes the keyboard when it shows and gives it
// back to the window that had it when it hides. Main thread.
class PanelWindowSystem
{
public:
    virtual ~PanelWindowSystem() = default;

    // Before each showing of the (unmapped) window: above other windows, on every desktop, in no taskbar or
    // pager.
    virtual void prepare(QWidget *window) = 0;
    // After the window is shown (remember true: first noting which window has the keyboard now, the one
    // it goes back to), or again after a menu or a prompt of ours had it.
    virtual void takeKeyboard(QWidget *window, bool remember) = 0;
    // While the window still has the keyboard, hands it back to the window remembered by takeKeyboard.
    virtual void returnKeyboard(QWidget *window) = 0;
    // Whether windows can be translucent (a compositing manager runs); without one there is no fade.
    virtual bool hasCompositor() const = 0;

    // The X11 backend under xcb, else Qt's own activation (offscreen, tests).
    static PanelWindowSystem *forPlatform();
};

// Qt's own activation only; every window can be translucent.
class QtPanelWindowSystem : public PanelWindowSystem
{
public:
    void prepare(QWidget *) override { }
    void takeKeyboard(QWidget *window, bool remember) override;
    void returnKeyboard(QWidget *) override { }
    bool hasCompositor() const override { return true; }
};
