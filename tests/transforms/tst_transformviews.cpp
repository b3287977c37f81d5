/*
 * Checks how user transforms are written, tried out, saved, listed, deleted and offered to rules,
 * by working the real widgets and reading the store and the script runner back. Tests of the
 * editor and the page give a view the service and runner of a ViewFixture; the picker tests pass
 * plain script lists, as the picker needs neither. Test runs of scripts finish through the event
 * loop and are awaited with waitForTest(). List rows follow the store the same way, while the
 * store itself can be read right after a button is pressed. A translator has to be installed
 * before a view is built, since default names are translated when shown.
 */
#include "mirrorbands.h"
#include "snipvalewidgettest.h"
#include "viewfixture.h"

#include "transforms/texttransform.h"
#include "transforms/ui/transformrefpicker.h"
#include "transforms/ui/transformsmanagerview.h"
#include "transforms/ui/usertransformeditor.h"
#include "transforms/ui/usertransformrowdelegate.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTreeWidget>

using Steps = QList<QPair<ScriptLanguage, QString>>;
// As with any type holding a comma, the macro needs the alias. In a step a null string means "pick
// this language" and a non-null one, even if empty, means "the code now reads this".
Q_DECLARE_METATYPE(Steps)

// The transform editor, the transforms page and the rules' transform picker, against a store and a script
// runner of their own.
class TestTransformViews : public QObject
{
    Q_OBJECT

    static void choose(UserTransformEditor &editor, ScriptLanguage language)
    {
        // Looks the language up by the integer its entry carries, so neither the order of the
        // entries nor a suffix such as "(not installed)" matters here.
        QComboBox *picker = editor.languagePicker();
        picker->setCurrentIndex(picker->findData(QVariant::fromValue(int(language))));
    }
    // Expected code is taken from the same source the editor uses, so rewording a starter does not
    // break the swapping tests.
    static QString starter(ScriptLanguage language) { return ScriptLanguages::starterScript(language); }
    // For use after runButton() is clicked. A timeout fails the test but returns from this helper
    // alone, so the caller goes on to its next check.
    static void waitForTest(UserTransformEditor &editor)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!editor.running(), 30000);
    }

private Q_SLOTS:
    // Editor ------------------------------------------------------------------------------------------------

    // AppleScript needs osascript, which this desktop does not have: it is shown as such and still chosen.
    void appleScriptIsShownAsNotInstalled()
    {
        // The test's precondition: on a machine that has osascript the label below would carry no
        // suffix, so it stops here first.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/usr/bin/osascript")));
        ViewFixture f;
        UserTransformEditor editor(std::nullopt, f.service.get(), f.runner.get());
        QComboBox *picker = editor.languagePicker();
        const int apple = picker->findData(QVariant::fromValue(int(ScriptLanguage::AppleScript)));
        QCOMPARE(picker->itemText(apple), QStringLiteral("AppleScript (not installed)"));
        // An installed language is listed by its bare name, which shows that the suffix is decided
        // per language.
        QCOMPARE(picker->itemText(picker->findData(QVariant::fromValue(int(ScriptLanguage::Python)))),
                 QStringLiteral("Python"));
        choose(editor, ScriptLanguage::AppleScript);
        QCOMPARE(editor.language(), ScriptLanguage::AppleScript);

        // A second runner is pointed at a program that exists, whatever it does, and reports
        // AppleScript as available. Nothing is run. The first runner still says no, so
        // availability belongs to a runner's own options and is not shared.
        ScriptFixture with(
            [](ScriptRunner::Options &o) { o.process.tools.osascript = QStringLiteral("/bin/true"); });
        QVERIFY(with.runner->isAvailable(ScriptLanguage::AppleScript));
        QVERIFY(!f.runner->isAvailable(ScriptLanguage::AppleScript));
        QVERIFY(f.runner->isAvailable(ScriptLanguage::Shell));
    }

    // Describes the editor before any input. Afterwards Save follows both fields: a name with the
    // starter code enables it, and clearing the code disables it again.
    void newTransformStartsFromTheJavaScriptStarter()
    {
        ViewFixture f;
        UserTransformEditor editor(std::nullopt, f.service.get(), f.runner.get());
        QCOMPARE(editor.windowTitle(), QStringLiteral("New Transform"));
        QVERIFY(editor.name().isEmpty());
        QCOMPARE(editor.nameField()->placeholderText(), QStringLiteral("e.g. Sort & dedupe"));
        QCOMPARE(editor.languagePicker()->currentText(), QStringLiteral("JavaScript"));
        QCOMPARE(editor.languagePicker()->count(), 8);
        QCOMPARE(editor.code(), starter(ScriptLanguage::JavaScript));
        // The line above compares the starter with its own source and so cannot notice a change in
        // it. The size in bytes pins it from outside; a deliberate edit of the starter has to
        // update this number.
        QCOMPARE(editor.code().toUtf8().size(), 216);
        QCOMPARE(editor.sample(), QStringLiteral("  Hello, Snipvale!  "));
        QCOMPARE(editor.hintLabel()->text(), ScriptLanguages::hint(ScriptLanguage::JavaScript));
        // The output label is hidden until a test has run, and a transform that is not stored yet
        // has no Delete button at all, hence the null check.
        QVERIFY(editor.outputLabel()->isHidden());
        QVERIFY(!editor.deleteButton());
        // Code reads left to right whatever the direction of the interface.
        QCOMPARE(editor.codeEditor()->layoutDirection(), Qt::LeftToRight);
        QVERIFY(!editor.saveButton()->isEnabled());
        QTest::keyClicks(editor.nameField(), QStringLiteral("Title"));
        QVERIFY(editor.saveButton()->isEnabled());
        editor.codeEditor()->clear();
        QVERIFY(!editor.saveButton()->isEnabled());
    }

    // A language change replaces the code when it is the starter of the language being left, or
    // empty. Anything else belongs to the user and stays, down to one added blank.
    void changingTheLanguageSwapsOnlyAStarter_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("code");
        const auto py = ScriptLanguage::Python;
        const auto js = ScriptLanguage::JavaScript;
        const auto php = ScriptLanguage::Php;
        QTest::newRow("untouched starter") << Steps{{py, {}}} << starter(py);
        QTest::newRow("there and back") << Steps{{py, {}}, {js, {}}} << starter(js);
        QTest::newRow("one character changed")
            << Steps{{js, starter(js) + QStringLiteral(" ")}, {py, {}}} << starter(js) + QStringLiteral(" ");
        // The literal "" is empty but not null, so this step clears the editor instead of picking
        // a language. Empty code then takes the PHP starter.
        QTest::newRow("cleared") << Steps{{js, QStringLiteral("")}, {php, {}}} << starter(php);
        QTest::newRow("spaces are the user's") << Steps{{js, QStringLiteral("  ")}, {py, {}}} << "  ";
        // The code is compared with the starter of the current language alone: PHP's starter
        // inside a JavaScript transform counts as the user's text, and moving to Python keeps it.
        QTest::newRow("a starter of another language stays")
            << Steps{{js, starter(php)}, {py, {}}} << starter(php);
    }
    void changingTheLanguageSwapsOnlyAStarter()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, code);
        ViewFixture f;
        UserTransformEditor editor(std::nullopt, f.service.get(), f.runner.get());
        // A new editor starts in JavaScript, which is why a row can begin by typing under js. Row
        // "one character changed" types first, then picks Python, and the code must survive that
        // pick.
        for (const auto &[language, typed] : steps) {
            // A step either edits the code (in the language it is in) or picks a language.
            if (!typed.isNull() && language == editor.language())
                editor.codeEditor()->setPlainText(typed);
            else
                choose(editor, language);
        }
        QCOMPARE(editor.code(), code);
        // The hint follows the language even where the code does not: "spaces are the user's" ends
        // with two blanks under the Python hint.
        QCOMPARE(editor.hintLabel()->text(), ScriptLanguages::hint(steps.last().first));
    }

    // Loading acts like a change from JavaScript to the stored language, so the swapping rule
    // applies to stored code too.
    void anOpenedTransformLoadsLikeAChange_data()
    {
        QTest::addColumn<QString>("languageRaw");
        QTest::addColumn<QString>("storedCode");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        // Empty code counts as replaceable, so moving from JavaScript to PHP on loading fills in
        // the PHP starter.
        QTest::newRow("PHP with no code gets its starter") << "php"
                                                           << ""
                                                           << "PHP" << starter(ScriptLanguage::Php);
        // The JavaScript starter is the starter of the language being left, so it gives way to
        // Python's. Such a record shows code in the editor that differs from what is stored.
        QTest::newRow("Python holding the JavaScript starter")
            << "python" << starter(ScriptLanguage::JavaScript) << "Python" << starter(ScriptLanguage::Python);
        QTest::newRow("Ruby code stays") << "ruby"
                                         << "puts 1"
                                         << "Ruby"
                                         << "puts 1";
        // An unknown language falls back to JavaScript. That is no change of language, so the
        // empty code is not filled in, unlike in the PHP row.
        QTest::newRow("unknown language reads as JavaScript") << "cobol"
                                                              << ""
                                                              << "JavaScript"
                                                              << "";
    }
    void anOpenedTransformLoadsLikeAChange()
    {
        QFETCH(QString, languageRaw);
        QFETCH(QString, storedCode);
        QFETCH(QString, language);
        QFETCH(QString, code);
        ViewFixture f;
        // The fixture takes a ScriptLanguage, which cannot express "cobol", so the raw text is set
        // afterwards and the record is written again to keep store and value alike.
        UserTransform stored = f.storeTransform(QStringLiteral("Mine"), ScriptLanguage::JavaScript,
                                                storedCode);
        stored.languageRaw = languageRaw;
        f.service->mainContext()->update(stored);
        UserTransformEditor editor(stored, f.service.get(), f.runner.get());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Edit Transform"));
        QCOMPARE(editor.languagePicker()->currentText(), language);
        QCOMPARE(editor.code(), code);
        QVERIFY(editor.deleteButton());
    }

    // Covers the way from a name to a stored record: trimming, the language's raw text, the
    // starter code, the symbol, the order and the runner's trust.
    void savingANewTransform()
    {
        ViewFixture f;
        for (int i = 0; i < 3; ++i)
            f.storeTransform(QStringLiteral("T%1").arg(i), ScriptLanguage::JavaScript,
                             QStringLiteral("return 1"));
        UserTransformEditor editor(std::nullopt, f.service.get(), f.runner.get());
        // Blanks of every kind but line breaks are trimmed: a name of them cannot be saved.
        editor.nameField()->setText(QStringLiteral(" \t\u00a0\u3000"));
        QVERIFY(!editor.saveButton()->isEnabled());
        editor.nameField()->setText(QStringLiteral("\u2003 Sort & dedupe \t"));
        // The code is still the untouched JavaScript starter, so this also swaps it for the shell
        // one, which is what gets saved.
        choose(editor, ScriptLanguage::Shell);
        editor.saveButton()->click();

        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // The new transform sorts last: three are stored already and it is given the order 3.
        const UserTransform saved = f.transforms().last();
        // Here the trimmed name is stored, from an em space at the front to a tab at the end. The
        // snippet editor differs: it stores a name with its blanks and accepts a lone no-break
        // space.
        QCOMPARE(saved.name, QStringLiteral("Sort & dedupe"));
        QCOMPARE(saved.languageRaw, QStringLiteral("shell"));
        QCOMPARE(saved.code, starter(ScriptLanguage::Shell));
        QCOMPARE(saved.symbol, QStringLiteral("wand.and.stars"));
        QCOMPARE(saved.sortOrder, 3);
        QVERIFY(f.saveRequested());
        // Trust is asked for by language and code together. Saving from the editor grants it,
        // since the user has the code in front of them.
        QVERIFY(f.runner->isTrusted(ScriptLanguage::Shell, saved.code));
    }

    // The default name behaves as in the snippet editor: untouched it is stored in English, edited
    // it is stored as seen.
    void savingAnExistingTransform_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("untouched default name") << QString() << QStringLiteral("My Transform");
        QTest::newRow("changed name") << QStringLiteral("!") << QStringLiteral("Ma transformation!");
    }
    // An edit must keep what the editor does not show, so identity, symbol, order and creation
    // time are compared with the record as it was.
    void savingAnExistingTransform()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ViewFixture f;
        DefaultNameTranslator translator;
        QCoreApplication::installTranslator(&translator);
        UserTransform record = f.storeTransform(QStringLiteral("My Transform"), ScriptLanguage::Python,
                                                QStringLiteral("print(1)"));
        // Values other than those a new transform would get ("wand.and.stars" and the next free
        // order), so a save that rebuilt the record from defaults would be noticed.
        record.symbol = QStringLiteral("star.fill");
        record.sortOrder = 7;
        f.service->mainContext()->update(record);
        UserTransformEditor editor(record, f.service.get(), f.runner.get());
        QCOMPARE(editor.name(), QStringLiteral("Ma transformation"));
        // Puts the cursor behind the name without selecting it, so that "!" is appended.
        editor.nameField()->end(false);
        QTest::keyClicks(editor.nameField(), typed);
        // "print(1)" is not the Python starter, so the language changes and the code stays. That
        // makes a new pair of language and code, and it is the Perl pair that must be trusted at
        // the end.
        choose(editor, ScriptLanguage::Perl);
        editor.saveButton()->click();
        QCoreApplication::removeTranslator(&translator);

        const UserTransform saved = f.transforms().first();
        QCOMPARE(saved.name, stored);
        QCOMPARE(saved.languageRaw, QStringLiteral("perl"));
        QCOMPARE(saved.code, QStringLiteral("print(1)"));
        QCOMPARE(saved.id, record.id);
        QCOMPARE(saved.symbol, QStringLiteral("star.fill"));
        QCOMPARE(saved.sortOrder, 7);
        QCOMPARE(saved.createdAt, record.createdAt);
        QVERIFY(f.runner->isTrusted(ScriptLanguage::Perl, saved.code));
    }

    // Running a test from the editor does not raise the approval question, and it leaves the code
    // trusted even if the editor is then cancelled.
    void testRunsWithoutTheQuestion()
    {
        ViewFixture f;
        UserTransformEditor editor(std::nullopt, f.service.get(), f.runner.get());
        choose(editor, ScriptLanguage::Shell);
        // The run goes on after click() returns. Meanwhile the button is disabled, so a second run
        // cannot be started on top of the first.
        editor.runButton()->click();
        QCOMPARE(editor.runButton()->text(), QStringLiteral("Running…"));
        QVERIFY(!editor.runButton()->isEnabled());
        waitForTest(editor);
        QVERIFY(f.approval.asked.isEmpty());
        // The shell starter turns the sample into capitals and keeps the two blanks at either end,
        // so the output is shown without trimming.
        QCOMPARE(editor.output(), QStringLiteral("  HELLO, SNIPVALE!  "));
        QVERIFY(!editor.failed());
        // The editor itself is never shown, so isVisible() would be false for any of its labels.
        // isVisibleTo() asks whether the label would show along with the editor.
        QVERIFY(editor.outputLabel()->isVisibleTo(&editor));
        QCOMPARE(editor.outputLabel()->text(), editor.output());
        QCOMPARE(editor.runButton()->text(), QStringLiteral("Run Test"));
        // Trust recorded by the test stays although nothing is saved.
        editor.cancelButton()->click();
        QVERIFY(f.runner->isTrusted(ScriptLanguage::Shell, starter(ScriptLanguage::Shell)));
        QVERIFY(f.transforms().isEmpty());
    }

    // The colour is a state that has to be undone: the second, successful run checks that the
    // label returns to the normal text colour.
    void aFailedTestShowsInRedUntilOneSucceeds()
    {
        ViewFixture f;
        UserTransformEditor editor(std::nullopt, f.service.get(), f.runner.get());
        // Taken from the editor before any run, so the comparison works with whatever palette the
        // desktop has.
        const QColor primary = editor.palette().color(QPalette::WindowText);
        editor.codeEditor()->setPlainText(QStringLiteral("throw new Error('boom')"));
        editor.runButton()->click();
        waitForTest(editor);
        QVERIFY(editor.failed());
        QCOMPARE(editor.outputLabel()->text(), QStringLiteral("Error: boom"));
        // Asks for a clearly red part and a difference from normal text rather than one exact
        // colour, which leaves the shade free to change.
        QVERIFY(editor.outputLabel()->palette().color(QPalette::WindowText) != primary);
        QCOMPARE(editor.outputLabel()->palette().color(QPalette::WindowText).red() > 150, true);

        editor.codeEditor()->setPlainText(QStringLiteral("return input.trim()"));
        editor.runButton()->click();
        // The old message is cleared as soon as the new run starts, before its result is in;
        // otherwise "Error: boom" would stand there during the run.
        QVERIFY(editor.output().isEmpty());
        waitForTest(editor);
        QVERIFY(!editor.failed());
        QCOMPARE(editor.output(), QStringLiteral("Hello, Snipvale!"));
        QCOMPARE(editor.outputLabel()->palette().color(QPalette::WindowText), primary);
    }

    void deletingFromTheEditor_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("setting off: at once") << false;
        QTest::newRow("setting on: asked first") << true;
    }
    // Deleting from inside the editor also closes it. The record goes from the store first, and
    // the editor object goes a moment later.
    void deletingFromTheEditor()
    {
        QFETCH(bool, confirm);
        ViewFixture f;
        f.setConfirmDelete(confirm);
        const UserTransform record = f.storeTransform(QStringLiteral("Gone"), ScriptLanguage::JavaScript,
                                                      QStringLiteral("return 1"));
        f.flushSave();
        // On the heap because WA_DeleteOnClose makes Qt delete the dialog; an object on the stack
        // would be destroyed twice. The QPointer turns null when that happens, and the raw pointer
        // must not be used once the deletion is confirmed.
        auto *editor = new UserTransformEditor(record, f.service.get(), f.runner.get());
        editor->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<UserTransformEditor> guard(editor);
        // open() returns at once, where exec() would block the test until the dialog closes.
        editor->open();
        editor->deleteButton()->click();
        if (confirm) {
            QMessageBox *box = editor->currentConfirmation();
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Delete this transform?"));
            QCOMPARE(box->informativeText(), QStringLiteral("This also removes it from your other devices."));
            // The transform is still stored while the question is open.
            QCOMPARE(f.transforms().size(), 1);
            pressButton(box, QStringLiteral("Delete Transform"));
        }
        QVERIFY(f.transforms().isEmpty());
        QVERIFY(f.saveRequested());
        // Deletion on close is carried out by the event loop, so it is awaited.
        QTRY_VERIFY(!guard);
    }

    // Transforms page ---------------------------------------------------------------------------------------

    void anEmptyStoreShowsTheIntroTheButtonAndEveryBuiltin()
    {
        // The view is not shown here. isHidden() tells whether a widget was hidden explicitly, so
        // the checks on the empty list work without a window.
        ViewFixture f;
        TransformsManagerView view(f.service.get(), f.runner.get());
        QCOMPARE(view.windowTitle(), QStringLiteral("Transforms"));
        QVERIFY(view.intro()->text().startsWith(QStringLiteral("Write your own transforms in JavaScript")));
        QCOMPARE(view.userSection()->title(), QStringLiteral("Your Transforms"));
        QCOMPARE(view.userList()->model()->rowCount(), 0);
        QVERIFY(view.userList()->isHidden());
        QCOMPARE(view.newButton()->text(), QStringLiteral("New Transform"));
        // Counts are taken from the catalogue instead of being written out, so a new built-in
        // needs no change here.
        QCOMPARE(view.builtinSection()->title(),
                 QStringLiteral("Built-in (%1)").arg(TextTransform::builtins().size()));
        QTreeWidget *tree = view.builtinTree();
        QCOMPARE(tree->topLevelItemCount(), TextTransform::categories().size());
        int rows = 0;
        // The groups follow the order of categories(), so group i is compared with category i.
        // Within a group the number of rows and the first name are checked.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *group = tree->topLevelItem(i);
            const QString category = TextTransform::categories().at(i);
            QCOMPARE(group->text(0), TextTransform::categoryTitle(category));
            QVERIFY(!group->isExpanded());
            QCOMPARE(group->childCount(), TextTransform::inCategory(category).size());
            QCOMPARE(group->child(0)->text(0), TextTransform::inCategory(category).first().name());
            rows += group->childCount();
        }
        // The groups together hold as many rows as there are built-ins: one missing from the
        // categories, or listed in two of them, would change the sum.
        QCOMPARE(rows, TextTransform::builtins().size());

        // From an empty page to the first row: the editor saves to the store and the list, hidden
        // so far, has to appear.
        view.newButton()->click();
        auto *editor = qobject_cast<UserTransformEditor *>(view.currentSheet());
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("New Transform"));
        editor->nameField()->setText(QStringLiteral("Fresh"));
        editor->saveButton()->click();
        // The list follows the store by itself.
        QTRY_COMPARE(view.userList()->model()->rowCount(), 1);
        QVERIFY(!view.userList()->isHidden());
    }

    // The record stored second is made the older one, so list order and storing order differ and
    // the sort by creation time shows.
    void rowsShowTheShownNameAndTheLanguage()
    {
        ViewFixture f;
        DefaultNameTranslator translator;
        QCoreApplication::installTranslator(&translator);
        UserTransform later = f.storeTransform(QStringLiteral("Later"), ScriptLanguage::Ruby,
                                               QStringLiteral("x"));
        UserTransform earlier = f.storeTransform(QStringLiteral("My Transform"), ScriptLanguage::JavaScript,
                                                 QStringLiteral("y"));
        // A language nobody knows is listed as JavaScript, the same fallback the editor uses.
        earlier.languageRaw = QStringLiteral("klingon");
        earlier.createdAt = later.createdAt.addSecs(-60);
        f.service->mainContext()->update(earlier);
        TransformsManagerView view(f.service.get(), f.runner.get());
        QCoreApplication::removeTranslator(&translator);

        // Same sort order: the older one first.
        QAbstractItemModel *model = view.userList()->model();
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Ma transformation"));
        QCOMPARE(model->index(0, 0).data(UserTransformRowDelegate::LanguageRole).toString(),
                 QStringLiteral("JavaScript"));
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("Later"));
        QCOMPARE(model->index(1, 0).data(UserTransformRowDelegate::LanguageRole).toString(),
                 QStringLiteral("Ruby"));

        view.resize(560, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The window is shown first because a row has no place to click before layout. The second
        // row is chosen so that opening the first one by mistake would fail on the name.
        const QRect second = view.userList()->visualRect(model->index(1, 0));
        QTest::mouseClick(view.userList()->viewport(), Qt::LeftButton, {}, second.center());
        auto *editor = qobject_cast<UserTransformEditor *>(view.currentSheet());
        QVERIFY(editor);
        QCOMPARE(editor->name(), QStringLiteral("Later"));
    }

    // Right to left (the application so, as an Arabic start makes it) a transform's row is its left-to-right
    // self mirrored: the name and the language stand beside the symbol, not at the far side by the chevron.
    void aRowRightToLeftIsItsMirror()
    {
        // The same row is drawn once per direction, each time in a new view, and the two pictures
        // are compared as mirror images.
        ViewFixture f;
        f.storeTransform(QStringLiteral("Shout"), ScriptLanguage::Ruby, QStringLiteral("x"));
        const auto drawn = [&](Qt::LayoutDirection direction) {
            // The application's direction is shared by all widgets of the process. The guard puts
            // it back on every way out of the lambda, so later tests are not laid out right to
            // left.
            QGuiApplication::setLayoutDirection(direction);
            const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
            TransformsManagerView view(f.service.get(), f.runner.get());
            view.setLayoutDirection(direction);
            view.resize(560, 700);
            view.show();
            // QVERIFY cannot stand here: it leaves with a plain return, which a lambda returning a
            // picture does not allow.
            if (!QTest::qWaitForWindowExposed(&view))
                return QImage();
            QListView *list = view.userList();
            const QRect row = list->visualRect(list->model()->index(0, 0));
            // Inside the row's frame, whose lines would ink every column.
            const QRect inside(4, row.top() + 4, list->viewport()->width() - 8, row.height() - 8);
            return list->viewport()->grab(inside).toImage();
        };
        const QImage leftToRight = drawn(Qt::LeftToRight);
        const QImage rightToLeft = drawn(Qt::RightToLeft);
        // With so short a name the middle of the row is bare, so its pixel gives the background
        // colour. A name long enough to reach the middle would upset the comparison.
        const QRgb ground = leftToRight.pixel(leftToRight.width() / 2, leftToRight.height() / 2);
        // An empty text means the pictures mirror each other; otherwise it says how they differ
        // and becomes the failure message.
        const QString difference = mirrorDifference(leftToRight, rightToLeft, ground);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Same three states as for snippets, with the answers swapped: here never set is cancelled and
    // on is confirmed, so both answers are tried.
    void deletingFromThePage_data()
    {
        QTest::addColumn<std::optional<bool>>("confirm");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("setting off: at once") << std::optional<bool>(false) << QString() << true;
        QTest::newRow("never set: asks, cancelled") << std::optional<bool>() << "Cancel" << false;
        QTest::newRow("on: asks, deleted") << std::optional<bool>(true) << "Delete Transform" << true;
    }
    void deletingFromThePage()
    {
        QFETCH(std::optional<bool>, confirm);
        QFETCH(QString, answer);
        QFETCH(bool, removed);
        ViewFixture f;
        f.setConfirmDelete(confirm);
        DefaultNameTranslator translator;
        QCoreApplication::installTranslator(&translator);
        f.storeTransform(QStringLiteral("My Transform"), ScriptLanguage::JavaScript,
                         QStringLiteral("return 1"));
        f.flushSave();
        TransformsManagerView view(f.service.get(), f.runner.get());
        view.resize(560, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QRect row = view.userList()->visualRect(view.userList()->model()->index(0, 0));
        // Stands in for a right click on the row. The menu is then found as a child of the view,
        // and its two texts are checked before one is triggered by position.
        Q_EMIT view.userList()->customContextMenuRequested(row.center());
        QMenu *menu = view.findChild<QMenu *>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Edit…"));
        QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Delete…"));
        menu->actions().at(1)->trigger();
        menu->close();
        QCoreApplication::removeTranslator(&translator);
        if (!answer.isEmpty()) {
            QMessageBox *box = view.currentConfirmation();
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Delete the transform “Ma transformation”?"));
            // The pending transform is remembered while the question is open and forgotten after
            // either answer.
            QVERIFY(view.toDelete());
            pressButton(box, answer);
            QVERIFY(!view.toDelete());
        } else {
            QVERIFY(!view.currentConfirmation());
        }
        // The store is compared at once and the list with a wait, as the list follows the store
        // through the event loop. After Cancel the transform is there and no save was requested.
        QCOMPARE(f.transforms().isEmpty(), removed);
        QCOMPARE(f.saveRequested(), removed);
        QTRY_COMPARE(view.userList()->model()->rowCount(), removed ? 0 : 1);
    }

    // With several rows selected, the Delete key removes one: the topmost, not the one selected
    // first.
    void theDeleteCommandRemovesOnlyTheFirstSelected()
    {
        ViewFixture f;
        f.setConfirmDelete(false);
        for (const char *name : {"A", "B", "C"})
            f.storeTransform(QString::fromLatin1(name), ScriptLanguage::JavaScript,
                             QStringLiteral("return 1"));
        TransformsManagerView view(f.service.get(), f.runner.get());
        view.resize(560, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QListView *list = view.userList();
        // Row 2 is selected before row 1, and the Select flag adds without clearing. Deleting by
        // time of selection would remove "C"; by position it removes "B", which leaves A and C.
        list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select);
        list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::Select);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        QStringList left;
        for (const UserTransform &t : f.transforms())
            left << t.name;
        QCOMPARE(left, (QStringList{"A", "C"}));
        // No offset, or one past the end (9, with two rows left), changes nothing.
        view.deleteAtOffsets({});
        view.deleteAtOffsets({9});
        QCOMPARE(f.transforms().size(), 2);
    }

    // Transform picker --------------------------------------------------------------------------------------

    void pickerOffersWhatRulesCanRun()
    {
        const QList<UserScript> none;
        TransformRefPicker plain(QString(), none);
        // Rebuilds the expected options from the catalogue, in category order and without the ids
        // the picker leaves out.
        QStringList builtins;
        for (const QString &category : TextTransform::categories()) {
            for (const TextTransform &t : TextTransform::inCategory(category)) {
                if (!TransformRefPicker::leftOutIds().contains(t.id()))
                    builtins << t.id();
            }
        }
        QCOMPARE(plain.optionValues(), builtins);
        // A header per category, a separator between them.
        QCOMPARE(plain.count(), builtins.size() + 2 * TextTransform::categories().size() - 1);
        // c categories add c headers and c - 1 separators, the 2c - 1 of the count above. With no
        // scripts given, the first entry is a header.
        QCOMPARE(plain.itemText(0), TextTransform::categoryTitle(TextTransform::categories().first()));
        // A header is disabled, so it can be seen but not chosen.
        QCOMPARE(plain.model()->flags(plain.model()->index(0, 0)) & Qt::ItemIsEnabled, Qt::ItemFlags());
        for (const QString &left : TransformRefPicker::leftOutIds())
            QVERIFY(!plain.optionValues().contains(left));

        // Two scripts share a name on purpose: they look alike in the list and are told apart by
        // their ids alone.
        const UserScript a = script(ScriptLanguage::JavaScript, QStringLiteral("return 1"),
                                    QStringLiteral("Upper"));
        const UserScript p = script(ScriptLanguage::Python, QStringLiteral("print(1)"), QStringLiteral("Py"));
        const UserScript b = script(ScriptLanguage::JavaScript, QStringLiteral("return 2"),
                                    QStringLiteral("Upper"));
        // Scripts come before the built-ins, in the order given. The Python one between the two is
        // dropped, so two values are added, not three.
        TransformRefPicker picker(QString(), {a, p, b});
        QCOMPARE(picker.optionValues().mid(0, 2), (QStringList{idOf(a), idOf(b)}));
        QCOMPARE(picker.itemText(0), QStringLiteral("★ Upper"));
        QCOMPARE(picker.itemText(1), QStringLiteral("★ Upper"));
        QVERIFY(!picker.optionValues().contains(idOf(p)));
        QCOMPARE(picker.optionValues().size(), builtins.size() + 2);
    }

    // A value the picker cannot show must neither be replaced nor reported as a change: the rule
    // that holds it would otherwise be altered just by being displayed.
    void pickerNeverWritesTheValueItself_data()
    {
        // shown is a flag rather than an index: below zero no entry may be current, otherwise the
        // current entry has to carry the value.
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("shown");
        const UserScript js = script(ScriptLanguage::JavaScript, QStringLiteral("return 1"));
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("deleted script") << QStringLiteral("user:") + uuidText(QUuid::createUuid()) << -1;
        QTest::newRow("left-out generator") << QStringLiteral("uuid") << -1;
        QTest::newRow("unknown id") << QStringLiteral("no-such-transform") << -1;
        // Ids are compared with their letter case, so "UPPER" is as unknown as an id that does not
        // exist.
        QTest::newRow("built-in, other case") << QStringLiteral("UPPER") << -1;
        QTest::newRow("built-in") << QStringLiteral("upper") << 1;
    }
    void pickerNeverWritesTheValueItself()
    {
        QFETCH(QString, selection);
        QFETCH(int, shown);
        UserScript js = script(ScriptLanguage::JavaScript, QStringLiteral("return 1"),
                               QStringLiteral("Mine"));
        const UserScript python = script(ScriptLanguage::Python, QStringLiteral("print(1)"));
        TransformRefPicker picker(selection, {js, python});
        // Connected after construction, so the first filling of the list is not counted.
        QSignalSpy picked(&picker, &TransformRefPicker::selectionPicked);
        QSignalSpy changed(&picker, &QComboBox::currentIndexChanged);
        // The value is read through selection(), which must answer even when no entry is current.
        const auto check = [&] {
            QCOMPARE(picker.selection(), selection);
            if (shown < 0)
                QCOMPARE(picker.currentIndex(), -1);
            else
                QCOMPARE(picker.currentData(TransformRefPicker::kValueRole).toString(), selection);
        };
        check();
        // Renaming a script, or one going, rebuilds the options around the value.
        js.name = QStringLiteral("Renamed");
        // The Python script now comes first but is not offered, so entry 0 is still the JavaScript
        // one, under its new name.
        picker.setScripts({python, js});
        check();
        QCOMPARE(picker.itemText(0), QStringLiteral("★ Renamed"));
        picker.setScripts({});
        check();
        picker.setSelection(selection);
        check();
        QCOMPARE(picked.count(), 0);
        // Stays at zero even for "upper", whose position shifts when the script above it goes. The
        // rebuilding must therefore keep the combo box's own signal quiet.
        QCOMPARE(changed.count(), 0);
    }

    // A rule may hold the id of a script that is not offered. The picker keeps it without a
    // current entry until the user picks something else.
    void pickerKeepsAPythonScriptsIdAndTakesTheUsersPick()
    {
        const UserScript js = script(ScriptLanguage::JavaScript, QStringLiteral("return 1"),
                                     QStringLiteral("Mine"));
        const UserScript python = script(ScriptLanguage::Python, QStringLiteral("print(1)"),
                                         QStringLiteral("Py"));
        TransformRefPicker picker(idOf(python), {python, js});
        QSignalSpy picked(&picker, &TransformRefPicker::selectionPicked);
        QCOMPARE(picker.currentIndex(), -1);
        QCOMPARE(picker.selection(), idOf(python));
        // The user moves to the first option.
        picker.setFocus();
        // With nothing current, Down lands on the first entry, the JavaScript script. This is the
        // user's own choice, so it is reported, once, and replaces the Python id.
        QTest::keyClick(&picker, Qt::Key_Down);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().toString(), idOf(js));
        QCOMPARE(picker.selection(), idOf(js));
        // Moving on skips the header of the first category.
        QTest::keyClick(&picker, Qt::Key_Down);
        // Expects the first built-in of the first category, so that one must not be among the ids
        // the picker leaves out.
        QCOMPARE(picker.selection(),
                 TextTransform::inCategory(TextTransform::categories().first()).first().id());
    }
};

// Provides main() for this test program; the generated .moc code comes after the class it
// describes.
SNIPVALE_WIDGET_TEST_MAIN(TestTransformViews)
#include "tst_transformviews.moc"
