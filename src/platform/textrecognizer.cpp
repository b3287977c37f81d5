/*
 * Hands out one shared Tesseract recogniser, created on first use.
 */
#include "platform/textrecognizer.h"

#include "platform/linux/tesseracttextrecognizer.h"

const TextRecognizer *TextRecognizer::system()
{
    static const TesseractTextRecognizer recognizer;
    return &recognizer;
}
