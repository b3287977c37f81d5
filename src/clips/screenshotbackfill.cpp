/*
 * Goes once through the stored picture clips and gives those judged to be screenshots the
 * screenshot language. File clips are judged by their files, image clips by source app and size.
 */
#include "clips/screenshotbackfill.h"

#include "clips/screenshotdetection.h"

bool ScreenshotBackfill::isScreenshot(const Clip &clip, const std::function<bool(int, int)> &isScreenSized,
                                      const FileAttributes *attributes)
{
    // A language already set is kept, whatever it is.
    if (!clip.language.isEmpty())
        return false;
    if (clip.kindRaw == QLatin1String("file"))
        return ScreenshotDetection::areScreenshotFiles(clip.filePaths, attributes);
    // An image without a source app counts at any size; otherwise isScreenSized is called, so it
    // must not be empty.
    if (clip.kindRaw == QLatin1String("image"))
        return clip.sourceApp.isEmpty() || isScreenSized(clip.imageWidth, clip.imageHeight);
    return false;
}

int ScreenshotBackfill::run(Store &store, const std::function<bool(int, int)> &isScreenSized,
                            const FileAttributes *attributes)
{
    if (store.isFlagSet())
        return 0;
    store.setFlag();
    const std::function<bool(int, int)> screenSized = isScreenSized ? isScreenSized : [](int w, int h) {
        return ScreenshotDetection::isScreenSizedImage(w, h);
    };
    // A failed fetch counts as no clips and gives 0.
    const QList<Clip> clips = store.unmarkedPictureClips().value_or(QList<Clip>());
    int marked = 0;
    for (const Clip &clip : clips) {
        if (isScreenshot(clip, screenSized, attributes)) {
            store.setLanguage(clip.id, QLatin1String(screenshotLanguage));
            ++marked;
        }
    }
    if (marked > 0)
        store.requestSave();
    return marked;
}
