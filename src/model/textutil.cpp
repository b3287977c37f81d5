/*
 * Stateless text helpers; each works on copies and leaves its argument untouched.
 */
#include "model/textutil.h"

#include <QLocale>

namespace TextUtil {

QString trimSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t');
    };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString lastPathComponent(const QString &path)
{
    qsizetype end = path.size();
    // The loop stops at one character, so "///" shrinks to "/" and is returned as it is, while
    // "/a/b//" becomes "/a/b" and gives "b".
    while (end > 1 && path.at(end - 1) == QLatin1Char('/'))
        --end;
    const QString trimmed = path.left(end);
    if (trimmed == QLatin1String("/"))
        return trimmed;
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? trimmed : trimmed.mid(slash + 1);
}

QString plainDigits(qint64 number)
{
    QLocale locale;
    // OR-ing the flag in keeps the options the default locale already has.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(number);
}

} // namespace TextUtil
