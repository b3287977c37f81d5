#pragma once

#include "platform/sessionevents.h"

// Session events the test emits itself, e.g. Q_EMIT events.aboutToSleep().
class FakeSessionEvents final : public SessionEvents
{
    Q_OBJECT
public:
    explicit FakeSessionEvents(QObject *parent = nullptr);
    ~FakeSessionEvents() override;
};
