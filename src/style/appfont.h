#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QHashFunctions>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Defaults;

// The text styles of the interface. Each is a size relative to the desktop's own font (table in
// appfont.cpp), so that the desktop's font size and the text-size setting scale them all.
enum class TextStyle {
    LargeTitle,
    Title,
    Title2,
    Title3,
    Headline,
    Subheadline,
    Body,
    Callout,
    Footnote,
    Caption,
    Caption2
};
enum class FontWeight { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };
enum class FontDesign { Default, Serif, Rounded, Monospaced };

// Where the fonts of the desktop come from; tests put in families and answers of their own.
class FontSource
{
public:
    virtual ~FontSource();
    // The desktop's interface font and its fixed-pitch font.
    virtual QFont systemFont() const;
    virtual QFont monospacedFont() const;
    virtual QStringList families() const;
    // The families fontconfig has that draw a script, in the desktop's order; the application's own
    // private families left out.
    virtual QStringList scriptFamilies(QFontDatabase::WritingSystem script) const;
    // The family fontconfig would draw the Arabic letter alef (U+0627) in for the language "ar" at a
    // weight; empty when it knows none.
    virtual QString arabicFamily(FontWeight weight) const;
};

// The one typography of the application: the four per-device font settings turned into fonts, cached
// until the next reload. With every setting at its default the desktop's fonts are used unchanged.
// Main thread.
namespace AppFont {

struct Config
{
    QString main; // empty, "@rounded", "@serif", "@mono" or an installed family
    QString arabic; // empty, "@system" or an installed family
    QString devanagari; // empty or an installed family
    double scale = 1.0;

    bool isDefault() const;
    friend bool operator==(const Config &, const Config &) = default;

    // Reads fontFamily, fontArabic, fontDevanagari and fontScale, each checked; an unusable value counts
    // as its default (the stored value is left as it is).
    static Config load(const Defaults *defaults);
};

struct Key
{
    std::optional<TextStyle> style;
    double size = 0; // 0 when a style decides
    std::optional<FontWeight> weight;
    std::optional<FontDesign> design;
    friend bool operator==(const Key &, const Key &) = default;
};
size_t qHash(const Key &key, size_t seed = 0);

// A finite scale above 0 rounded to steps of 0.05 (halves away from zero), then kept within 0.85 to 1.4;
// anything else is 1.0.
double clampFontScale(double value);
// round(base × clampFontScale(scale) × 2) / 2, halves away from zero.
double scaledSize(double base, double scale);
// The Arabic-script choice for a stored value, the interface language, the installed families and whether
// the desktop has an Arabic font of its own that is not a Nastaliq one.
QString scriptFont(const QString &stored, const QString &languageCode, const QSet<QString> &installed,
                   bool systemArabicExists);

// The desktop's point size of a text style, before the text-size setting.
double styleSize(TextStyle style);

QFont font(TextStyle style, std::optional<FontWeight> weight = std::nullopt,
           std::optional<FontDesign> design = std::nullopt);
QFont font(double size, std::optional<FontWeight> weight = std::nullopt,
           std::optional<FontDesign> design = std::nullopt);
// The font of a style under a configuration that need not be the current one (the settings' preview).
// Not cached.
QFont previewFont(TextStyle style, const Config &config);

const Config &config();
// Loads the configuration from the standard defaults again and empties the font and size caches.
void reload();
const QSet<QString> &installedFamilies();
// The installed families that draw a script: what the font choices offer.
QStringList scriptFamilies(QFontDatabase::WritingSystem script);
// The family of the desktop's Arabic font at a weight; empty when there is none or it is a Nastaliq or
// last-resort font.
QString systemArabicFamily(FontWeight weight = FontWeight::Regular);
bool systemArabicExists();

// Tests: a font source of their own (nullptr: the desktop's). Every cache and the configuration start
// afresh.
void setFontSource(FontSource *source);

} // namespace AppFont
