#include "model/storesaver.h"

#include "model/modelcontext.h"
#include "platform/clock.h"

#include <QTimer>

StoreSaver::StoreSaver(ModelContext *context, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_clock(clock)
{ }

void StoreSaver::markChanged(bool save)
{
    if (save && !m_savePending) {
        m_savePending = true;
        QMetaObject::invokeMethod(this, &StoreSaver::saveWhenChecked, Qt::QueuedConnection);
    }
    bumpRevision();
}

void StoreSaver::bumpRevision()
{
    ++m_revision;
    Q_EMIT revisionChanged(m_revision);
}

void StoreSaver::saveWhenChecked()
{
    // A save would wait for the store's consistency check, which runs for a moment after the start; the
    // changes stay visible here meanwhile. Who asks for saveNow() needs them saved and waits.
    if (m_context->hasChanges() && m_context->awaitsStoreCheck()) {
        QTimer::singleShot(kCheckPollMs, this, &StoreSaver::saveWhenChecked);
        return;
    }
    saveNow();
}

void StoreSaver::saveNow()
{
    m_savePending = false;
    if (!m_context->hasChanges())
        return;
    QString error;
    if (m_context->save(&error)) {
        m_saveFailures = 0;
        Q_EMIT saved();
        return;
    }
    ++m_saveFailures;
    qWarning("Snipvale: save failed (%d): %s", m_saveFailures, qUtf8Printable(error));
    Q_EMIT saveFailed(m_saveFailures, error);
    if (m_saveFailures <= kMaxRetries)
        m_clock->singleShot(kRetryDelayMs, this, [this] { saveNow(); });
}
