#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

class FileAttributes;

// Whether a picture, a picture file or the app a copy came from marks a screenshot.
class ScreenshotDetection
{
public:
    struct Screen
    {
        QSizeF points; // the screen's size in device-independent pixels
        qreal scale = 1;
    };

    static const QByteArray screenCaptureAttribute;

    // Pixel size equal to one of the screens: the width to its pixel width, the height to its pixel or
    // point height. Reads the current screens; main thread.
    static bool isScreenSizedImage(int width, int height);
    static bool isScreenSizedImage(int width, int height, const QList<Screen> &screens);
    static QList<Screen> currentScreens();

    // A picture file whose attribute, name or folder says it is a screenshot. Any thread.
    static bool isScreenshotFile(const QString &path, const FileAttributes *attributes = nullptr);
    // A non-empty list of screenshot files.
    static bool areScreenshotFiles(const QStringList &paths, const FileAttributes *attributes = nullptr);
    // An app id of a known screenshot tool; case is ignored. Pure.
    static bool isScreenshotToolApp(const QString &bundleId);
};
