/*
 * Builds the list of window classes that get the terminal paste key by joining a fixed list with
 * names stored under one settings key. parse() turns typed text into names, setAdded() stores a
 * list and added() reads it back, discarding anything malformed.
 */
#include "capture/terminalapps.h"

#include "model/defaults.h"

#include <QRegularExpression>

namespace TerminalApps {

const QStringList &known()
{
    // Matched against either name of WM_CLASS in any case, so one spelling each is enough. Emulators that
    // paste with another key by default (xterm, urxvt) are left out: Ctrl+Shift+V does nothing there either.
    static const QStringList classes{
        QStringLiteral("gnome-terminal"),
        QStringLiteral("gnome-terminal-server"),
        QStringLiteral("kgx"),
        QStringLiteral("org.gnome.console"),
        QStringLiteral("org.gnome.ptyxis"),
        QStringLiteral("konsole"),
        QStringLiteral("xfce4-terminal"),
        QStringLiteral("lxterminal"),
        QStringLiteral("qterminal"),
        QStringLiteral("mate-terminal"),
        QStringLiteral("terminator"),
        QStringLiteral("tilix"),
        QStringLiteral("guake"),
        QStringLiteral("tilda"),
        QStringLiteral("yakuake"),
        QStringLiteral("sakura"),
        QStringLiteral("terminology"),
        QStringLiteral("alacritty"),
        QStringLiteral("kitty"),
        QStringLiteral("org.wezfurlong.wezterm"),
        QStringLiteral("st-256color"),
        QStringLiteral("deepin-terminal"),
        QStringLiteral("io.elementary.terminal"),
        QStringLiteral("cool-retro-term"),
    };
    return classes;
}

QStringList added(const Defaults *defaults)
{
    if (!defaults)
        return {};
    const QVariant value = defaults->value(kDefaultsKey);
    // Both a plain string list, as setAdded() passes in, and a list of variants are accepted.
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return {};
    QStringList classes;
    for (const QVariant &item : value.toList()) {
        // Entries that are not text or are blank are skipped singly, so one bad entry does not
        // lose the rest.
        if (item.typeId() == QMetaType::QString && !item.toString().trimmed().isEmpty())
            classes << item.toString().trimmed();
    }
    return classes;
}

void setAdded(Defaults *defaults, const QStringList &classes)
{
    // Without the key, added() returns an empty list. defaults must not be null here, unlike in
    // added().
    if (classes.isEmpty())
        defaults->remove(kDefaultsKey);
    else
        defaults->setValue(kDefaultsKey, classes);
}

QStringList all(const Defaults *defaults)
{
    return known() + added(defaults);
}

QStringList parse(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QStringList classes;
    for (const QString &name : text.split(separators, Qt::SkipEmptyParts)) {
        // The first spelling wins: "Foo, foo bar" gives Foo and bar, the comma and space together
        // counting as one separator.
        if (!classes.contains(name, Qt::CaseInsensitive))
            classes << name;
    }
    return classes;
}

} // namespace TerminalApps
