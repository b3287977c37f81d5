#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FileAttributes;

// The one-time marking of image and file clips stored before screenshots were marked. The store side is a
// small interface so that the clip service can hand in its main context; nothing here keeps state.
class ScreenshotBackfill
{
public:
    static constexpr const char *flagKey = "screenshotBackfill2";
    static constexpr const char *screenshotLanguage = "screenshot";

    struct Clip
    {
        QString id;
        QString kindRaw; // "image" or "file"
        QString language; // empty while unmarked
        QStringList filePaths;
        QString sourceApp;
        int imageWidth = 0;
        int imageHeight = 0;
    };

    class Store
    {
    public:
        virtual ~Store() = default;
        virtual bool isFlagSet() const = 0;
        virtual void setFlag() = 0;
        // The clips with an empty language whose kind is image or file; none when the fetch failed.
        virtual std::optional<QList<Clip>> unmarkedPictureClips() = 0;
        virtual void setLanguage(const QString &clipId, const QString &language) = 0;
        virtual void requestSave() = 0;
    };

    // Runs once per installation: the flag is set before any work, so a failed or interrupted run is not
    // retried. Gives the number of clips marked. Main thread (screen list, main context).
    static int run(Store &store, const std::function<bool(int, int)> &isScreenSized = {},
                   const FileAttributes *attributes = nullptr);

    static bool isScreenshot(const Clip &clip, const std::function<bool(int, int)> &isScreenSized,
                             const FileAttributes *attributes = nullptr);
};
