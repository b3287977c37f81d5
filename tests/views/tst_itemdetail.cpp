/*
 * Checks the detail view of a clip inside the test process: the actions it offers, how it shows
 * and edits text, how masks and prompts guard sensitive clips, and how it follows changes of clips
 * and boards. Slots that need a clip build their own DetailFixture, add the clip there and, with
 * one exception, open it in a Shown window. They then look both at the view's widgets and at the
 * clip as the store has it. After a change made directly in the store, the event loop has to run
 * before the view is checked, hence the processEvents() calls and the waiting macros.
 */
#include "mirrorbands.h"
#include "snipvalewidgettest.h"

#include "detailfixture.h"

#include "model/uuidtext.h"
#include "platform/fake/faketextrecognizer.h"
#include "platform/memorytrim.h"
#include "style/symbols.h"
#include "views/clipinfogrid.h"
#include "views/clippreview.h"
#include "views/imagetextsection.h"
#include "views/itemdetailview.h"
#include "views/longparagraphs.h"
#include "views/quicktransformsrow.h"
#include "views/sharebutton.h"
#include "views/transformpickerview.h"

#include "capture/ui/toasthost.h"
#include "clips/imagerecognition.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QToolButton>

namespace {

// Reads the clip anew by its id, since the copy a test holds keeps its old values. A clip that is
// gone comes back as a default ClipItem, so tests of deletion ask the service itself and look at
// the empty optional.
ClipItem stored(DetailFixture &f, const ClipItem &clip)
{
    return f.service->item(clip.id).value_or(ClipItem());
}

// Separators become "-", so that one list comparison covers the entries, their order and their
// grouping.
QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The view as a host shows it: in a window of its own, with a closer that counts.
struct Shown
{
    // Parent of the view below, which therefore needs no delete of its own.
    QWidget window;
    ItemDetailView *view;
    // A count and not a flag, so that a test can tell one call of the closer from two.
    int closed = 0;

    explicit Shown(const ClipItem &clip, bool withClose = true, bool ownsToast = false, int width = 480)
    {
        // Stays an empty function without withClose; the view is then expected to have no close
        // button and still to delete its clip.
        std::function<void()> onClose;
        if (withClose)
            onClose = [this] {
                // The lambda holds this, which stays valid because the QWidget member makes a
                // Shown impossible to copy or move.
                ++closed;
            };
        view = new ItemDetailView(clip, onClose, ownsToast, &window);
        window.resize(width, 700);
        // No layout ties the view to the window, so a test that changes the width has to resize
        // both.
        view->resize(width, 700);
        window.show();
        // Delivers the pending show, resize and layout events, so that the test does not read a
        // view still being set up.
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestItemDetail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindDecidesTheActions_data()
    {
        QTest::addColumn<QString>("kindRaw");
        QTest::addColumn<qint64>("byteCount");
        QTest::addColumn<bool>("textual");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("share");
        QTest::newRow("text") << "text" << qint64(5) << true << false << true;
        // A kind the program does not know is expected to behave like text, with the same values
        // as the row above.
        QTest::newRow("unknown kind") << "hologram" << qint64(5) << true << false << true;
        QTest::newRow("rich text") << "richText" << qint64(5) << true << true << true;
        QTest::newRow("code") << "code" << qint64(5) << true << false << true;
        QTest::newRow("image") << "image" << qint64(500) << false << false << true;
        // Differs from the row above only in the byte count: with 500 bytes the picture can be
        // shared, with 0 there is nothing to hand out.
        QTest::newRow("image without data") << "image" << qint64(0) << false << false << false;
        QTest::newRow("file") << "file" << qint64(0) << false << false << false;
    }

    void kindDecidesTheActions()
    {
        QFETCH(QString, kindRaw);
        QFETCH(qint64, byteCount);
        QFETCH(bool, textual);
        QFETCH(bool, plain);
        QFETCH(bool, share);
        DetailFixture f;
        const ClipItem clip = f.add(QStringLiteral("hello"), [&](ClipItem &c) {
            c.kindRaw = kindRaw;
            c.byteCount = byteCount;
            if (kindRaw == QLatin1String("file"))
                c.text = QStringLiteral("/tmp/a.pdf");
        });
        Shown shown(clip);
        ItemDetailView *view = shown.view;
        // isVisibleTo() asks whether the button would show if the view did, so the answer does not
        // depend on the state of the window.
        QCOMPARE(view->editButton()->isVisibleTo(view), textual);
        QCOMPARE(view->transformButton()->isVisibleTo(view), textual);
        QCOMPARE(view->quickTransforms()->isVisibleTo(view), textual);
        QCOMPARE(view->plainButton()->isVisibleTo(view), plain);
        QCOMPARE(view->shareButton()->isVisibleTo(view), share);
        // Copy and Delete are expected for every kind, so they have no column in the table.
        QVERIFY(view->copyButton()->isVisibleTo(view));
        QVERIFY(view->deleteButton()->isVisibleTo(view));
        QVERIFY(!view->saveButton()->isVisibleTo(view));
        // Edit does nothing where there is no text to edit.
        view->edit();
        QCOMPARE(view->isEditing(), textual);
    }

    void longTextIsShownOnScreen()
    {
        DetailFixture f;
        const QString text = QString(5000, QLatin1Char('a'));
        Shown shown(f.add(text));
        QCOMPARE(shown.view->preview()->textView()->toPlainText(), text);
        // The preview's item is checked as well as its text view, so a clip shortened before it
        // reaches the widget would be noticed too.
        QCOMPARE(shown.view->preview()->item().text, text);
    }

    // Two conditions have to hold for a skip: more than 10,000 characters, and no character whose
    // drawing depends on its neighbours or on direction. The rows change one of them at a time.
    void longParagraphsSkipOnlyTheShapingTheyDoNotNeed_data()
    {
        QTest::addColumn<QString>("paragraph");
        QTest::addColumn<bool>("skips");
        // Repeats the piece past the length and cuts to it exactly. For "ab " and 10,000 that is
        // 3,334 pieces, or 10,002 characters, cut by 2.
        const auto repeated = [](const QString &piece, int length) {
            QString text;
            while (text.size() < length)
                text += piece;
            return text.left(length);
        };
        // Long enough to skip by itself, so a row that appends something and expects false can
        // fail the rule only through what it appends.
        const QString latin = repeated(QStringLiteral("lorem ipsum dolor, "), 20000);
        QTest::newRow("plain Latin") << latin << true;
        QTest::newRow("10,000 characters") << repeated(QStringLiteral("ab "), 10000) << false;
        QTest::newRow("10,001 characters") << repeated(QStringLiteral("ab "), 10001) << true;
        // Other scripts alone are no obstacle: these letters can be drawn one by one from left to
        // right.
        QTest::newRow("Greek, Cyrillic, CJK")
            << repeated(QStringLiteral("αβγ привет 漢字かな 한국어 "), 20000) << true;
        // The mark stands at the very end, after 20,000 plain characters, so looking at only the
        // start of a paragraph would give the wrong answer.
        QTest::newRow("a combining accent") << latin + QStringLiteral("e\u0301") << false;
        QTest::newRow("an emoji") << latin + QStringLiteral("\U0001F600") << false;
        QTest::newRow("a joined emoji") << latin + QStringLiteral("\u2764\uFE0F") << false;
        QTest::newRow("Hebrew") << repeated(QStringLiteral("שלום "), 20000) << false;
        QTest::newRow("Arabic") << repeated(QStringLiteral("مرحبا "), 20000) << false;
        QTest::newRow("Devanagari") << repeated(QStringLiteral("नमस्ते "), 20000) << false;
        // The letters after the control character are plain Latin; the override alone has to turn
        // the answer to false.
        QTest::newRow("a direction override") << latin + QStringLiteral("\u202Eabc") << false;
    }

    void longParagraphsSkipOnlyTheShapingTheyDoNotNeed()
    {
        QFETCH(QString, paragraph);
        QFETCH(bool, skips);
        QCOMPARE(LongParagraphs::skipsOptionalShaping(paragraph), skips);
    }

    void aLongLineIsShownAndEditedAsItIs()
    {
        DetailFixture f;
        // The piece has 28 characters, so the loop stops after 5,358 rounds with a line of
        // 150,024.
        QString line;
        while (line.size() < 150000)
            line += QStringLiteral("lorem ipsum dolor sit amet, ");
        // The short paragraphs around the long one let the test see that the format is set for
        // each paragraph and not for the whole document.
        const QString text = QStringLiteral("first\n") + line + QStringLiteral("\nlast");
        Shown shown(f.add(text));
        QPlainTextEdit *preview = shown.view->preview()->textView();
        const QTextBlock first = preview->document()->begin();
        const QTextBlock longLine = first.next();
        // Reads the format of the paragraph's first fragment, so it needs a paragraph that is not
        // empty.
        const auto strategyAt = [](const QTextBlock &block) {
            return block.begin().fragment().charFormat().fontStyleStrategy();
        };
        // QTextBlock::length() counts the paragraph separator too: 150,024 characters make
        // 150,025.
        QCOMPARE(longLine.length(), line.size() + 1);
        QVERIFY(strategyAt(longLine) & QFont::PreferNoShaping);
        QVERIFY(!(strategyAt(first) & QFont::PreferNoShaping));
        // With the cache on, the layout keeps its glyph data between paints, which matters for a
        // line of this length.
        QVERIFY(longLine.layout()->cacheEnabled());
        QCOMPARE(preview->toPlainText(), text);
        // The text wraps at any width, so there is never anything to scroll sideways to (Qt's text view
        // counts a few pixels past the widest line at some widths and would show a bar for them).
        ClipPreview alone(shown.view->item(), true, false);
        alone.show();
        // Walks through all 161 widths from 260 to 420, because the surplus appears only at some
        // of them; events run after each resize so that the scroll bar is up to date.
        for (int width = 260; width <= 420; ++width) {
            alone.resize(width, 300);
            QCoreApplication::processEvents();
            QVERIFY2(!alone.textView()->horizontalScrollBar()->isVisible(),
                     qPrintable(QString::number(width)));
        }

        // In the editor the format is no edit of the reader's: nothing to undo, nothing modified, and saving
        // leaves the clip as it was.
        shown.view->edit();
        QTextDocument *draft = shown.view->editor()->document();
        // The draft has the same three paragraphs, so the one after the first is the long line.
        QVERIFY(strategyAt(draft->begin().next()) & QFont::PreferNoShaping);
        QVERIFY(!draft->isUndoAvailable());
        QVERIFY(!draft->isModified());
        QCOMPARE(shown.view->draft(), text);
        shown.view->saveButton()->click();
        QVERIFY(!shown.view->isEditing());
        QCOMPARE(stored(f, shown.view->item()).text, text);
    }

    void copyAndPlain()
    {
        DetailFixture f;
        const ClipItem clip = f.add(QStringLiteral("bold words"), [](ClipItem &c) {
            c.kindRaw = QStringLiteral("richText");
            c.richData = QByteArray("{\\rtf1 \\b bold words}");
        });
        Shown shown(clip);
        // The toast is awaited first, as the sign that the copy has been made; only then is the
        // clipboard read.
        shown.view->plainButton()->click();
        QTRY_COMPARE(f.toast(), QStringLiteral("Copied as plain text"));
        QCOMPARE(f.clipboardText(), QStringLiteral("bold words"));
    }

    void headerAndCloser()
    {
        DetailFixture f;
        const ClipItem clip = f.add(QStringLiteral("hello"),
                                    [](ClipItem &c) { c.sourceApp = QStringLiteral("Kate"); });
        {
            Shown shown(clip);
            QCOMPARE(shown.view->titleLabel()->text(), QStringLiteral("Kate"));
            // Only the kind at the start is fixed here; what follows the dot is left open.
            QVERIFY(shown.view->subtitleLabel()->text().startsWith(QStringLiteral("Text · ")));
            QVERIFY(!shown.view->revealButton()->isVisibleTo(shown.view));
            QVERIFY(shown.view->closeButton());
            shown.view->closeButton()->click();
            QCOMPARE(shown.closed, 1);
            // Shown passes ownsToast as false by default, and the view must then not make a toast
            // host of its own.
            QVERIFY(!shown.view->findChild<ToastHost *>());
        }
        // The opposite case in each respect: no closer, a toast host of its own, and no source
        // app, so the title falls back to the kind.
        Shown bare(f.add(QStringLiteral("other")), false, true);
        QVERIFY(!bare.view->closeButton());
        QCOMPARE(bare.view->titleLabel()->text(), QStringLiteral("Text"));
        QVERIFY(bare.view->findChild<ToastHost *>());
    }

    // Every action that shows or hands out a locked sensitive clip asks first; refused, nothing changes.
    void lockedActionsAskFirst_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("granted");
        // Four actions with two answers each give eight rows, such as "edit refused" and "edit
        // granted".
        for (const char *action : {"reveal", "edit", "transform", "unmark"}) {
            QTest::addRow("%s refused", action) << QString::fromLatin1(action) << false;
            QTest::addRow("%s granted", action) << QString::fromLatin1(action) << true;
        }
    }

    void lockedActionsAskFirst()
    {
        QFETCH(QString, action);
        QFETCH(bool, granted);
        DetailFixture f;
        f.lockSensitive(true);
        const ClipItem clip = f.sensitiveClip(QStringLiteral("secret"));
        Shown shown(clip);
        ItemDetailView *view = shown.view;
        QCOMPARE(view->revealButton()->toolTip(), QStringLiteral("Reveal"));
        QVERIFY(!view->quickTransforms()->isVisibleTo(view));
        QCOMPARE(view->preview()->mask(), ClipPreview::Mask::Locked);

        if (action == QLatin1String("reveal"))
            view->revealButton()->click();
        else if (action == QLatin1String("edit"))
            view->editButton()->click();
        else if (action == QLatin1String("transform"))
            view->transformButton()->click();
        else
            view->infoGrid()->sensitiveSwitch()->click();
        // Exactly one question is open after the click, and nothing has been granted yet.
        QCOMPARE(f.auth.pendingReasons().size(), 1);
        // The switch does not move before the answer.
        QVERIFY(view->infoGrid()->sensitiveSwitch()->isChecked());
        f.answerPrompt(granted);
        QCoreApplication::processEvents();

        // The expected values follow from the action and the answer together, so each row also
        // checks what must not happen. For "edit granted" the view is editing, yet it is not
        // revealed, no picker is open and the clip is still marked sensitive.
        const bool revealed = action == QLatin1String("reveal") && granted;
        QCOMPARE(view->isRevealed(), revealed);
        QCOMPARE(view->isEditing(), action == QLatin1String("edit") && granted);
        QCOMPARE(view->transformPicker() != nullptr, action == QLatin1String("transform") && granted);
        const bool unmarked = action == QLatin1String("unmark") && granted;
        // Unmarking has to reach the store, not only the switch.
        QCOMPARE(stored(f, clip).isSensitive, !unmarked);
        QCOMPARE(view->infoGrid()->sensitiveSwitch()->isChecked(), !unmarked);
        if (!granted) {
            QCOMPARE(view->preview()->mask(), ClipPreview::Mask::Locked);
            QCOMPARE(view->revealButton()->toolTip(), QStringLiteral("Reveal"));
        }
        if (revealed) {
            QCOMPARE(view->preview()->mask(), ClipPreview::Mask::None);
            QCOMPARE(view->revealButton()->toolTip(), QStringLiteral("Hide"));
            // Hiding again needs no password.
            view->revealButton()->click();
            QVERIFY(!view->isRevealed());
            // An empty list shows that hiding did not ask a question of its own.
            QVERIFY(f.auth.pendingReasons().isEmpty());
            QVERIFY(view->preview()->mask() != ClipPreview::Mask::None);
        }
        // Closes the picker that a granted "transform" row has opened, before the view goes out of
        // scope.
        if (view->transformPicker())
            view->transformPicker()->reject();
    }

    // Runs through one rich text clip in three rounds: cancel, save without a change, and save
    // after the clip has changed in the store. The order matters, because the last round replaces
    // the text that the first two rely on.
    void editing()
    {
        DetailFixture f;
        ClipItem clip = f.add(QStringLiteral("bold words"), [](ClipItem &c) {
            c.kindRaw = QStringLiteral("richText");
            c.richData = QByteArray("{\\rtf1 \\b bold words}");
        });
        Shown shown(clip);
        ItemDetailView *view = shown.view;

        // Cancel drops the draft: the next Edit starts from the stored text.
        view->editButton()->click();
        QVERIFY(view->isEditing());
        QVERIFY(view->saveButton()->isVisibleTo(view));
        QVERIFY(!view->editButton()->isVisibleTo(view));
        view->editor()->setPlainText(QStringLiteral("abandoned"));
        view->cancelButton()->click();
        QVERIFY(!view->isEditing());
        view->editButton()->click();
        QCOMPARE(view->draft(), QStringLiteral("bold words"));

        // Saving an unchanged draft only leaves editing: the rich text stays.
        view->saveButton()->click();
        QVERIFY(!view->isEditing());
        // Fetched by a query that asks for the large data by name, since the check below is about
        // richData.
        clip = f.service->mainContext()
                   ->fetchClips(ClipQuery::withId(clip.id).limited(1).includingLargeData())
                   .value()
                   .first();
        // richData is optional, so the comparison is with a filled optional: a value that was
        // dropped fails just as a changed one does.
        QCOMPARE(clip.richData, std::optional(QByteArray("{\\rtf1 \\b bold words}")));
        QCOMPARE(clip.kindRaw, QStringLiteral("richText"));

        // A draft survives other changes of the clip while it is edited.
        view->editButton()->click();
        view->editor()->setPlainText(QStringLiteral("new words"));
        // Starts from the stored clip, so the use count is the only thing this update changes.
        ClipItem used = stored(f, clip);
        used.useCount = 7;
        f.service->updateItem(used);
        QCoreApplication::processEvents();
        QVERIFY(view->isEditing());
        QCOMPARE(view->draft(), QStringLiteral("new words"));
        view->saveButton()->click();
        QCOMPARE(stored(f, clip).text, QStringLiteral("new words"));
        // Saving must write the new text without putting back the use count the view was opened
        // with; 7 has to survive.
        QCOMPARE(stored(f, clip).useCount, 7);
        QVERIFY(!view->isEditing());
    }

    void codeIsEditedMonospacedLeftToRight()
    {
        DetailFixture f;
        Shown code(
            f.add(QStringLiteral("int main() {}"), [](ClipItem &c) { c.kindRaw = QStringLiteral("code"); }));
        code.view->edit();
        // QFontInfo describes the font really in use after matching, while QFont would only repeat
        // what was asked for.
        QVERIFY(QFontInfo(code.view->editor()->font()).fixedPitch());
        QCOMPARE(code.view->editor()->layoutDirection(), Qt::LeftToRight);
        // The widget's direction does not settle that of the paragraphs, so the document's text
        // option is checked separately.
        QCOMPARE(code.view->editor()->document()->defaultTextOption().textDirection(), Qt::LeftToRight);
        Shown text(f.add(QStringLiteral("plain words")));
        text.view->edit();
        // The counterpart: ordinary text must not get the fixed-width font, or the first check
        // would say nothing about code.
        QVERIFY(!QFontInfo(text.view->editor()->font()).fixedPitch());
    }

    void boardsMenu()
    {
        DetailFixture f;
        ClipItem clip = f.add(QStringLiteral("hello"));
        Shown shown(clip);
        ItemDetailView *view = shown.view;
        QCOMPARE(view->boardsButton()->toolTip(), QStringLiteral("Pin"));
        QCOMPARE(menuTexts(view->boardsMenu()),
                 (QStringList{QStringLiteral("Not Pinned"), QStringLiteral("-"),
                              QStringLiteral("Create a board in the sidebar first")}));
        // The first entry only states that the clip is not pinned, so it cannot be chosen; once
        // the clip has a board, the same place holds "Unpin".
        QVERIFY(!view->boardsMenu()->actions().first()->isEnabled());

        const Pinboard work = f.service->createBoard(QStringLiteral("Work"), QStringLiteral("briefcase.fill"),
                                                     QStringLiteral("#3B82F6"));
        const Pinboard home = f.service->createBoard(QStringLiteral("Home"), QStringLiteral("house.fill"),
                                                     QStringLiteral("#EF4444"));
        QCoreApplication::processEvents();
        QCOMPARE(menuTexts(view->boardsMenu()),
                 (QStringList{QStringLiteral("Not Pinned"), QStringLiteral("-"), QStringLiteral("Work"),
                              QStringLiteral("Home")}));
        // Position 3 is "Home": 0 is "Not Pinned", 1 the separator and 2 "Work".
        view->boardsMenu()->actions().at(3)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(stored(f, clip).pinboardID, uuidText(home.id));
        QCOMPARE(view->boardsButton()->toolTip(), QStringLiteral("Pinned"));
        QCOMPARE(view->boardsMenu()->actions().first()->text(), QStringLiteral("Unpin"));
        QVERIFY(view->boardsMenu()->actions().first()->isEnabled());
        // The board it is on carries the check mark; the other its own symbol.
        QCOMPARE(view->boardsMenu()->actions().at(3)->data().toString(), QStringLiteral("checkmark"));
        QCOMPARE(view->boardsMenu()->actions().at(2)->data().toString(), QStringLiteral("briefcase.fill"));

        view->boardsMenu()->actions().first()->trigger();
        QCoreApplication::processEvents();
        QVERIFY(stored(f, clip).pinboardID.isEmpty());
        QCOMPARE(view->boardsButton()->toolTip(), QStringLiteral("Pin"));

        // Pinned with no board left: "Unpin" still works.
        ClipItem orphan = stored(f, clip);
        // A new random id belongs to no board, so the clip counts as pinned although its board
        // cannot be found.
        orphan.pinboardID = uuidText(QUuid::createUuid());
        f.service->updateItem(orphan);
        f.service->deleteBoard(work);
        f.service->deleteBoard(home);
        QCoreApplication::processEvents();
        QCOMPARE(menuTexts(view->boardsMenu()),
                 (QStringList{QStringLiteral("Unpin"), QStringLiteral("-"),
                              QStringLiteral("Create a board in the sidebar first")}));
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("withClose");
        QTest::newRow("asks") << true << true;
        QTest::newRow("at once") << false << true;
        QTest::newRow("at once, no closer") << false << false;
    }

    void deleting()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, withClose);
        DetailFixture f;
        // The setting is in place before the view is made, so it applies whenever the view reads
        // it.
        f.defaults->setValue(QStringLiteral("confirmDeleteSingle"), confirm);
        const ClipItem clip = f.add(QStringLiteral("doomed"));
        Shown shown(clip, withClose);
        ItemDetailView *view = shown.view;
        view->deleteButton()->click();
        if (confirm) {
            // The click has already returned while the question is still open; a box that blocked
            // in a loop of its own would hang the test here.
            QMessageBox *box = view->deleteConfirmation();
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Delete this clip?"));
            box->button(QMessageBox::Cancel)->click();
            QCoreApplication::processEvents();
            // After Cancel the clip must still be stored and the host must not have been told to
            // close.
            QVERIFY(stored(f, clip).id == clip.id);
            QCOMPARE(shown.closed, 0);
            view->deleteButton()->click();
            QVERIFY(view->deleteConfirmation());
            // This button is found by its label, so another wording stops the test at the QVERIFY
            // below.
            const QList<QAbstractButton *> buttons = view->deleteConfirmation()->buttons();
            auto remove = std::find_if(buttons.begin(), buttons.end(), [](QAbstractButton *b) {
                return b->text() == QStringLiteral("Delete");
            });
            QVERIFY(remove != buttons.end());
            (*remove)->click();
        }
        QCoreApplication::processEvents();
        QVERIFY(!f.service->item(clip.id));
        // Without a closer the clip is still deleted; there is simply nobody to tell, so the count
        // stays 0.
        QCOMPARE(shown.closed, withClose ? 1 : 0);
    }

    void clipGoneElsewhereCloses()
    {
        DetailFixture f;
        const ClipItem clip = f.add(QStringLiteral("doomed"));
        Shown shown(clip);
        // A picker is open when the clip disappears, so that the test covers a child dialog as
        // well as the view.
        shown.view->transformButton()->click();
        QVERIFY(shown.view->transformPicker());
        f.service->remove(clip);
        QCoreApplication::processEvents();
        QCOMPARE(shown.closed, 1);
        // Either outcome will do: the picker is gone and the pointer null, or it still exists but
        // is hidden. The null test has to come first.
        QTRY_VERIFY(!shown.view->transformPicker() || !shown.view->transformPicker()->isVisible());
        // Later changes of the store do not close it again.
        f.add(QStringLiteral("another"));
        QCoreApplication::processEvents();
        QCOMPARE(shown.closed, 1);
    }

    void narrowRowShowsIconsOnly()
    {
        DetailFixture f;
        Shown shown(f.add(QStringLiteral("hello")), true, false, 600);
        ItemDetailView *view = shown.view;
        QTRY_VERIFY(view->secondaryRowShowsTitles());
        QCOMPARE(view->editButton()->text(), QStringLiteral("Edit"));
        QCOMPARE(view->boardsButton()->text(), QStringLiteral("Pin"));

        shown.window.resize(260, 700);
        view->resize(260, 700);
        QTRY_VERIFY(!view->secondaryRowShowsTitles());
        // Without a title the icon and the tooltip are all that tells the user what a button does,
        // so neither may be empty.
        for (QPushButton *button : {view->editButton(), view->transformButton(), view->boardsButton()}) {
            QVERIFY(button->text().isEmpty());
            QVERIFY(!button->icon().isNull());
            QVERIFY(!button->toolTip().isEmpty());
        }
        // Widening again shows that the titles come back and that the switch is not made once for
        // good.
        shown.window.resize(600, 700);
        view->resize(600, 700);
        QTRY_VERIFY(view->secondaryRowShowsTitles());
        QCOMPARE(view->transformButton()->text(), QStringLiteral("Transform"));
    }

    // Right to left (the application so, as an Arabic start makes it) a wide action button is its
    // left-to-right self mirrored: the title beside its symbol, not at the far side of the button.
    void actionButtonsRightToLeftAreTheirMirror()
    {
        DetailFixture f;
        const ClipItem clip = f.add(QStringLiteral("hello"));
        const auto drawn = [&](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            // Restores the direction on every way out, the early return included; otherwise the
            // tests after this one would run right to left.
            const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
            Shown shown(clip, true, false, 600);
            // Set on the window as well as on the application, so that the view inherits it from
            // its parent.
            shown.window.setLayoutDirection(direction);
            if (!QTest::qWaitFor([&] { return shown.view->secondaryRowShowsTitles(); }))
                return QList<QImage>();
            QList<QImage> pictures;
            // The pictures leave out 4 pixels at each side, so the outermost edge of a button
            // takes no part in the comparison.
            for (QPushButton *button : {shown.view->copyButton(), shown.view->editButton(),
                                        shown.view->transformButton(), shown.view->boardsButton()})
                pictures << button->grab(button->rect().adjusted(4, 4, -4, -4)).toImage();
            return pictures;
        };
        const QList<QImage> leftToRight = drawn(Qt::LeftToRight);
        const QList<QImage> rightToLeft = drawn(Qt::RightToLeft);
        QCOMPARE(rightToLeft.size(), leftToRight.size());
        for (qsizetype i = 0; i < leftToRight.size(); ++i) {
            const QImage &picture = leftToRight.at(i);
            // Makes sure the buttons are wide enough for a title that has strayed to the far side
            // to show up as a difference.
            QVERIFY(picture.width() > 100);
            const QString difference =
                mirrorDifference(picture, rightToLeft.at(i), picture.pixel(1, picture.height() / 2));
            // An empty string means the two pictures mirror each other; otherwise the text goes
            // into the failure message with the button's index.
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("button %1: %2").arg(i).arg(difference)));
        }
    }

    // The recognizer counts its calls, so the test can show that one scan serves a first opening,
    // a hide and show, and a second view of the same clip.
    void onePictureScanPerClip()
    {
        DetailFixture f;
        FakeTextRecognizer recognizer({QStringLiteral("found words")});
        ImageRecognition recognition(&recognizer);
        f.useRecognition(&recognition);
        const ClipItem picture = f.imageClip(encoded(filled(40, 30)));
        {
            Shown shown(picture);
            QTRY_VERIFY(stored(f, picture).ocrText == QStringLiteral("found words"));
            // The words arrive in the open view by themselves.
            QTRY_VERIFY(shown.view->imageText()->isVisibleTo(shown.view));
            QCOMPARE(shown.view->imageText()->shownPlainText(), QStringLiteral("found words"));
            // Showing the window a second time must not start another scan, although the view gets
            // a new show event.
            shown.window.hide();
            shown.window.show();
            DetailFixture::settle();
        }
        // Opens the clip as stored, with the words already found; the copy in picture was taken
        // before the scan.
        Shown again(stored(f, picture));
        // Gives a scan that should not have started the time to show up in the count.
        DetailFixture::settle();
        QCOMPARE(recognizer.calls(), 1);
        // A text clip has no picture to read.
        Shown text(f.add(QStringLiteral("words")));
        DetailFixture::settle();
        QCOMPARE(recognizer.calls(), 1);
    }

    void pictureTextHiddenWhileMasked_data()
    {
        QTest::addColumn<bool>("sensitive");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("shown");
        // The lock is on here as well, which shows that it hides nothing as long as the clip is
        // not sensitive.
        QTest::newRow("plain picture") << false << true << true;
        QTest::newRow("sensitive, locked") << true << true << false;
        QTest::newRow("sensitive, masked") << true << false << false;
    }

    void pictureTextHiddenWhileMasked()
    {
        QFETCH(bool, sensitive);
        QFETCH(bool, locked);
        QFETCH(bool, shown);
        DetailFixture f;
        f.lockSensitive(locked);
        // Masking is on in all three rows; only the sensitive flag and the lock vary.
        f.setMaskSensitive(true);
        const ClipItem clip = f.imageClip(encoded(filled(40, 30)), [&](ClipItem &c) {
            c.isSensitive = sensitive;
            c.ocrText = QStringLiteral("QR code: https://example.com\nsecret words");
        });
        Shown view(clip);
        QCOMPARE(view.view->imageText()->isVisibleTo(view.view), shown);
        if (sensitive) {
            // A locked clip reveals only after the prompt is granted, while a merely masked one
            // has no prompt to answer.
            view.view->reveal();
            if (locked)
                f.answerPrompt(true);
            QCoreApplication::processEvents();
            QVERIFY(view.view->isRevealed());
            QVERIFY(view.view->imageText()->isVisibleTo(view.view));
            // The line that begins with "QR code: " yields its rest as the one payload; the
            // ordinary words after it must not be listed.
            QCOMPARE(view.view->imageText()->payloads(), QStringList{QStringLiteral("https://example.com")});
        }
    }

    void switchingClipsStartsFresh()
    {
        DetailFixture f;
        const ClipItem first = f.sensitiveClip(QStringLiteral("one"));
        const ClipItem second = f.sensitiveClip(QStringLiteral("two"));
        auto *view = new ItemDetailView(first, {}, false);
        // No lock is set and no prompt answered in this test, so revealing and editing are
        // expected to take effect at once.
        view->reveal();
        view->edit();
        QVERIFY(view->isRevealed());
        QVERIFY(view->isEditing());
        delete view;
        // A host shows another clip in a view of its own.
        ItemDetailView next(second, {}, false);
        QVERIFY(!next.isRevealed());
        QVERIFY(!next.isEditing());
        // The draft is filled by starting to edit, so a new view has none.
        QVERIFY(next.draft().isEmpty());
    }

    // The style keeps the panels of each view's buttons under that view's palettes, which no later view
    // shares: at a rest they go, the inked symbols, drawn again by every view, stay.
    void aRestDropsTheStylePiecesAndKeepsTheSymbols()
    {
        DetailFixture f;
        const QIcon symbol = Symbols::icon(QStringLiteral("doc.on.doc"), QPalette::ButtonText);
        // A pixmap's cache key changes when it is drawn anew, so the same key after the trim means
        // the same pixmap was kept.
        const qint64 inked = symbol.pixmap(16).cacheKey();
        {
            Shown shown(f.add(QStringLiteral("hello")));
            // Grabbing the window forces it to paint, which makes the style build its pieces.
            shown.window.grab();
        }
        // An entry put straight into the shared pixmap cache under a known key, so its removal can
        // be checked without knowing the style's own keys.
        QPixmapCache::insert(QStringLiteral("snipvale-test-piece"), QPixmap(8, 8));
        MemoryTrim::now();
        QPixmap piece;
        // find() returning false shows that the trim has emptied this entry out of the cache.
        QVERIFY(!QPixmapCache::find(QStringLiteral("snipvale-test-piece"), &piece));
        QCOMPARE(symbol.pixmap(16).cacheKey(), inked);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestItemDetail)
#include "tst_itemdetail.moc"
