#pragma once

#include <QImage>
#include <QStringList>

// Reads the lines of text in a picture. Blocking and thread-safe: callers run it on a worker thread.
class TextRecognizer
{
public:
    virtual ~TextRecognizer() = default;

    // The recognised lines in reading order, without empty ones; empty when nothing is found or the
    // recogniser is unavailable.
    virtual QStringList recognizeLines(const QImage &image) const = 0;

    // The desktop's recogniser (Tesseract with English data); never null.
    static const TextRecognizer *system();
};
