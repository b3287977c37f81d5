#pragma once

#include <QString>
#include <QStringList>

class Defaults;

// Terminal emulators take Ctrl+V as a key for the program inside them and paste with Ctrl+Shift+V. These
// are the window classes that get the second form: the emulators we know, and those the user added in
// the History Panel settings.
namespace TerminalApps {

inline const QString kDefaultsKey = QStringLiteral("terminalWindowClasses");

// The window classes (WM_CLASS instance or class names) of the common emulators, in lower case.
const QStringList &known();
// The user's additions as stored; a value that is no list of texts reads as none.
QStringList added(const Defaults *defaults);
// Stores the additions; an empty list removes the key.
void setAdded(Defaults *defaults, const QStringList &classes);
// Everything that pastes with Ctrl+Shift+V: known() followed by added().
QStringList all(const Defaults *defaults);
// The names in a text the user typed, separated by commas or white space; repeats (in any case) once.
QStringList parse(const QString &text);

} // namespace TerminalApps
