/*
 * Drives the consent prompt as a user would, by clicking or closing the real message box, and
 * calls its text builders directly. A question goes in through ask() with a callback, and the yes
 * or no comes back through that callback as a bool. currentBox() gives the box of the question now
 * being asked, and moves on as soon as an answer lets the next one in. The answers are collected
 * in local lists that the callbacks hold by reference.
 */
#include "mcp/ui/consentdialog.h"

#include "snipvalewidgettest.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

class TestConsentDialog : public QObject
{
    Q_OBJECT

    static QStringList buttonTexts(QMessageBox *box)
    {
        QStringList texts;
        // The order in which the buttons were given, as the box keeps them.
        for (QAbstractButton *button : box->buttons())
            texts.append(button->text());
        return texts;
    }

private Q_SLOTS:
    void texts()
    {
        QList<bool> answers;
        ConsentDialog dialog;
        dialog.ask(MCPClientInfo{QStringLiteral("Claude"), QStringLiteral("1.0"),
                                 QStringLiteral("/opt/Claude/claude")},
                   [&](bool allowed) { answers.append(allowed); });
        QMessageBox *box = dialog.currentBox();
        QVERIFY(box);
        // Polled, so ask() may leave the showing to the event loop.
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("Allow “Claude” to read your clipboard history?"));
        QCOMPARE(box->informativeText(),
                 QStringLiteral(
                     "Started by: /opt/Claude/claude\n\nIt can read clip text, type, source app and time, "
                     "read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and "
                     "files are not sent. You can remove access later in Settings > AI Access."));
        QCOMPARE(buttonTexts(box), (QStringList{QStringLiteral("Allow"), QStringLiteral("Don’t Allow")}));
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Allow"));
        QVERIFY(answers.isEmpty());
        // The callback runs inside click(), so the answer can be compared without turning the
        // event loop. With nothing else waiting, currentBox() is then null.
        box->defaultButton()->click();
        QCOMPARE(answers, QList<bool>{true});
        QVERIFY(!dialog.currentBox());
    }

    void unknownStarterAndDisguise()
    {
        // An empty identity selects the sentence about the unknown starter in place of "Started
        // by:".
        const MCPClientInfo client{QStringLiteral("Safe"), QString(), QString()};
        QVERIFY(ConsentDialog::informativeText(client).startsWith(
            QStringLiteral("Snipvale could not check which app started this connection.\n\n")));
        // A path that tries to turn itself around or break the line is shown without those characters.
        const MCPClientInfo disguised{QStringLiteral("Nice\u202Eppa"), QString(),
                                      QStringLiteral("/tmp/\u202Egnp.exe\n/usr/bin/trusted")};
        QCOMPARE(ConsentDialog::messageText(disguised),
                 QStringLiteral("Allow “Niceppa” to read your clipboard history?"));
        QVERIFY(ConsentDialog::informativeText(disguised).startsWith(
            QStringLiteral("Started by: /tmp/gnp.exe/usr/bin/trusted\n\n")));
    }

    void refusalsAndQueue()
    {
        // Declared before the dialog so that it outlives it: "Third" is still open at the end, and
        // the destructor answers it into this list.
        QList<QString> answers;
        ConsentDialog dialog;
        const auto record = [&](const QString &who) {
            // The name is copied because the callback runs after record() has returned.
            return [&answers, who](bool allowed) {
                answers.append(who + (allowed ? QStringLiteral("+") : QStringLiteral("-")));
            };
        };
        dialog.ask(MCPClientInfo{QStringLiteral("First"), {}, {}}, record(QStringLiteral("First")));
        dialog.ask(MCPClientInfo{QStringLiteral("Second"), {}, {}}, record(QStringLiteral("Second")));
        dialog.ask(MCPClientInfo{QStringLiteral("Third"), {}, {}}, record(QStringLiteral("Third")));
        QMessageBox *first = dialog.currentBox();
        QVERIFY(first->text().contains(QStringLiteral("First")));
        // One alert at a time; closing it by other means than "Allow" is a no.
        first->buttons().last()->click();
        QCOMPARE(answers, QStringList{QStringLiteral("First-")});
        QMessageBox *second = dialog.currentBox();
        QVERIFY(second && second->text().contains(QStringLiteral("Second")));
        // QDialog turns close() into a rejection only while it is visible, so the box must be on
        // screen first.
        QTRY_VERIFY(second->isVisible());
        second->close();
        QCOMPARE(answers, (QStringList{QStringLiteral("First-"), QStringLiteral("Second-")}));
        QVERIFY(dialog.currentBox()->text().contains(QStringLiteral("Third")));
    }

    void waitingQuestionsAnsweredOnDestruction()
    {
        QList<bool> answers;
        {
            // The inner scope destroys the dialog with A showing and B queued; both get their no
            // before the list is compared.
            ConsentDialog dialog;
            dialog.ask(MCPClientInfo{QStringLiteral("A"), {}, {}},
                       [&](bool allowed) { answers.append(allowed); });
            dialog.ask(MCPClientInfo{QStringLiteral("B"), {}, {}},
                       [&](bool allowed) { answers.append(allowed); });
        }
        QCOMPARE(answers, (QList<bool>{false, false}));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestConsentDialog)
#include "tst_consentdialog.moc"
