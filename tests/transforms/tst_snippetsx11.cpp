#include "snipvaletest.h"
#include "viewfixture.h"
#include "x11capture.h"

#include "transforms/ui/snippetsview.h"
#include "transforms/ui/snippetusesheet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QProcess>

namespace {

// What another program reads from the clipboard; we serve it, so our event loop runs meanwhile.
QString xclipOut()
{
    QProcess p;
    p.start(QStringLiteral("xclip"),
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
             QStringLiteral("-t"), QStringLiteral("UTF8_STRING")});
    QElapsedTimer waited;
    waited.start();
    while (p.state() != QProcess::NotRunning && waited.elapsed() < 15000)
        QTest::qWait(10);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// A snippet filled in on the real X11 clipboard: another program reads the text, the capture does not take
// it for a copy of its own, and the snippet counts one use.
class TestSnippetsX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillInCopyReachesOtherProgramsOnly()
    {
        ViewFixture f;
        X11Capture capture(f);
        PasteboardWriter::setShared(&capture.writer);
        PlatformLayers::setPasteboard(&capture.board);

        // The capture is awake: another program's copy is kept.
        QProcess owner;
        owner.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
        QVERIFY(owner.waitForStarted());
        owner.write("from elsewhere");
        owner.closeWriteChannel();
        QTRY_COMPARE_WITH_TIMEOUT(f.service->recent(10).size(), 1, 10000);

        f.storeSnippet(QStringLiteral("Reply"), QStringLiteral("Dear {{name}}, re: {{clipboard}}"));
        f.flushSave();
        SnippetsView view(QString(), f.service.get());
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QRect row = view.list()->visualRect(view.list()->model()->index(0, 0));
        QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {}, row.center());
        auto *sheet = qobject_cast<SnippetUseSheet *>(view.currentSheet());
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        QTest::keyClicks(sheet->inputs().first(), QStringLiteral("Ann"));
        sheet->copyButton()->click();

        QTRY_COMPARE_WITH_TIMEOUT(xclipOut(), QStringLiteral("Dear Ann, re: from elsewhere"), 15000);
        // Several polls later the capture still holds only the other program's copy.
        QTest::qWait(1500);
        const QList<ClipItem> clips = f.service->recent(10);
        QCOMPARE(clips.size(), 1);
        QCOMPARE(clips.first().text, QStringLiteral("from elsewhere"));
        QCOMPARE(f.snippets().first().useCount, 1);

        PasteboardWriter::setShared(f.writer.get());
        PlatformLayers::setPasteboard(&f.board);
        owner.kill();
        owner.waitForFinished();
    }
};

SNIPVALE_TEST_MAIN_WITH(QApplication, TestSnippetsX11)
#include "tst_snippetsx11.moc"
