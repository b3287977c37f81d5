/*
 * Builds the menu of one clip in its constructor and wires every choice to code that runs on
 * trigger. Copying, favourite transforms and the app rule go to ClipActions, using a copy of the
 * clip taken when the menu was built. Details, all transforms, paste and delete go to the host's
 * handlers. Board changes and the screenshot mark go through editStored, which works on the record
 * in the ClipService. Entries carry object names, and findAction looks them up by these.
 */
#include "library/ui/clipcontextmenu.h"

#include "capture/clipactions.h"
#include "capture/ui/symbolicon.h"
#include "clips/clipservice.h"
#include "model/defaultnames.h"
#include "model/settingsstore.h"
#include "model/uuidtext.h"
#include "transforms/scriptrunner.h"
#include "transforms/texttransform.h"

#include <QCoreApplication>
#include <QPalette>

namespace {

// The value of a clip's language field that marks an image or file as a screenshot; the menu both
// tests for it and writes it.
const QString kScreenshotMark = QStringLiteral("screenshot");
// Starts the id of a favourite that is a user script; the script's UUID follows, in capitals and
// without braces.
const QString kUserPrefix = QStringLiteral("user:");

} // namespace

ClipContextMenu::ClipContextMenu(const ClipItem &item, const QList<Pinboard> &boards,
                                 const QList<UserScript> &scripts, ClipActionHandlers handlers,
                                 SettingsStore *settings, QWidget *parent)
    : QMenu(parent)
    , m_item(item)
    , m_boards(boards)
    , m_scripts(scripts)
    , m_handlers(std::move(handlers))
    , m_settings(settings ? settings : SettingsStore::shared())
{
    setObjectName(QStringLiteral("clipContextMenu"));
    // Comes last because it reads the clip, boards, scripts, handlers and settings stored above.
    // Nothing rebuilds the menu later, so changes to any of them do not show in a menu already
    // open.
    build();
}

ClipContextMenu::~ClipContextMenu() = default;

QAction *ClipContextMenu::findAction(const QString &name) const
{
    // The search goes down through child objects, and the submenus are children of this menu, so
    // their actions are found as well. Should two actions share a name, the first one found is
    // returned.
    const QList<QAction *> actions = findChildren<QAction *>(name);
    return actions.isEmpty() ? nullptr : actions.first();
}

void ClipContextMenu::build()
{
    const std::optional<ClipKind> kind = ClipKinds::fromRaw(m_item.kindRaw);
    // A kind text that names no kind is text for the paste and transform items, and no kind for the rest.
    const bool textual = ClipKinds::isTextual(kind.value_or(ClipKind::Text));
    const QColor ink = palette().color(QPalette::Text);
    const ClipItem clip = m_item;
    // The ink is captured by reference since add is called only while build runs. The run
    // callbacks live as long as their actions, so they hold the clip and handlers by value.
    const auto add = [this, &ink](QMenu *menu, const QString &name, const QString &text,
                                  const QString &symbol, std::function<void()> run) {
        QAction *action = menu->addAction(symbolIcon(symbol, ink), text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
        return action;
    };

    add(this, QStringLiteral("copy"), tr("Copy"), QStringLiteral("doc.on.doc"),
        [clip] { ClipActions::copyClipWithToast(clip, false, true); });
    // An empty paste handler means that the host cannot paste, and both paste entries are left
    // out. The open, transform and remove handlers are tested only on trigger, so their entries
    // stay in the menu without them.
    if (m_handlers.paste) {
        const auto paste = m_handlers.paste;
        add(this, QStringLiteral("paste"), tr("Paste"), QStringLiteral("arrow.down.doc"),
            [paste, clip] { paste(clip, false); });
        if (textual) {
            add(this, QStringLiteral("pastePlain"), tr("Paste as Plain Text"), QStringLiteral("textformat"),
                [paste, clip] { paste(clip, true); });
        }
    }
    // Compared with the optional itself: an unknown kind is unset and equals no kind, so it gets
    // no such entry although it counts as textual.
    if (kind == ClipKind::RichText) {
        add(this, QStringLiteral("copyPlain"), tr("Copy as Plain Text"), QStringLiteral("textformat"),
            [clip] { ClipActions::copyClipWithToast(clip, true, true); });
    }
    if (kind == ClipKind::Image && !m_item.ocrText.isEmpty()) {
        // The text and the sensitive flag both come from the clip handed to the callback, not from
        // the copy captured when the menu was built.
        add(this, QStringLiteral("copyImageText"), tr("Copy Text from Image"),
            QStringLiteral("text.viewfinder"), [clip] {
                // The text of a sensitive picture is as secret as the picture.
                ClipActions::whenAllowed(clip, [](const ClipItem &current) {
                    ClipActions::copyTextWithToast(
                        current.ocrText, QCoreApplication::translate("ClipContextMenu", "Image text copied"),
                        current.isSensitive);
                });
            });
    }
    if (textual) {
        // In a menu title a single ampersand marks the shortcut letter and is not shown. Doubling
        // it, "Transform && Copy", displays one; this is done after translation so that translated
        // titles are covered too.
        QMenu *transforms = addMenu(symbolIcon(QStringLiteral("wand.and.stars"), ink),
                                    tr("Transform & Copy").replace(QLatin1Char('&'), QStringLiteral("&&")));
        transforms->setObjectName(QStringLiteral("transformMenu"));
        // The submenu and the action that opens it have different names because findAction returns
        // actions only: "transformSubmenu" finds something, "transformMenu" does not.
        transforms->menuAction()->setObjectName(QStringLiteral("transformSubmenu"));
        buildTransforms(transforms);
    }
    addSeparator();

    QMenu *boards = addMenu(symbolIcon(QStringLiteral("pin"), ink),
                            m_item.isPinned() ? tr("Move to Board") : tr("Pin to Board"));
    boards->setObjectName(QStringLiteral("boardMenu"));
    boards->menuAction()->setObjectName(QStringLiteral("boardSubmenu"));
    buildBoards(boards);

    const auto open = m_handlers.open;
    add(this, QStringLiteral("details"), tr("Details"), QStringLiteral("info.circle"), [open, clip] {
        if (open)
            open(clip);
    });
    if (kind == ClipKind::Image || kind == ClipKind::File) {
        // Fixed when the menu is built, so the trigger does what the label said even if the stored
        // mark has changed since. Marking replaces whatever the language field held, and unmarking
        // empties it.
        const bool marked = m_item.language == kScreenshotMark;
        add(this, QStringLiteral("screenshotMark"),
            marked ? tr("Not a Screenshot") : tr("Mark as Screenshot"), QStringLiteral("camera.viewfinder"),
            [this, marked] {
                editStored(
                    [marked](ClipItem &stored) { stored.language = marked ? QString() : kScreenshotMark; });
            });
    }
    // Both are needed: the label shows the app's name, and ignoreApp is given the bundle ID along
    // with it.
    if (!m_item.sourceBundleID.isEmpty() && !m_item.sourceApp.isEmpty()) {
        add(this, QStringLiteral("neverSave"),
            tr("Never Save Clips from %1").arg(DefaultNames::display(m_item.sourceApp)),
            QStringLiteral("nosign"),
            [clip] { ClipActions::ignoreApp(clip.sourceBundleID, clip.sourceApp); });
    }
    addSeparator();
    const auto remove = m_handlers.remove;
    add(this, QStringLiteral("delete"), tr("Delete…"), QStringLiteral("trash"), [remove, clip] {
        if (remove)
            remove(clip);
    });
}

void ClipContextMenu::buildTransforms(QMenu *menu)
{
    const QColor ink = palette().color(QPalette::Text);
    const ClipItem clip = m_item;
    // Favourites keep their stored order. An id that is neither a built-in transform nor one of
    // the given scripts is skipped, so a favourite whose script is gone leaves no entry.
    for (const QString &id : m_settings->prefs().favoriteTransforms) {
        QString symbol;
        if (const TextTransform *builtin = TextTransform::byId(id)) {
            symbol = builtin->symbol();
        } else {
            const bool known = std::any_of(
                m_scripts.cbegin(), m_scripts.cend(), [&id](const UserScript &script) {
                    // The comparison is case-sensitive, so the capitals matter: the same UUID in
                    // small letters would not match and the favourite would be missing.
                    return id == kUserPrefix + script.id.toString(QUuid::WithoutBraces).toUpper();
                });
            if (!known)
                continue;
            symbol = QStringLiteral("wand.and.stars");
        }
        QAction *action = menu->addAction(symbolIcon(symbol, ink), ScriptRunner::displayName(id, m_scripts));
        action->setObjectName(QStringLiteral("transform:") + id);
        connect(action, &QAction::triggered, this,
                [clip, id] { ClipActions::runTransformOnClip(clip, id, false); });
    }
    // Without favourites this separator comes first in the submenu, where QMenu hides it by
    // default.
    menu->addSeparator();
    QAction *all = menu->addAction(symbolIcon(QStringLiteral("wand.and.stars"), ink), tr("All Transforms…"));
    all->setObjectName(QStringLiteral("allTransforms"));
    const auto transform = m_handlers.transform;
    connect(all, &QAction::triggered, this, [transform, clip] {
        if (transform)
            transform(clip);
    });
}

void ClipContextMenu::buildBoards(QMenu *menu)
{
    const QColor ink = palette().color(QPalette::Text);
    if (m_item.isPinned()) {
        QAction *unpin = menu->addAction(symbolIcon(QStringLiteral("pin.slash"), ink), tr("Unpin"));
        unpin->setObjectName(QStringLiteral("unpin"));
        connect(unpin, &QAction::triggered, this,
                [this] { editStored([](ClipItem &stored) { stored.pinboardID.clear(); }); });
    }
    for (const Pinboard &board : std::as_const(m_boards)) {
        const QString boardId = uuidText(board.id);
        // pinboardID is text, so the board's id is turned into the same form before comparing. The
        // clip's present board shows a checkmark in place of its own symbol; choosing it again
        // writes the same id.
        const QString symbol = m_item.pinboardID == boardId ? QStringLiteral("checkmark") : board.symbol;
        QAction *action = menu->addAction(symbolIcon(symbol, ink), DefaultNames::display(board.name));
        action->setObjectName(QStringLiteral("board:") + boardId);
        connect(action, &QAction::triggered, this, [this, boardId] {
            editStored([boardId](ClipItem &stored) { stored.pinboardID = boardId; });
        });
    }
    // Keeps the submenu of an unpinned clip from opening empty when there are no boards.
    if (m_boards.isEmpty()) {
        QAction *none = menu->addAction(tr("Create a board first"));
        none->setObjectName(QStringLiteral("noBoards"));
        none->setEnabled(false);
    }
}

void ClipContextMenu::editStored(const std::function<void(ClipItem &)> &edit)
{
    // The menu holds the clip as it was when it opened; the edit goes onto the stored record.
    ClipService *service = ClipService::shared();
    // Writing m_item back instead would undo changes made to other fields while the menu was open.
    // A clip deleted in the meantime is not found here and so is not written again.
    std::optional<ClipItem> stored = service->item(m_item.id);
    if (!stored)
        return;
    edit(*stored);
    service->updateItem(*stored);
}
