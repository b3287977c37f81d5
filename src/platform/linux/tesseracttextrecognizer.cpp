#include "platform/linux/tesseracttextrecognizer.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <memory>

namespace {

struct Engine
{
    tesseract::TessBaseAPI api;
    bool ready = false;

    Engine()
    {
        // Tesseract talks on stderr about resolution guesses and the like; none of it is ours to show.
        api.SetVariable("debug_file", "/dev/null");
        ready = api.Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) == 0;
        if (ready)
            api.SetPageSegMode(tesseract::PSM_AUTO);
    }
    ~Engine() { api.End(); }
};

Engine *threadEngine()
{
    thread_local std::unique_ptr<Engine> engine;
    if (!engine)
        engine = std::make_unique<Engine>();
    return engine->ready ? engine.get() : nullptr;
}

} // namespace

QStringList TesseractTextRecognizer::recognizeLines(const QImage &image) const
{
    if (image.isNull() || image.width() < 3 || image.height() < 3)
        return {};
    Engine *engine = threadEngine();
    if (!engine)
        return {};
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    tesseract::TessBaseAPI &api = engine->api;
    api.SetImage(gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
    api.SetSourceResolution(96);
    QStringList lines;
    if (api.Recognize(nullptr) == 0) {
        std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
        if (it) {
            do {
                std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
                if (!text)
                    continue;
                const QString line = QString::fromUtf8(text.get()).trimmed();
                if (!line.isEmpty())
                    lines << line;
            } while (it->Next(tesseract::RIL_TEXTLINE));
        }
    }
    api.Clear();
    return lines;
}
