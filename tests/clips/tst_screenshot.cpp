/*
 * Checks which files, apps and image sizes count as screenshots, and how a one-time pass marks
 * clips that were stored earlier. The detection tests are table driven: a slot ending in _data
 * fills the rows, and Qt Test runs the slot it is named after once per row. File verdicts are
 * tested first on a fake attribute reader and then on a real file with a real extended attribute.
 * The backfill test hands the run an in-memory store and a fixed size check, then reads the
 * effects from the store's public fields.
 */
#include "clips/screenshotbackfill.h"
#include "clips/screenshotdetection.h"
#include "platform/fake/fakefileattributes.h"
#include "platform/fileattributes.h"

#include "snipvaletest.h"

#include <QHash>

#include <sys/xattr.h>

class TestScreenshot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void files_data();
    void files();
    void fileLists();
    void realAttribute();
    void toolApps_data();
    void toolApps();
    void screenSized_data();
    void screenSized();
    void backfill();
};

namespace {

// Input and effects are plain members, so a test can fill them before a run and read them after
// it. setLanguage() writes to a hash of its own and leaves the clips as they were, so a second run
// that marks nothing cannot owe that to updated clips.
class MemoryStore final : public ScreenshotBackfill::Store
{
public:
    bool flag = false;
    // Makes the fetch return no list at all, which differs from an empty list of clips.
    bool fetchFails = false;
    QList<ScreenshotBackfill::Clip> clips;
    QHash<QString, QString> languages;
    // Counted rather than kept as a bool, so one save for a whole run can be told from one save
    // per clip.
    int saves = 0;

    bool isFlagSet() const override { return flag; }
    void setFlag() override { flag = true; }
    std::optional<QList<ScreenshotBackfill::Clip>> unmarkedPictureClips() override
    {
        if (fetchFails)
            return std::nullopt;
        // Nothing is filtered here: a clip that already has a language is handed over too, and the
        // run itself has to skip it.
        return clips;
    }
    void setLanguage(const QString &id, const QString &language) override { languages[id] = language; }
    void requestSave() override { ++saves; }
};

} // namespace

// The attribute column says whether the fake holds the screen capture attribute for the path.
// Several paths differ in one respect only, so a changed verdict points to a single cause.
void TestScreenshot::files_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("attribute");
    QTest::addColumn<bool>("screenshot");
    const QString apostrophe = QStringLiteral("/home/u/Capture d\u2019\u00e9cran 2024.png");
    QTest::newRow("by name") << QStringLiteral("/home/u/Desktop/Screenshot 2024-05-01 at 10.00.00.png")
                             << false << true;
    QTest::newRow("by name with attribute")
        << QStringLiteral("/home/u/Desktop/Screenshot 2024-05-01 at 10.00.00.png") << true << true;
    // The file name says nothing here, so the folder decides, and the capital extension must count
    // as well.
    QTest::newRow("by folder") << QStringLiteral("/home/u/Screenshots/IMG_0001.PNG") << false << true;
    QTest::newRow("other folder") << QStringLiteral("/home/u/Pictures/IMG_0001.PNG") << false << false;
    QTest::newRow("other folder with attribute")
        << QStringLiteral("/home/u/Pictures/IMG_0001.PNG") << true << true;
    // Name and attribute both speak for a screenshot, but the file type rules it out. The webp row
    // adds the folder and is still refused.
    QTest::newRow("pdf") << QStringLiteral("/home/u/screenshot.pdf") << true << false;
    QTest::newRow("webp") << QStringLiteral("/home/u/Screenshots/Screenshot.webp") << true << false;
    QTest::newRow("typographic apostrophe") << apostrophe << false << true;
    QTest::newRow("plain apostrophe")
        << QStringLiteral("/home/u/Capture d'\u00e9cran 2024.png") << false << true;
    // A bare file name without any folder: the name is enough, and a recording counts when it is a
    // GIF.
    QTest::newRow("screen recording gif") << QStringLiteral("Screen Recording 1.GIF") << false << true;
    QTest::newRow("no extension") << QStringLiteral("/home/u/Screenshots/screenshot") << true << false;
}

void TestScreenshot::files()
{
    QFETCH(QString, path);
    QFETCH(bool, attribute);
    QFETCH(bool, screenshot);
    FakeFileAttributes attributes;
    // Rows without the attribute leave the fake empty, so name, folder and extension have to
    // settle the verdict.
    if (attribute)
        attributes.set(path, ScreenshotDetection::screenCaptureAttribute);
    QCOMPARE(ScreenshotDetection::isScreenshotFile(path, &attributes), screenshot);
}

void TestScreenshot::fileLists()
{
    FakeFileAttributes none;
    const QString shot = QStringLiteral("/tmp/Screenshot 1.png");
    // An empty list must be refused explicitly, since a plain "all files match" test would be true
    // for it.
    QVERIFY(!ScreenshotDetection::areScreenshotFiles({}, &none));
    // The files may qualify for different reasons, the first by its name and the second by its
    // folder.
    QVERIFY(ScreenshotDetection::areScreenshotFiles({shot, QStringLiteral("/x/Screenshots/a.jpg")}, &none));
    // One ordinary file is enough to refuse the whole list.
    QVERIFY(!ScreenshotDetection::areScreenshotFiles({shot, QStringLiteral("/tmp/holiday.png")}, &none));
}

void TestScreenshot::realAttribute()
{
    // The system reader: the macOS attribute as rsync or cp carry it onto a Linux file system.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IMG_0002.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Neither the name nor an attribute marks the file yet. This makes the later positive verdict
    // depend on the attribute alone.
    QVERIFY(!ScreenshotDetection::isScreenshotFile(path));
    // The value "false" (a binary plist in real life) still counts: only presence is tested.
    if (::setxattr(QFile::encodeName(path).constData(), "user.com.apple.metadata:kMDItemIsScreenCapture", "0",
                   1, 0) != 0)
        QSKIP("this file system keeps no user attributes");
    QVERIFY(ScreenshotDetection::isScreenshotFile(path));
    // Through a symbolic link, and never for a missing file.
    const QString link = dir.filePath(QStringLiteral("link.png"));
    // The link has a neutral name too, so the verdict has to come from the file it points to.
    QVERIFY(QFile::link(path, link));
    QVERIFY(ScreenshotDetection::isScreenshotFile(link));
    QVERIFY(!ScreenshotDetection::isScreenshotFile(dir.filePath(QStringLiteral("gone.png"))));
}

void TestScreenshot::toolApps_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("tool");
    QTest::newRow("capitals") << QStringLiteral("COM.APPLE.SCREENCAPTUREUI") << true;
    QTest::newRow("mixed-case prefix") << QStringLiteral("com.apple.screenshot") << true;
    // The match includes the dot after the vendor name: this id stops short of it and fails, while
    // the next row goes past it and passes.
    QTest::newRow("no trailing dot") << QStringLiteral("com.cleanshot") << false;
    QTest::newRow("trailing dot") << QStringLiteral("com.cleanshot.mac") << true;
    QTest::newRow("simulator") << QStringLiteral("com.apple.dt.xcode.simulator") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("other") << QStringLiteral("org.mozilla.firefox") << false;
}

void TestScreenshot::toolApps()
{
    QFETCH(QString, id);
    QFETCH(bool, tool);
    QCOMPARE(ScreenshotDetection::isScreenshotToolApp(id), tool);
}

void TestScreenshot::screenSized_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("sized");
    // The rows are measured against a screen of 1440 x 900 points. At scale 2 that is 2880 x 1800
    // pixels.
    QTest::newRow("retina full") << qreal(2) << 2880 << 1800 << true;
    // The width is in pixels, 1440 * 2, but the height is the unscaled 900, and this still counts.
    // The next row has both in points and does not.
    QTest::newRow("retina point height") << qreal(2) << 2880 << 900 << true;
    QTest::newRow("retina point size") << qreal(2) << 1440 << 900 << false;
    QTest::newRow("scale 1") << qreal(1) << 1440 << 900 << true;
    // The height matches the screen, so only the check for an empty size can refuse this one.
    QTest::newRow("zero width") << qreal(1) << 0 << 900 << false;
    // 1440 * 1.5 = 2160 and 900 * 1.5 = 1350.
    QTest::newRow("fractional scale") << qreal(1.5) << 2160 << 1350 << true;
}

void TestScreenshot::screenSized()
{
    QFETCH(qreal, scale);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, sized);
    // No row fits the first screen, so a match has to be found by looking past it.
    const QList<ScreenshotDetection::Screen> screens{{QSizeF(800, 600), 1}, {QSizeF(1440, 900), scale}};
    QCOMPARE(ScreenshotDetection::isScreenSizedImage(width, height, screens), sized);
    // Without any screens there is nothing to compare with, and even a size that matched above is
    // refused.
    QVERIFY(!ScreenshotDetection::isScreenSizedImage(width, height, {}));
}

void TestScreenshot::backfill()
{
    FakeFileAttributes attributes;
    MemoryStore store;
    // The clip is filled by position, with language and files before the app, while the lambda
    // takes them last so that most calls can omit them.
    auto clip = [](QString id, QString kind, QString app, int w, int h, QStringList files = {},
                   QString language = {}) {
        return ScreenshotBackfill::Clip{id, kind, language, files, app, w, h};
    };
    // Three of the six qualify: no-app because it has no source app, whatever its size,
    // screen-sized by its dimensions, and shot-file by its file name. The last clip has no app and
    // the right size, but its language is already set and must not be overwritten.
    store.clips = {
        clip(QStringLiteral("no-app"), QStringLiteral("image"), QString(), 10, 10),
        clip(QStringLiteral("screen-sized"), QStringLiteral("image"), QStringLiteral("Firefox"), 1920, 1080),
        clip(QStringLiteral("photo"), QStringLiteral("image"), QStringLiteral("Firefox"), 640, 480),
        clip(QStringLiteral("shot-file"), QStringLiteral("file"), QStringLiteral("Files"), 0, 0,
             {QStringLiteral("/x/Screenshot a.png")}),
        clip(QStringLiteral("plain-file"), QStringLiteral("file"), QStringLiteral("Files"), 0, 0,
             {QStringLiteral("/x/a.png")}),
        clip(QStringLiteral("already"), QStringLiteral("image"), QString(), 1920, 1080, {},
             QStringLiteral("png")),
    };
    int screenChecks = 0;
    // A fixed size instead of the real screens keeps the result the same on every machine.
    const auto sized = [&](int w, int h) {
        ++screenChecks;
        return w == 1920 && h == 1080;
    };
    QCOMPARE(ScreenshotBackfill::run(store, sized, &attributes), 3);
    QVERIFY(store.flag);
    // The three marks share a single save.
    QCOMPARE(store.saves, 1);
    // Compared as sets because a QHash has no fixed order.
    QCOMPARE(QSet<QString>(store.languages.keyBegin(), store.languages.keyEnd()),
             (QSet<QString>{QStringLiteral("no-app"), QStringLiteral("screen-sized"),
                            QStringLiteral("shot-file")}));
    QCOMPARE(store.languages.value(QStringLiteral("no-app")), QStringLiteral("screenshot"));

    // Next launch: nothing happens at all.
    store.languages.clear();
    QCOMPARE(ScreenshotBackfill::run(store, sized, &attributes), 0);
    // The hash was cleared before this run, so an entry could only come from the second run.
    QVERIFY(store.languages.isEmpty());
    QCOMPARE(store.saves, 1);

    // Nothing to mark: no save; a failed fetch marks nothing and still sets the flag.
    MemoryStore quiet;
    quiet.clips = {
        clip(QStringLiteral("photo"), QStringLiteral("image"), QStringLiteral("Firefox"), 640, 480)};
    QCOMPARE(ScreenshotBackfill::run(quiet, sized, &attributes), 0);
    QCOMPARE(quiet.saves, 0);
    MemoryStore failing;
    failing.fetchFails = true;
    QCOMPARE(ScreenshotBackfill::run(failing, sized, &attributes), 0);
    // With the flag set, a later run stops early as the second one above did, so a failed fetch is
    // not tried again.
    QVERIFY(failing.flag);
    QCOMPARE(failing.saves, 0);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
SNIPVALE_TEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
