#pragma once

#include "model/clipitem.h"

#include <QFuture>
#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

// What a preview of a clip can show at this moment: the pictures that have been decoded for it so far.
struct PreviewPictures
{
    // Image clip: its thumbnail. File clip: the file's or the stored picture. Link clip: the hero picture.
    QImage picture;
    // Link clip: the site icon.
    QImage icon;
    // File clip: a picture is being looked for (the picture layout shows a progress mark meanwhile).
    bool loading = false;
    // File clip: no picture can be had, so the file names are listed.
    bool fileFailed = false;
};

// The picture state that one view keeps for the clip it shows (a card, a row, a preview widget): it starts
// the loads the clip needs once for each state of the clip's data, keeps their results as the view's own,
// and reports new ones. Loads are never cancelled: a result that comes after the view has gone still lands
// in the shared caches. Main thread.
class PreviewPictureState
{
public:
    using Changed = std::function<void()>;

    // What clip's preview in a presentation can show now; starts what is missing. changed is called on the
    // main thread, while context lives, when a load brings something to show.
    static PreviewPictures pictures(const std::shared_ptr<PreviewPictureState> &state, const ClipItem &clip,
                                    bool large, QObject *context, Changed changed);

    // The key a file preview's loading runs under: it starts again when a stored preview is added later.
    static QString fileTaskKey(const ClipItem &clip, bool large);

private:
    struct Slot
    {
        QString key;
        bool started = false;
        bool done = false;
        std::optional<QImage> picture;
        quint64 generation = 0;
    };

    // True when the slot's load is to start now: the first time, and again for a new key.
    static bool begin(Slot &slot, const QString &key);
    static void await(const std::shared_ptr<PreviewPictureState> &state, Slot PreviewPictureState::*slot,
                      QFuture<std::optional<QImage>> future, QObject *context, Changed changed);

    Slot m_image;
    Slot m_file;
    Slot m_hero;
    Slot m_icon;
};

// The picture of a link clip's field, decoded on the pool (the hero within 2,600 pixels, the icon within
// 256) and stored in its cache. Nothing, and nothing cached, for an absent field or one that is no picture.
enum class LinkPicture { Hero, Icon };
QFuture<std::optional<QImage>> loadLinkPicture(const ClipItem &clip, LinkPicture which);
// The cached picture of a link clip's field; never decodes.
std::optional<QImage> cachedClipImage(const ClipItem &clip, LinkPicture which);
