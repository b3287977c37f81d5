#pragma once

#include <QObject>
#include <QStringList>

// Short alert sounds played by name. Main thread.
class Sounds : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Sounds() override = default;

    // The fourteen names that may be chosen, in the order the pickers list them ("Pop", "Tink", …).
    static const QStringList &names();

    // Plays the sound without waiting for it. Returns false, and plays nothing, for a name it cannot play.
    virtual bool play(const QString &name) = 0;
};
