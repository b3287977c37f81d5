#include "platform/memorytrim.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

#include <vector>

namespace {

constexpr int kDelayMs = 5000;
// Before the trim, with room for the last work that the input set going.
constexpr int kThreadIdleMs = 3000;
// A few pools shared by all threads: as many as a search runs spans side by side, so that its workers
// hardly wait for each other's allocations, and far fewer than the one per thread that the allocator
// would make for the dozens of threads of the pools.
constexpr int kArenas = 8;
// Blocks from this size on come straight from the system and go back to it when freed. Fixed, so that
// the allocator no longer raises it as large blocks are freed (which sends every later picture and list
// into the pools).
constexpr int kOwnMappingBytes = 128 * 1024;
// Free memory at the top of a pool beyond this goes back at once. Small: the trim hands back free blocks
// inside every pool but the tops only of the main thread's, so for the threads' pools this is all that
// returns what a search or a store change left free at their tops.
constexpr int kTrimBytes = 128 * 1024;

std::vector<std::function<void()>> &releases()
{
    static std::vector<std::function<void()>> list;
    return list;
}

QTimer *timer()
{
    static QPointer<QTimer> instance;
    if (!instance) {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return nullptr;
        instance = new QTimer(app);
        instance->setSingleShot(true);
        instance->setInterval(kDelayMs);
        QObject::connect(instance, &QTimer::timeout, app, &MemoryTrim::now);
    }
    return instance;
}

class InputWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            // Restarting the timer is cheap, also for each object an event is passed on to.
            MemoryTrim::requestSoon();
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

namespace MemoryTrim {

void configureAllocator()
{
    mallopt(M_ARENA_MAX, kArenas);
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kTrimBytes);
}

void endIdleThreadsBeforeTrim(QThreadPool *pool)
{
    if (pool)
        pool->setExpiryTimeout(kThreadIdleMs);
}

void requestSoon()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, &MemoryTrim::requestSoon, Qt::QueuedConnection);
        return;
    }
    if (QTimer *t = timer())
        t->start();
}

void followInput(QCoreApplication *app)
{
    if (app)
        app->installEventFilter(new InputWatch(app));
}

void addRelease(std::function<void()> release)
{
    releases().push_back(std::move(release));
}

bool pending()
{
    QTimer *t = QCoreApplication::instance() ? timer() : nullptr;
    return t && t->isActive();
}

void now()
{
    for (const std::function<void()> &release : releases())
        release();
    malloc_trim(0);
}

} // namespace MemoryTrim
