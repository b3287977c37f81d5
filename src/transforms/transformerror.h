#pragma once

#include <QString>

// The one way a transform fails: a message for the user, already translated when the error is made, shown
// as it stands wherever the failure surfaces.
class TransformError
{
public:
    explicit TransformError(QString message)
        : m_message(std::move(message))
    { }

    const QString &message() const { return m_message; }

private:
    QString m_message;
};
