/*
 * Drives the board sheet through its widgets and setters, then reads the outcome back from the
 * fixture's service, for a new board (nullopt) and for a stored one. The sheet is handed a board
 * but no service, so each test builds its DetailFixture first and keeps it alive until the sheet
 * is gone. Name, colour and icon stay in the sheet until it is saved; cancelling drops them.
 * Saving is synchronous: the tests look at the stored boards right after it, without waiting.
 */
#include "snipvalewidgettest.h"

#include "detailfixture.h"

#include "model/defaultnames.h"
#include "views/pinboardeditor.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Gives -1 when nothing is checked and -2 when the choice is not exclusive, so either case fails a
// comparison with a real index. With buttons 1 and 4 checked, found becomes 1 and the loop returns
// -2 at 4.
int checkedIndex(const QList<QAbstractButton *> &buttons)
{
    int found = -1;
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked()) {
            if (found >= 0)
                return -2; // more than one
            found = i;
        }
    }
    return found;
}

// Fetches the board again by its id, so a test compares what is stored and not the copy it already
// holds. The board must still exist, because first() needs a non-empty list.
Pinboard storedBoard(DetailFixture &f, const Pinboard &board)
{
    const auto found = f.service->mainContext()->fetchBoards(QStringLiteral("id = ?"), {board.idText()});
    return found->first();
}

} // namespace

class TestPinboardEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newSheetStartsEmpty()
    {
        DetailFixture f;
        PinboardEditor editor(std::nullopt);
        QCOMPARE(editor.windowTitle(), QStringLiteral("New Board"));
        QCOMPARE(editor.nameField()->text(), QString());
        QCOMPARE(editor.nameField()->placeholderText(), QStringLiteral("e.g. Email replies"));
        QCOMPARE(checkedIndex(editor.colorButtons()), 0);
        QCOMPARE(checkedIndex(editor.iconButtons()), 0);
        QVERIFY(!editor.saveButton()->isEnabled());
        QVERIFY(editor.minimumWidth() >= 380 && editor.minimumHeight() >= 440);
        QCOMPARE(editor.colorButtons().size(), 9);
        QCOMPARE(editor.iconButtons().size(), 16);
        // The spoken number counts from 1: the button at index 0 is "Color 1", the one at 8 is
        // "Color 9".
        for (int i = 0; i < 9; ++i)
            QCOMPARE(editor.colorButtons().at(i)->accessibleName(), QStringLiteral("Color %1").arg(i + 1));
        for (QAbstractButton *icon : editor.iconButtons())
            QCOMPARE(icon->accessibleName(), QStringLiteral("Icon"));
    }

    void nameIsTrimmedOfHorizontalSpace_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("canSave");
        QTest::addColumn<QString>("stored");
        // Rows that cannot be saved leave the last column empty; the test returns before it reads
        // it.
        QTest::newRow("spaces") << QStringLiteral("   ") << false << QString();
        QTest::newRow("tabs and no-break space") << QStringLiteral("\t\u00A0\t") << false << QString();
        QTest::newRow("around") << QStringLiteral("  Work \t") << true << QStringLiteral("Work");
        QTest::newRow("inner spaces kept") << QStringLiteral(" a  b ") << true << QStringLiteral("a  b");
        QTest::newRow("long") << QString(5000, QLatin1Char('x')) << true << QString(5000, QLatin1Char('x'));
    }

    void nameIsTrimmedOfHorizontalSpace()
    {
        QFETCH(QString, typed);
        QFETCH(bool, canSave);
        QFETCH(QString, stored);
        DetailFixture f;
        PinboardEditor editor(std::nullopt);
        QTest::keyClicks(editor.nameField(), typed);
        QCOMPARE(editor.saveButton()->isEnabled(), canSave);
        // Line breaks are not horizontal space: of "\na\n " just the final space goes, and both
        // breaks stay.
        QCOMPARE(PinboardEditor::trimmedName(QStringLiteral("\na\n ")), QStringLiteral("\na\n"));
        if (!canSave)
            return;
        // The colour goes in through the setter and the icon through a click, so both ways of
        // choosing must reach the stored board.
        editor.setColor(PinboardEditor::boardColors().at(3));
        editor.iconButtons().at(2)->click();
        editor.saveButton()->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        const QList<Pinboard> boards = f.service->boards();
        QCOMPARE(boards.size(), 1);
        QCOMPARE(boards.first().name, stored);
        QCOMPARE(boards.first().colorHex, QStringLiteral("#EC4899"));
        QCOMPARE(boards.first().symbol, QStringLiteral("heart.fill"));
    }

    void newBoardsGoLast()
    {
        DetailFixture f;
        f.service->createBoard(QStringLiteral("First"), QStringLiteral("pin.fill"),
                               QStringLiteral("#12A37F"));
        PinboardEditor editor(std::nullopt);
        editor.nameField()->setText(QStringLiteral("Second"));
        editor.save();
        QCOMPARE(f.service->boards().last().name, QStringLiteral("Second"));
        // Orders count from 0, so the second board gets 1.
        QCOMPARE(f.service->boards().last().sortOrder, 1);
    }

    void editingKeepsWhatWasNotTouched_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("colorHex");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("colorShown");
        QTest::addColumn<int>("iconShown");
        QTest::newRow("default name, listed values")
            << QStringLiteral("Pinned") << QStringLiteral("#3B82F6") << QStringLiteral("star.fill") << 1 << 1;
        // Colours are matched by their exact text: "#3b82f6" is the colour at index 1 in lower
        // case, yet no button is checked for it.
        QTest::newRow("lower-case colour, unknown icon")
            << QStringLiteral("Mine") << QStringLiteral("#3b82f6") << QStringLiteral("tortoise.fill") << -1
            << -1;
        QTest::newRow("unreadable colour")
            << QStringLiteral("Mine") << QStringLiteral("teal") << QStringLiteral("pin.fill") << -1 << 0;
    }

    void editingKeepsWhatWasNotTouched()
    {
        QFETCH(QString, name);
        QFETCH(QString, colorHex);
        QFETCH(QString, symbol);
        QFETCH(int, colorShown);
        QFETCH(int, iconShown);
        DetailFixture f;
        const Pinboard board = f.service->createBoard(name, symbol, colorHex);
        PinboardEditor editor(board);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Edit Board"));
        // The field shows the display form of a default name. Saving it untouched must give back
        // the stored form, which is why the name is compared with the original further down.
        QCOMPARE(editor.nameField()->text(), DefaultNames::display(name));
        QCOMPARE(checkedIndex(editor.colorButtons()), colorShown);
        QCOMPARE(checkedIndex(editor.iconButtons()), iconShown);
        QVERIFY(editor.saveButton()->isEnabled());
        // The board is moved meanwhile; the sheet writes only its own fields.
        Pinboard moved = storedBoard(f, board);
        // This goes in behind the open sheet, which still holds the board as it was when opened.
        // Writing that whole copy back would undo the 7.
        moved.sortOrder = 7;
        f.service->mainContext()->update(moved);
        editor.save();
        const Pinboard saved = storedBoard(f, board);
        QCOMPARE(saved.name, name);
        QCOMPARE(saved.colorHex, colorHex);
        QCOMPARE(saved.symbol, symbol);
        QCOMPARE(saved.sortOrder, 7);
    }

    void pickingAColourRecoloursTheChosenIcon()
    {
        DetailFixture f;
        PinboardEditor editor(std::nullopt);
        editor.resize(400, 500);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QAbstractButton *chosen = editor.iconButtons().first();
        // A point 3 pixels in from the left edge at half height, where the button shows the chosen
        // colour. It depends on the laid-out height, so it is taken after the window is exposed.
        const QPoint corner(3, chosen->height() / 2);
        const QColor before = chosen->grab().toImage().pixelColor(corner);
        QTest::mouseClick(editor.colorButtons().at(6), Qt::LeftButton);
        QCOMPARE(editor.color(), QStringLiteral("#EF4444"));
        QCOMPARE(checkedIndex(editor.colorButtons()), 6);
        const QColor after = chosen->grab().toImage().pixelColor(corner);
        QVERIFY(before != after);
        QCOMPARE(after.red(), 0xEF);
        QVERIFY(f.service->boards().isEmpty());
    }

    void cancelWritesNothing()
    {
        DetailFixture f;
        const Pinboard board = f.service->createBoard(QStringLiteral("Work"), QStringLiteral("pin.fill"),
                                                      QStringLiteral("#12A37F"));
        // Read after the board is created, so that its own write does not count. An unchanged
        // revision also rules out a write that leaves the same values behind.
        const qint64 revision = f.service->revision();
        PinboardEditor editor(board);
        editor.nameField()->setText(QStringLiteral("Play"));
        editor.setColor(PinboardEditor::boardColors().last());
        editor.setSymbol(PinboardEditor::boardSymbols().last());
        editor.cancelButton()->click();
        QCOMPARE(editor.result(), int(QDialog::Rejected));
        QCOMPARE(storedBoard(f, board), board);
        QCOMPARE(f.service->revision(), revision);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestPinboardEditor)
#include "tst_pinboardeditor.moc"
