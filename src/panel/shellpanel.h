#pragma once

#include "model/clipitem.h"

// What the application shell needs of the history panel. The panel's own controller implements it and is
// installed at start-up; until then a stand-in that is never visible picks clips as the panel would.
// Main thread.
class ShellPanel
{
public:
    virtual ~ShellPanel() = default;

    static ShellPanel *shared();
    // Not owned; nullptr goes back to the stand-in.
    static void setShared(ShellPanel *panel);

    virtual bool isVisible() const = 0;
    // Shows the panel, or brings it forward, on the screen and edge the settings choose.
    virtual void show() = 0;
    virtual void hide(bool animated) = 0;
    // 0.15 s later, chooses the clip exactly as picking it in the panel does (never as plain text).
    virtual void chooseClipAfterDelay(const ClipItem &clip) = 0;
};

// No panel yet: never visible; choosing writes the clip back and pastes it 0.15 s later.
class StandInPanel final : public ShellPanel
{
public:
    static constexpr qint64 kChooseDelayMs = 150;

    bool isVisible() const override { return false; }
    void show() override { }
    void hide(bool) override { }
    void chooseClipAfterDelay(const ClipItem &clip) override;
};
