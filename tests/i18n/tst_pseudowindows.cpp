// The Library, the rules page and its editor, and the onboarding in the pseudo-language: only texts from the
// catalogue, none cut off.
#include "snipvalewidgettest.h"

#include "../libraryui/librarywindowfixture.h"
#include "../rules/ruleseditorfixture.h"
#include "pseudowalk.h"

#include "app/onboardingview.h"
#include "capture/hotkeymanager.h"
#include "capture/hotkeysettings.h"
#include "library/ui/clearconfirmation.h"
#include "library/ui/librarysidebar.h"
#include "platform/fake/fakehotkeys.h"
#include "platform/fake/fakekeysynth.h"
#include "rules/ui/ruleeditor.h"
#include "rules/ui/ruletemplates.h"
#include "transforms/ui/snippeteditor.h"
#include "transforms/ui/snippetsview.h"
#include "views/pinboardeditor.h"

#include <QTemporaryDir>

// The larger windows are driven through their states, and the texts are read again after each
// change: the Library with a clip's detail and then the snippets, the rules page with one editor
// after another, the onboarding page by page. The user's own strings are exempted walk by walk, so
// a string allowed in one state is not automatically allowed in the next. Where a walk sits in a
// loop, the test asks currentTestFailed() afterwards, because a failed check inside a called
// function ends only that function.
class TestPseudoWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Pseudo::install(); }

    void library()
    {
        LibraryFixture f;
        const ClipItem clip = f.text(QStringLiteral("a clip the user copied"));
        LibraryWindowFixture w(f);
        QWidget *window = w.open();
        QVERIFY(window);
        // The window has to be filled before it is read, so the fixture is given its turn here and
        // again after the sidebar selection below.
        f.pass();
        Pseudo::expectAllTranslated(window, {clip.text});
        // With the clip's detail open.
        w.content()->inspect(clip);
        QVERIFY(w.content()->detailView());
        Pseudo::expectAllTranslated(window, {clip.text});
        // A sidebar row's menu.
        std::unique_ptr<QMenu> menu(w.screen()->sidebar()->menuFor(LibraryFilter::all(), window));
        QVERIFY(menu);
        Pseudo::Report rowMenu;
        rowMenu.actions(menu.get(), menu->actions());
        // The menu must hold at least one text as well as no escaped one; an empty menu would
        // otherwise pass.
        QVERIFY2(rowMenu.seen > 0 && rowMenu.escaped.isEmpty(), qPrintable(rowMenu.failures()));
        // The snippets.
        Q_EMIT w.screen()->sidebar()->selectionChosen(LibraryFilter::snippets());
        f.pass();
        auto *snippets = window->findChild<SnippetsView *>();
        // findChild also returns hidden widgets, so visibility is checked too: it proves that the
        // selection really switched the window to the snippets.
        QVERIFY(snippets && snippets->isVisible());
        // The clip's text is no longer exempt here, since the snippets have taken the place of the
        // clips.
        Pseudo::expectAllTranslated(window);
    }

    // The sheets that make a board and a snippet, and the question before a board is cleared.
    void sheetsAndAlerts()
    {
        LibraryFixture f;
        f.text(QStringLiteral("a clip the user copied"));
        // Both sheets are opened with std::nullopt, for a new board and a new snippet, so their
        // fields bring no user text and nothing is exempted.
        PinboardEditor board(std::nullopt);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        Pseudo::expectAllTranslated(&board);
        SnippetEditor snippet(std::nullopt, f.service.get());
        snippet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&snippet));
        Pseudo::expectAllTranslated(&snippet);

        QWidget host;
        // The clearing callback is empty, so nothing is cleared whatever the answer. The host is
        // declared first and therefore outlives the confirmation that points to it.
        ClearConfirmation clear(&host, [](const LibraryFilter &) {});
        QVERIFY(clear.raise(LibraryFilter::all(), QStringLiteral("Work"), true));
        QVERIFY(clear.dialog());
        Pseudo::expectAllTranslated(clear.dialog());
        // Takes the question down while its host still exists.
        clear.cancel();
    }

    void rules()
    {
        RulesEditorFixture f;
        // One rule carries both an action with a number and one with a name the user typed. Ninety
        // minutes is an hour and a half, so it does not come out as a whole number of hours.
        RuleAction copy = RuleAction::ofKind(RuleActionKind::DeleteAfter);
        copy.minutes = 90;
        const AutomationRule rule = namedRule(QStringLiteral("Links to work"),
                                              {copy, webhookAction({"X-Key"})});
        // The rule is stored before the page is made, so the page has a row to show when it is
        // first read.
        f.setRules({rule});
        RulesManagerView page(f.services());
        page.resize(760, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Pseudo::expectAllTranslated(&page, {rule.name});
        page.openEditor(rule);
        QVERIFY(page.editor());
        // The webhook's header name is the user's.
        Pseudo::expectAllTranslated(page.editor()->window(), {QStringLiteral("X-Key"), rule.name});
        // The editor is closed before the loop opens the next one, as page.editor() is the only
        // way to reach either.
        page.editor()->reject();
        // Every example rule in the editor: between them they hold every kind of condition and action.
        for (const RuleTemplates::Template &example : RuleTemplates::all()) {
            const AutomationRule made = example.make();
            f.setRules({made});
            page.openEditor(made);
            QVERIFY(page.editor());
            // Nothing is exempted for the examples: their names and values are supplied by the
            // application, so they must be translated like any label.
            Pseudo::expectAllTranslated(page.editor()->window());
            // Without this the loop would go on to the next example after a failure, and the log
            // would not say which one was at fault.
            if (QTest::currentTestFailed()) {
                qWarning() << "in the example" << example.title;
                return;
            }
            page.editor()->reject();
        }
    }

    void onboarding()
    {
        QTemporaryDir dir;
        // The settings live in a temporary directory, so the run neither reads nor changes those
        // of the person running it.
        Defaults defaults(dir.filePath(QStringLiteral("config")));
        FakeHotKeys backend;
        HotKeyManager manager(&backend);
        HotKeySettings hotKeys(&manager, &defaults);
        FakeKeySynth keySynth;
        FakeClock clock;
        OnboardingView::Options options;
        options.hotKeys = &hotKeys;
        options.keySynth = &keySynth;
        options.clock = &clock;
        options.defaults = &defaults;
        options.openSettings = [](const QString &) {
        };
        // A fixed answer keeps the onboarding's texts independent of whether the test machine has
        // a tray.
        options.trayAvailable = [] {
            return true;
        };
        // The options hold bare pointers to the locals above. The view is declared last, so it is
        // destroyed first and does not outlive them.
        OnboardingView view([] {}, options);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int page = 0; page < OnboardingView::kPageCount; ++page) {
            Pseudo::expectAllTranslated(&view);
            if (QTest::currentTestFailed()) {
                qWarning() << "on page" << page;
                return;
            }
            // Called after each walk, so page 0 is read before the first step. The call after the
            // last walk has nothing read behind it.
            view.goNext();
        }
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestPseudoWindows)
#include "tst_pseudowindows.moc"
