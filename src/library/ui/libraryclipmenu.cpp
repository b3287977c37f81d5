/*
 * Builds a clip's context menu with an installed builder, or with a short menu of its own if none
 * is set. The builder lives in one static slot that setBuilder writes and build reads at each
 * call, so a new one counts from the next menu on.
 */
#include "library/ui/libraryclipmenu.h"

#include "app/symbols.h"
#include "capture/clipactions.h"

#include <QMenu>

namespace {

LibraryClipMenu::Builder &builder()
{
    // Created on first use, so setBuilder works even during static initialisation.
    static LibraryClipMenu::Builder instance;
    return instance;
}

} // namespace

namespace LibraryClipMenu {

void setBuilder(Builder b)
{
    builder() = std::move(b);
}

QMenu *build(const ClipItem &clip, const QList<Pinboard> &boards, const QList<UserScript> &scripts,
             const LibraryClipActions &actions, QWidget *parent)
{
    // An empty std::function tests false, so passing one to setBuilder brings the short menu back.
    if (builder())
        return builder()(clip, boards, scripts, actions, parent);
    auto *menu = new QMenu(parent);
    const QColor tint = menu->palette().color(QPalette::WindowText);
    menu->addAction(Symbols::icon(QStringLiteral("doc.on.doc"), tint), QMenu::tr("Copy"), menu,
                    [clip] { ClipActions::copyClipWithToast(clip, false, true); });
    menu->addSeparator();
    menu->addAction(Symbols::icon(QStringLiteral("info.circle"), tint), QMenu::tr("Details"), menu,
                    [clip, open = actions.open] {
                        if (open)
                            open(clip);
                    });
    menu->addSeparator();
    menu->addAction(Symbols::icon(QStringLiteral("trash"), tint), QMenu::tr("Delete…"), menu,
                    [clip, remove = actions.remove] {
                        if (remove)
                            remove(clip);
                    });
    return menu;
}

} // namespace LibraryClipMenu
