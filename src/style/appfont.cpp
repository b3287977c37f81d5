/*
 * Turns the stored font settings into QFont objects for a text style or a point size. A request
 * first asks config(), which loads the settings on first use; with default settings the desktop's
 * font is returned directly, otherwise makeFont builds the font and the result is cached. The
 * steps share one State, which also keeps the style sizes, the installed families and the Arabic
 * lookups obtained from the current FontSource. Changed settings take effect through reload(), a
 * changed source through setFontSource().
 */
#include "style/appfont.h"

#include "model/defaults.h"
#include "style/theme.h"

#include <QFontDatabase>
#include <QHash>
#include <QRegularExpression>

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <memory>

namespace {

const QString kFontFamily = QStringLiteral("fontFamily");
const QString kFontArabic = QStringLiteral("fontArabic");
const QString kFontDevanagari = QStringLiteral("fontDevanagari");
const QString kFontScale = QStringLiteral("fontScale");
// Values a setting can hold in place of a family name; makeFont tests for them before it takes the
// value as a family.
const QString kRounded = QStringLiteral("@rounded");
const QString kSerif = QStringLiteral("@serif");
const QString kMono = QStringLiteral("@mono");
const QString kSystem = QStringLiteral("@system");
const QString kGeezaPro = QStringLiteral("Geeza Pro");

// The text styles as sizes relative to the desktop's interface font, which plays the body style; the
// ratios are those of the reference design, whose body is 13 points.
struct StyleMetrics
{
    TextStyle style;
    // With an 11 point desktop font, Title becomes 11 × 22 / 13, about 18.6 points.
    double ratio;
};
constexpr StyleMetrics kStyles[] = {
    {TextStyle::LargeTitle, 26.0 / 13},
    {TextStyle::Title, 22.0 / 13},
    {TextStyle::Title2, 17.0 / 13},
    {TextStyle::Title3, 15.0 / 13},
    {TextStyle::Headline, 1.0},
    {TextStyle::Subheadline, 11.0 / 13},
    {TextStyle::Body, 1.0},
    {TextStyle::Callout, 12.0 / 13},
    {TextStyle::Footnote, 10.0 / 13},
    {TextStyle::Caption, 10.0 / 13},
    {TextStyle::Caption2, 10.0 / 13},
};

double roundHalfAway(double v)
{
    return std::round(v); // std::round rounds halves away from zero
}

// The two lightest names cross over: FontWeight puts UltraLight below Thin, while Qt puts Thin
// below ExtraLight. Mapping by order and not by name keeps the lighter one lighter.
QFont::Weight qtWeight(FontWeight weight)
{
    switch (weight) {
    case FontWeight::UltraLight:
        return QFont::Thin;
    case FontWeight::Thin:
        return QFont::ExtraLight;
    case FontWeight::Light:
        return QFont::Light;
    case FontWeight::Regular:
        return QFont::Normal;
    case FontWeight::Medium:
        return QFont::Medium;
    case FontWeight::Semibold:
        return QFont::DemiBold;
    case FontWeight::Bold:
        return QFont::Bold;
    case FontWeight::Heavy:
        return QFont::ExtraBold;
    case FontWeight::Black:
        return QFont::Black;
    }
    return QFont::Normal;
}

// Keeps the same order as qtWeight, so that the Arabic family is looked up at the weight the
// finished QFont is given.
int fcWeight(FontWeight weight)
{
    switch (weight) {
    case FontWeight::UltraLight:
        return FC_WEIGHT_THIN;
    case FontWeight::Thin:
        return FC_WEIGHT_EXTRALIGHT;
    case FontWeight::Light:
        return FC_WEIGHT_LIGHT;
    case FontWeight::Regular:
        return FC_WEIGHT_REGULAR;
    case FontWeight::Medium:
        return FC_WEIGHT_MEDIUM;
    case FontWeight::Semibold:
        return FC_WEIGHT_DEMIBOLD;
    case FontWeight::Bold:
        return FC_WEIGHT_BOLD;
    case FontWeight::Heavy:
        return FC_WEIGHT_EXTRABOLD;
    case FontWeight::Black:
        return FC_WEIGHT_BLACK;
    }
    return FC_WEIGHT_REGULAR;
}

// Everything remembered between calls. source points into the object itself by default, so a copy
// would still refer to the original's ownSource; state() therefore hands out a reference to one
// instance.
struct State
{
    FontSource ownSource;
    FontSource *source = &ownSource;
    std::optional<AppFont::Config> config;
    // Filled only while the configuration is not the default one; default fonts are made on each
    // call.
    QHash<AppFont::Key, QFont> fontCache;
    QHash<int, double> sizeCache;
    // By weight. An empty string is a remembered answer too: no usable family at that weight.
    QHash<int, QString> arabicCache;
    std::optional<QSet<QString>> installed;
    std::optional<bool> arabicExists;
};

State &state()
{
    static State s;
    return s;
}

// A size of 0 or less keeps the size the font came with, as Qt takes only positive point sizes.
// Weight and slant are set in every case, so a bold or italic desktop font does not carry over.
QFont sized(QFont font, double size, FontWeight weight)
{
    if (size > 0)
        font.setPointSizeF(size);
    font.setWeight(qtWeight(weight));
    font.setItalic(false);
    return font;
}

// Monospaced starts from a different source font and returns early. Serif keeps the system font's
// size and replaces only its families.
QFont systemFontOf(double size, FontWeight weight, std::optional<FontDesign> design)
{
    if (design == FontDesign::Monospaced)
        return sized(state().source->monospacedFont(), size, weight);
    QFont f = sized(state().source->systemFont(), size, weight);
    if (design == FontDesign::Serif) {
        f.setFamilies({QStringLiteral("serif")});
        f.setStyleHint(QFont::Serif);
    }
    return f;
}

// The first matching case wins, which settles conflicts between the caller's design and the main
// setting: "@mono" overrides a requested design, a Rounded request overrides "@serif", and a Serif
// request overrides an installed family. FontDesign::Default matches no case and leaves the choice
// to the setting.
QFont makeFont(std::optional<FontDesign> design, const AppFont::Config &config, double size,
               FontWeight weight)
{
    QFont base;
    if (design == FontDesign::Monospaced || config.main == kMono) {
        base = systemFontOf(size, weight, FontDesign::Monospaced);
    } else if (design == FontDesign::Rounded || config.main == kRounded) {
        // The desktop has no rounded design of its system font; the system font stands in.
        base = systemFontOf(size, weight, std::nullopt);
    } else if (design == FontDesign::Serif || config.main == kSerif) {
        base = systemFontOf(size, weight, FontDesign::Serif);
    } else if (!config.main.isEmpty()) {
        base = sized(QFont(config.main), size, weight);
        base.setFamilies({config.main});
    } else {
        base = systemFontOf(size, weight, std::nullopt);
    }

    QStringList cascade;
    if (config.arabic == kSystem) {
        // Asked at the font's own weight, where it can be empty although a family exists at
        // Regular; the cascade then goes without it.
        const QString family = AppFont::systemArabicFamily(weight);
        if (!family.isEmpty())
            cascade << family;
    } else if (!config.arabic.isEmpty()) {
        cascade << config.arabic;
    }
    if (!config.devanagari.isEmpty())
        cascade << config.devanagari;
    if (!cascade.isEmpty()) {
        // Latin text keeps the main font; Arabic-script and Devanagari characters come from the chosen
        // families, which are tried after it.
        QStringList families = base.families();
        if (families.isEmpty())
            families << base.family();
        // setFamilies replaces the whole list, so the main families must be put back in front:
        // main A, Arabic B and Devanagari C give A, B, C.
        base.setFamilies(families + cascade);
    }
    return base;
}

FontWeight styleWeight(TextStyle style, std::optional<FontWeight> weight)
{
    if (weight)
        return *weight;
    return style == TextStyle::Headline ? FontWeight::Bold : FontWeight::Regular;
}

} // namespace

FontSource::~FontSource() = default;

QFont FontSource::systemFont() const
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

QFont FontSource::monospacedFont() const
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

QStringList FontSource::families() const
{
    return QFontDatabase::families();
}

QStringList FontSource::scriptFamilies(QFontDatabase::WritingSystem script) const
{
    QStringList out;
    for (const QString &family : QFontDatabase::families(script)) {
        if (!QFontDatabase::isPrivateFamily(family))
            out << family;
    }
    return out;
}

// Describes the wanted font as a fontconfig pattern (desktop family, alef, language, weight) and
// takes the family of the best match. Empty when fontconfig cannot start, nothing matches or the
// match lacks alef.
QString FontSource::arabicFamily(FontWeight weight) const
{
    if (!FcInit())
        return {};
    FcPattern *pattern = FcPatternCreate();
    const QByteArray system = systemFont().family().toUtf8();
    if (!system.isEmpty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(system.constData()));
    FcCharSet *chars = FcCharSetCreate();
    FcCharSetAddChar(chars, 0x0627);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcLangSet *langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8 *>("ar"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcPatternAddInteger(pattern, FC_WEIGHT, fcWeight(weight));
    // The configured substitutions and then the defaults have to be applied before FcFontMatch,
    // which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    QString family;
    if (match) {
        // Both pointers will belong to match, so the name is copied into a QString before match is
        // destroyed and neither is freed separately.
        FcCharSet *found = nullptr;
        FcChar8 *name = nullptr;
        // The best match need not draw the letter at all when no font can.
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &found) == FcResultMatch &&
            FcCharSetHasChar(found, 0x0627) &&
            FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
            family = QString::fromUtf8(reinterpret_cast<const char *>(name));
        FcPatternDestroy(match);
    }
    // Adding them to the pattern did not give up these objects, so they are released here, match
    // or no match.
    FcLangSetDestroy(langs);
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    return family;
}

namespace AppFont {

// The scale is compared after clamping: 1.02 rounds to 1.0 and still counts as default.
bool Config::isDefault() const
{
    return main.isEmpty() && arabic.isEmpty() && devanagari.isEmpty() && clampFontScale(scale) == 1.0;
}

// Must not call config(), which runs this while its own value is still unset. Without defaults
// each setting is treated as not stored.
Config Config::load(const Defaults *defaults)
{
    const QSet<QString> &installed = installedFamilies();
    Config c;
    const QString main = defaults ? defaults->string(kFontFamily).value_or(QString()) : QString();
    if (main.isEmpty() || main == kRounded || main == kSerif || main == kMono || installed.contains(main))
        c.main = main;
    const QString arabic = defaults ? defaults->string(kFontArabic).value_or(QString()) : QString();
    // The language matters even with nothing stored: an Urdu interface can get "@system" here, and
    // isDefault() is then false.
    c.arabic = scriptFont(arabic, Theme::appLanguage(), installed, systemArabicExists());
    const QString devanagari = defaults ? defaults->string(kFontDevanagari).value_or(QString()) : QString();
    if (installed.contains(devanagari))
        c.devanagari = devanagari;
    c.scale = clampFontScale(defaults ? defaults->number(kFontScale).value_or(1.0) : 1.0);
    return c;
}

// An unset option hashes as -1 because 0 is the first enumerator, so no weight and UltraLight
// differ.
size_t qHash(const Key &key, size_t seed)
{
    return qHashMulti(seed, key.style ? int(*key.style) : -1, key.size, key.weight ? int(*key.weight) : -1,
                      key.design ? int(*key.design) : -1);
}

double clampFontScale(double value)
{
    if (!std::isfinite(value) || value <= 0)
        return 1.0;
    // 1.13 gives 22.6 steps, rounded to 23, so 1.15; 0.5 stays 0.5 here and is raised to 0.85
    // below.
    const double stepped = roundHalfAway(value * 100 / 5) * 5 / 100;
    return std::min(std::max(stepped, 0.85), 1.4);
}

// Rounds to half points: 11 at scale 1.15 is 12.65, doubled 25.3, rounded 25, so 12.5.
double scaledSize(double base, double scale)
{
    return roundHalfAway(base * clampFontScale(scale) * 2) * 0.5;
}

// An installed stored family wins. A stored family that is not installed is treated like an empty
// one: "ur-PK" splits into "ur" and "pk" and gets the system choice, other languages get none.
QString scriptFont(const QString &stored, const QString &languageCode, const QSet<QString> &installed,
                   bool systemArabicExists)
{
    const auto systemOrGeeza = [&]() -> QString {
        if (systemArabicExists)
            return kSystem;
        return installed.contains(kGeezaPro) ? kGeezaPro : QString();
    };
    if (stored == kSystem)
        return systemOrGeeza();
    if (!stored.isEmpty() && installed.contains(stored))
        return stored;
    const QStringList pieces = languageCode.toLower().split(QRegularExpression(QStringLiteral("[-_]")),
                                                            Qt::SkipEmptyParts);
    if (!pieces.isEmpty() && pieces.first() == QLatin1StringView("ur"))
        return systemOrGeeza();
    return {};
}

double styleSize(TextStyle style)
{
    State &s = state();
    const auto hit = s.sizeCache.constFind(int(style));
    if (hit != s.sizeCache.constEnd())
        return *hit;
    const QFont system = s.source->systemFont();
    double body = system.pointSizeF();
    // pointSizeF() is -1 for such a font. 16 pixels become 12 points; with neither size known the
    // body is 10.
    if (body <= 0) // a font given in pixels; 96 dpi is what the desktop assumes for points
        body = system.pixelSize() > 0 ? system.pixelSize() * 72.0 / 96.0 : 10.0;
    double ratio = 1.0;
    for (const StyleMetrics &m : kStyles) {
        if (m.style == style)
            ratio = m.ratio;
    }
    const double size = body * ratio;
    s.sizeCache.insert(int(style), size);
    return size;
}

// The default case returns before any rounding: Title on an 11 point desktop stays about 18.6,
// while a changed family alone makes it 18.5.
QFont font(TextStyle style, std::optional<FontWeight> weight, std::optional<FontDesign> design)
{
    const Config &c = config();
    if (c.isDefault())
        return systemFontOf(styleSize(style), styleWeight(style, weight), design);
    const Key key{style, 0, weight, design};
    State &s = state();
    const auto hit = s.fontCache.constFind(key);
    if (hit != s.fontCache.constEnd())
        return *hit;
    const QFont f = makeFont(design, c, scaledSize(styleSize(style), c.scale), styleWeight(style, weight));
    s.fontCache.insert(key, f);
    return f;
}

QFont font(double size, std::optional<FontWeight> weight, std::optional<FontDesign> design)
{
    const Config &c = config();
    const FontWeight w = weight.value_or(FontWeight::Regular);
    if (c.isDefault())
        return systemFontOf(size, w, design);
    // The weight is stored as passed, so an unset weight and Regular take two entries holding
    // equal fonts. The unset style keeps these keys apart from those of the text styles.
    const Key key{std::nullopt, size, weight, design};
    State &s = state();
    const auto hit = s.fontCache.constFind(key);
    if (hit != s.fontCache.constEnd())
        return *hit;
    const QFont f = makeFont(design, c, scaledSize(size, c.scale), w);
    s.fontCache.insert(key, f);
    return f;
}

QFont previewFont(TextStyle style, const Config &previewConfig)
{
    const FontWeight weight = styleWeight(style, std::nullopt);
    if (previewConfig.isDefault())
        return systemFontOf(styleSize(style), weight, std::nullopt);
    return makeFont(std::nullopt, previewConfig, scaledSize(styleSize(style), previewConfig.scale), weight);
}

// The reference points into the shared state: reload() changes the value behind it, and
// setFontSource() ends its life, so it should not be held across that call.
const Config &config()
{
    State &s = state();
    if (!s.config)
        s.config = Config::load(Defaults::standard());
    return *s.config;
}

// Fonts and sizes depend on the settings or the desktop's font and are dropped. The family list
// and the Arabic answers are kept; setFontSource() clears those.
void reload()
{
    State &s = state();
    s.config = Config::load(Defaults::standard());
    s.fontCache.clear();
    s.sizeCache.clear();
}

const QSet<QString> &installedFamilies()
{
    State &s = state();
    if (!s.installed) {
        const QStringList families = s.source->families();
        s.installed = QSet<QString>(families.begin(), families.end());
    }
    return *s.installed;
}

// Keeps the source's order and drops repeats as well as families missing from installedFamilies(),
// since Config::load would reject a choice that is not in that set.
QStringList scriptFamilies(QFontDatabase::WritingSystem script)
{
    QStringList out;
    for (const QString &family : state().source->scriptFamilies(script)) {
        if (installedFamilies().contains(family) && !out.contains(family))
            out << family;
    }
    return out;
}

QString systemArabicFamily(FontWeight weight)
{
    State &s = state();
    const auto hit = s.arabicCache.constFind(int(weight));
    if (hit != s.arabicCache.constEnd())
        return *hit;
    QString family = s.source->arabicFamily(weight);
    // Nastaliq is the ornate Urdu style the setting exists to avoid; a last-resort font draws no letters.
    if (family.contains(QLatin1StringView("Nastaliq")) || family.contains(QLatin1StringView("LastResort")))
        family.clear();
    s.arabicCache.insert(int(weight), family);
    return family;
}

// Judged at Regular only; other weights are looked up separately when a font is made.
bool systemArabicExists()
{
    State &s = state();
    if (!s.arabicExists)
        s.arabicExists = !systemArabicFamily(FontWeight::Regular).isEmpty();
    return *s.arabicExists;
}

// The source is not owned and must outlive its use here. Every remembered value came from the old
// source or was checked against it, so all of them go.
void setFontSource(FontSource *source)
{
    State &s = state();
    s.source = source ? source : &s.ownSource;
    s.config.reset();
    s.fontCache.clear();
    s.sizeCache.clear();
    s.arabicCache.clear();
    s.installed.reset();
    s.arabicExists.reset();
}

} // namespace AppFont
