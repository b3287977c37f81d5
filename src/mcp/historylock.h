#pragma once

// Whether the clip history is locked right now, as the app lock sees it. The clip host asks before every
// tool call and never starts an authentication itself. The default answers "unlocked"; the app wires the
// real lock in at start-up.
class HistoryLock
{
public:
    virtual ~HistoryLock() = default;

    // True while the history lock is on and no unlock is in force.
    virtual bool isHistoryLocked() const { return false; }

    // The default: never locked. Never null.
    static HistoryLock *unlocked()
    {
        static HistoryLock lock;
        return &lock;
    }
};
