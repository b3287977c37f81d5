#include "model/defaultnames.h"

#include <QCoreApplication>

namespace DefaultNames {

namespace {

const char *const kRaw[] = {
    QT_TRANSLATE_NOOP("DefaultNames", "Pinned"),
    QT_TRANSLATE_NOOP("DefaultNames", "Favorites"),
    QT_TRANSLATE_NOOP("DefaultNames", "Board"),
    QT_TRANSLATE_NOOP("DefaultNames", "Code"),
    QT_TRANSLATE_NOOP("DefaultNames", "New Snippet"),
    QT_TRANSLATE_NOOP("DefaultNames", "My Transform"),
    QT_TRANSLATE_NOOP("DefaultNames", "New Rule"),
    QT_TRANSLATE_NOOP("DefaultNames", "Rule"),
    QT_TRANSLATE_NOOP("DefaultNames", "Share Sheet"),
    QT_TRANSLATE_NOOP("DefaultNames", "Shortcuts"),
    QT_TRANSLATE_NOOP("DefaultNames", "Universal Clipboard"),
    QT_TRANSLATE_NOOP("DefaultNames", "Clean tracking from links"),
    QT_TRANSLATE_NOOP("DefaultNames", "Delete screenshots after a day"),
    QT_TRANSLATE_NOOP("DefaultNames", "Delete secrets after 5 minutes"),
    QT_TRANSLATE_NOOP("DefaultNames", "Don't save copies from an app"),
    QT_TRANSLATE_NOOP("DefaultNames", "Don't save very long text"),
    QT_TRANSLATE_NOOP("DefaultNames", "Collect code in a board"),
    QT_TRANSLATE_NOOP("DefaultNames", "Links from a site go to a board"),
    QT_TRANSLATE_NOOP("DefaultNames", "Send links to a webhook"),
};

constexpr int kCount = int(sizeof(kRaw) / sizeof(kRaw[0]));

const QString kCopySuffix = QStringLiteral(" copy");

// The copy pattern is translated as a whole, so a translation may move the name or change the word.
QString copyPattern(const QString &name)
{
    return QCoreApplication::translate("DefaultNames", "%1 copy").arg(name);
}

} // namespace

QList<Known> allKnown()
{
    QList<Known> result;
    for (int i = 0; i < kCount; ++i)
        result << Known(i);
    return result;
}

QString rawValue(Known name)
{
    return QString::fromUtf8(kRaw[int(name)]);
}

QString title(Known name)
{
    return QCoreApplication::translate("DefaultNames", kRaw[int(name)]);
}

std::optional<Known> knownFromRaw(const QString &raw)
{
    // The raw names are ASCII: compared in place, as lists of thousands of names ask for each.
    for (int i = 0; i < kCount; ++i) {
        if (raw == QLatin1String(kRaw[i]))
            return Known(i);
    }
    return std::nullopt;
}

std::optional<Known> known(const QString &name)
{
    if (auto k = knownFromRaw(name))
        return k;
    if (name == QLatin1String("Favourites"))
        return Known::Favorites;
    return std::nullopt;
}

std::optional<QString> copyBase(const QString &name)
{
    // Iterative form of "strip one suffix, then the rest must be a known name plus zero or more suffixes".
    if (!name.endsWith(kCopySuffix))
        return std::nullopt;
    const QString base = name.chopped(kCopySuffix.size());
    QString probe = base;
    for (;;) {
        if (known(probe))
            return base;
        if (!probe.endsWith(kCopySuffix))
            return std::nullopt;
        probe.chop(kCopySuffix.size());
    }
}

QString display(const QString &name)
{
    if (auto k = known(name))
        return title(*k);
    if (!copyBase(name))
        return name;
    // A known name followed by n suffixes shows as the pattern nested n times. Counted in a loop, because
    // synced or restored names can carry any number of suffixes.
    QString probe = name;
    int suffixes = 0;
    while (!known(probe)) {
        probe.chop(kCopySuffix.size());
        ++suffixes;
    }
    QString result = title(*known(probe));
    for (int i = 0; i < suffixes; ++i)
        result = copyPattern(result);
    return result;
}

QString copyName(const QString &name)
{
    if (known(name) || copyBase(name))
        return name + kCopySuffix;
    return copyPattern(name);
}

} // namespace DefaultNames
