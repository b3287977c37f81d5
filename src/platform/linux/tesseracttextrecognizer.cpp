#include "platform/linux/tesseracttextrecognizer.h"

#include <QCoreApplication>
#include <QList>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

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
        auto engine = std::make_unique<Engine>();
        if (!engine->ready) {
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
