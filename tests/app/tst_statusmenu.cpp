// The tray menu: its items in every state of the lock, the capture and the Clip Queue; its icon; the clip
// items; choosing one; the age label.
#include "snipvalewidgettest.h"

#include "shellfixture.h"

#include "app/appcommands.h"
#include "app/statusmenucontroller.h"
#include "model/relativeage.h"
#include "platform/hotkeys.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QSystemTrayIcon>

#include <cmath>

namespace {

// Adds to the shell fixture a controller wired to its clips, monitor, Clip Queue and hot keys, and
// a record of the clips chosen. The record is declared before the controller, so it is destroyed
// after the controller whose action writes to it.
struct MenuFixture : ShellFixture
{
    QList<QUuid> chosen;
    StatusMenuController menu;

    MenuFixture()
    {
        // The last service returns a null image for whatever string it is handed, so no test
        // depends on image files.
        menu.setServices({clips.service.get(), monitor.get(), &stack, hotKeys.get(), clips.defaults.get(),
                          [](const QString &) {
                              return QImage();
                          }});
        StatusMenuController::Actions actions;
        // Notes the id instead of pasting. As a list it shows the order and the number of choices,
        // so a clip chosen twice or by mistake is noticed.
        actions.chooseClip = [this](const ClipItem &clip) {
            chosen << clip.id;
        };
        menu.setActions(actions);
    }

    // The menu's items as shown: titles, "—" for a separator, disabled items in brackets, a submenu as
    // "title ›".
    QStringList items()
    {
        // Rebuilding first means that the list reflects the state set up so far. Tests also call
        // this just to have the items built before they look one up with item().
        menu.rebuildMenu();
        QStringList out;
        for (QAction *a : menu.menu()->actions()) {
            // The order of the cases matters: a submenu is recognised before the disabled check,
            // so it gets its arrow even when disabled. The plain case drops the shortcut after the
            // tab, so "Quit Snipvale\tCtrl+Q" is listed as "Quit Snipvale"; the others keep their
            // whole text.
            if (a->isSeparator())
                out << QStringLiteral("—");
            else if (a->menu())
                out << a->text() + QStringLiteral(" ›");
            else if (!a->isEnabled())
                out << u'[' + a->text() + u']';
            else
                out << a->text().section(u'\t', 0, 0);
        }
        return out;
    }
    // Looks by object name among the top-level items only, not inside the Pinned submenu. It does
    // not build anything, so the menu must have been built before; a name that is not there gives
    // nullptr, which callers that trigger the result directly do not check.
    QAction *item(const QString &name)
    {
        for (QAction *a : menu.menu()->actions()) {
            if (a->objectName() == name)
                return a;
        }
        return nullptr;
    }
};

// Everything an item shows or carries, its submenu's items after it, one line each.
QStringList shown(const QMenu *menu, const QString &indent = {})
{
    QStringList out;
    for (const QAction *a : menu->actions()) {
        // Icons are compared by their pixels at size 16. Two icons drawn alike but made separately
        // have different cache keys, which would make equal menus look different.
        const QImage icon = a->icon().pixmap(16).toImage();
        // The five texts go into one call, which fills all places in a single pass. Chained calls
        // would replace a "%2" that happened to stand in a clip's own title.
        out << indent +
                QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(a->text(), a->data().toString(), a->isEnabled() ? QStringLiteral("on") : QString(),
                         a->isSeparator() ? QStringLiteral("sep") : QString(),
                         QString::number(qHashBits(icon.constBits(), size_t(icon.sizeInBytes()))));
        // The deeper indent keeps a clip in the Pinned submenu distinct from the same clip among
        // the recent ones, so an item in the wrong menu shows up as a difference.
        if (a->menu())
            out << shown(a->menu(), indent + QStringLiteral("  "));
    }
    return out;
}

// The end of the menu, the same in all rows of itemsByState. It brings its own leading separator,
// so a row's middle part must not end with one.
const QStringList kTail{QStringLiteral("—"),         QStringLiteral("Open Library…"),
                        QStringLiteral("Settings…"), QStringLiteral("Check for Updates…"),
                        QStringLiteral("—"),         QStringLiteral("Quit Snipvale")};

} // namespace

// Menu tests make their own MenuFixture, so lock, clips and queue start afresh in each. Qt Test
// runs the private slots and pairs each with the slot of the same name ending in "_data"; the
// drawing helper stands outside them so that it is not taken for a test.
class TestStatusMenu : public QObject
{
    Q_OBJECT

    // The ink of a text drawn as a menu draws it, trimmed to what is drawn.
    static QImage drawnInk(const QString &text, const QFont &font, Qt::LayoutDirection direction)
    {
        // The canvas is fixed at 400 by 40 pixels; a longer text would be cut at the edge and only
        // its visible part compared.
        QImage image(400, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The direction decides where neutral characters go. Drawn right to left without direction
        // marks, the comma of "Alt+Super+," would move to the other end.
        painter.setLayoutDirection(direction);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Without AlignAbsolute, a right-to-left painter would turn the left alignment into a
        // right one.
        painter.drawText(image.rect(), Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter, text);
        painter.end();
        // Grows pixel by pixel around everything that is not pure white, so two drawings match
        // wherever on the canvas they stood. If nothing was drawn the rectangle stays null, and
        // copying a null rectangle returns the whole image.
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return image.copy(ink);
    }

private Q_SLOTS:
    // Each row sets the lock, the capture and the queue, and gives only the part of the menu that
    // depends on them.
    void itemsByState_data()
    {
        QTest::addColumn<bool>("historyLock");
        QTest::addColumn<bool>("sensitiveLock");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("queued"); // -1: the Clip Queue is off
        QTest::addColumn<bool>("withClips");
        QTest::addColumn<QStringList>("middle"); // between "Show Clipboard History" and the tail

        const QString recent = QStringLiteral("[Recent]");
        // "second" comes before "first" because it is seeded with the smaller age, 1000 against
        // 2000. "first" is also on a pinboard, which is what brings in the Pinned submenu; it
        // stays among the recent clips as well.
        const QStringList clips{recent, QStringLiteral("second"), QStringLiteral("first"),
                                QStringLiteral("Pinned ›")};
        const QStringList watching{QStringLiteral("[Watching the clipboard]"),
                                   QStringLiteral("Pause Monitoring")};
        const QString queueOn = QStringLiteral("Turn Clip Queue On");
        // A braced list cannot be the left side of a plus sign, so this function gives it a type
        // and joins the two parts.
        const auto rows = [](QStringList a, const QStringList &b) {
            return a + b;
        };

        QTest::newRow("no lock, nothing copied")
            << false << false << false << false << -1 << false
            << rows({"—", "[Nothing copied yet]", "—"}, watching + QStringList{queueOn});
        QTest::newRow("no lock, clips")
            << false << false << false << false << -1 << true
            << rows(QStringList{"—"} + clips + QStringList{"—"}, watching + QStringList{queueOn});
        // There are clips in this row, but a closed history lock replaces the whole list, Pinned
        // included, with one disabled line and the way to unlock. "Lock Snipvale Now" is absent
        // because the lock is already closed.
        QTest::newRow("history locked")
            << true << false << false << false << -1 << true
            << rows({"—", "[Clips are locked]", "Unlock with your password…", "—"},
                    watching + QStringList{queueOn});
        QTest::newRow("history unlocked")
            << true << false << true << false << -1 << true
            << rows(QStringList{"—"} + clips + QStringList{"—"},
                    watching + QStringList{queueOn, QStringLiteral("Lock Snipvale Now")});
        QTest::newRow("only sensitive lock, unlocked")
            << false << true << true << false << -1 << true
            << rows(QStringList{"—"} + clips + QStringList{"—"},
                    watching + QStringList{queueOn, QStringLiteral("Lock Snipvale Now")});
        // A lock on sensitive clips alone leaves the history listed even while closed. Only the
        // "Lock Snipvale Now" item goes, since there is nothing left to lock.
        QTest::newRow("only sensitive lock, locked")
            << false << true << false << false << -1 << true
            << rows(QStringList{"—"} + clips + QStringList{"—"}, watching + QStringList{queueOn});
        // Pausing changes both the status line and the item below it, so this row cannot use the
        // shared watching texts.
        QTest::newRow("paused")
            << false << false << false << true << -1 << false
            << QStringList{"—",    "[Nothing copied yet]", "—", "[Monitoring paused]", "Resume Monitoring",
                           queueOn};
        // An empty queue that is on still shows its count, "(0 queued)", but no "Paste Next in
        // Stack": that item appears in the next row, where two are waiting.
        QTest::newRow("queue on, empty") << false << false << false << false << 0 << false
                                         << rows({"—", "[Nothing copied yet]", "—"},
                                                 watching + QStringList{"Turn Clip Queue Off (0 queued)"});
        QTest::newRow("queue on, two queued")
            << false << false << false << false << 2 << false
            << rows({"—", "[Nothing copied yet]", "—"},
                    watching + QStringList{"Turn Clip Queue Off (2 queued)", "Paste Next in Stack"});
    }
    void itemsByState()
    {
        QFETCH(bool, historyLock);
        QFETCH(bool, sensitiveLock);
        QFETCH(bool, unlocked);
        QFETCH(bool, paused);
        QFETCH(int, queued);
        QFETCH(bool, withClips);
        QFETCH(QStringList, middle);

        // All state is set before items() builds the menu, so the test checks a menu made anew,
        // not one brought up to date.
        MenuFixture f;
        f.lock.historyOn = historyLock;
        f.lock.sensitiveOn = sensitiveLock;
        f.lock.unlocked = unlocked;
        f.monitor->setPaused(paused);
        if (queued >= 0) {
            // The queue is filled with random ids that belong to no clip. The count in the menu is
            // therefore that of the queued ids, not of clips found for them.
            f.stack.setActive(true);
            QList<QUuid> ids;
            for (int i = 0; i < queued; ++i)
                ids << QUuid::createUuid();
            f.stack.setQueue(ids);
        }
        if (withClips) {
            // The clip refers to its board by the board's id in upper case and without braces,
            // whereas QUuid writes lower case with braces by default.
            const Pinboard board = f.clips.board(QStringLiteral("Work"), 0);
            f.clips.seed(QStringLiteral("first"), 2000, [&](ClipItem &c) {
                c.pinboardID = board.id.toString(QUuid::WithoutBraces).toUpper();
            });
            f.clips.seed(QStringLiteral("second"), 1000);
        }
        // For "no lock, nothing copied" this is one title, six middle entries and six of the tail,
        // thirteen in all. The whole list is compared, so an extra item or a wrong order fails
        // too.
        const QStringList expected = QStringList{QStringLiteral("Show Clipboard History")} + middle + kTail;
        QCOMPARE(f.items(), expected);
    }

    void lockNowIsGoneOnceLocked()
    {
        MenuFixture f;
        f.lock.sensitiveOn = true;
        f.lock.unlocked = true;
        // Builds the menu, without which there would be no "lockNow" item to trigger.
        f.items();
        f.item(QStringLiteral("lockNow"))->trigger();
        QCOMPARE(f.lock.locks, 1);
        // The lock has to be read again on the rebuild: the item was there a moment ago and must
        // now be gone.
        QVERIFY(!f.items().contains(QStringLiteral("Lock Snipvale Now")));
    }

    void unlockAsksForTheHistory()
    {
        MenuFixture f;
        // The lock is left closed and the fixture's grant untouched; triggering the item then has
        // to open the history.
        f.lock.historyOn = true;
        f.items();
        f.item(QStringLiteral("unlock"))->trigger();
        QCOMPARE(f.lock.reasons, QStringList{QStringLiteral("Unlock your clipboard history")});
        // Either heading proves that the history is open: "Recent" stands above clips, and the
        // other line takes its place when there are none, as here. The locked menu shows neither.
        QVERIFY(f.items().contains(QStringLiteral("[Recent]")) ||
                f.items().contains(QStringLiteral("[Nothing copied yet]")));
    }

    void iconFollowsCaptureAndQueue()
    {
        MenuFixture f;
        f.menu.install();
        // The icon has three states in order of rank: paused, then queue, then the plain mark. The
        // steps below go through them by changing the monitor and the queue only, so the
        // controller has to notice each change itself.
        QCOMPARE(f.menu.iconState(), StatusMenuController::IconState::Mark);
        f.stack.setActive(true);
        QCOMPARE(f.menu.iconState(), StatusMenuController::IconState::Queue);
        f.monitor->setPaused(true); // pause wins over the queue
        QCOMPARE(f.menu.iconState(), StatusMenuController::IconState::Paused);
        // The cache key identifies the icon's content. Comparing it before and after shows that
        // the tray really received another icon and not just that the state value changed.
        const qint64 keyBefore = f.menu.trayIcon()->icon().cacheKey();
        f.monitor->setPaused(false);
        QCOMPARE(f.menu.iconState(), StatusMenuController::IconState::Queue);
        QVERIFY(f.menu.trayIcon()->icon().cacheKey() != keyBefore);
        f.stack.setActive(false);
        QCOMPARE(f.menu.iconState(), StatusMenuController::IconState::Mark);
    }

    void pauseFromTheMenu()
    {
        MenuFixture f;
        f.items();
        f.item(QStringLiteral("togglePause"))->trigger();
        QVERIFY(f.monitor->isPaused());
        // Moves the clipboard's change count on while nobody is watching. Resuming must take over
        // that count, so the monitor stands at 41 as soon as the item has been triggered.
        f.board.setChangeCount(41); // copied while paused
        f.items();
        // The same object name serves both labels, "Pause Monitoring" and "Resume Monitoring", so
        // it is looked up again after the rebuild.
        f.item(QStringLiteral("togglePause"))->trigger();
        QVERIFY(!f.monitor->isPaused());
        QCOMPARE(f.monitor->lastChangeCount(), qint64(41));
    }

    void clipTitles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sensitive");
        QTest::addColumn<QString>("title");
        QTest::newRow("long title cut at 52") << QString(200, u'x') << false << QString(52, u'x');
        // Each of the 60 characters is an "e" followed by a combining accent, 120 code units in
        // all. The cut keeps 52 whole characters, which is 104 units; counting units would leave
        // only 26 letters.
        QTest::newRow("characters, not code units")
            << QString(60, QChar(u'e')).replace(u'e', QStringLiteral("e\u0301")) << false
            << QString(52, QChar(u'e')).replace(u'e', QStringLiteral("e\u0301"));
        // The title reveals neither the text nor its length: seven characters in, six dots out.
        QTest::newRow("sensitive never shows its text") << "hunter2" << true << "•••••• Sensitive";
        // A menu takes a single "&" as the mark of an access key and hides it; doubled, it is
        // drawn as one.
        QTest::newRow("ampersand shown as is") << "Tom & Jerry" << false << "Tom && Jerry";
    }
    void clipTitles()
    {
        QFETCH(QString, text);
        QFETCH(bool, sensitive);
        QFETCH(QString, title);
        MenuFixture f;
        ClipItem clip;
        clip.text = text;
        clip.isSensitive = sensitive;
        // Made without a parent, the action belongs to the caller, hence the unique_ptr.
        std::unique_ptr<QAction> action(f.menu.clipMenuItem(clip, nullptr));
        QCOMPARE(action->text(), title);
        // The item carries the clip's id as its data, not the text; other tests here use it to
        // tell which clip an item stands for.
        QCOMPARE(action->data().toUuid(), clip.id);
        QVERIFY(!action->icon().isNull());
    }

    void panelShortcutOnlyForOneCharacterKeys()
    {
        MenuFixture f;
        // The modifiers are named differently on the two sides: the combo's Command is shown as
        // "Super" and becomes Qt::META, and its Option is shown as "Alt".
        f.hotKeys->setPanel(HotKeyCombo{9, HotKeys::Shift | HotKeys::Command, QStringLiteral("V")});
        f.items();
        QCOMPARE(f.item(QStringLiteral("showPanel"))->text(),
                 QStringLiteral("Show Clipboard History\tShift+Super+V"));
        QCOMPARE(StatusMenuController::menuKey(f.item(QStringLiteral("showPanel"))),
                 QKeySequence(Qt::SHIFT | Qt::META | Qt::Key_V));
        // The key's label "Space" is five characters long, so the item shows no key column and has
        // no key, although the hot key itself is set.
        f.hotKeys->setPanel(HotKeyCombo{49, HotKeys::Control | HotKeys::Option, QStringLiteral("Space")});
        f.items();
        QCOMPARE(f.item(QStringLiteral("showPanel"))->text(), QStringLiteral("Show Clipboard History"));
        QVERIFY(StatusMenuController::menuKey(f.item(QStringLiteral("showPanel"))).isEmpty());
    }

    // Settings and the Library show the keys that reach them from every app, not in-app ones.
    void settingsAndLibraryShowTheirGlobalKeys()
    {
        MenuFixture f;
        f.items();
        // Searches by title, not by object name, so the check covers the items the user sees.
        // "Super" in the text marks the keys as the global ones.
        for (const QString &title : {QStringLiteral("Open Library…"), QStringLiteral("Settings…")}) {
            const auto items = f.menu.menu()->actions();
            const auto titled = std::find_if(items.cbegin(), items.cend(), [&](const QAction *a) {
                return a->text().section(u'\t', 0, 0) == title;
            });
            QVERIFY(titled != items.cend());
            QVERIFY2((*titled)->text().contains(QStringLiteral("Super")), qPrintable((*titled)->text()));
        }
        QCOMPARE(f.item(QStringLiteral("openLibrary"))->text(), QStringLiteral("Open Library…\tAlt+Super+L"));
        QCOMPARE(f.item(QStringLiteral("openSettings"))->text(), QStringLiteral("Settings…\tAlt+Super+,"));
        QCOMPARE(StatusMenuController::menuKey(f.item(QStringLiteral("openLibrary"))),
                 QKeySequence(Qt::ALT | Qt::META | Qt::Key_L));
        QCOMPARE(StatusMenuController::menuKey(f.item(QStringLiteral("openSettings"))),
                 QKeySequence(Qt::ALT | Qt::META | Qt::Key_Comma));

        // One hot key is changed and the other removed. After the rebuild the first shows its new
        // keys; the second is left with the bare title, without a tab, and an empty key sequence.
        f.hotKeys->setLibrary(HotKeyCombo{37, HotKeys::Control | HotKeys::Shift, QStringLiteral("L")});
        f.hotKeys->setSettings(std::nullopt);
        f.items();
        QCOMPARE(f.item(QStringLiteral("openLibrary"))->text(),
                 QStringLiteral("Open Library…\tCtrl+Shift+L"));
        QCOMPARE(f.item(QStringLiteral("openSettings"))->text(), QStringLiteral("Settings…"));
        QVERIFY(StatusMenuController::menuKey(f.item(QStringLiteral("openSettings"))).isEmpty());

        int opened = 0;
        // setActions takes a whole set, so the fixture's own action for choosing a clip is
        // replaced here as well.
        StatusMenuController::Actions actions;
        actions.openLibrary = [&] {
            ++opened;
        };
        f.menu.setActions(actions);
        f.menu.popUpMenu();
        QTRY_VERIFY(f.menu.menu()->isVisible());
        // The key goes to the open menu itself, so it shows that the new combination acts there
        // and is not just displayed.
        QTest::keyClick(f.menu.menu(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(opened, 1);
    }

    // Right to left the menu draws its texts in that direction: the keys still read as they do left to
    // right, the comma of "Alt+Super+," last.
    void keysKeepTheirOrderRightToLeft()
    {
        // Set before the fixture is made, so the menu is built right to left. The setting belongs
        // to the whole application; the guard puts it back even when a failed check leaves the
        // function early.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        MenuFixture f;
        f.items();
        const QFont font = f.menu.menu()->font();
        const auto drawn = [&font](const QString &text, Qt::LayoutDirection direction) {
            return drawnInk(text, font, direction);
        };
        for (const auto &[id, keys] : {std::make_pair(QStringLiteral("openSettings"), QStringLiteral("Alt+Super+,")),
                                       std::make_pair(QStringLiteral("openLibrary"), QStringLiteral("Alt+Super+L")),
                                       std::make_pair(QStringLiteral("quit"), QStringLiteral("Ctrl+Q"))}) {
            const QString column = f.item(id)->text().section(u'\t', 1);
            // Pixels are compared, not strings, because the column may hold direction marks that
            // draw nothing. What the menu's text gives right to left must look the same as the
            // plain keys left to right.
            QVERIFY2(drawn(column, Qt::RightToLeft) == drawn(keys, Qt::LeftToRight), qPrintable(id));
        }
        // A clip's title reads in its own direction: a colour keeps its "#" in front, a sentence its full stop
        // at the end; an Arabic title stays as it is.
        for (const QString &text : {QStringLiteral("#ff0000"), QStringLiteral("Hello."), QStringLiteral("مرحبا.")}) {
            ClipItem clip;
            clip.text = text;
            std::unique_ptr<QAction> action(f.menu.clipMenuItem(clip, nullptr));
            // The expected picture uses the direction of the text itself: left to right for
            // "#ff0000" and "Hello.", right to left for the Arabic word, whose full stop then
            // stands on the left.
            const Qt::LayoutDirection own = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
            QVERIFY2(drawn(action->text(), Qt::RightToLeft) == drawn(text, own), qPrintable(text));
        }
    }

    // The Library's and Settings' menu bar right to left: each shortcut as the menu hands it to the style
    // still reads as it does left to right ("Ctrl+,", not ",+Ctrl"), and the shortcut itself is unchanged.
    void menuBarKeysKeepTheirOrderRightToLeft()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        // What each item is drawn as, its label before the tab.
        class Noting : public QProxyStyle
        {
        public:
            using QProxyStyle::QProxyStyle;
            // Mutable because drawControl is const, yet has to note what it was asked to draw.
            mutable QHash<QString, QString> columns;
            void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const override
            {
                // A menu item reaches the style as its label, a tab and the shortcut. Items
                // without a tab have no shortcut column and are not noted; everything is then
                // passed on and drawn as usual.
                if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
                    item && element == CE_MenuItem && item->text.contains(u'\t'))
                    columns.insert(item->text.section(u'\t', 0, 0), item->text.section(u'\t', 1));
                QProxyStyle::drawControl(element, option, painter, widget);
            }
        };
        // The proxy takes ownership of the Fusion style. Naming one style keeps the test
        // independent of the desktop's own.
        Noting style(QStyleFactory::create(QStringLiteral("Fusion")));
        QMainWindow window;
        AppCommands::shared()->buildMenuBar(&window);
        int checked = 0;
        for (QAction *entry : window.menuBar()->actions()) {
            QMenu *menu = entry->menu();
            QVERIFY(menu);
            QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
            menu->setStyle(&style);
            // Renders the menu into an image without opening it. This is what makes the style
            // draw, and so note, the items; the checks below need it to have happened.
            menu->grab();
            for (QAction *item : menu->actions()) {
                if (item->shortcut().isEmpty())
                    continue;
                const QString keys = item->shortcut().toString(QKeySequence::NativeText);
                // If a shortcut was never handed to the style, this fails by itself instead of
                // comparing an empty column.
                QVERIFY2(style.columns.contains(item->text()), qPrintable(item->objectName()));
                QVERIFY2(drawnInk(style.columns.value(item->text()), menu->font(), Qt::RightToLeft)
                             == drawnInk(keys, menu->font(), Qt::LeftToRight),
                         qPrintable(item->objectName()));
                ++checked;
            }
            // setStyle does not take ownership, and the style is a local variable, so the menu
            // lets go of it before the function ends.
            menu->setStyle(nullptr);
        }
        // Without a lower bound the test would also pass if no item had a shortcut and nothing had
        // been compared.
        QVERIFY(checked >= 4);
        QCOMPARE(AppCommands::shared()->action(QStringLiteral("settings"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_Comma));
    }

    void keysActWhileTheMenuIsOpen()
    {
        MenuFixture f;
        int quits = 0;
        StatusMenuController::Actions actions;
        actions.quit = [&] {
            ++quits;
        };
        f.menu.setActions(actions);
        f.menu.popUpMenu();
        QTRY_VERIFY(f.menu.menu()->isVisible());
        QCOMPARE(f.item(QStringLiteral("quit"))->text(), QStringLiteral("Quit Snipvale\tCtrl+Q"));
        // The key must do both things a click does: run the action once and close the menu.
        QTest::keyClick(f.menu.menu(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quits, 1);
        QVERIFY(!f.menu.menu()->isVisible());
    }

    void choosingAClip()
    {
        MenuFixture f;
        const ClipItem clip = f.clips.seed(QStringLiteral("pick me"));
        const ClipItem gone = f.clips.seed(QStringLiteral("deleted"));
        // Three choices, one result. The entry is given by id alone, so a clip removed in the
        // meantime and a null id both come to nothing, and only the first clip is recorded.
        f.menu.pasteEntry(clip.id);
        f.clips.service->remove(gone);
        f.menu.pasteEntry(gone.id); // deleted while the menu was open: nothing happens
        f.menu.pasteEntry(QUuid());
        QCOMPARE(f.chosen, QList<QUuid>{clip.id});
    }

    // A menu built while unlocked may be chosen from after the lock closed again: a recent or pinned clip,
    // or the next queued one, is then not pasted; the user is asked to unlock instead.
    void lockedHistoryPastesNothing()
    {
        MenuFixture f;
        const ClipItem clip = f.clips.seed(QStringLiteral("a token"));
        f.stack.setActive(true);
        f.stack.add(clip);
        f.items();
        // The first clip is at index 3, after "Show Clipboard History", a separator and the
        // "Recent" heading. value() gives nullptr if the menu is shorter, which the next line
        // catches.
        QAction *recent = f.menu.menu()->actions().value(3);
        QVERIFY(recent && recent->data().toUuid() == clip.id);
        QAction *next = f.item(QStringLiteral("pasteNext"));
        QVERIFY(next);
        // The lock closes only now, with both items already built, so the check has to be made
        // when an item is chosen and not just when the menu is made. With grant off, the request
        // to unlock is refused.
        f.lock.historyOn = true;
        f.lock.grant = false;
        recent->trigger();
        next->trigger();
        // One request for each of the two items, with the same reason.
        QCOMPARE(f.lock.reasons, QStringList(2, QStringLiteral("Unlock your clipboard history")));
        QVERIFY(f.chosen.isEmpty());
        // A refused paste must not use up the queue: the clip is still the next one.
        QCOMPARE(f.stack.queue(), QList<QUuid>{clip.id});
    }

    void rebuiltWhenTheClipsChange()
    {
        MenuFixture f;
        f.menu.install();
        QVERIFY(f.menu.menu()->actions().at(2)->text() == QStringLiteral("Nothing copied yet"));
        f.clips.seed(QStringLiteral("new one"));
        f.clips.service->markChanged(false);
        // The update arrives later through the event loop, so the check is repeated until it
        // holds. In the empty menu index 3 is a separator, whose text is empty, and the waiting
        // goes on.
        QTRY_COMPARE(f.menu.menu()->actions().value(3) ? f.menu.menu()->actions().value(3)->text()
                                                       : QString(),
                     QStringLiteral("new one"));
    }

    // The closed menu is kept up to date by changing only what changed; after a burst of changes it shows
    // exactly what a menu made anew shows, and each clip item pastes the clip it shows.
    void upToDateAfterABurst_data()
    {
        QTest::addColumn<int>("burst");
        // Saved changes are read on a connection of another thread, unsaved ones only the main one sees.
        QTest::addColumn<bool>("saved");
        // Five kinds of change, each saved and unsaved, and one that mixes both make eleven rows.
        // The number is the case of the switch in the test.
        for (const bool saved : {false, true}) {
            const char *suffix = saved ? ", saved" : ", unsaved";
            QTest::addRow("new clips push the oldest out%s", suffix) << 0 << saved;
            QTest::addRow("a shown clip edited%s", suffix) << 1 << saved;
            QTest::addRow("a shown clip deleted%s", suffix) << 2 << saved;
            QTest::addRow("pins taken away%s", suffix) << 3 << saved;
            QTest::addRow("a pinned clip edited, one copied%s", suffix) << 4 << saved;
        }
        QTest::newRow("saved clips, then an unsaved edit") << 5 << true;
    }
    void upToDateAfterABurst()
    {
        QFETCH(int, burst);
        QFETCH(bool, saved);
        MenuFixture f;
        QList<ClipItem> seeded;
        // Ages run from 12000 for clip 0 down to 1000 for clip 11, so the highest index is the
        // newest. Clips 0, 4 and 8 are pinned and clip 5 is a link, so the bursts meet a filled
        // Pinned submenu and more than one kind.
        for (int i = 0; i < 12; ++i) {
            seeded << f.clips.seed(QStringLiteral("clip %1").arg(i), (12 - i) * 1000, [i](ClipItem &clip) {
                if (i % 4 == 0)
                    clip.pinboardID = QStringLiteral("board");
                if (i == 5)
                    clip.kindRaw = QStringLiteral("link");
            });
        }
        f.menu.install();
        QSignalSpy rebuilt(&f.menu, &StatusMenuController::menuRebuilt);
        // A first change brought in, so that the burst meets a menu that was already brought up to date.
        f.clips.seed(QStringLiteral("first change"), 500);
        f.clips.service->markChanged(saved);
        QVERIFY(rebuilt.wait());
        rebuilt.clear();

        auto change = [&f, saved] { f.clips.service->markChanged(saved); };
        switch (burst) {
        case 0:
            for (int i = 0; i < 3; ++i) {
                // Ages 100, 99 and 98 put each new clip above the one before, and the last must
                // end up on top. Each is announced separately with no waiting in between.
                f.clips.seed(QStringLiteral("burst %1").arg(i), 100 - i);
                change();
            }
            break;
        case 1:
            // Both edits hit clips near the top: one gets an ampersand, which has to be doubled in
            // the title, the other a web address in place of plain text.
            f.clips.service->updateText(seeded[10], QStringLiteral("edited & shown"));
            change();
            f.clips.service->updateText(seeded[9], QStringLiteral("https://example.org"));
            change();
            break;
        case 2:
            f.clips.service->remove(seeded[11]);
            change();
            break;
        case 3:
            f.clips.service->unpinAll();
            change();
            break;
        case 4:
            // Clip 4 is one of the pinned ones, so the edit has to reach the submenu while the new
            // clip goes into the recent list.
            f.clips.service->updateText(seeded[4], QStringLiteral("pinned, edited"));
            change();
            f.clips.seed(QStringLiteral("copied"), 0);
            change();
            break;
        case 5:
            f.clips.seed(QStringLiteral("saved"), 50);
            change();
            // Waits until the main connection has nothing left to save. The edit that follows is
            // then the only unsaved change, on top of data that is already stored.
            QTRY_VERIFY(!f.clips.service->mainContext()->hasChanges());
            f.clips.service->updateItem([&] {
                ClipItem clip = seeded[11];
                clip.text = QStringLiteral("edited, not saved yet");
                return clip;
            }(), false);
            break;
        }
        QVERIFY(rebuilt.wait());
        // The order here is essential: the menu is noted and its top item triggered before
        // rebuildMenu(), which would replace the very items that were brought up to date.
        const QStringList kept = shown(f.menu.menu());
        QAction *top = f.menu.menu()->actions().value(3);
        QVERIFY(top);
        top->trigger();
        f.menu.rebuildMenu();
        QCOMPARE(kept, shown(f.menu.menu()));
        // The clip chosen through the kept item must be the newest one the service knows, so an
        // item with the right title but an old id is caught.
        QCOMPARE(f.chosen, QList<QUuid>{f.clips.service->recent(1).value(0).id});
    }

    void hiddenWhenTheSettingIsOff()
    {
        MenuFixture f;
        // Written before install(), which then has to read it. Installed and visible are separate:
        // the controller is in place, but its tray icon stays hidden.
        f.clips.defaults->setValue(QStringLiteral("showMenuBar"), false);
        f.menu.install();
        QVERIFY(f.menu.isInstalled());
        QVERIFY(!f.menu.trayIcon()->isVisible());
        QVERIFY(!f.menu.isStatusItemVisible());
    }

    void relativeAge_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // Ages are cut down, not rounded: 59.9 gives 59 s, 3599 / 60 = 59.98 gives 59 min, 86399 /
        // 3600 = 23.99 gives 23 h, and 90000 / 86400 = 1.04 gives 1 d.
        QTest::newRow("59.9") << 59.9 << "59 s ago";
        QTest::newRow("60") << 60.0 << "1 min ago";
        QTest::newRow("3599") << 3599.0 << "59 min ago";
        QTest::newRow("86399") << 86399.0 << "23 h ago";
        QTest::newRow("90000") << 90000.0 << "1 d ago";
        QTest::newRow("-5") << -5.0 << "0 s ago";
        // Negative ages, minus infinity and NaN count as just now. At the other end the days stop
        // at 2,147,483,647, the largest 32-bit int, since converting a greater double to int is
        // undefined.
        QTest::newRow("NaN") << double(NAN) << "0 s ago";
        QTest::newRow("-inf") << -double(INFINITY) << "0 s ago";
        QTest::newRow("inf") << double(INFINITY) << "2,147,483,647 d ago";
        QTest::newRow("1e300") << 1e300 << "2,147,483,647 d ago";
    }
    void relativeAge()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        // The expected texts are English with grouped digits, so the default locale is fixed for
        // the call. It is set to the system's before the comparison, because a failed QCOMPARE
        // leaves the function at once.
        QLocale::setDefault(QLocale(QLocale::English));
        const QString shown = ::relativeAge(seconds);
        QLocale::setDefault(QLocale::system());
        QCOMPARE(shown, text);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestStatusMenu)
#include "tst_statusmenu.moc"
