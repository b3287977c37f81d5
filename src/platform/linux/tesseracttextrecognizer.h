#pragma once

#include "platform/textrecognizer.h"

// Tesseract with the English language data. Engines are shared by the threads that recognise, because
// loading the language model costs far more than one recognition; they all end with the application object.
class TesseractTextRecognizer final : public TextRecognizer
{
public:
    QStringList recognizeLines(const QImage &image) const override;

    // Waits for the recognitions in progress and ends every engine; later recognitions find nothing. Runs
    // by itself when the application object goes away.
    static void releaseEngines();
    // Engines lent out or ready for the next picture.
    static int liveEngines();
};
