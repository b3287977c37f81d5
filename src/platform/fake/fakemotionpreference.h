#pragma once

#include "platform/motionpreference.h"

// The desktop's motion switch as the test sets it.
class FakeMotionPreference final : public MotionPreference
{
    Q_OBJECT
public:
    using MotionPreference::MotionPreference;

    bool reduceMotion() const override { return m_reduce; }
    void setReduceMotion(bool reduce)
    {
        if (reduce == m_reduce)
            return;
        m_reduce = reduce;
        Q_EMIT changed(reduce);
    }

private:
    bool m_reduce = false;
};
