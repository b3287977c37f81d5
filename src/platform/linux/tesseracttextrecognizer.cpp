#include "platform/linux/tesseracttextrecognizer.h"

#include "platform/linux/lazylibrary.h"

#include <QCoreApplication>
#include <QList>

// Only the declarations: the library itself is opened at the first recognition (see TesseractLibrary).
#include <tesseract/capi.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Tesseract and the thirty-odd libraries it brings (image codecs, an HTTP client with its TLS stacks,
// archive readers) are opened when the first picture is recognised, not at start: most sessions never
// recognise a picture, and mapping them all costs several megabytes of resident memory at launch.
struct TesseractLibrary
{
    decltype(&TessBaseAPICreate) create = nullptr;
    decltype(&TessBaseAPIDelete) destroy = nullptr;
    decltype(&TessBaseAPISetVariable) setVariable = nullptr;
    decltype(&TessBaseAPIInit2) init = nullptr;
    decltype(&TessBaseAPISetPageSegMode) setPageSegMode = nullptr;
    decltype(&TessBaseAPISetImage) setImage = nullptr;
    decltype(&TessBaseAPISetSourceResolution) setSourceResolution = nullptr;
    decltype(&TessBaseAPIRecognize) recognize = nullptr;
    decltype(&TessBaseAPIGetIterator) iterator = nullptr;
    decltype(&TessResultIteratorGetUTF8Text) iteratorText = nullptr;
    decltype(&TessResultIteratorNext) iteratorNext = nullptr;
    decltype(&TessResultIteratorDelete) deleteIterator = nullptr;
    decltype(&TessDeleteText) deleteText = nullptr;
    decltype(&TessBaseAPIClear) clear = nullptr;
    decltype(&TessBaseAPIEnd) end = nullptr;

    void bind(LazyLibrary &library)
    {
        library.bind(create, "TessBaseAPICreate");
        library.bind(destroy, "TessBaseAPIDelete");
        library.bind(setVariable, "TessBaseAPISetVariable");
        library.bind(init, "TessBaseAPIInit2");
        library.bind(setPageSegMode, "TessBaseAPISetPageSegMode");
        library.bind(setImage, "TessBaseAPISetImage");
        library.bind(setSourceResolution, "TessBaseAPISetSourceResolution");
        library.bind(recognize, "TessBaseAPIRecognize");
        library.bind(iterator, "TessBaseAPIGetIterator");
        library.bind(iteratorText, "TessResultIteratorGetUTF8Text");
        library.bind(iteratorNext, "TessResultIteratorNext");
        library.bind(deleteIterator, "TessResultIteratorDelete");
        library.bind(deleteText, "TessDeleteText");
        library.bind(clear, "TessBaseAPIClear");
        library.bind(end, "TessBaseAPIEnd");
    }
};

struct Engine
{
    const TesseractLibrary &tess;
    TessBaseAPI *api;
    bool ready = false;

    explicit Engine(const TesseractLibrary &library)
        : tess(library)
        , api(library.create())
    {
        if (!api)
            return;
        // Tesseract talks on stderr about resolution guesses and the like; none of it is ours to show.
        tess.setVariable(api, "debug_file", "/dev/null");
        ready = tess.init(api, nullptr, "eng", tesseract::OEM_LSTM_ONLY) == 0;
        if (ready)
            tess.setPageSegMode(api, tesseract::PSM_AUTO);
    }
    ~Engine()
    {
        if (!api)
            return;
        tess.end(api);
        tess.destroy(api);
    }
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;
};

// Engines are lent to the thread that recognises and taken back afterwards; one stays ready for the next
// picture, because loading the language model costs far more than a recognition.
//
// They all end when the application object goes away. Tesseract keeps its dictionaries in a static object
// of its own, destroyed with the process's other static objects; an engine that ends after that (one kept
// by a pool thread until the thread exits, which can be after the process has begun to exit) leaves its
// dictionaries behind. After the end, recognition finds nothing.
class EnginePool
{
public:
    static EnginePool &instance()
    {
        // Never destroyed: worker threads may still return an engine while the process exits.
        static EnginePool *pool = new EnginePool;
        return *pool;
    }

    std::unique_ptr<Engine> take()
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_closed)
                return nullptr;
            registerRelease();
            ++m_lent;
            if (!m_idle.isEmpty())
                return std::unique_ptr<Engine>(m_idle.takeLast());
        }
        // Null when the library is missing: recognition then finds nothing. Never unloaded: engines and
        // Tesseract's own static objects live until the process ends.
        const auto *library = lazyFunctions<TesseractLibrary>(QStringLiteral("tesseract"), 5);
        auto engine = library ? std::make_unique<Engine>(*library) : nullptr;
        if (!engine || !engine->ready) {
            giveBack(nullptr);
            return nullptr;
        }
        return engine;
    }

    void giveBack(std::unique_ptr<Engine> engine)
    {
        std::unique_ptr<Engine> extra;
        {
            std::lock_guard lock(m_mutex);
            if (engine && !m_closed && m_idle.isEmpty())
                m_idle.append(engine.release());
            else
                extra = std::move(engine);
            if (--m_lent == 0)
                m_returned.notify_all();
        }
    }

    // Waits for the engines in use (a recognition ends on its own), then ends every engine.
    void release()
    {
        QList<Engine *> idle;
        {
            std::unique_lock lock(m_mutex);
            m_closed = true;
            m_returned.wait_for(lock, std::chrono::seconds(30), [this] { return m_lent == 0; });
            idle = std::exchange(m_idle, {});
        }
        qDeleteAll(idle);
    }

    int liveEngines()
    {
        std::lock_guard lock(m_mutex);
        return int(m_idle.size()) + m_lent;
    }

private:
    void registerRelease()
    {
        if (m_registered || !QCoreApplication::instance())
            return;
        m_registered = true;
        qAddPostRoutine([] { EnginePool::instance().release(); });
    }

    std::mutex m_mutex;
    std::condition_variable m_returned;
    QList<Engine *> m_idle;
    int m_lent = 0;
    bool m_closed = false;
    bool m_registered = false;
};

} // namespace

QStringList TesseractTextRecognizer::recognizeLines(const QImage &image) const
{
    if (image.isNull() || image.width() < 3 || image.height() < 3)
        return {};
    std::unique_ptr<Engine> engine = EnginePool::instance().take();
    if (!engine)
        return {};
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const TesseractLibrary &tess = engine->tess;
    TessBaseAPI *api = engine->api;
    tess.setImage(api, gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
    tess.setSourceResolution(api, 96);
    QStringList lines;
    if (tess.recognize(api, nullptr) == 0) {
        if (TessResultIterator *it = tess.iterator(api)) {
            do {
                char *text = tess.iteratorText(it, tesseract::RIL_TEXTLINE);
                if (!text)
                    continue;
                const QString line = QString::fromUtf8(text).trimmed();
                tess.deleteText(text);
                if (!line.isEmpty())
                    lines << line;
            } while (tess.iteratorNext(it, tesseract::RIL_TEXTLINE));
            tess.deleteIterator(it);
        }
    }
    tess.clear(api);
    EnginePool::instance().giveBack(std::move(engine));
    return lines;
}

void TesseractTextRecognizer::releaseEngines()
{
    EnginePool::instance().release();
}

int TesseractTextRecognizer::liveEngines()
{
    return EnginePool::instance().liveEngines();
}
