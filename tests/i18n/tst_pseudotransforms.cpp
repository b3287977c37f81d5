// The transform editor and the question before an untrusted script runs, in the pseudo-language: only texts
// from the catalogue, none cut off.
#include "snipvalewidgettest.h"

#include "../transforms/viewfixture.h"
#include "pseudowalk.h"

#include "transforms/ui/scriptapprovalbox.h"
#include "transforms/ui/usertransformeditor.h"

// The transform editor and the script question are each brought on screen and read in full by
// Pseudo::expectAllTranslated, with no text exempted. The editor is shown by the test, while the
// question is put up by ask() and then fetched through currentBox().
class TestPseudoTransforms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Pseudo::install(); }

    void transformEditor()
    {
        ViewFixture f;
        // std::nullopt hands the editor no existing transform, so no field is filled with a user's
        // words that would need exempting.
        UserTransformEditor editor(std::nullopt, f.service.get(), f.runner.get());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        Pseudo::expectAllTranslated(&editor);
    }

    void scriptApproval()
    {
        ScriptApprovalBox approval;
        // The answer goes to a callback that ignores it, so the script is not run whichever way
        // the box is closed.
        approval.ask(
            ScriptRunner::approvalRequest(UserScript{QUuid::createUuid(), QStringLiteral("Tidy"),
                                                     ScriptLanguage::Shell, QStringLiteral("echo 1")}),
            [](bool) {});
        QVERIFY(approval.currentBox());
        // ask() puts the box up itself, so the test polls for it to become visible instead of
        // showing it.
        QTRY_VERIFY(approval.currentBox()->isVisible());
        Pseudo::expectAllTranslated(approval.currentBox());
        approval.currentBox()->reject();
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestPseudoTransforms)
#include "tst_pseudotransforms.moc"
