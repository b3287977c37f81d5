#pragma once

#include "library/ui/clipactionhandlers.h"
#include "model/clipitem.h"
#include "model/pinboard.h"
#include "model/userscript.h"

#include <QList>
#include <QMenu>

class SettingsStore;

// The context menu of one clip, in the Library's grid and the history panel's list: copy it (as stored or as
// plain text), paste it where the host can, copy the text found in a picture, run the favourite transforms,
// put it on a board or take it off, show its details, mark a picture or file as a screenshot, never save
// clips from its app again, and delete it. Built afresh each time it opens, from the clip, boards, scripts
// and favourites of that moment; items that do not apply are left out, never disabled. Main thread.
class ClipContextMenu : public QMenu
{
    Q_OBJECT
public:
    // settings null: the shared settings store.
    ClipContextMenu(const ClipItem &item, const QList<Pinboard> &boards, const QList<UserScript> &scripts,
                    ClipActionHandlers handlers, SettingsStore *settings = nullptr,
                    QWidget *parent = nullptr);
    ~ClipContextMenu() override;

    // The action with this object name, in this menu or a submenu; null when absent.
    QAction *findAction(const QString &name) const;

private:
    void build();
    void buildTransforms(QMenu *menu);
    void buildBoards(QMenu *menu);
    // The clip as stored now, edited and written back; nothing when it is gone.
    void editStored(const std::function<void(ClipItem &)> &edit);

    ClipItem m_item;
    QList<Pinboard> m_boards;
    QList<UserScript> m_scripts;
    ClipActionHandlers m_handlers;
    SettingsStore *m_settings;
};
