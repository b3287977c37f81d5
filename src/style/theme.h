#pragma once

#include "model/accentpalette.h"
#include "model/appearancemode.h"

#include <QColor>
#include <QLinearGradient>
#include <QLocale>
#include <QPalette>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>

class Defaults;
class QCoreApplication;
class QStyle;

// The look-and-language glue of the whole interface: the accent colours, the application palette that
// carries them, and the language, direction and locale the interface is shown in. Main thread.
namespace Theme {

// The four sRGB stops of an accent, dark to light; for System the desktop's highlight stands in every stop.
std::array<QColor, 4> stops(AccentPalette accent);
// Stop 2, or the desktop's highlight for System.
QColor color(AccentPalette accent);
// Stop 3, or the desktop's highlight for System.
QColor lightColor(AccentPalette accent);
// The current accent's gradient from the top-leading to the bottom-trailing corner of rect: stop 0, stop 1,
// then the light colour. For System the two dark stops are Vale's.
QLinearGradient gradient(const QRectF &rect, Qt::LayoutDirection direction);
QString label(AccentPalette accent);
// The accent colour of the moment: color(AccentPalettes::current()).
QColor accentColor();

// The desktop's own palette, as it was before the application set one of its own.
QPalette desktopPalette();
// The application palette for an appearance and an accent: the desktop's (System), Fusion's light one or a
// dark one, with the highlight taken from the accent.
QPalette palette(AppearanceMode mode, AccentPalette accent);
// Applies the appearance and the current accent to every window in place; the settings store calls it when
// it starts and whenever the appearance or the accent changes.
void applyAppearance(AppearanceMode mode);
// The application's style for the push buttons with an icon and a title that share a row's width: right to
// left the title stands beside its icon. Kept up to date by applyAppearance; one for all such buttons.
QStyle *buttonStyle();
// Makes the settings store call applyAppearance. Installed before the store is first created.
void installAppearanceApplier();

// The folder the interface catalogues live in ("snipvale_<code>.qm").
QString translationsFolder();
// The codes of the catalogues found in folder ("pt_BR" files give "pt-BR").
QStringList availableLanguages(const QString &folder);
// The first of preferred that has a catalogue: the language itself, else its shorter forms ("de-AT" finds
// "de", "zh-Hans-CN" finds "zh-Hans"); "en" when none has.
QString resolveAppLanguage(const QStringList &preferred, const QStringList &available);
// The application's own "AppleLanguages" (when it is a list of texts), then the desktop's UI languages.
QStringList preferredLanguages(const Defaults *defaults);

// Computed once per process, on first use; a language chosen in the settings applies at the next start.
QString appLanguage();
bool isRightToLeft();
// Right to left a text is laid out in that direction, so a text of the other one loses the order of its marks
// ("Alt+Super+," shows its comma first, "#ff0000" its "#" last) unless it is isolated from what is around it.
// Key names as a left-to-right run; a text of its own (a clip's title) in the direction of its first letter.
// Both unchanged when rightToLeft is false.
QString keysText(const QString &keys, bool rightToLeft);
QString ownDirectionText(const QString &text, bool rightToLeft);
// The user's locale when its language is the application's (or neither has one), else the application
// language's own locale.
QLocale appLocale();

// Loads the interface catalogue of appLanguage() and Qt's own for the standard buttons, the file and colour
// dialogs and the text fields' menus, and makes appLocale() the default locale, so that every date, number
// and size formatted without a locale of its own reads in the interface language. False when the language
// has no catalogue of ours (English needs none).
bool installTranslators(QCoreApplication *app, const QString &folder = translationsFolder());
// The same for another language than appLanguage(), with that language's own locale.
bool installTranslators(QCoreApplication *app, const QString &language, const QString &folder);

} // namespace Theme
