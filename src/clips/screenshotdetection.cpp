/*
 * Judges screenshots by three separate signs: an image's pixel size against the current screens, a
 * file's attribute, name or folder, and the id of the app a copy came from. The text comparisons
 * lower the input first and match it against lists held in lower case. The lists are built on
 * first use and only read afterwards.
 */
#include "clips/screenshotdetection.h"

#include "platform/fileattributes.h"

#include <QGuiApplication>
#include <QScreen>

// Asked for through hasAttribute only; its value is not read here.
const QByteArray ScreenshotDetection::screenCaptureAttribute = "com.apple.metadata:kMDItemIsScreenCapture";

namespace {

const QStringList &pictureExtensions()
{
    static const QStringList list{QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                  QStringLiteral("heic"), QStringLiteral("tiff"), QStringLiteral("gif")};
    return list;
}

// Compared with a lowered file name, so a new entry must be in lower case. The French name stands
// twice, with the typographic and with the plain apostrophe.
const QStringList &namePrefixes()
{
    static const QStringList list{
        QStringLiteral("screenshot"),
        QStringLiteral("screen shot"),
        QStringLiteral("cleanshot"),
        QStringLiteral("simulator screenshot"),
        QStringLiteral("bildschirmfoto"),
        QStringLiteral("capture d\u2019\u00e9cran"),
        QStringLiteral("capture d'\u00e9cran"),
        QStringLiteral("captura de pantalla"),
        QStringLiteral("schermafbeelding"),
        QStringLiteral("screen recording"),
    };
    return list;
}

const QStringList &folderNames()
{
    static const QStringList list{QStringLiteral("screenshots"), QStringLiteral("screenshot"),
                                  QStringLiteral("screen shots"), QStringLiteral("screen captures")};
    return list;
}

// Some ids are written with capitals, so the list is lowered once when it is built;
// isScreenshotToolApp lowers only its argument. An entry ending in a dot matches only ids that go
// on after that dot.
const QStringList &toolPrefixes()
{
    static const QStringList list = [] {
        QStringList raw{QStringLiteral("com.apple.screencaptureui"),
                        QStringLiteral("com.apple.screenshot.launcher"),
                        QStringLiteral("com.apple.Screenshot"),
                        QStringLiteral("pl.maketheweb.cleanshot"),
                        QStringLiteral("com.cleanshot."),
                        QStringLiteral("cc.ffitch.shottr"),
                        QStringLiteral("com.skitch."),
                        QStringLiteral("com.techsmith.snagit"),
                        QStringLiteral("com.monosnap"),
                        QStringLiteral("com.getdropbox.dropbox.screenshot"),
                        QStringLiteral("com.lightshot"),
                        QStringLiteral("com.apple.dt.Xcode.Simulator")};
        for (QString &p : raw)
            p = p.toLower();
        return raw;
    }();
    return list;
}

// The last component of a path, ignoring trailing slashes.
QString lastComponent(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

// The path up to its last slash, which is left out: "/a/b.png" gives "/a". A bare file name and an
// entry directly under the root both give an empty string.
QString parentPath(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

} // namespace

// Without a GUI application the list is empty, and then no image counts as screen-sized.
QList<ScreenshotDetection::Screen> ScreenshotDetection::currentScreens()
{
    QList<Screen> screens;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return screens; // no display connection, no screens
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append({QSizeF(screen->geometry().size()), screen->devicePixelRatio()});
    return screens;
}

bool ScreenshotDetection::isScreenSizedImage(int width, int height)
{
    if (width < 1 || height < 1)
        return false;
    return isScreenSizedImage(width, height, currentScreens());
}

bool ScreenshotDetection::isScreenSizedImage(int width, int height, const QList<Screen> &screens)
{
    if (width < 1 || height < 1)
        return false;
    // Width is compared with width and height with height, so an image turned by 90 degrees does
    // not match unless another screen fits it.
    for (const Screen &screen : screens) {
        // A screen of 1440 by 900 points at scale 2 accepts 2880 by 1800 and 2880 by 900. The
        // products are cut to whole pixels: 1707 points at 1.5 give 2560.5, compared as 2560.
        const int pixelWidth = int(screen.points.width() * screen.scale);
        const int pixelHeight = int(screen.points.height() * screen.scale);
        const int pointHeight = int(screen.points.height());
        if (width == pixelWidth && (height == pixelHeight || height == pointHeight))
            return true;
    }
    return false;
}

bool ScreenshotDetection::isScreenshotFile(const QString &path, const FileAttributes *attributes)
{
    const QString name = lastComponent(path).toLower();
    const qsizetype dot = name.lastIndexOf(u'.');
    // The extension is tested before the attribute is read, so a file of another type is refused
    // whatever its attribute says. A name without a dot, or with its only dot in front like
    // ".png", is refused too.
    if (dot <= 0 || !pictureExtensions().contains(name.mid(dot + 1)))
        return false;
    if (!attributes)
        attributes = FileAttributes::system();
    if (attributes->hasAttribute(path, screenCaptureAttribute))
        return true;
    for (const QString &prefix : namePrefixes()) {
        if (name.startsWith(prefix))
            return true;
    }
    // Only the folder directly around the file counts: "/Screenshots/a.png" matches,
    // "/Screenshots/old/a.png" does not.
    return folderNames().contains(lastComponent(parentPath(path)).toLower());
}

bool ScreenshotDetection::areScreenshotFiles(const QStringList &paths, const FileAttributes *attributes)
{
    // all_of is true for an empty list, so that case needs its own answer. Otherwise one file that
    // is not a screenshot makes the whole list fail.
    if (paths.isEmpty())
        return false;
    return std::all_of(paths.begin(), paths.end(),
                       [&](const QString &p) { return isScreenshotFile(p, attributes); });
}

bool ScreenshotDetection::isScreenshotToolApp(const QString &bundleId)
{
    const QString id = bundleId.toLower();
    if (id.isEmpty())
        return false;
    return std::any_of(toolPrefixes().begin(), toolPrefixes().end(),
                       [&](const QString &p) { return id.startsWith(p); });
}
