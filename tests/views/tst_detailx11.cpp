/*
 * Exports a stored picture through the share menu and the file dialog with synthetic X input, then
 * compares the written file with the stored bytes; a second slot only puts further views on screen
 * for screenshots. Each of the two slots builds its own DetailFixture, stores a clip in it and
 * shows an ItemDetailView in a plain window, so they share no clip or view. The export is a chain
 * in which each stage is waited for before the next input goes out: menu, dialog, focused name
 * field, typed path, file. That order matters because X input lands on whatever is under the
 * pointer or has the focus at that moment.
 */
#include "snipvalewidgettest.h"

#include "detailfixture.h"
#include "xdotool.h"

#include "views/itemdetailview.h"
#include "views/pinboardeditor.h"
#include "views/sharebutton.h"
#include "views/transformpickerview.h"
#include "views/transformresultview.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>

namespace {

// A file that cannot be opened gives an empty array, so the comparison with the stored bytes
// reports it as a mismatch.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage picture()
{
    QImage image(640, 400, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the fill has to come before the rectangle, which
    // leaves a margin of 80 pixels on each side (80 + 480 + 80 = 640, 80 + 240 + 80 = 400).
    image.fill(QColor(0x3B, 0x82, 0xF6));
    QPainter painter(&image);
    painter.fillRect(QRect(80, 80, 480, 240), QColor(0xF9, 0x73, 0x16));
    return image;
}

} // namespace

// On a real X server with a window manager: the user's road through the share button's menu and the file
// dialog, driven by xdotool.
class TestDetailX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The widget dialog, whatever desktop the machine has, so that the keys below reach it.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void saveAsWritesTheStoredBytes()
    {
        DetailFixture f;
        const QByteArray png = encoded(picture());
        // The size fields are set by hand and have to agree with picture(), which draws 640 by
        // 400.
        const ClipItem clip = f.add(QString(), [&](ClipItem &c) {
            c.kindRaw = QStringLiteral("image");
            c.imageData = png;
            c.byteCount = png.size();
            c.imageWidth = 640;
            c.imageHeight = 400;
            c.sourceApp = QStringLiteral("GIMP");
            c.ocrText = QStringLiteral("QR code: https://example.com/menu\nOpening hours 9–17");
        });
        QWidget window;
        window.setWindowTitle(QStringLiteral("Library"));
        // The window owns the view as its parent, and it is declared after the fixture, so both go
        // before the fixture does.
        auto *view = new ItemDetailView(
            clip, [] {}, true, &window);
        // The window has no layout, so the view does not follow its size and is resized along with
        // it.
        window.resize(460, 900);
        view->resize(460, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTest::qWait(200);
        screenshot(QStringLiteral("detail-image"));

        QVERIFY(clickAt(view->shareButton()));
        // The entry's place can be read only once the menu is laid out and on screen.
        QTRY_VERIFY_WITH_TIMEOUT(view->shareButton()->shareMenu()->isVisible(), 5000);
        QMenu *menu = view->shareButton()->shareMenu();
        const QRect item = menu->actionGeometry(view->shareButton()->saveAsAction());
        // actionGeometry() answers in the menu's own coordinates, while xdotool moves the pointer
        // in those of the screen.
        const QPoint at = menu->mapToGlobal(item.center());
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
        screenshot(QStringLiteral("detail-share-menu"));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));

        // The dialog pointer is null until the dialog exists, so it is tested before isVisible()
        // is called on it.
        QTRY_VERIFY_WITH_TIMEOUT(
            view->shareButton()->saveDialog() && view->shareButton()->saveDialog()->isVisible(), 5000);
        QFileDialog *dialog = view->shareButton()->saveDialog();
        // This is the object name Qt's own file dialog gives its name field; a native dialog would
        // have no such child.
        auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameField);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), nameField, 5000);
        QCOMPARE(nameField->text(), QStringLiteral("Image.png"));
        const QString path = f.dir.filePath(QStringLiteral("exported.png"));
        // Selecting the proposed name first makes the typed path replace it; otherwise the path
        // would be mixed into "Image.png".
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), path}));
        // Typed keys arrive one by one, so Return has to wait for the whole path or a shortened
        // name would be accepted.
        QTRY_COMPARE_WITH_TIMEOUT(nameField->text(), path, 5000);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 5000);
        // Bytes are compared, not pixels: a picture encoded anew could look the same and still
        // fail here.
        QCOMPARE(fileBytes(path), png);
        QTRY_VERIFY_WITH_TIMEOUT(!view->shareButton()->saveDialog(), 5000);
    }

    // Not a check: the other sheets of a clip on screen, for the eye.
    void sheetsOnScreen()
    {
        if (qEnvironmentVariable("SNIPVALE_SCREENSHOTS").isEmpty())
            QSKIP("Only with SNIPVALE_SCREENSHOTS set");
        DetailFixture f;
        f.userTransform(QStringLiteral("Slugify"), QStringLiteral("input.toLowerCase()"), 0);
        f.userTransform(QStringLiteral("Shout"), QStringLiteral("input.toUpperCase()"), 1,
                        QStringLiteral("python"));
        const ClipItem clip = f.add(
            QStringLiteral("Meeting notes\n- agree on the launch date\n- send the draft"), [](ClipItem &c) {
                c.sourceApp = QStringLiteral("Kate");
                c.deviceName = QStringLiteral("Work Laptop");
                c.useCount = 3;
            });
        // The board has to exist before boards().first() is taken further down.
        f.service->createBoard(QStringLiteral("Work"), QStringLiteral("briefcase.fill"),
                               QStringLiteral("#3B82F6"));
        QWidget window;
        auto *view = new ItemDetailView(
            clip, [] {}, true, &window);
        window.resize(460, 900);
        view->resize(460, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        screenshot(QStringLiteral("detail-text"));
        window.resize(280, 900);
        view->resize(280, 900);
        screenshot(QStringLiteral("detail-narrow"));
        window.resize(460, 900);
        view->resize(460, 900);
        view->edit();
        screenshot(QStringLiteral("detail-editing"));
        // Editing is left before the picker opens, so the later pictures do not show the draft.
        view->cancel();

        view->showTransformPicker();
        TransformPickerView *picker = view->transformPicker();
        QVERIFY(picker);
        QTRY_VERIFY(picker->isVisible());
        screenshot(QStringLiteral("picker"));
        picker->setSearch(QStringLiteral("case"));
        screenshot(QStringLiteral("picker-search"));
        picker->setSearch(QString());
        picker->run(QStringLiteral("upper"), QStringLiteral("UPPERCASE"));
        QTRY_VERIFY(picker->resultView());
        screenshot(QStringLiteral("result"));
        picker->reject();

        Pinboard board = f.service->boards().first();
        PinboardEditor editor(board, &window);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        screenshot(QStringLiteral("board-editor"));
        editor.reject();
        // With no board passed in, the same editor is shown as it looks for a new one.
        PinboardEditor fresh(std::nullopt, &window);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        screenshot(QStringLiteral("board-editor-new"));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestDetailX11)
#include "tst_detailx11.moc"
