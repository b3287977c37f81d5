#pragma once

#include <QObject>

// Whether the desktop asks applications to keep movement to a minimum (its "reduce motion" or "disable
// animations" switch). Read at each use; changed is emitted when the desktop's answer changes. Main thread.
class MotionPreference : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~MotionPreference() override = default;

    virtual bool reduceMotion() const = 0;

Q_SIGNALS:
    void changed(bool reduceMotion);
};
