/*
 * The counter and its mutex are mutable because recognizeLines is const, and the lock lets worker
 * threads recognize while the test reads calls().
 */
#pragma once

#include "platform/textrecognizer.h"

#include <QMutex>

// Answers every picture with the same lines and counts the calls.
class FakeTextRecognizer final : public TextRecognizer
{
public:
    explicit FakeTextRecognizer(QStringList lines = {})
        : m_lines(std::move(lines))
    { }

    QStringList recognizeLines(const QImage &image) const override
    {
        QMutexLocker lock(&m_mutex);
        ++m_calls;
        // A null image is counted too but yields no lines.
        return image.isNull() ? QStringList() : m_lines;
    }

    int calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

private:
    QStringList m_lines;
    mutable QMutex m_mutex;
    mutable int m_calls = 0;
};
