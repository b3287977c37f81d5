/*
 * Tests how a clip's picture or text leaves the app: as exported PNG bytes, by a drag or by saving
 * to a file. ClipImageExport is built from the clip's id and looks the bytes up when they are
 * asked for; ShareButton is given a clip with setClip() and then writes it with saveTo(), opens a
 * dialog with saveAs() or hands it out with dragData(). So several tests edit, remove or lock the
 * clip between setting up and asking for its content. A DetailFixture supplies the store, the
 * toasts and the prompts by which the outcome is judged.
 */
#include "snipvalewidgettest.h"

#include "detailfixture.h"
#include "lastdialogfolder.h"

#include "views/clipimageexport.h"
#include "views/sharebutton.h"

#include <QDir>
#include <QFileDialog>
#include <QMimeData>
#include <QStandardPaths>
#include <QtConcurrent>

namespace {

// A file that cannot be opened gives the same empty array as an empty one, so callers compare
// against content that is not empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestClipShare : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportGivesTheStoredBytes()
    {
        DetailFixture f;
        const QByteArray png = encoded(filled(40, 30));
        const ClipItem clip = f.imageClip(png);
        const ClipImageExport image{clip.id};
        QCOMPARE(image.pngData(), png);
        // Asked twice on purpose: the first read must not use the bytes up.
        QCOMPARE(image.pngData(), png);
        // Asked from another thread, the look-up still happens where the store lives.
        QCOMPARE(awaitResult(QtConcurrent::run([image] { return image.pngData(); })), png);

        std::unique_ptr<QMimeData> data(image.mimeData());
        // PNG is the one format offered, so a drop target cannot pick a converted copy. The caller
        // owns the QMimeData, hence the unique_ptr.
        QCOMPARE(data->formats(), QStringList{QStringLiteral("image/png")});
        QCOMPARE(data->data(QStringLiteral("image/png")), png);
    }

    void goneClipExportsNothing()
    {
        DetailFixture f;
        const ClipItem clip = f.imageClip(encoded(filled(10, 10)));
        const ClipImageExport image{clip.id};
        // Made while the clip still exists and read after its removal, like a drag that is under
        // way when the clip is deleted.
        std::unique_ptr<QMimeData> data(image.mimeData());
        f.service->remove(clip);
        QVERIFY(!image.pngData());
        // The drop reads at the drop: nothing, and the user is told.
        QVERIFY(data->data(QStringLiteral("image/png")).isEmpty());
        QCOMPARE(f.toast(), QStringLiteral("The picture is no longer available."));
        QVERIFY(f.toasts->isError());
        // A text clip holds no picture either.
        QVERIFY(!ClipImageExport{f.add(QStringLiteral("text")).id}.pngData());
    }

    // A picture is shared when it has bytes, so a byteCount of 0 rules it out. A file clip is
    // refused even with bytes. For text the byteCount does not matter, and an unknown kind is
    // shared as well.
    void canShare_data()
    {
        QTest::addColumn<QString>("kindRaw");
        QTest::addColumn<qint64>("byteCount");
        QTest::addColumn<bool>("shares");
        QTest::newRow("image") << QStringLiteral("image") << qint64(10) << true;
        QTest::newRow("image without data") << QStringLiteral("image") << qint64(0) << false;
        QTest::newRow("file") << QStringLiteral("file") << qint64(10) << false;
        QTest::newRow("text") << QStringLiteral("text") << qint64(0) << true;
        QTest::newRow("unknown kind") << QStringLiteral("hologram") << qint64(3) << true;
        QTest::newRow("code") << QStringLiteral("code") << qint64(3) << true;
    }

    void canShare()
    {
        QFETCH(QString, kindRaw);
        QFETCH(qint64, byteCount);
        QFETCH(bool, shares);
        ClipItem clip;
        clip.kindRaw = kindRaw;
        clip.byteCount = byteCount;
        QCOMPARE(ShareButton::canShare(clip), shares);
    }

    void saveWritesTheStoredBytes()
    {
        DetailFixture f;
        const QByteArray png = encoded(filled(40, 30));
        const ClipItem clip = f.imageClip(png);
        ShareButton button;
        button.setClip(clip);
        const QString path = f.dir.filePath(QStringLiteral("out.png"));
        QVERIFY(button.saveTo(path));
        QCOMPARE(fileBytes(path), png);

        ClipItem text = f.add(QStringLiteral("grüße"));
        button.setClip(text);
        // Edited after the button was given the clip: the stored text is what is written.
        f.service->updateText(text, QStringLiteral("grüße, neu"));
        QVERIFY(button.saveTo(f.dir.filePath(QStringLiteral("out.txt"))));
        QCOMPARE(fileBytes(f.dir.filePath(QStringLiteral("out.txt"))), QStringLiteral("grüße, neu").toUtf8());
    }

    void savingAGonePictureWritesNothing()
    {
        DetailFixture f;
        const ClipItem clip = f.imageClip(encoded(filled(10, 10)));
        ShareButton button;
        button.setClip(clip);
        f.service->remove(clip);
        const QString path = f.dir.filePath(QStringLiteral("keep.png"));
        {
            // The inner block closes the file at its end, so "before" has reached the disk when
            // saveTo() runs and fileBytes() reads it back.
            QFile existing(path);
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("before");
        }
        QVERIFY(!button.saveTo(path));
        QCOMPARE(fileBytes(path), QByteArray("before"));
        QCOMPARE(f.toast(), QStringLiteral("The picture is no longer available."));
        // An existing file keeps its content, and a target that did not exist is not left behind
        // empty either.
        QVERIFY(!button.saveTo(f.dir.filePath(QStringLiteral("new.png"))));
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("new.png"))));
    }

    void unwritableTargetIsReported()
    {
        DetailFixture f;
        ShareButton button;
        button.setClip(f.add(QStringLiteral("text")));
        // The parent folders are missing and saveTo() does not create them, so the write fails.
        QVERIFY(!button.saveTo(f.dir.filePath(QStringLiteral("no/such/folder/out.txt"))));
        QVERIFY(f.toasts->isError());
        QVERIFY(f.toast().startsWith(QStringLiteral("The file could not be saved")));
    }

    // Pictures go to the pictures folder, texts to the documents; without it, home, never wherever the last
    // dialog was. A name typed without a suffix gets it before the dialog checks for a file to replace.
    void saveAsDialog_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("picture, no Pictures folder") << true << false;
        QTest::newRow("picture, Pictures folder") << true << true;
        QTest::newRow("text, no Documents folder") << false << false;
        QTest::newRow("text, Documents folder") << false << true;
    }
    void saveAsDialog()
    {
        QFETCH(bool, image);
        QFETCH(bool, folderExists);
        DetailFixture f;
        const QString folder = QStandardPaths::writableLocation(image ? QStandardPaths::PicturesLocation
                                                                      : QStandardPaths::DocumentsLocation);
        // Clears what an earlier row or test left, so that folderExists alone decides whether the
        // folder is there.
        QDir(folder).removeRecursively();
        if (folderExists)
            QVERIFY(QDir().mkpath(folder));
        // Leaves another folder behind as the last one used. A dialog opened without a folder of
        // its own could start there, and the check below would notice.
        acceptDialogIn(QStringLiteral("/usr/share"));
        QWidget window;
        auto *button = new ShareButton(&window);
        button->setClip(image ? f.imageClip(encoded(filled(10, 10))) : f.add(QStringLiteral("some text")));
        button->saveAs();
        QFileDialog *dialog = button->saveDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->directory().absolutePath(), folderExists ? folder : QDir::homePath());
        QCOMPARE(dialog->defaultSuffix(), image ? QStringLiteral("png") : QStringLiteral("txt"));
        QCOMPARE(dialog->testOption(QFileDialog::DontConfirmOverwrite), false);
        // A desktop's own dialog would check the name before the suffix is added.
        QCOMPARE(dialog->testOption(QFileDialog::DontUseNativeDialog), true);
        dialog->close();
        QDir(folder).removeRecursively();
    }

    void lockedSensitiveClipAsksFirst_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::newRow("refused") << false;
        QTest::newRow("granted") << true;
    }

    // Each action on the locked clip raises its own prompt. The drag gives up and has to be
    // repeated, while saveAs() waits and opens its dialog once the prompt is granted.
    void lockedSensitiveClipAsksFirst()
    {
        QFETCH(bool, granted);
        DetailFixture f;
        f.lockSensitive(true);
        QWidget window;
        auto *button = new ShareButton(&window);
        button->setClip(f.sensitiveClip(QStringLiteral("secret")));
        // A drag cannot wait: it opens the prompt instead of handing the text out.
        QVERIFY(!button->dragData());
        QCOMPARE(f.auth.pendingReasons().size(), 1);
        f.answerPrompt(false);
        // The refusal has cleared the first prompt and unlocked nothing, so saveAs() asks anew and
        // one reason is pending again, not two.
        button->saveAs();
        QCOMPARE(f.auth.pendingReasons().size(), 1);
        QVERIFY(!button->saveDialog());
        f.answerPrompt(granted);
        // A refused prompt leaves no dialog at all, so the pointer itself tells the two rows
        // apart.
        QCOMPARE(button->saveDialog() != nullptr, granted);
        if (granted) {
            QCOMPARE(button->saveDialog()->acceptMode(), QFileDialog::AcceptSave);
            button->saveDialog()->close();
            // Unlocked now, so a drag goes through at once.
            std::unique_ptr<QMimeData> data(button->dragData());
            QVERIFY(data);
            QCOMPARE(data->text(), QStringLiteral("secret"));
        }
    }
};

// The test class is declared in this .cpp file, so its moc output is included after it; without
// that it would not link.
SNIPVALE_WIDGET_TEST_MAIN(TestClipShare)
#include "tst_clipshare.moc"
