// The Library window's keys as the application's key filter and Select All deliver them to the real screen:
// in each focus case (the search field empty and with text, the grid, the sidebar, the inspector's buttons
// and its editor), which of Space, Backspace and Ctrl+A the clips take and which the focused widget keeps.
#include "snipvalewidgettest.h"

#include "libraryfixture.h"

#include "app/appcommands.h"
#include "app/appdelegate.h"
#include "app/launchservices.h"
#include "app/windowmanager.h"
#include "library/ui/clipgridview.h"
#include "library/ui/librarycontent.h"
#include "library/ui/libraryscreen.h"
#include "library/ui/librarysidebar.h"
#include "platform/fake/fakeloginitem.h"
#include "views/itemdetailview.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

namespace {

// The launch is not run here: only the key filter and the menu bar are wanted.
class IdleLaunchServices final : public LaunchServices
{
public:
    void ignoreBrokenPipe() override { }
    void createClipService() override { }
    void startViewPrefsSync() override { }
    void createSyncMonitor() override { }
    void createUpdateManager() override { }
    void importLegacyClips() override { }
    void startClipboardMonitor() override { }
    void setAIAccessRunning(bool) override { }
    void createFeedbackCenter() override { }
    void registerGlobalHotKeys(const HotKeyTargets &) override { }
    void migrateScriptTrust() override { }
    void runDeferredMaintenance() override { }
    void reindexSpotlightIfDue() override { }
    void installSearchHandOff(std::function<bool(const QString &)>) override { }
    void stopAIAccess() override { }
    void flushSettings() override { }
    void saveClips() override { }
    std::optional<ClipItem> clip(const QUuid &) override { return std::nullopt; }
    void copyClip(const ClipItem &, std::function<void(bool)> done) override { done(false); }
    void showHUD(const QString &, const QString &) override { }
};

} // namespace

class TestLibraryKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysByFocus_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // What reached the clips: "inspector" (toggled), "ask" (the delete question), "all" (every clip
        // selected) or nothing.
        QTest::addColumn<QString>("effect");
        // The focused text afterwards; unchecked for widgets without text.
        QTest::addColumn<QString>("textAfter");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int space = Qt::Key_Space, back = Qt::Key_Backspace, a = Qt::Key_A;
        QTest::newRow("empty search: space types") << "search" << space << none << ""
                                                   << " ";
        QTest::newRow("empty search: backspace asks") << "search" << back << none << "ask"
                                                      << "";
        QTest::newRow("empty search: ctrl+a selects the clips") << "search" << a << ctrl << "all"
                                                                << "";
        QTest::newRow("search text: space types") << "searchText" << space << none << ""
                                                  << "ab ";
        QTest::newRow("search text: backspace edits") << "searchText" << back << none << ""
                                                      << "a";
        QTest::newRow("search text: ctrl+a selects the text") << "searchText" << a << ctrl << ""
                                                              << "ab";
        QTest::newRow("grid: space inspects") << "grid" << space << none << "inspector"
                                              << "";
        QTest::newRow("grid: backspace asks") << "grid" << back << none << "ask"
                                              << "";
        QTest::newRow("grid: ctrl+a selects the clips") << "grid" << a << ctrl << "all"
                                                        << "";
        QTest::newRow("sidebar: space inspects") << "sidebar" << space << none << "inspector"
                                                 << "";
        QTest::newRow("sidebar: backspace asks") << "sidebar" << back << none << "ask"
                                                 << "";
        QTest::newRow("sidebar: ctrl+a selects the clips") << "sidebar" << a << ctrl << "all"
                                                           << "";
        QTest::newRow("inspector button: space closes it")
            << "inspectorButton" << space << none << "inspector"
            << "";
        QTest::newRow("inspector button: backspace asks") << "inspectorButton" << back << none << "ask"
                                                          << "";
        QTest::newRow("inspector editor: space types") << "inspectorEditor" << space << none << ""
                                                       << "one ";
        QTest::newRow("inspector editor: backspace edits") << "inspectorEditor" << back << none << ""
                                                           << "on";
        QTest::newRow("inspector editor: ctrl+a selects the text") << "inspectorEditor" << a << ctrl << ""
                                                                   << "one";
    }

    void keysByFocus()
    {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        QFETCH(QString, textAfter);

        LibraryFixture f;
        const ClipItem one = f.text(QStringLiteral("one"), 1000);
        f.text(QStringLiteral("two"), 2000);
        FakeLoginItem login;
        WindowManager windows(f.defaults.get(), &login);
        WindowManager::setShared(&windows);
        AppCommands::shared()->setClipService(f.service.get());
        windows.setMenuBarBuilder([](QMainWindow *window) { AppCommands::shared()->buildMenuBar(window); });
        windows.setLibraryFactory(
            [&f] { return new LibraryScreen(nullptr, f.sources, f.service.get(), f.stats.get()); });
        IdleLaunchServices services;
        AppDelegate::Options options;
        options.defaults = f.defaults.get();
        options.windows = &windows;
        options.clock = &f.clock;
        AppDelegate delegate(&services, options);
        qApp->installEventFilter(&delegate);
        const auto cleanup = qScopeGuard([&] {
            qApp->removeEventFilter(&delegate);
            AppCommands::shared()->setClipService(nullptr);
            WindowManager::setShared(nullptr);
        });

        windows.showLibrary();
        QWidget *library = windows.libraryWindow();
        library->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(library));
        auto *screen = library->findChild<LibraryScreen *>();
        QVERIFY(screen);
        LibraryContent *content = screen->content();
        f.pass();
        QTRY_COMPARE(content->store()->items().size(), 2);

        // One clip selected (what Delete deletes), or inspected when the focus is in the inspector.
        QWidget *focus = nullptr;
        if (target.startsWith(QLatin1String("inspector"))) {
            content->inspect(one);
            QVERIFY(content->detailView());
            if (target == QLatin1String("inspectorEditor")) {
                content->detailView()->editButton()->click();
                content->detailView()->editor()->moveCursor(QTextCursor::End);
                focus = content->detailView()->editor();
            } else {
                content->setSelection({one.id});
                focus = content->detailView()->copyButton();
            }
        } else {
            content->setSelection({one.id});
            if (target == QLatin1String("grid"))
                focus = content->grid();
            else if (target == QLatin1String("sidebar"))
                focus = screen->sidebar()->list();
            else
                focus = content->searchField();
        }
        if (target == QLatin1String("searchText"))
            content->searchField()->setText(QStringLiteral("ab"));
        const bool inspectorBefore = content->isInspectorShown();
        const QSet<QUuid> selectionBefore = content->selection();
        focus->setFocus();
        QTRY_COMPARE(library->focusWidget(), focus);

        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        f.settle();

        QCOMPARE(content->isInspectorShown() != inspectorBefore, effect == QLatin1String("inspector"));
        QCOMPARE(bool(content->selectionConfirmation()), effect == QLatin1String("ask"));
        if (effect == QLatin1String("all"))
            QTRY_COMPARE(content->selection().size(), 2);
        else
            QCOMPARE(content->selection(), selectionBefore);
        if (auto *line = qobject_cast<QLineEdit *>(focus)) {
            QCOMPARE(line->text(), textAfter);
            if (key == Qt::Key_A)
                QCOMPARE(line->selectedText(), textAfter);
        } else if (auto *editor = qobject_cast<QPlainTextEdit *>(focus)) {
            QCOMPARE(editor->toPlainText(), textAfter);
            if (key == Qt::Key_A)
                QCOMPARE(editor->textCursor().selectedText(), textAfter);
        }
        if (content->selectionConfirmation())
            content->selectionConfirmation()->reject();
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestLibraryKeys)
#include "tst_librarykeys.moc"
