#include "views/detailtext.h"

#include "style/theme.h"

#include <QLocale>

#include <unicode/udat.h>

namespace DetailText {

QString dateTime(const QDateTime &when)
{
    if (!when.isValid())
        return QString();
    struct Format
    {
        QString locale;
        UDateFormat *format = nullptr;
        ~Format()
        {
            if (format)
                udat_close(format);
        }
    };
    // Opening a formatter costs far more than using one; the interface's locale does not change while the
    // program runs, so one is kept.
    static Format cached;
    const QString locale = Theme::appLocale().name();
    if (!cached.format || cached.locale != locale) {
        if (cached.format)
            udat_close(cached.format);
        UErrorCode status = U_ZERO_ERROR;
        cached.format = udat_open(UDAT_SHORT, UDAT_MEDIUM, locale.toLatin1().constData(), nullptr, -1,
                                  nullptr, 0, &status);
        if (U_FAILURE(status))
            cached.format = nullptr;
        cached.locale = locale;
    }
    if (!cached.format)
        return Theme::appLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = udat_format(cached.format, UDate(when.toMSecsSinceEpoch()), buffer, 128, nullptr,
                                       &status);
    if (U_FAILURE(status) || length > 128)
        return Theme::appLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
    return QString(reinterpret_cast<const QChar *>(buffer), length);
}

QString fileSize(qint64 bytes)
{
    const QLocale locale = Theme::appLocale();
    // As file managers show sizes: whole kilobytes, one decimal for megabytes, two beyond.
    const qint64 magnitude = std::abs(bytes);
    const int precision = magnitude < 1'000'000 ? 0 : magnitude < 1'000'000'000 ? 1 : 2;
    return locale.formattedDataSize(bytes, precision, QLocale::DataSizeSIFormat);
}

} // namespace DetailText
