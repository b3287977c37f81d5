#pragma once

#include "platform/sounds.h"

// Records the sounds played. Knows exactly the fourteen names, as the real sound theme mapping does.
class FakeSounds final : public Sounds
{
    Q_OBJECT
public:
    explicit FakeSounds(QObject *parent = nullptr);
    ~FakeSounds() override;

    bool play(const QString &name) override;

    // The names of the sounds that did play, in order.
    QStringList played() const { return m_played; }
    void clearPlayed() { m_played.clear(); }

private:
    QStringList m_played;
};
