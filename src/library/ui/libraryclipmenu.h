#pragma once

#include "model/clipitem.h"
#include "model/pinboard.h"
#include "transforms/userscript.h"

#include <QList>

#include <functional>

class QMenu;
class QWidget;

// The Library's side of the shared clip context menu: the host's actions (the Library offers no paste) and
// the one place that builds the menu for a clip. The shared menu installs its builder here; until it does,
// a short menu of the host's own actions stands in.
struct LibraryClipActions
{
    std::function<void(const ClipItem &)> open;
    std::function<void(const ClipItem &)> transform;
    std::function<void(const ClipItem &)> remove;
};

namespace LibraryClipMenu {

using Builder = std::function<QMenu *(const ClipItem &clip, const QList<Pinboard> &boards,
                                      const QList<UserScript> &scripts, const LibraryClipActions &actions,
                                      QWidget *parent)>;
void setBuilder(Builder builder);
// The menu for a clip, owned by parent.
QMenu *build(const ClipItem &clip, const QList<Pinboard> &boards, const QList<UserScript> &scripts,
             const LibraryClipActions &actions, QWidget *parent);

} // namespace LibraryClipMenu
