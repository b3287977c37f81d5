/*
 * Reads text out of clip pictures, gives file clips a preview, takes saved previews away and marks
 * older screenshots. Decoding runs on the utility pool with ids and plain values; the results
 * return to the main thread, where each record is fetched again by id before it is written, since
 * the clip may have been deleted or changed meanwhile. The text scan remembers the ids it tried in
 * m_scanned, while the preview and screenshot passes each keep a stored flag.
 */
#include "clips/clipservice.h"

#include "clips/analysis.h"
#include "clips/imagecodec.h"
#include "clips/imagerecognition.h"
#include "clips/screenshotbackfill.h"
#include "clips/spotlightindex.h"
#include "clips/striptracking.h"
#include "model/defaultnames.h"
#include "model/defaults.h"
#include "model/modelcontainer.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "model/uuidtext.h"
#include "platform/background.h"
#include "platform/memorytrim.h"

#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent>

// Pictures ------------------------------------------------------------------------------------------------

void ClipService::scanIfNeeded(const ClipItem &clip, const std::optional<QByteArray> &imageData)
{
    const SyncedPrefs prefs = m_settings->prefs();
    // Sensitive clips are never scanned here. While an id stays in m_scanned it is not tried
    // again, even if its scan found nothing, so a picture without text is not decoded on each
    // call.
    if (!prefs.ocrImages || !clip.ocrText.isEmpty() || clip.isSensitive || m_scanned.contains(clip.id))
        return;
    std::optional<QByteArray> given;
    bool readStored = false;
    QString path;
    const ClipKind kind = clip.kind();
    if (kind == ClipKind::Image && imageData) {
        given = imageData;
    } else if (kind == ClipKind::Image && clip.byteCount > 0) {
        // The caller has no bytes at hand but the store does; the worker loads them, which keeps
        // the large read off this thread.
        readStored = true;
    } else if (kind == ClipKind::File) {
        // Only the first picture counts: for notes.txt, a.png and b.png the scan reads a.png.
        for (const QString &p : clip.filePaths()) {
            if (isPictureFile(p)) {
                path = p;
                break;
            }
        }
        if (path.isEmpty())
            return;
    } else {
        return;
    }
    // Marked before the work starts, so a second call during the scan stops at the check above.
    // The early returns leave the id unmarked, and such a clip can still be scanned later.
    m_scanned.insert(clip.id);
    const QUuid id = clip.id;
    const auto store = m_store;
    const ImageRecognition *recognition = m_recognition;
    runInBackground(
        utilityPool(), this,
        [store, id, given, readStored, path, recognition]() -> std::pair<QString, bool> {
            std::optional<QByteArray> bytes = given;
            if (readStored) {
                auto context = store->newContext();
                const auto found = context->fetchClips(ClipQuery::withId(id).limited(1).includingLargeData());
                if (found && !found->isEmpty())
                    bytes = found->first().imageData;
            } else if (!path.isEmpty()) {
                bytes = ImageCodec::readPictureFile(path, kPictureFileScanLimit);
            }
            // Unreadable bytes and a picture without text both come back as an empty string, so
            // the main thread treats them alike.
            if (!bytes)
                return {QString(), false};
            const QString text = recognition->recognizeNow(*bytes);
            if (text.isEmpty())
                return {QString(), false};
            return {text, detectSecrets(text)};
        },
        [this, id](std::pair<QString, bool> found) {
            const auto &[text, secret] = found;
            if (text.isEmpty()) {
                // A picture without text still decides the rules that waited for its text: "is empty" is a
                // known yes now.
                if (auto record = item(id))
                    rules()->resumeAfterOCR(*record);
            } else {
                if (auto record = item(id)) {
                    record->ocrText = text;
                    // Secrets are looked for on the pool, but the preference is read here, so a
                    // change made during the scan still counts.
                    if (secret && m_settings->prefs().detectSensitive) {
                        record->isSensitive = true;
                        removeClipsFromSpotlight({id});
                    }
                    updateItem(*record);
                    m_main->loadLargeData(*record);
                    indexClipInSpotlight(*record);
                    rules()->resumeAfterOCR(*record);
                }
            }
            // Sent for each scan that ran, also when no text was found or the clip is gone, but
            // not when the method returned before starting one.
            Q_EMIT scanFinished(id);
        });
}

// Setting force skips only the check of the flag; the preference for file previews still has the
// last word.
void ClipService::backfillFilePreviews(bool force)
{
    if (!SettingsStore::previewFiles())
        return;
    Defaults *defaults = Defaults::standard();
    if (!force && defaults->boolean(QStringLiteral("filePreviewBackfill1"), false))
        return;
    // Set before the query, so a later unforced call returns early even if this one finds no work.
    defaults->setValue(QStringLiteral("filePreviewBackfill1"), true);
    // The same bit test, inverted, picks the clips in removeSavedPreviews.
    const auto clips =
        m_main->fetchClips(ClipQuery().andWhere(QStringLiteral("kindRaw = 'file' AND (dataFlags & 4) = 0")))
            .value_or(QList<ClipItem>());
    QList<std::pair<QUuid, QString>> work;
    for (const ClipItem &clip : clips) {
        for (const QString &path : clip.filePaths()) {
            if (isPictureFile(path)) {
                work.append({clip.id, path});
                break;
            }
        }
    }
    if (work.isEmpty())
        return;
    // The job does not keep the service alive, so the pointer is tested in each lambda on the main
    // thread before use.
    QPointer<ClipService> self(this);
    // Reports back item by item through the main thread, so nothing waits on this future.
    (void)QtConcurrent::run(utilityPool(), [work, self] {
        for (const auto &[id, path] : work) {
            if (!QFileInfo::exists(path))
                continue;
            auto bytes = ImageCodec::fileThumbnailJPEG(path, 900);
            if (!bytes)
                continue;
            QMetaObject::invokeMethod(qApp, [self, id, bytes] {
                if (!self)
                    return;
                auto record = self->item(id);
                // A preview that arrived while this one was being made is kept.
                if (!record || record->hasThumbData())
                    return;
                self->m_main->loadLargeData(*record);
                record->thumbData = bytes;
                self->m_main->update(*record);
            });
        }
        // Posted after the items from the same thread to the same receiver, so it runs behind them
        // and the change is announced once.
        QMetaObject::invokeMethod(qApp, [self] {
            if (self)
                self->markChanged(true);
        });
    });
}

void ClipService::removeSavedPreviews()
{
    const auto clips = m_main->fetchClips(
        ClipQuery()
            .andWhere(QStringLiteral("kindRaw = 'file' AND (dataFlags & 4) != 0"))
            .includingLargeData());
    if (!clips || clips->isEmpty())
        return;
    for (ClipItem clip : *clips) {
        clip.thumbData.reset();
        m_main->update(clip);
    }
    markChanged(true);
}

// The steps of the pass live in ScreenshotBackfill::run, which reaches the clips and the flag only
// through this adapter. Being local to a member function, the class may use the service's private
// m_main.
int ClipService::backfillScreenshots()
{
    class MainStore final : public ScreenshotBackfill::Store
    {
    public:
        explicit MainStore(ClipService *service)
            : m_service(service)
        { }
        bool isFlagSet() const override
        {
            return Defaults::standard()->boolean(QString::fromLatin1(ScreenshotBackfill::flagKey), false);
        }
        void setFlag() override
        {
            Defaults::standard()->setValue(QString::fromLatin1(ScreenshotBackfill::flagKey), true);
        }
        std::optional<QList<ScreenshotBackfill::Clip>> unmarkedPictureClips() override
        {
            const auto clips = m_service->m_main->fetchClips(
                ClipQuery().andWhere(QStringLiteral("language = '' AND kindRaw IN ('image', 'file')")));
            // Keeps a failed read apart from a list that is merely empty.
            if (!clips)
                return std::nullopt;
            QList<ScreenshotBackfill::Clip> result;
            for (const ClipItem &c : *clips) {
                result << ScreenshotBackfill::Clip{uuidText(c.id),    c.kindRaw,   c.language,
                                                   c.filePaths(),     c.sourceApp, int(c.imageWidth),
                                                   int(c.imageHeight)};
            }
            return result;
        }
        void setLanguage(const QString &clipId, const QString &language) override
        {
            // The id left as text and is parsed back here; if the clip has gone since, the loop
            // has nothing to do.
            const auto rows = m_service->m_main->fetchClips(ClipQuery::withId(QUuid::fromString(clipId)));
            for (ClipItem clip : rows.value_or(QList<ClipItem>())) {
                clip.language = language;
                m_service->m_main->update(clip);
            }
        }
        void requestSave() override { m_service->markChanged(true); }

    private:
        ClipService *m_service;
    };
    MainStore store(this);
    return ScreenshotBackfill::run(store);
}
