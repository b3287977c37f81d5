#pragma once

#include "platform/textrecognizer.h"

// Tesseract with the English language data. Each worker thread keeps one engine, initialised on its first
// use, because loading the language model costs far more than one recognition.
class TesseractTextRecognizer final : public TextRecognizer
{
public:
    QStringList recognizeLines(const QImage &image) const override;
};
