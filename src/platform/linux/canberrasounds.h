#pragma once

#include "platform/sounds.h"

#include <memory>

// The fourteen alert sounds as events of the desktop's sound theme, played through libcanberra (which
// falls back to the freedesktop theme when the user's theme lacks an event). Playing happens on a worker
// thread, because opening the sound device can take a while; a sound that cannot be played stays silent.
class CanberraSounds final : public Sounds
{
    Q_OBJECT
public:
    explicit CanberraSounds(QObject *parent = nullptr);
    ~CanberraSounds() override;

    bool play(const QString &name) override;

    // The sound-theme event id that stands for the name; empty for a name outside the fourteen.
    static QString eventId(const QString &name);

private:
    struct Context;
    std::shared_ptr<Context> m_context;
};
