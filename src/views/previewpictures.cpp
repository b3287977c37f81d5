/*
 * Works out what a preview can show at the moment and starts the loads that are still needed.
 * pictures() branches on the clip's kind and looks in the shared caches and the view's own slots;
 * where both come up empty, begin() claims a slot for a key and await() ties the load's future to
 * it. The result lands in the slot through the application object, and the changed callback lets
 * the view call pictures() again to pick it up. Link pictures take the same path through
 * loadLinkPicture(), which also fills their caches.
 */
#include "views/previewpictures.h"

#include "views/cliplabels.h"
#include "views/fileclippreview.h"
#include "views/previewcaches.h"
#include "views/previewdecoding.h"

#include <QCoreApplication>

namespace {

QString idText(const ClipItem &clip)
{
    return clip.id.toString(QUuid::WithoutBraces);
}

// Changes with the presence (and, when read, the size) of a field, so that a picture that arrives later is
// looked for again.
QString fieldState(bool loaded, const std::optional<QByteArray> &data, bool stored)
{
    // A field that was read gives its byte count, so 5120 bytes become "5120" and an absent one
    // "0"; an unread field gives "stored" or "0". A preview added later thus turns "0" into
    // another text and the key changes with it.
    if (loaded)
        return data ? QString::number(data->size()) : QStringLiteral("0");
    return stored ? QStringLiteral("stored") : QStringLiteral("0");
}

} // namespace

QString PreviewPictureState::fileTaskKey(const ClipItem &clip, bool large)
{
    // The size is part of the key, so switching between the small and the large presentation
    // starts a new load.
    return idText(clip) + QLatin1Char('-') +
        fieldState(clip.largeDataLoaded, clip.thumbData, clip.storedHasThumbData) + QLatin1Char('-') +
        (large ? QStringLiteral("true") : QStringLiteral("false"));
}

bool PreviewPictureState::begin(Slot &slot, const QString &key)
{
    // A finished load counts as started too, so one that found nothing is not repeated under the
    // same key.
    if (slot.started && slot.key == key)
        return false;
    slot.key = key;
    slot.started = true;
    slot.done = false;
    // Outdates the run still under way: its continuation holds the old number and drops its
    // result. The earlier picture stays in the slot until it is replaced or reset.
    ++slot.generation;
    return true;
}

void PreviewPictureState::await(const std::shared_ptr<PreviewPictureState> &state,
                                Slot PreviewPictureState::*slot, QFuture<std::optional<QImage>> future,
                                QObject *context, Changed changed)
{
    // Weak, so a pending load does not keep the state alive after its view has let go of it.
    const std::weak_ptr<PreviewPictureState> weak = state;
    // Read after begin() has raised it, so begin() must come before await() for each load.
    const quint64 generation = ((*state).*slot).generation;
    // The application object carries the continuation: one bound to a view that has gone meanwhile would
    // never run, and Qt asserts on it.
    const QPointer<QObject> guard(context);
    // A null guard alone could not tell a context that was destroyed from one that was never
    // given.
    const bool guarded = context != nullptr;
    future.then(QCoreApplication::instance(),
                [weak, slot, generation, guard, guarded,
                 changed = std::move(changed)](std::optional<QImage> picture) {
                    const auto owner = weak.lock();
                    if (!owner || (guarded && !guard))
                        return;
                    Slot &s = (*owner).*slot;
                    if (s.generation != generation)
                        return; // a newer run of this slot is under way
                    s.done = true;
                    // An empty result leaves an earlier file or link picture in place, while the
                    // image slot takes it over as it is.
                    if (picture || slot == &PreviewPictureState::m_image)
                        s.picture = picture;
                    if (changed)
                        changed();
                });
}

PreviewPictures PreviewPictureState::pictures(const std::shared_ptr<PreviewPictureState> &state,
                                              const ClipItem &clip, bool large, QObject *context,
                                              Changed changed)
{
    PreviewPictures out;
    PreviewPictureState &s = *state;
    switch (clipKindOf(clip)) {
    case ClipKind::Image: {
        if (s.m_image.picture) {
            out.picture = *s.m_image.picture;
        } else if (auto hit = PreviewCaches::clipThumbnails().object(clip.id)) {
            // The cache is asked on each call before a load is considered, so a picture that
            // another view has decoded meanwhile is found even if this slot's own load gave
            // nothing.
            out.picture = *hit;
        } else if (begin(s.m_image, idText(clip))) {
            await(state, &PreviewPictureState::m_image, loadClipThumbnail(clip), context, changed);
        }
        break;
    }
    case ClipKind::File: {
        if (!FileClipPreview::mayShowPicture(clip))
            break;
        Slot &slot = s.m_file;
        const bool failed = slot.done && !slot.picture;
        if (failed) {
            out.fileFailed = true;
            break;
        }
        if (begin(slot, fileTaskKey(clip, large)))
            await(state, &PreviewPictureState::m_file, FileClipPreview::loadPicture(clip, large), context,
                  changed);
        // While a run for a new key is under way, the picture of the earlier run is still handed
        // out, together with loading set to true.
        if (slot.picture)
            out.picture = *slot.picture;
        out.loading = !slot.done;
        out.fileFailed = slot.done && !slot.picture;
        break;
    }
    case ClipKind::Link: {
        struct Field
        {
            Slot PreviewPictureState::*slot;
            LinkPicture which;
            QImage PreviewPictures::*out;
            bool present;
            QString key;
        };
        // The hero comes from the clip's image data and the icon from its thumbnail data; each has
        // its own slot and key, so one can load again without the other.
        const Field fields[] = {
            {&PreviewPictureState::m_hero, LinkPicture::Hero, &PreviewPictures::picture, clip.hasImageData(),
             idText(clip) + fieldState(clip.largeDataLoaded, clip.imageData, clip.storedHasImageData)},
            {&PreviewPictureState::m_icon, LinkPicture::Icon, &PreviewPictures::icon, clip.hasThumbData(),
             idText(clip) + fieldState(clip.largeDataLoaded, clip.thumbData, clip.storedHasThumbData)},
        };
        for (const Field &field : fields) {
            Slot &slot = s.*field.slot;
            if (auto hit = cachedClipImage(clip, field.which)) {
                // The slot serves as a fallback once the cache has dropped the picture, but only
                // under the same key, so a picture loaded for another clip is not shown.
                out.*field.out = *hit;
            } else if (slot.picture && slot.key == field.key) {
                out.*field.out = *slot.picture;
            } else if (field.present && begin(slot, field.key)) {
                // await() keeps the old picture when a load brings nothing; without this reset,
                // that picture would pass for the new key's result.
                slot.picture.reset();
                await(state, field.slot, loadLinkPicture(clip, field.which), context, changed);
            }
        }
        break;
    }
    default:
        break;
    }
    return out;
}

std::optional<QImage> cachedClipImage(const ClipItem &clip, LinkPicture which)
{
    // Both caches are keyed by the clip's id alone, so hero and icon need separate ones to not
    // overwrite each other.
    auto &cache = which == LinkPicture::Hero ? PreviewCaches::linkImages() : PreviewCaches::linkIcons();
    return cache.object(clip.id);
}

QFuture<std::optional<QImage>> loadLinkPicture(const ClipItem &clip, LinkPicture which)
{
    using namespace PreviewDecoding;
    if (auto hit = cachedClipImage(clip, which))
        return QtFuture::makeReadyFuture(std::optional<QImage>(*hit));
    const bool present = which == LinkPicture::Hero ? clip.hasImageData() : clip.hasThumbData();
    if (!present)
        return QtFuture::makeReadyFuture(std::optional<QImage>());
    // Copied because the continuation can run after the caller's clip has gone.
    const QUuid id = clip.id;
    QFuture<std::optional<QImage>> decoded = which == LinkPicture::Hero
        ? decodeField(PictureSource::of(clip), Field::Image, kLinkImageBound)
        : decodeField(PictureSource::of(clip), Field::Thumb, kLinkIconBound);
    // Bound to the application object, so the caches are filled on the main thread without
    // depending on a view.
    return decoded.then(QCoreApplication::instance(), [id, which](std::optional<QImage> picture) {
        if (!picture || picture->isNull())
            return std::optional<QImage>();
        if (which == LinkPicture::Hero)
            PreviewCaches::storeLinkImage(id, *picture);
        else
            PreviewCaches::storeLinkIcon(id, *picture);
        return picture;
    });
}
