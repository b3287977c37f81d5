#pragma once

#include "mcp/historylock.h"

// A lock the test turns on and off.
class FakeHistoryLock : public HistoryLock
{
public:
    bool locked = false;
    bool isHistoryLocked() const override { return locked; }
};
