/*
 * Runs the transform picker and its result view against a fixture's clips, scripts, settings and
 * toasts. The picker's content is read as one flat list in which a section row is followed by its
 * transforms, so the helpers work by position. A run started by a click or by run() goes through
 * the fixture's script pool and comes back later, either as an outcome with a result view or as an
 * error toast; the tests therefore wait for it, and hold the pool with a PoolGate where the order
 * matters. The result view then copies, saves or replaces, and reports closing through a callback.
 */
#include "snipvalewidgettest.h"

#include "detailfixture.h"

#include "model/syncedprefs.h"
#include "views/transformpickerview.h"
#include "views/transformresultview.h"

#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

using Row = TransformPickerView::Row;

// A section reaches up to the next section row, so inside is worked out anew at each one. For
// Favorites, trim, upper, Other, md5, asking for "Favorites" gives trim and upper. A missing
// section gives an empty list, just as one without rows would.
QStringList transformIds(const QList<Row> &rows, const QString &sectionTitle)
{
    QStringList ids;
    bool inside = false;
    for (const Row &row : rows) {
        if (row.kind == Row::Kind::Section)
            inside = row.title == sectionTitle;
        else if (inside)
            ids << row.id;
    }
    return ids;
}

// Keeps the order of the list, so comparing the result checks the sequence of the sections as well
// as their presence.
QStringList sectionTitles(const QList<Row> &rows)
{
    QStringList titles;
    for (const Row &row : rows) {
        if (row.kind == Row::Kind::Section)
            titles << row.title;
    }
    return titles;
}

// The row at after is itself examined. A favourite is listed a second time under its category, and
// starting past the favourites finds that second row; from 0 the topmost one wins. Gives -1 if
// there is none.
int rowOf(const TransformPickerView &picker, const QString &id, int after = 0)
{
    const QList<Row> rows = picker.rows();
    for (int i = after; i < rows.size(); ++i) {
        if (rows.at(i).id == id)
            return i;
    }
    return -1;
}

// Clicks the middle of a row, or its star, 18 pixels in from the right edge: a row ending at x =
// 399 is hit at 381.
void clickRow(TransformPickerView &picker, int row, bool onStar = false)
{
    QListView *list = picker.listView();
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    list->scrollTo(list->model()->index(row, 0));
    // Positions are relative to the viewport and change with scrolling, so the click has to use
    // the rectangle measured after scrollTo().
    const QRect shown = list->visualRect(list->model()->index(row, 0));
    Q_UNUSED(rect)
    const QPoint at = onStar ? QPoint(shown.right() - 18, shown.center().y()) : shown.center();
    // An item view takes its mouse events on the viewport, not on the view itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class TestTransformPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshInstallListsTheDefaultFavourites()
    {
        DetailFixture f;
        TransformPickerView picker(std::nullopt);
        const QList<Row> rows = picker.rows();
        QCOMPARE(rows.first().title, QStringLiteral("Favorites"));
        QCOMPARE(transformIds(rows, QStringLiteral("Favorites")), SyncedPrefs::defaultFavoriteTransforms());
        for (const QString &id : SyncedPrefs::defaultFavoriteTransforms()) {
            // Skips the header in row 0 and the favourites below it, so the row found must be the
            // one in the category. With three favourites these fill rows 1 to 3 and the search
            // starts at 4.
            QVERIFY2(rowOf(picker, id, 1 + int(SyncedPrefs::defaultFavoriteTransforms().size())) > 0,
                     qPrintable(id));
            QVERIFY(picker.isStarred(id));
        }
        // Without favourites or scripts only the categories remain, in their order.
        f.setFavourites({});
        QStringList categories;
        for (const QString &category : TextTransform::categories())
            categories << TextTransform::categoryTitle(category);
        // The whole list is compared, so a leftover header for favourites or scripts would fail
        // too. The picker was open before the favourites were cleared and has to follow the
        // change.
        QCOMPARE(sectionTitles(picker.rows()), categories);
    }

    void favouritesSkipWhatIsNoBuiltIn()
    {
        DetailFixture f;
        const UserTransform script = f.userTransform(QStringLiteral("Shout"), QStringLiteral("input + '!'"));
        TransformPickerView picker(std::nullopt);
        // The picker already exists here, so it must take up favourites that change under it. The
        // id that names no transform is left out of the list but stays in the settings, as the
        // comparison after the click shows.
        f.setFavourites({QStringLiteral("gone-transform"), QStringLiteral("upper")});
        QCOMPARE(transformIds(picker.rows(), QStringLiteral("Favorites")),
                 QStringList{QStringLiteral("upper")});

        // Starring a script fills its star but lists it nowhere else.
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // A script has no second row among the favourites, so the search can start at the top.
        clickRow(picker, rowOf(picker, script.transformId()), true);
        QCOMPARE(
            f.settings->prefs().favoriteTransforms,
            (QStringList{QStringLiteral("gone-transform"), QStringLiteral("upper"), script.transformId()}));
        QVERIFY(picker.isStarred(script.transformId()));
        QCOMPARE(transformIds(picker.rows(), QStringLiteral("Favorites")),
                 QStringList{QStringLiteral("upper")});
        // A click on the star must not also run the row's transform.
        QVERIFY(!picker.running());
    }

    void starringTwice_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("after");
        // Starring appends and unstarring removes, so an id that was not in the list leaves it as
        // it was after two toggles.
        QTest::newRow("unstarred") << QStringLiteral("sha256") << QStringList{"trim", "upper", "lower"};
        // The first toggle gives upper, lower; the second appends trim behind them. The old
        // position is not remembered.
        QTest::newRow("starred moves to the end")
            << QStringLiteral("trim") << QStringList{"upper", "lower", "trim"};
    }

    void starringTwice()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, after);
        DetailFixture f;
        f.setFavourites({QStringLiteral("trim"), QStringLiteral("upper"), QStringLiteral("lower")});
        TransformPickerView picker(std::nullopt);
        picker.toggleFavorite(id);
        picker.toggleFavorite(id);
        QCOMPARE(f.settings->prefs().favoriteTransforms, after);
    }

    // An empty someIds means that nothing at all may be listed, section headers included.
    void searchFilters_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("someIds");
        QTest::addColumn<bool>("favouritesShown");
        QTest::newRow("empty") << QString() << QStringList{"trim", "b64-dec", "md5"} << true;
        // Spaces are a search too: the favourites go, names with a space stay.
        QTest::newRow("one space") << QStringLiteral(" ") << QStringList{"b64-dec", "trim-lines"} << false;
        QTest::newRow("case-insensitive name")
            << QStringLiteral("base64") << QStringList{"b64-enc", "b64-dec"} << false;
        // This row and the two after it show that just the visible title is searched: a match in
        // the id, the symbol or the category finds nothing.
        QTest::newRow("id only") << QStringLiteral("b64") << QStringList{} << false;
        QTest::newRow("symbol only") << QStringLiteral("curlybraces") << QStringList{} << false;
        QTest::newRow("category only") << QStringLiteral("Developer") << QStringList{} << false;
        QTest::newRow("nothing") << QStringLiteral("zzzz") << QStringList{} << false;
    }

    void searchFilters()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, someIds);
        QFETCH(bool, favouritesShown);
        DetailFixture f;
        TransformPickerView picker(std::nullopt);
        picker.searchField()->setText(search);
        const QList<Row> rows = picker.rows();
        QCOMPARE(sectionTitles(rows).contains(QStringLiteral("Favorites")), favouritesShown);
        for (const QString &id : someIds)
            QVERIFY2(rowOf(picker, id) >= 0, qPrintable(id));
        if (someIds.isEmpty())
            QVERIFY(rows.isEmpty());
        // The ids above catch rows that are missing; this loop catches rows that should have been
        // filtered out.
        for (const Row &row : rows) {
            if (!search.isEmpty() && row.kind == Row::Kind::Transform)
                QVERIFY2(row.title.contains(search, Qt::CaseInsensitive), qPrintable(row.title));
        }
        // The title of trim matches none of the searches used, not even the single space, so its
        // row serves as a probe for an unfiltered list. The id is compared whole, so trim-lines
        // does not count.
        QCOMPARE(rowOf(picker, QStringLiteral("trim")) >= 0, search.isEmpty());
    }

    void userScriptsAreListedAndSearchedByBothNames()
    {
        DetailFixture f;
        // A default name: shown translated, found by its shown and its stored form.
        const UserTransform first = f.userTransform(QStringLiteral("My Transform"), QStringLiteral("input"),
                                                    0);
        // The value "cobol" does not reach the row: its badge still says JavaScript.
        const UserTransform odd = f.userTransform(QStringLiteral("Odd"), QStringLiteral("input"), 1,
                                                  QStringLiteral("cobol"));
        TransformPickerView picker(std::nullopt);
        QCOMPARE(transformIds(picker.rows(), QStringLiteral("Your Scripts")),
                 (QStringList{first.transformId(), odd.transformId()}));
        const Row oddRow = picker.rows().at(rowOf(picker, odd.transformId()));
        QCOMPARE(oddRow.badge, QStringLiteral("JavaScript"));
        QCOMPARE(oddRow.symbol, QStringLiteral("wand.and.stars"));
        picker.setSearch(QStringLiteral("my trans"));
        QCOMPARE(transformIds(picker.rows(), QStringLiteral("Your Scripts")),
                 QStringList{first.transformId()});
        // The section header has to go together with its last script.
        picker.setSearch(QStringLiteral("zzzz"));
        QVERIFY(!sectionTitles(picker.rows()).contains(QStringLiteral("Your Scripts")));
        // A script added while the picker is open shows up.
        f.userTransform(QStringLiteral("Later"), QStringLiteral("input"), 2);
        // The search is still "zzzz" at this point and would hide the new script as well.
        picker.setSearch(QString());
        QCOMPARE(transformIds(picker.rows(), QStringLiteral("Your Scripts")).size(), 3);
    }

    void runningMarkMovesAndSuccessShowsTheResult()
    {
        DetailFixture f;
        const ClipItem clip = f.add(QStringLiteral("Hello"));
        TransformPickerView picker(clip);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // One thread: the two runs end in the order they were started.
        f.scripts->pool()->setMaxThreadCount(1);
        // While the gate is shut neither run can end, so the running mark can be read between the
        // clicks without a race.
        PoolGate gate(f.scripts->pool());
        // Both lookups begin at row 7, so a copy among the favourites in the rows above is passed
        // over.
        const int upper = rowOf(picker, QStringLiteral("upper"), 7);
        const int lower = rowOf(picker, QStringLiteral("lower"), 7);
        clickRow(picker, upper);
        QCOMPARE(picker.running(), QStringLiteral("upper"));
        // A second run may start while the first is pending; the mark then belongs to the newer
        // one.
        clickRow(picker, lower);
        QCOMPARE(picker.running(), QStringLiteral("lower"));
        gate.open();
        // The name is part of the condition, so an outcome left by the first run does not end the
        // wait too early.
        QTRY_VERIFY(!picker.running() && picker.outcome() &&
                    picker.outcome()->name == QStringLiteral("lowercase"));
        QCOMPARE(picker.outcome()->text, QStringLiteral("hello"));
        QCOMPARE(picker.resultView()->windowTitle(), QStringLiteral("lowercase"));
        QVERIFY(picker.backButton()->isVisible());
        // Back clears the outcome; the list is as it was.
        picker.goBack();
        QVERIFY(!picker.outcome());
        QVERIFY(!picker.resultView());
        QVERIFY(picker.listView()->isVisible());
    }

    void failureToastsAndStays()
    {
        DetailFixture f;
        const ClipItem clip = f.add(QStringLiteral("not json"));
        TransformPickerView picker(clip);
        picker.setSearch(QStringLiteral("json"));
        // Taken with the search already set, so the later comparison shows that a failure leaves
        // the filtered list alone.
        const QList<Row> before = picker.rows();
        picker.run(QStringLiteral("json-pretty"), QStringLiteral("JSON Pretty Print"));
        QTRY_VERIFY(f.toasts->isError());
        QVERIFY(!picker.running());
        QVERIFY(!picker.outcome());
        QCOMPARE(picker.rows(), before);
        QCOMPARE(picker.search(), QStringLiteral("json"));
        // An id that names nothing is worded by the runner.
        picker.run(QStringLiteral("user:00000000-0000-0000-0000-000000000000"), QStringLiteral("Gone"));
        // The text is compared because isError() may still be true from the first failure.
        QTRY_COMPARE(f.toast(), ScriptRunner::noLongerExistsMessage());
    }

    void closedPickerStillReportsTheFailure()
    {
        DetailFixture f;
        const ClipItem clip = f.add(QStringLiteral("not json"));
        // Holds the run back until the picker is deleted; otherwise it could fail while the picker
        // is still there and the test would prove nothing.
        PoolGate gate(f.scripts->pool());
        auto *picker = new TransformPickerView(clip);
        picker->run(QStringLiteral("json-pretty"), QStringLiteral("JSON Pretty Print"));
        delete picker;
        gate.open();
        QTRY_VERIFY(f.toasts->isError());
    }

    void inputOverrideIsWhatRuns()
    {
        DetailFixture f;
        const ClipItem clip = f.add(QStringLiteral("clip text"));
        TransformPickerView picker(clip, QStringLiteral("other"));
        QCOMPARE(picker.inputText(), QStringLiteral("other"));
        picker.run(QStringLiteral("upper"), QStringLiteral("UPPERCASE"));
        QTRY_VERIFY(picker.outcome());
        QCOMPARE(picker.outcome()->text, QStringLiteral("OTHER"));
        // With neither a clip nor an override the input is empty.
        TransformPickerView none(std::nullopt);
        QCOMPARE(none.inputText(), QString());
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QStringLiteral("(empty result)");
        // 100,000 characters of two bytes each in UTF-8 make exactly 200,000 bytes, which is still
        // shown whole.
        const QString twoByte = QString(100'000, QChar(0xE9));
        QTest::newRow("200,000 bytes") << twoByte << twoByte;
        const QString ascii = QString(200'001, QLatin1Char('a'));
        // The ellipsis comes on top of the 200,000 characters kept. Text that is one too long
        // therefore keeps its length of 200,001, and just the last character differs.
        QTest::newRow("200,001 characters") << ascii << QString(200'000, QLatin1Char('a')) + QChar(0x2026);
        const QString long2 = QString(300'000, QChar(0xE9));
        // The cut counts characters, not bytes: 600,000 bytes are cut to 200,000 characters, not
        // to 100,000.
        QTest::newRow("300,000 two-byte") << long2 << QString(200'000, QChar(0xE9)) + QChar(0x2026);
        // More bytes than the limit but not more characters: shown whole.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(60'000);
        QTest::newRow("240,000 bytes of emoji") << emoji << emoji;
    }

    void displayText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(TransformResultView::displayText(text), shown);
    }

    // The cut applies to the text box alone; copying, saving and replacing take the full 300,000
    // characters. The callback only counts here and leaves the view open, so all three buttons can
    // be pressed in turn: copying and replacing ask to close, saving does not.
    void longResultIsCutOnScreenAndUsedWhole()
    {
        DetailFixture f;
        ClipItem clip = f.add(QStringLiteral("source"));
        const QString result(300'000, QChar(0xE9));
        int closes = 0;
        TransformResultView view(TransformOutcome::make(QStringLiteral("Fill"), result), clip,
                                 [&] { ++closes; });
        QCOMPARE(view.resultBox()->toPlainText().size(), 200'001);
        QCOMPARE(view.resultBox()->layoutDirection(), Qt::LeftToRight);
        QVERIFY(view.resultBox()->isReadOnly());

        view.copyButton()->click();
        QCOMPARE(f.clipboardText(), result);
        QCOMPARE(f.toast(), QStringLiteral("Result copied"));
        QVERIFY(!f.board.isConcealed());
        QCOMPARE(closes, 1);

        view.saveButton()->click();
        // Saving finishes later, unlike copying and replacing, so its toast has to be waited for.
        QTRY_COMPARE(f.toast(), QStringLiteral("Saved as new clip"));
        QCOMPARE(closes, 1);
        bool stored = false;
        // The source clip is ruled out by its id, so the text must have arrived in a clip of its
        // own.
        for (const ClipItem &c : f.service->recent(10))
            stored = stored || (c.id != clip.id && c.text == result);
        QVERIFY(stored);

        view.replaceButton()->click();
        QCOMPARE(f.service->item(clip.id)->text, result);
        QCOMPARE(f.toast(), QStringLiteral("Clip replaced"));
        QCOMPARE(closes, 2);
    }

    void sensitiveResultIsCopiedConcealed()
    {
        DetailFixture f;
        const ClipItem clip = f.sensitiveClip(QStringLiteral("secret"));
        TransformResultView view(
            TransformOutcome::make(QStringLiteral("UPPERCASE"), QStringLiteral("SECRET")), clip, {});
        // The result is concealed because its source clip is sensitive. No close callback is
        // given, and copying has to work without one.
        view.copyResult();
        QCOMPARE(f.clipboardText(), QStringLiteral("SECRET"));
        QVERIFY(f.board.isConcealed());
        // The result saved from it is sensitive too.
        view.saveAsClip();
        QTRY_COMPARE(f.toast(), QStringLiteral("Saved as new clip"));
        bool sensitive = false;
        // The source is sensitive as well, but its text is in lower case, so it cannot pass for
        // the saved result.
        for (const ClipItem &c : f.service->recent(10))
            sensitive = sensitive || (c.text == QStringLiteral("SECRET") && c.isSensitive);
        QVERIFY(sensitive);
    }

    void nothingStoredSaysSo()
    {
        DetailFixture f;
        // Blank text is never kept as a clip.
        TransformResultView view(TransformOutcome::make(QStringLiteral("Trim"), QStringLiteral("   ")),
                                 std::nullopt, {});
        // Without a source clip there is nothing to replace, and the button does not exist.
        QVERIFY(!view.replaceButton());
        view.saveAsClip();
        QTRY_COMPARE(f.toast(), QStringLiteral("Nothing was saved."));
        QVERIFY(f.toasts->isError());
    }

    void replacingADeletedClipSaysSo()
    {
        DetailFixture f;
        const ClipItem clip = f.add(QStringLiteral("source"));
        int closes = 0;
        TransformResultView view(
            TransformOutcome::make(QStringLiteral("UPPERCASE"), QStringLiteral("SOURCE")), clip,
            [&] { ++closes; });
        // Removed after the view was built, so the view still holds its copy. Replacing must not
        // bring the clip back, and it asks to close even though it failed.
        f.service->remove(clip);
        view.replace();
        QVERIFY(f.toasts->isError());
        QVERIFY(f.service->recent(10).isEmpty());
        QCOMPARE(closes, 1);
    }

    void replaceClosesThePicker()
    {
        DetailFixture f;
        const ClipItem clip = f.add(QStringLiteral("hello"));
        TransformPickerView picker(clip);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        picker.run(QStringLiteral("upper"), QStringLiteral("UPPERCASE"));
        QTRY_VERIFY(picker.resultView());
        // The picker supplies the callback here, so the click replaces the text and hides the
        // picker before it returns; neither check below needs to wait.
        picker.resultView()->replaceButton()->click();
        QVERIFY(!picker.isVisible());
        QCOMPARE(f.service->item(clip.id)->text, QStringLiteral("HELLO"));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestTransformPicker)
#include "tst_transformpicker.moc"
