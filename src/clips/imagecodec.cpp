/*
 * Decodes, scales and encodes pictures held in memory, and reads picture files under a size limit.
 * Every full decode goes through readImage, whose two parameters choose orientation and scaling,
 * and both output formats go through encode. A file preview chains readPictureFile, makeThumbnail
 * and encode. A failure at any stage travels up as an empty optional, and no state is kept between
 * calls.
 */
#include "clips/imagecodec.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The longer side brought down to maxPixelSize, aspect kept; an image that already fits is left alone.
QSize fittedSize(QSize size, int maxPixelSize)
{
    const int longer = std::max(size.width(), size.height());
    if (longer <= maxPixelSize)
        return size;
    const double scale = double(maxPixelSize) / double(longer);
    // Very flat pictures need the lower bound of 1: 4000 x 3 at a limit of 640 has scale 0.16, and
    // 3 * 0.16 = 0.48 would round to a height of 0.
    QSize out(std::max(1, int(std::lround(size.width() * scale))),
              std::max(1, int(std::lround(size.height() * scale))));
    // Sets the longer side exactly, so floating-point rounding cannot leave it off the limit.
    if (size.width() >= size.height())
        out.setWidth(maxPixelSize);
    else
        out.setHeight(maxPixelSize);
    return out;
}

// An image reader over bytes in memory; the buffer lives as long as the reader.
struct MemoryImage
{
    // Declared before the reader and therefore destroyed after it; the reader keeps a pointer to
    // this buffer.
    QBuffer buffer;
    QImageReader reader;

    MemoryImage(const QByteArray &data, bool upright)
    {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setAutoTransform(upright);
    }
    bool canRead() { return buffer.size() > 0 && reader.canRead(); }
};

std::optional<QImage> readImage(const QByteArray &data, bool upright, int maxPixelSize)
{
    MemoryImage source(data, upright);
    QImageReader &reader = source.reader;
    if (!source.canRead())
        return std::nullopt;
    const QSize stored = reader.size();
    // Some formats cannot tell their size before decoding; those skip this step and are scaled
    // after the read.
    if (maxPixelSize > 0 && stored.isValid()) {
        const QSize target = fittedSize(stored, maxPixelSize);
        if (target != stored)
            reader.setScaledSize(target); // the decoder scales while decoding where it can (JPEG)
    }
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Catches whatever the decoder did not scale. A quarter turn applied during the read swaps the
    // sides but keeps the longer one, so 640 x 480 turned to 480 x 640 still fits and is not
    // scaled twice.
    if (maxPixelSize > 0) {
        const QSize target = fittedSize(image.size(), maxPixelSize);
        if (target != image.size())
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

std::optional<QByteArray> encode(const QImage &image, const char *format, int quality)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative quality leaves the writer's default in place.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QImage> ImageCodec::makeThumbnail(const QByteArray &data, int maxPixelSize)
{
    // readImage takes 0 as "no scaling", so a limit below 1 must be refused here or it would
    // return the full picture.
    if (maxPixelSize < 1)
        return std::nullopt;
    return readImage(data, true, maxPixelSize);
}

std::optional<QSize> ImageCodec::imagePixelSize(const QByteArray &data)
{
    MemoryImage source(data, false);
    if (!source.canRead())
        return std::nullopt;
    // When the reader cannot tell the size, the result is empty; there is no fallback to a full
    // decode.
    const QSize size = source.reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return size;
}

std::optional<QByteArray> ImageCodec::thumbnailJPEG(const QByteArray &data, int maxPixelSize, int quality)
{
    const auto thumb = makeThumbnail(data, maxPixelSize);
    if (!thumb)
        return std::nullopt;
    return encode(*thumb, "jpeg", quality);
}

std::optional<QByteArray> ImageCodec::pngData(const QImage &image)
{
    return encode(image, "png", -1);
}

std::optional<QImage> ImageCodec::decodeFull(const QByteArray &data)
{
    return readImage(data, false, 0);
}

std::optional<QImage> ImageCodec::decodeUpright(const QByteArray &data)
{
    return readImage(data, true, 0);
}

std::optional<QByteArray> ImageCodec::fileThumbnailJPEG(const QString &path, int maxPixelSize,
                                                        qint64 byteLimit)
{
    const auto bytes = readPictureFile(path, byteLimit);
    if (!bytes)
        return std::nullopt;
    return thumbnailJPEG(*bytes, maxPixelSize, fileThumbnailQuality);
}

std::optional<QByteArray> ImageCodec::readPictureFile(const QString &path, qint64 byteLimit)
{
    if (path.isEmpty() || byteLimit < 0)
        return std::nullopt;
    // Non-blocking open: a FIFO or device named like a picture must not hang the worker before the type
    // check below can refuse it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    // Closes the descriptor on every return below, including the early ones.
    struct FdCloser
    {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st;
    // Checks the opened descriptor and not the path, so the answer holds for the very file that is
    // read, even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > byteLimit)
        return std::nullopt;
    QByteArray out;
    out.reserve(qsizetype(st.st_size));
    char chunk[65536];
    for (;;) {
        // One byte more than allowed is requested to tell a full file from one that grew. With a
        // limit of 10 and 10 bytes read, room is 1: end of file accepts the result, while an
        // eleventh byte makes room 0 and refuses it.
        const qint64 room = byteLimit + 1 - out.size();
        if (room <= 0)
            return std::nullopt; // grew past the limit while being read
        const ssize_t n = ::read(fd, chunk, size_t(std::min<qint64>(room, qint64(sizeof chunk))));
        if (n < 0) {
            // A signal interrupted the read before any data arrived; trying again loses nothing.
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            break;
        out.append(chunk, qsizetype(n));
    }
    if (out.size() > byteLimit)
        return std::nullopt;
    return out;
}
