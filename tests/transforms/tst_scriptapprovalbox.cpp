/*
 * Shows the script approval alert and answers it the way a user would, with keys and button
 * clicks. The first two tests call ask directly, fetch the live QMessageBox through currentBox and
 * collect what the callback receives in a list, so a missing or a repeated answer is noticed. The
 * last test puts the box behind a ScriptRunner and asks for the same script twice while the alert
 * is open.
 */
#include "scriptfixture.h"
#include "snipvalewidgettest.h"

#include "transforms/ui/scriptapprovalbox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

class TestScriptApprovalBox : public QObject
{
    Q_OBJECT

    static QStringList buttonTexts(QMessageBox *box)
    {
        QStringList texts;
        for (QAbstractButton *button : box->buttons())
            texts.append(button->text());
        return texts;
    }

    static ScriptApprovalRequest request()
    {
        // The code holds U+202E, which reverses the display of what follows, so that text could
        // look different from what would run. It also has two lines, which the size label has to
        // count.
        return ScriptRunner::approvalRequest(UserScript{QUuid::createUuid(), QStringLiteral("Tidy"),
                                                        ScriptLanguage::Shell,
                                                        QStringLiteral("echo safe # \u202Eplover\necho 2")});
    }

private Q_SLOTS:
    void showsTheWholeCodeWithMarks()
    {
        ScriptApprovalBox approval;
        QList<bool> answers;
        approval.ask(request(), [&answers](bool run) { answers << run; });
        QMessageBox *box = approval.currentBox();
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("Run “Tidy”?"));
        QVERIFY(box->informativeText().startsWith(QLatin1String("This Shell (zsh) transform was not made")));
        // The code belongs in its own field and must not be repeated in the explanation.
        QVERIFY(!box->informativeText().contains(QLatin1String("echo")));
        // Where each sits is the desktop's button order; what each does is fixed.
        QStringList texts = buttonTexts(box);
        texts.sort();
        QCOMPARE(texts, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Run")}));
        for (QAbstractButton *button : box->buttons()) {
            QCOMPARE(box->buttonRole(button),
                     button->text() == QLatin1String("Run") ? QMessageBox::AcceptRole
                                                            : QMessageBox::RejectRole);
        }
        // With Cancel as both default and escape button, neither a stray Return nor Escape can run
        // the script.
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(box->escapeButton()->text(), QStringLiteral("Cancel"));

        auto *code = box->findChild<QPlainTextEdit *>(QStringLiteral("scriptCode"));
        QVERIFY(code);
        QVERIFY(code->isVisible());
        QVERIFY(code->isReadOnly());
        // The control character is shown as a visible mark, so the field differs from the script's
        // real text on purpose.
        QCOMPARE(code->toPlainText(), QStringLiteral("echo safe # ⟦U+202E⟧plover\necho 2"));
        // QFontInfo describes the font really in use, while QFont would only repeat what was
        // requested.
        QVERIFY(QFontInfo(code->font()).fixedPitch());
        QCOMPARE(code->layoutDirection(), Qt::LeftToRight);
        // The widget's layout direction does not settle how paragraphs are laid out, so the
        // document's text option is checked separately.
        QCOMPARE(code->document()->defaultTextOption().textDirection(), Qt::LeftToRight);
        auto *size = box->findChild<QLabel *>(QStringLiteral("scriptSize"));
        QVERIFY(size);
        // Counts the script and not the marked text: 12 characters up to the override, 1 for it, 6
        // for plover, 1 line feed and 6 for echo 2 make 26. With the mark, 8 characters long, it
        // would be 33.
        QCOMPARE(size->text(), QStringLiteral("2 lines, 26 characters"));
        // The buttons stay below the code.
        QVERIFY(box->defaultButton()->mapTo(box, QPoint()).y() > code->mapTo(box, QPoint()).y());

        // The checks after this key press do not wait, so the answer must arrive and the box must
        // be gone before keyClick returns.
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(answers, QList<bool>{false});
        QVERIFY(!approval.currentBox());
    }

    void answers_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("run");
        // The lower-case word selects the key press in the test body; the other two rows must
        // equal a button's text exactly, or nothing is clicked.
        QTest::newRow("Return takes the default") << QStringLiteral("return") << false;
        QTest::newRow("Cancel") << QStringLiteral("Cancel") << false;
        QTest::newRow("Run") << QStringLiteral("Run") << true;
    }
    void answers()
    {
        QFETCH(QString, press);
        QFETCH(bool, run);
        ScriptApprovalBox approval;
        QList<bool> answers;
        approval.ask(request(), [&answers](bool chosen) { answers << chosen; });
        QMessageBox *box = approval.currentBox();
        QTRY_VERIFY(box->isVisible());
        if (press == QLatin1String("return")) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == press)
                    button->click();
            }
        }
        // Comparing the whole list also fails when the callback ran twice.
        QCOMPARE(answers, QList<bool>{run});
    }

    void oneAlertForTwoRuns()
    {
        ScriptFixture f;
        ScriptApprovalBox approval;
        f.runner->setApproval(&approval);
        const UserScript shell{QUuid::createUuid(), QStringLiteral("Twice"), ScriptLanguage::Shell,
                               QStringLiteral("echo hi")};
        QFuture<bool> first = f.runner->confirmRun(shell);
        // Asked before the first question is answered, with the same script and id, so both
        // requests are pending on one alert.
        QFuture<bool> second = f.runner->confirmRun(shell);
        QMessageBox *box = approval.currentBox();
        QVERIFY(box);
        // A single click has to complete both futures.
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QLatin1String("Run"))
                button->click();
        }
        QVERIFY(waitFor(first));
        QVERIFY(waitFor(second));
        // Gives a second alert, had one been queued, its chance to appear before the check that
        // none is open.
        QCoreApplication::processEvents();
        QVERIFY(!approval.currentBox());
    }
};

// The Q_OBJECT class is defined in this source file, so moc's output has to be included after it.
SNIPVALE_WIDGET_TEST_MAIN(TestScriptApprovalBox)
#include "tst_scriptapprovalbox.moc"
