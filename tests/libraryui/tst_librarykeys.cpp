// The Library window's keys as the application's key filter and Select All deliver them to the real screen:
// in each focus case (the search field empty and with text, the grid, the sidebar, the inspector's buttons
// and its editor), which of Space, Backspace and Ctrl+A the clips take and which the focused widget keeps.
#include "snipvalewidgettest.h"

#include "librarywindowfixture.h"

#include "library/ui/clipgridview.h"
#include "library/ui/librarysidebar.h"
#include "views/itemdetailview.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

// One data-driven test: each row names a focused widget, sends it one key, and states which single
// effect may reach the clips. The test builds a new fixture and window for each row, so no
// selection, open inspector or pending question carries over from the row before.
class TestLibraryKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The effect column is compared with every possible outcome, not just the named one. An empty
    // effect therefore asserts that the inspector did not toggle, no question came up and the
    // selection is unchanged.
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
        // Plain ints, because the columns are declared as int and QFETCH needs the exact column
        // type. The test casts them back to Qt's enums when it sends the key.
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int space = Qt::Key_Space, back = Qt::Key_Backspace, a = Qt::Key_A;
        QTest::newRow("empty search: space types") << "search" << space << none << ""
                                                   << " ";
        // Clearing the field (Ctrl+A, Backspace) stays in it, empty too.
        QTest::newRow("empty search: backspace stays in the field") << "search" << back << none << ""
                                                                    << "";
        QTest::newRow("empty search: ctrl+a stays in the field") << "search" << a << ctrl << ""
                                                                 << "";
        // The test puts "ab" into the field itself, and setText leaves the cursor at the end:
        // Space gives "ab " and Backspace gives "a".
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
        // This row starts with the inspector open, so the same "inspector" effect means closing
        // here, while it means opening in the grid and sidebar rows.
        QTest::newRow("inspector button: space closes it")
            << "inspectorButton" << space << none << "inspector"
            << "";
        QTest::newRow("inspector button: backspace asks") << "inspectorButton" << back << none << "ask"
                                                          << "";
        // The editor holds the inspected clip's text, "one", with the cursor moved to its end.
        // Hence "one " after Space and "on" after Backspace.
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
        LibraryWindowFixture w(f);
        QWidget *library = w.open();
        QVERIFY(library);
        LibraryScreen *screen = w.screen();
        QVERIFY(screen);
        LibraryContent *content = screen->content();
        f.pass();
        // Both clips have to be listed before the key goes out, as the "all" rows expect exactly
        // these two to end up selected.
        QTRY_COMPARE(content->store()->items().size(), 2);

        // One clip selected (what Delete deletes), or inspected when the focus is in the inspector.
        QWidget *focus = nullptr;
        // The prefix takes in both inspector targets, the button and the editor; each needs the
        // detail view, which exists once a clip is inspected.
        if (target.startsWith(QLatin1String("inspector"))) {
            content->inspect(one);
            QVERIFY(content->detailView());
            if (target == QLatin1String("inspectorEditor")) {
                // Editing has to begin before the editor can take the key. The cursor goes to the
                // end so that the expected texts do not depend on where editing places it.
                content->detailView()->editButton()->click();
                content->detailView()->editor()->moveCursor(QTextCursor::End);
                focus = content->detailView()->editor();
            } else {
                // Inspecting alone is not relied on for the deletion: the clip is selected as
                // well, so Backspace on the button has something to ask about.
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
        // Both snapshots are taken after the setup, including the text set in the search field, so
        // that a change made by the setup is not mistaken for the key's effect.
        const bool inspectorBefore = content->isInspectorShown();
        const QSet<QUuid> selectionBefore = content->selection();
        focus->setFocus();
        // The window's focusWidget is compared rather than hasFocus(), which would also require
        // the window to be the active one.
        QTRY_COMPARE(library->focusWidget(), focus);

        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Lets queued work run first; otherwise the checks that nothing happened could pass just
        // because the effect was still on its way.
        f.settle();

        // Compares two yes/no values: whether the state changed, and whether the row expects a
        // change. With the inspector open before and closed after, the left side is true.
        QCOMPARE(content->isInspectorShown() != inspectorBefore, effect == QLatin1String("inspector"));
        QCOMPARE(bool(content->selectionConfirmation()), effect == QLatin1String("ask"));
        if (effect == QLatin1String("all"))
            QTRY_COMPARE(content->selection().size(), 2);
        else
            QCOMPARE(content->selection(), selectionBefore);
        if (auto *line = qobject_cast<QLineEdit *>(focus)) {
            QCOMPARE(line->text(), textAfter);
            // Ctrl+A must also have selected the widget's own text. For the empty field both sides
            // are empty strings.
            if (key == Qt::Key_A)
                QCOMPARE(line->selectedText(), textAfter);
        } else if (auto *editor = qobject_cast<QPlainTextEdit *>(focus)) {
            QCOMPARE(editor->toPlainText(), textAfter);
            if (key == Qt::Key_A)
                QCOMPARE(editor->textCursor().selectedText(), textAfter);
        }
        // Closes the question the "ask" rows opened, without deleting, before the window and the
        // fixture are destroyed.
        if (content->selectionConfirmation())
            content->selectionConfirmation()->reject();
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestLibraryKeys)
#include "tst_librarykeys.moc"
