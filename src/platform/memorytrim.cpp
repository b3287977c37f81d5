#include "platform/memorytrim.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <malloc.h>

namespace {

constexpr int kDelayMs = 5000;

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

} // namespace

namespace MemoryTrim {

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

void now()
{
    malloc_trim(0);
}

} // namespace MemoryTrim
