#pragma once

#include <QObject>
#include <QStringList>

// Synthetic key presses into the frontmost application, and the permission they need. Main thread.
class KeySynth : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~KeySynth() override = default;

    // Whether the desktop lets this process post key events into other applications.
    virtual bool isTrusted() const = 0;
    // Asks the desktop for that permission with its own prompt, where it has one. The answer is not
    // reported: callers learn it by asking isTrusted() again later.
    virtual void requestTrust() = 0;
    // Presses and releases the paste shortcut (command-V; Ctrl+V on X11) in the frontmost application.
    // Terminal emulators take Ctrl+V as a key of their own and paste with Ctrl+Shift+V: a window whose
    // WM_CLASS (its instance or class name, in any case) is one of terminalClasses gets that instead.
    // Where our own window took the focus (the history panel), the backend first gives it back to the
    // window that had it, and releases modifiers the user still holds. Checks no permission itself and
    // reports no failure.
    virtual void postPaste(const QStringList &terminalClasses) = 0;
};
