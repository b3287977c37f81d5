/*
 * Checks what the snippet dialogs and the snippets page leave behind in the store, on the
 * clipboard and in the toasts. A test stores snippets through its own ViewFixture, builds a view
 * on the fixture's service, works its fields, buttons or keys, and then reads the fixture back.
 * Where saveRequested() is checked against a flushed start, flushSave() has to come between the
 * fixture's own writes and the action, or those writes would count as the view's. Translated
 * default names need the translator installed before the view is built. Clipboard text and list
 * updates come through the event loop, so they are awaited with the QTRY macros, while direct
 * store reads follow a click at once.
 */
#include "snipvalewidgettest.h"
#include "viewfixture.h"

#include "transforms/ui/contentunavailableview.h"
#include "transforms/ui/snippeteditor.h"
#include "transforms/ui/snippeticongrid.h"
#include "transforms/ui/snippetlistmodel.h"
#include "transforms/ui/snippetsview.h"
#include "transforms/ui/snippetusesheet.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>

using Edits = QList<QPair<int, QString>>;
// The alias gives the macro a type name without a comma; written out, QPair<int, QString> would be
// split into two macro arguments. Each pair is the index of an input and the text to put in it.
Q_DECLARE_METATYPE(Edits)

// The snippet editor, the fill-in sheet and the snippets page, driven as the user would, against a store of
// their own.
class TestSnippetViews : public QObject
{
    Q_OBJECT

    static void clickRow(QListView *list, int row)
    {
        // visualRect() answers in viewport coordinates, so the click goes to the viewport and not
        // to the list around it. The row has to be laid out first: callers show the view and wait
        // for its window before they click.
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

private Q_SLOTS:
    // Editor ------------------------------------------------------------------------------------------------

    void editorSaveNeedsANameAndAText_data()
    {
        // Name and text follow different rules. A name needs a character other than a space or
        // tab, and a no-break space is enough; a text needs to be non-empty, so blanks and line
        // breaks alone will do.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << ""
                                 << "" << false;
        QTest::newRow("no name") << ""
                                 << "Hello" << false;
        QTest::newRow("spaces and tabs only") << " \t "
                                              << "Hello" << false;
        QTest::newRow("no text") << "Greeting"
                                 << "" << false;
        QTest::newRow("text of blanks and line breaks") << "Greeting"
                                                        << " \n " << true;
        QTest::newRow("name with no-break space") << "\u00a0"
                                                  << "Hello" << true;
        QTest::newRow("both") << " Greeting "
                              << "Hello" << true;
    }
    // std::nullopt opens the editor for a new snippet, so both fields start from nothing and the
    // row's values alone decide whether Save is enabled. No save is made here.
    void editorSaveNeedsANameAndAText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        ViewFixture f;
        SnippetEditor editor(std::nullopt, f.service.get());
        QTest::keyClicks(editor.nameField(), name);
        editor.textEditor()->setPlainText(text);
        QCOMPARE(editor.saveButton()->isEnabled(), enabled);
    }

    // Saving takes name and text as they stand: the blanks that the enabling rule ignores are
    // still stored, and so is the final line break.
    void editorCreatesASnippetAsTyped()
    {
        ViewFixture f;
        f.storeSnippet(QStringLiteral("One"), QStringLiteral("1"), 0);
        f.storeSnippet(QStringLiteral("Two"), QStringLiteral("2"), 1);
        f.flushSave();
        // The two stored snippets hold the orders 0 and 1 and their save is already flushed, so
        // the order 2 and the save request checked below come from this editor.
        SnippetEditor editor(std::nullopt, f.service.get());
        QCOMPARE(editor.windowTitle(), QStringLiteral("New Snippet"));
        QCOMPARE(editor.nameField()->placeholderText(), QStringLiteral("e.g. Meeting follow-up"));
        QVERIFY(editor.footer()->text().startsWith(
            QStringLiteral("Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}}")));
        // The first icon is chosen until another is clicked.
        QVERIFY(editor.iconGrid()->cells().first()->isChecked());
        QTest::keyClicks(editor.nameField(), QStringLiteral("  Follow-up "));
        editor.textEditor()->setPlainText(QStringLiteral("Hi {{name}},\n"));
        editor.saveButton()->click();

        // The dialog has accepted and written by the time click() returns, so the store is read
        // without waiting. last() is the new snippet because its order, 2, sorts after 0 and 1.
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        const Snippet created = f.snippets().last();
        QCOMPARE(created.name, QStringLiteral("  Follow-up "));
        QCOMPARE(created.body, QStringLiteral("Hi {{name}},\n"));
        QCOMPARE(created.symbol, QStringLiteral("text.badge.plus"));
        QCOMPARE(created.sortOrder, 2);
        QCOMPARE(created.useCount, 0);
        QVERIFY(f.saveRequested());
    }

    void editorKeepsAnUntouchedDefaultName_data()
    {
        // A default name is stored in English and shown translated. Saving it untouched must put
        // "New Snippet" back, or the name would be frozen in one language; once edited, the
        // visible text is stored, so " copy" gives "Nouvel extrait copy".
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("untouched") << QString() << QStringLiteral("New Snippet");
        QTest::newRow("changed") << QStringLiteral(" copy") << QStringLiteral("Nouvel extrait copy");
    }
    void editorKeepsAnUntouchedDefaultName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ViewFixture f;
        // Installed before the editor is built, as the name field is filled with the translation
        // then. If a check fails and the test returns early, QTranslator's destructor still takes
        // it out of the application.
        DefaultNameTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const Snippet snippet = f.storeSnippet(QStringLiteral("New Snippet"), QStringLiteral("Body"), 0,
                                               QStringLiteral("globe"));
        SnippetEditor editor(snippet, f.service.get());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Edit Snippet"));
        QCOMPARE(editor.nameField()->text(), QStringLiteral("Nouvel extrait"));
        QCOMPARE(editor.textEditor()->toPlainText(), QStringLiteral("Body"));
        QVERIFY(editor.iconGrid()->cells().last()->isChecked());
        // Moves the cursor to the end without selecting, so the typed text is appended instead of
        // replacing the name. With an empty row keyClicks() sends nothing and the field stays
        // untouched.
        editor.nameField()->end(false);
        QTest::keyClicks(editor.nameField(), typed);
        editor.saveButton()->click();
        QCoreApplication::removeTranslator(&translator);

        // Only the name goes through the default-name rule; the symbol chosen when the snippet was
        // stored comes back unchanged in both rows.
        const Snippet saved = f.snippets().first();
        QCOMPARE(saved.name, stored);
        QCOMPARE(saved.symbol, QStringLiteral("globe"));
        QVERIFY(f.saveRequested());
    }

    // Covers both sides of the icon choice: a stored symbol the grid does not know survives a
    // save, and a click on a cell replaces it.
    void editorIconChoiceAndAnUnknownStoredSymbol()
    {
        ViewFixture f;
        const Snippet unknown = f.storeSnippet(QStringLiteral("Odd"), QStringLiteral("x"), 0,
                                               QStringLiteral("tortoise.fill"));
        {
            // A symbol outside the list chooses no cell and is saved back as it was.
            SnippetEditor editor(unknown, f.service.get());
            for (QAbstractButton *cell : editor.iconGrid()->cells())
                QVERIFY(!cell->isChecked());
            editor.saveButton()->click();
            QCOMPARE(f.snippets().first().symbol, QStringLiteral("tortoise.fill"));
        }
        // Opened from the same snippet value as before, which still matches the store because the
        // first save kept the symbol. The grid therefore starts with no cell checked again.
        SnippetEditor editor(unknown, f.service.get());
        editor.resize(SnippetEditor::kMinWidth, SnippetEditor::kMinHeight);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // The column count depends on the laid-out width, hence the shown window. Columns of 38
        // with gaps of 6 need 44n - 6 for n of them, so n is (width + 6) / 44 rounded down; twelve
        // need a width of 522.
        SnippetIconGrid *grid = editor.iconGrid();
        // As many columns of at least 38 as fit: all twelve in one row at this width.
        QCOMPARE(grid->columnCount(), qMin(12, (grid->width() + 6) / (SnippetIconGrid::kMinColumn + 6)));
        // Clicks the cell itself rather than setting a symbol, so that the path from button to
        // editor.symbol() is covered, and from there to the store on Save.
        QTest::mouseClick(grid->cells().at(3), Qt::LeftButton);
        QCOMPARE(editor.symbol(), QStringLiteral("house.fill"));
        QCOMPARE(grid->cells().at(3)->accessibleName(), QStringLiteral("Icon"));
        QVERIFY(grid->cells().at(3)->isChecked());
        editor.saveButton()->click();
        QCOMPARE(f.snippets().first().symbol, QStringLiteral("house.fill"));
    }

    // All three things the editor can change (name, text and icon) are changed before Cancel, so a
    // write of any of them would show.
    void editorCancelWritesNothing()
    {
        ViewFixture f;
        const Snippet snippet = f.storeSnippet(QStringLiteral("Sig"), QStringLiteral("Regards"));
        f.flushSave();
        // Read after the fixture's write and flush. An equal revision at the end shows that
        // nothing was written, even something written and then put back, which comparing the
        // snippet alone would miss.
        const qint64 revision = f.service->revision();
        SnippetEditor editor(snippet, f.service.get());
        QTest::keyClicks(editor.nameField(), QStringLiteral("nature"));
        editor.textEditor()->setPlainText(QStringLiteral("Changed"));
        QTest::mouseClick(editor.iconGrid()->cells().at(1), Qt::LeftButton);
        editor.cancelButton()->click();
        QCOMPARE(editor.result(), int(QDialog::Rejected));
        QCOMPARE(f.snippets().first(), snippet);
        QCOMPARE(f.service->revision(), revision);
        QVERIFY(!f.saveRequested());
    }

    // Fill-in sheet -----------------------------------------------------------------------------------------

    void sheetCopiesTheExpansion_data()
    {
        // The edits column lists what the user does to the inputs, by position; an input without
        // an entry stays as the sheet filled it. The difference matters, because an untouched
        // field and an emptied one expand differently.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<QString>("copied");
        // With no input touched, both occurrences of "a" keep their own default, x and y. "b" has
        // no default and expands to nothing, which leaves the blank at the end; its label has lost
        // the blanks inside the braces.
        QTest::newRow("untouched: each occurrence its own default")
            << "{{a:x}} and {{a:y}} then {{ b }}" << QStringList{"a", "b"} << Edits{} << "x and y then ";
        // The one input for "city" starts with Paris, the first default. Once it is changed, the
        // typed value goes to both places and the second default, Rome, is dropped as well.
        QTest::newRow("inputs show the first default")
            << "{{city:Paris}}/{{city:Rome}}" << QStringList{"city"} << Edits{{0, "Oslo"}} << "Oslo/Oslo";
        // Emptying counts as an edit: both places become empty. The same body left untouched would
        // give [x][y].
        QTest::newRow("emptied input fills nothing")
            << "[{{a:x}}][{{a:y}}]" << QStringList{"a"} << Edits{{0, ""}} << "[][]";
        QTest::newRow("one input for a repeated field")
            << "{{who}}, {{who}}!" << QStringList{"who"} << Edits{{0, "Ann"}} << "Ann, Ann!";
        QTest::newRow("letter case makes two fields")
            << "{{Name}} {{name}}" << QStringList{"Name", "name"} << Edits{{0, "A"}, {1, "b"}} << "A b";
        // The clipboard placeholder gets no input, so the labels hold "note" alone, and its text
        // is taken from the fixture's clipboard.
        QTest::newRow("built-ins are not asked for")
            << "{{note}}: {{clipboard}}" << QStringList{"note"} << Edits{{0, "Seen"}} << "Seen: on the board";
        QTest::newRow("no-break spaces around a name")
            << "{{\u00a0who\u00a0}}!" << QStringList{"who"} << Edits{{0, "Zoe"}} << "Zoe!";
    }
    void sheetCopiesTheExpansion()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, labels);
        QFETCH(Edits, edits);
        QFETCH(QString, copied);
        ViewFixture f;
        // Put on the clipboard before the sheet exists, so that the built-in row finds it. The
        // rows without a clipboard placeholder are unaffected.
        f.board.simulateCopyText(QStringLiteral("on the board"));
        const Snippet snippet = f.storeSnippet(QStringLiteral("New Snippet"), body);
        f.flushSave();
        // Stays installed until the toast has been checked, since the window title and the toast
        // both show the translated name while the stored one is English.
        DefaultNameTranslator translator;
        QCoreApplication::installTranslator(&translator);
        SnippetUseSheet sheet(snippet, f.service.get());
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Nouvel extrait"));
        QStringList shown;
        for (QLineEdit *input : sheet.inputs())
            shown << input->accessibleName();
        QCOMPARE(shown, labels);
        // Selecting everything first makes typing replace the prefilled default: "Paris" becomes
        // "Oslo", not "ParisOslo". An empty edit needs the Delete key, because keyClicks() with an
        // empty string would leave the default in place.
        for (const auto &[row, text] : edits) {
            QLineEdit *input = sheet.inputs().at(row);
            input->selectAll();
            if (text.isEmpty())
                QTest::keyClick(input, Qt::Key_Delete);
            else
                QTest::keyClicks(input, text);
        }
        // The clipboard's text arrives a moment later, as another program's would.
        QTRY_COMPARE(sheet.resultLabel()->text(), copied);
        sheet.copyButton()->click();

        // The dialog's end is awaited; after that the clipboard, the toast and the use count can
        // be read directly. One copy counts as one use, however many places a field fills.
        QTRY_COMPARE(sheet.result(), int(QDialog::Accepted));
        QCOMPARE(f.copied(), copied);
        QCOMPARE(f.toasts->messageText(), QStringLiteral("“Nouvel extrait” copied"));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(f.snippets().first().useCount, 1);
        QVERIFY(f.saveRequested());
    }

    // Filling in a field is not a use: without Copy the clipboard, the count and the toasts stay
    // as they were.
    void sheetCancelLeavesClipboardAndCount()
    {
        ViewFixture f;
        f.board.simulateCopyText(QStringLiteral("before"));
        const Snippet snippet = f.storeSnippet(QStringLiteral("Mail"), QStringLiteral("Dear {{name}}"));
        SnippetUseSheet sheet(snippet, f.service.get());
        QTest::keyClicks(sheet.inputs().first(), QStringLiteral("Bo"));
        // values() is keyed by field name, not by position. The extra parentheses keep the comma
        // inside the braces from splitting the macro's arguments.
        QCOMPARE(sheet.values(), (QHash<QString, QString>{{QStringLiteral("name"), QStringLiteral("Bo")}}));
        sheet.cancelButton()->click();
        QCOMPARE(f.copied(), QStringLiteral("before"));
        QCOMPARE(f.snippets().first().useCount, 0);
        QVERIFY(f.toasts->messageText().isEmpty());
    }

    // Snippets page -----------------------------------------------------------------------------------------

    void clickingARowUsesTheSnippet_data()
    {
        // copiedPattern is a regular expression, since a UUID differs from run to run. It stays
        // empty in the row that opens a sheet, where the copied text is compared exactly instead.
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("opensSheet");
        QTest::addColumn<QString>("copiedPattern");
        QTest::addColumn<int>("badge");
        QTest::newRow("plain text") << "Kind regards,\nSam" << false << "^Kind regards,\\nSam$" << 0;
        // Built-in names are recognised in any letter case. The date may have any format that
        // holds 2026 and no slash, as slashes separate the three parts; the UUID has to be in
        // capitals.
        QTest::newRow("built-ins only")
            << "{{UUID}} / {{Date}} / {{clipboard}}" << false
            << "^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12} / [^/]*2026[^/]* / board$" << 0;
        // The badge counts distinct fields, not places: "name" appears twice but counts once, and
        // "day" makes two.
        QTest::newRow("fields") << "Hi {{name}}, {{name}} {{day:today}}" << true << "" << 2;
    }
    void clickingARowUsesTheSnippet()
    {
        QFETCH(QString, body);
        QFETCH(bool, opensSheet);
        QFETCH(QString, copiedPattern);
        QFETCH(int, badge);
        ViewFixture f;
        f.board.simulateCopyText(QStringLiteral("board"));
        f.storeSnippet(QStringLiteral("Reply"), body);
        f.flushSave();
        SnippetsView view(QString(), f.service.get());
        // Dates come from the fixture's clock instead of the machine's, which is what lets the
        // pattern ask for 2026. The page keeps using that clock, so it must outlive the view; f is
        // declared first and destroyed last.
        SnippetContext context;
        context.clock = &f.clock;
        view.setSnippetContext(context);
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.model()->index(0).data(SnippetListModel::FieldCountRole).toInt(), badge);

        clickRow(view.list(), 0);
        if (opensSheet) {
            // Opening the sheet is not yet a use: count and clipboard are unchanged until Copy.
            // Copied untouched, both places of "name" are empty and "day" gives its default, hence
            // "Hi ,  today" with two blanks in a row.
            auto *sheet = qobject_cast<SnippetUseSheet *>(view.currentSheet());
            QVERIFY(sheet);
            QCOMPARE(sheet->inputs().size(), 2);
            QCOMPARE(f.snippets().first().useCount, 0);
            QCOMPARE(f.copied(), QStringLiteral("board"));
            sheet->copyButton()->click();
            QCOMPARE(f.copied(), QStringLiteral("Hi ,  today"));
        } else {
            // Without fields the click copies straight away and no sheet opens. The copy is
            // awaited because a clipboard placeholder is filled in through the event loop.
            QVERIFY(!view.currentSheet());
            QTRY_VERIFY2(QRegularExpression(copiedPattern).match(f.copied()).hasMatch(),
                         qPrintable(f.copied()));
        }
        QCOMPARE(f.toasts->messageText(), QStringLiteral("“Reply” copied"));
        QCOMPARE(f.snippets().first().useCount, 1);
        QVERIFY(f.saveRequested());

        // Return on the chosen row uses it too.
        if (!opensSheet) {
            // The row is made current because the key press goes to the list as a whole, not to a
            // row. The click has counted one use already, so the total becomes 2.
            view.list()->setCurrentIndex(view.model()->index(0));
            QTest::keyClick(view.list(), Qt::Key_Return);
            QTRY_COMPARE(f.snippets().first().useCount, 2);
        }
    }

    void searchNarrowsTheList_data()
    {
        // A search is trimmed of spaces and tabs at both ends, then looked for in name and body
        // without regard to letter case. Accents do count: "cafe" does not find "Café", while
        // "CAFÉ AU" does.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"Address", "New Snippet", "Code", "Été"};
        QTest::newRow("empty") << "" << all;
        QTest::newRow("spaces only") << "   " << all;
        QTest::newRow("surrounding spaces and tabs") << " \taddr  " << QStringList{"Address"};
        QTest::newRow("letter case") << "CODE" << QStringList{"Code"};
        QTest::newRow("letter case beyond ASCII") << "ÉTÉ" << QStringList{"Été"};
        QTest::newRow("ASCII search, accented body") << "cafe" << QStringList{};
        QTest::newRow("accented body, any case") << "CAFÉ AU" << QStringList{"Été"};
        QTest::newRow("body") << "main st" << QStringList{"Address"};
        QTest::newRow("stored default name") << "new snip" << QStringList{"New Snippet"};
        // A default name can be found both as stored and as shown: "new snip" and "nouvel" lead to
        // the same snippet.
        QTest::newRow("shown default name") << "nouvel" << QStringList{"New Snippet"};
        QTest::newRow("a line break is not trimmed") << "code\n" << QStringList{};
        QTest::newRow("nothing") << "zebra" << QStringList{};
    }
    // The expected names are the stored ones, in list order. "New Snippet" and "Code" share the
    // order 1 and are expected in the order they were stored.
    void searchNarrowsTheList()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        ViewFixture f;
        DefaultNameTranslator translator;
        QCoreApplication::installTranslator(&translator);
        f.storeSnippet(QStringLiteral("Address"), QStringLiteral("12 Main St"), 0);
        f.storeSnippet(QStringLiteral("New Snippet"), QStringLiteral("Hello"), 1);
        f.storeSnippet(QStringLiteral("Code"), QStringLiteral("int main() {}"), 1);
        f.storeSnippet(QStringLiteral("Été"), QStringLiteral("Café AU LAIT"), 2);
        SnippetsView view(QString(), f.service.get());
        view.setSearch(search);
        // The row searching for "nouvel" still expects its match after this line, so the shown
        // names have to be taken while the translation is installed, during construction or
        // setSearch().
        QCoreApplication::removeTranslator(&translator);
        QStringList names;
        for (const Snippet &snippet : view.filteredSnippets())
            names << snippet.name;
        QCOMPARE(names, shown);
        // A search that finds nothing shows an empty list, never the empty state.
        QVERIFY(!view.showsEmptyState());
    }

    // The page opens with a search already set, to show that the empty state depends on the store
    // and not on what the search finds.
    void emptyStoreShowsTheEmptyStateUntilASnippetArrives()
    {
        ViewFixture f;
        SnippetsView view(QStringLiteral("anything"), f.service.get());
        view.resize(600, 400);
        view.show();
        QVERIFY(view.showsEmptyState());
        QCOMPARE(view.emptyState()->titleLabel()->text(), QStringLiteral("No snippets yet"));
        QVERIFY(view.emptyState()->descriptionLabel()->text().contains(QStringLiteral("{{name}}")));
        QCOMPARE(view.emptyState()->actionButton()->text(), QStringLiteral("New Snippet"));

        // This button and the page's own New button, used at the end, both open the snippet editor
        // as the current sheet.
        view.emptyState()->actionButton()->click();
        auto *editor = qobject_cast<SnippetEditor *>(view.currentSheet());
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("New Snippet"));
        QTest::keyClicks(editor->nameField(), QStringLiteral("Hello"));
        editor->textEditor()->setPlainText(QStringLiteral("Hello there"));
        editor->saveButton()->click();
        // The list follows the store by itself.
        QTRY_VERIFY(!view.showsEmptyState());
        // The search "anything" is still in force and does not match "Hello": the store has one
        // snippet, the list has no row, and yet the empty state is gone. Clearing the search
        // brings the row back.
        QCOMPARE(view.model()->rowCount(), 0);
        view.setSearch(QString());
        QCOMPARE(view.model()->rowCount(), 1);
        // The closed editor is let go through the event loop. Waiting for that makes sure the
        // sheet found at the very end is a new one.
        QTRY_VERIFY(!view.currentSheet());

        // A snippet that arrives some other way (an import, another device) shows up too.
        f.storeSnippet(QStringLiteral("Later"), QStringLiteral("x"), 5);
        // The fixture's write came from no editor, so the change is announced by hand before the
        // page is expected to pick it up.
        f.service->markChanged(true);
        QTRY_COMPARE(view.model()->rowCount(), 2);
        view.newButton()->click();
        QVERIFY(qobject_cast<SnippetEditor *>(view.currentSheet()));
    }

    void deleteAsksFirstWhileTheSettingIsOn_data()
    {
        // The setting has three states, and never set behaves like on. An empty answer means that
        // no question may appear; otherwise it is the text of the button to press.
        QTest::addColumn<std::optional<bool>>("confirm");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("setting off: at once") << std::optional<bool>(false) << QString() << true;
        QTest::newRow("never set: asks, deleted") << std::optional<bool>() << "Delete Snippet" << true;
        QTest::newRow("on: asks, cancelled") << std::optional<bool>(true) << "Cancel" << false;
    }
    // The snippet to delete is the second row and carries the default name, so the test also shows
    // that the question uses the translated name and that the right row goes.
    void deleteAsksFirstWhileTheSettingIsOn()
    {
        QFETCH(std::optional<bool>, confirm);
        QFETCH(QString, answer);
        QFETCH(bool, removed);
        ViewFixture f;
        f.setConfirmDelete(confirm);
        f.storeSnippet(QStringLiteral("Keep"), QStringLiteral("k"), 0);
        f.storeSnippet(QStringLiteral("New Snippet"), QStringLiteral("g"), 1);
        f.flushSave();
        DefaultNameTranslator translator;
        QCoreApplication::installTranslator(&translator);
        SnippetsView view(QString(), f.service.get());
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Delete… from the row's menu, which lists Use, Edit…, Delete….
        const QRect row = view.list()->visualRect(view.model()->index(1));
        // Emits the list's signal in place of a right click, with a position inside the row. The
        // handler must return while the menu is open; a menu run in a loop of its own would hold
        // the test here.
        Q_EMIT view.list()->customContextMenuRequested(row.center());
        QMenu *menu = view.findChild<QMenu *>();
        QVERIFY(menu);
        QStringList items;
        for (QAction *action : menu->actions())
            items << action->text();
        QCOMPARE(items, (QStringList{"Use", "Edit…", "Delete…"}));
        // Picked by position, which the comparison of the texts just above has confirmed.
        // trigger() leaves the menu open, so it is closed by hand before the question is answered.
        menu->actions().at(2)->trigger();
        menu->close();
        QCoreApplication::removeTranslator(&translator);

        if (answer.isEmpty()) {
            QVERIFY(!view.currentConfirmation());
        } else {
            QMessageBox *box = view.currentConfirmation();
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Delete the snippet “Nouvel extrait”?"));
            QCOMPARE(box->informativeText(), QStringLiteral("This also removes it from your other devices."));
            // While the question is open, toDelete() holds the snippet and nothing has been saved.
            // Either answer must clear it, or a later confirmation could act on a stale choice.
            QVERIFY(view.toDelete());
            QVERIFY(!f.saveRequested());
            pressButton(box, answer);
            QVERIFY(!view.toDelete());
        }
        // The store has changed by now, so it is read directly; the list model catches up through
        // the event loop. After Cancel both still hold two snippets and no save was requested.
        QCOMPARE(f.snippets().size(), removed ? 1 : 2);
        QCOMPARE(f.snippets().first().name, QStringLiteral("Keep"));
        QCOMPARE(f.saveRequested(), removed);
        QTRY_COMPARE(view.model()->rowCount(), removed ? 1 : 2);
    }

    // Each line break becomes one blank and blanks are not merged, so the empty line in the
    // example leaves two of them.
    void rowsPreviewTheBodyOnOneLine()
    {
        QCOMPARE(SnippetListModel::bodyPreview(QStringLiteral("one\ntwo\n\nthree")),
                 QStringLiteral("one two  three"));
        ViewFixture f;
        f.storeSnippet(QStringLiteral("Form"), QStringLiteral("{{a}} {{a}} {{a}} {{b:x}} {{date}}"));
        f.storeSnippet(QStringLiteral("Big"), QString(100000, QLatin1Char('w')), 1);
        SnippetsView view(QString(), f.service.get());
        // Five placeholders, two fields: the three "a" count once, "b" counts once and the
        // built-in date does not count.
        QCOMPARE(view.model()->index(0).data(SnippetListModel::FieldCountRole).toInt(), 2);
        // A long body is cut before it is laid out.
        QCOMPARE(view.model()->index(1).data(SnippetListModel::BodyPreviewRole).toString().size(),
                 SnippetListModel::kPreviewCharacters);
        view.resize(520, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Draws the rows, the long one included, into a picture. It shows that painting yields an
        // image; what the rows look like is not compared.
        const QImage picture = view.grab().toImage();
        QVERIFY(!picture.isNull());
    }
};

// Supplies the main() that runs the class's private slots. The .moc include has to follow the
// class, because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// file.
SNIPVALE_WIDGET_TEST_MAIN(TestSnippetViews)
#include "tst_snippetviews.moc"
