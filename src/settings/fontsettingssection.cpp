/*
 * Builds the font rows of the settings page and keeps them in step with a Defaults store. A combo
 * box choice is written at once. Slider movement goes through a draft scale, which is held back
 * while the handle is dragged and written on release. Each of these paths ends in a call to
 * refresh(), which reloads the controls from the store and then redraws the preview from the
 * stored fonts plus the draft. The flag m_refreshing stops a slider move made by refresh() from
 * being taken for the user's.
 */
#include "settings/fontsettingssection.h"

#include "model/defaults.h"
#include "style/fontsettings.h"
#include "style/symbols.h"
#include "style/theme.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QVBoxLayout>

#include <unicode/unum.h>

#include <cmath>

namespace {

const QString kFontFamily = QStringLiteral("fontFamily");
const QString kFontArabic = QStringLiteral("fontArabic");
const QString kFontDevanagari = QStringLiteral("fontDevanagari");
const QString kFontScale = QStringLiteral("fontScale");
// Positions run from 0 to 11, so the last one gives 0.85 + 11 × 0.05 = 1.4. This must change
// together with kMinScale, kMaxScale and kStep, because the slider's range is built from it alone.
constexpr int kSteps = 11; // 0.85 to 1.4 in steps of 0.05

// Reduces a locale name to its lower-case first part, so "ur_PK" and "UR-pk" both give "ur". A
// name with no parts counts as English, so callers always have a code to compare.
QString languageCodeOf(const QString &language)
{
    const QStringList pieces = language.toLower().split(QRegularExpression(QStringLiteral("[-_]")),
                                                        Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QStringLiteral("en") : pieces.first();
}

int sliderPosition(double scale)
{
    // Rounding is needed because the division can land just beside a whole number, and a plain
    // cast could then lose a step. For 1.0 it is (1.0 - 0.85) / 0.05, about 3, which gives
    // position 3.
    return int(std::lround((AppFont::clampFontScale(scale) - FontSettingsSection::kMinScale) /
                           FontSettingsSection::kStep));
}

double sliderValue(int position)
{
    // The inverse of sliderPosition() for scales that lie on a step: position 3 gives 0.85 + 0.15
    // = 1.0. A scale between two steps does not survive the round trip.
    return FontSettingsSection::kMinScale + position * FontSettingsSection::kStep;
}

// Selects by the stored value, not by the visible text. When no entry carries the value, for
// example a family that is no longer installed, findData() gives -1 and the box shows no
// selection, while the stored setting stays as it is.
void selectValue(QComboBox *box, const QString &value)
{
    const QSignalBlocker block(box);
    box->setCurrentIndex(box->findData(value));
}

} // namespace

FontSettingsSection::FontSettingsSection(QWidget *parent)
    : FontSettingsSection(Theme::appLanguage(), Defaults::standard(), parent)
{ }

FontSettingsSection::FontSettingsSection(const QString &languageCode, Defaults *defaults, QWidget *parent)
    : QGroupBox(tr("Font"), parent)
    , m_defaults(defaults)
    , m_language(languageCodeOf(languageCode))
{
    // Decided once, when the section is built. The matching combo boxes stay null for other
    // languages, so later code has to test them before use.
    m_showArabic = m_language == QLatin1StringView("ar") || m_language == QLatin1StringView("ur");
    m_showHindi = m_language == QLatin1StringView("hi");

    auto *form = new QFormLayout(this);

    m_family = new QComboBox;
    m_family->setObjectName(QStringLiteral("family"));
    // The second argument is what gets stored, so a choice survives a change of interface
    // language. The entries starting with @ are markers, which keeps them apart from real family
    // names further down.
    m_family->addItem(tr("Default"), QString());
    m_family->addItem(tr("Rounded"), QStringLiteral("@rounded"));
    m_family->addItem(tr("Serif"), QStringLiteral("@serif"));
    m_family->addItem(tr("Monospaced"), QStringLiteral("@mono"));
    const QStringList mains = mainCandidates();
    if (!mains.isEmpty()) {
        // The separator takes up an index of its own, so an index in this box does not match a
        // position in the list of families. The handler below therefore reads the item's data
        // instead.
        m_family->insertSeparator(m_family->count());
        for (const QString &name : mains)
            m_family->addItem(name, name); // family names are shown as they are
    }
    form->addRow(tr("Font"), m_family);
    // activated comes only from a choice by the user, so refresh() can set the current index
    // without causing another write.
    connect(m_family, &QComboBox::activated, this,
            [this](int index) { fontChosen(kFontFamily, m_family->itemData(index).toString()); });

    if (m_showArabic) {
        m_arabic = new QComboBox;
        m_arabic->setObjectName(QStringLiteral("arabic"));
        m_arabic->addItem(tr("Automatic"), QString());
        if (AppFont::systemArabicExists())
            m_arabic->addItem(tr("System Arabic"), QStringLiteral("@system"));
        for (const QString &name : arabicCandidates())
            m_arabic->addItem(name, name);
        form->addRow(tr("Arabic and Urdu text"), m_arabic);
        connect(m_arabic, &QComboBox::activated, this,
                [this](int index) { fontChosen(kFontArabic, m_arabic->itemData(index).toString()); });
    }
    if (m_showHindi) {
        m_devanagari = new QComboBox;
        m_devanagari->setObjectName(QStringLiteral("devanagari"));
        m_devanagari->addItem(tr("Automatic"), QString());
        for (const QString &name : devanagariCandidates())
            m_devanagari->addItem(name, name);
        form->addRow(tr("Hindi text"), m_devanagari);
        connect(m_devanagari, &QComboBox::activated, this,
                [this](int index) { fontChosen(kFontDevanagari, m_devanagari->itemData(index).toString()); });
    }

    auto *sizeRow = new QWidget;
    auto *size = new QHBoxLayout(sizeRow);
    size->setContentsMargins(0, 0, 0, 0);
    size->setSpacing(10);
    auto *smaller = new QLabel;
    Symbols::show(smaller, QStringLiteral("textformat.size.smaller"), QPalette::PlaceholderText, 16);
    size->addWidget(smaller);
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName(QStringLiteral("textSize"));
    m_slider->setRange(0, kSteps);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setMinimumWidth(120);
    m_slider->setMaximumWidth(220);
    size->addWidget(m_slider);
    auto *larger = new QLabel;
    Symbols::show(larger, QStringLiteral("textformat.size.larger"), QPalette::PlaceholderText, 16);
    size->addWidget(larger);
    m_percent = new QLabel;
    m_percent->setObjectName(QStringLiteral("percent"));
    m_percent->setMinimumWidth(44);
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The desktop's interface fonts draw digits at one width, so the label does not jitter while sliding.
    size->addWidget(m_percent);
    size->addStretch(1);
    form->addRow(tr("Text size"), sizeRow);
    // refresh() also moves the slider, and that emits valueChanged too. Without this test, a
    // stored scale lying between two steps would be overwritten with the nearest step merely by
    // being shown.
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        if (!m_refreshing)
            sliderMoved(sliderValue(position));
    });
    // Pressing the handle starts a drag and releasing it writes the result. A move by keyboard
    // arrives as valueChanged without a press, so sliderMoved() writes it straight away.
    connect(m_slider, &QSlider::sliderPressed, this, [this] { setDragging(true); });
    connect(m_slider, &QSlider::sliderReleased, this, [this] { setDragging(false); });

    m_preview = new QFrame;
    m_preview->setObjectName(QStringLiteral("preview"));
    auto *previewColumn = new QVBoxLayout(m_preview);
    previewColumn->setContentsMargins(10, 10, 10, 10);
    previewColumn->setSpacing(6);
    m_previewBody = new QLabel(tr("Copy once, paste anywhere."));
    previewColumn->addWidget(m_previewBody);
    const QString sample = scriptSample(m_language);
    if (!sample.isEmpty()) {
        m_previewScript = new QLabel(sample);
        m_previewScript->setObjectName(QStringLiteral("scriptSample"));
        previewColumn->addWidget(m_previewScript);
    }
    m_previewCaption = new QLabel(tr("Small print looks like this."));
    m_previewCaption->setForegroundRole(QPalette::PlaceholderText);
    previewColumn->addWidget(m_previewCaption);
    m_preview->setAccessibleName(tr("Font preview"));
    form->addRow(m_preview);

    m_reset = new QPushButton(tr("Reset to Default"));
    m_reset->setObjectName(QStringLiteral("reset"));
    connect(m_reset, &QPushButton::clicked, this, &FontSettingsSection::reset);
    form->addRow(m_reset);

    if (m_showArabic || m_showHindi) {
        m_footer = new QLabel(
            tr("The Arabic and Hindi choices only change those scripts, so English keeps the main "
               "font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. "
               "These choices are per device."));
        m_footer->setObjectName(QStringLiteral("footer"));
        m_footer->setWordWrap(true);
        m_footer->setForegroundRole(QPalette::PlaceholderText);
        form->addRow(m_footer);
    }
    // Covers writes to these settings from elsewhere, so the controls do not go on showing old
    // values.
    connect(m_defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == kFontFamily || key == kFontArabic || key == kFontDevanagari || key == kFontScale)
            refresh();
    });
    // These two come last because they use the preview, the slider, the labels and the reset
    // button without null checks.
    applyBackdrop();
    refresh();
}

FontSettingsSection::~FontSettingsSection() = default;

void FontSettingsSection::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyBackdrop();
}

void FontSettingsSection::applyBackdrop()
{
    // The preview's backdrop comes from the palette in force.
    const QColor primary = palette().color(QPalette::WindowText);
    // The selector names the object because QLabel is itself a QFrame: a plain QFrame rule would
    // also give each label in the preview its own background and corners. Five percent of the text
    // colour gives a faint tint on both light and dark palettes.
    m_preview->setStyleSheet(
        QStringLiteral("QFrame#preview { background: rgba(%1, %2, %3, 0.05); border-radius: 8px; }")
            .arg(primary.red())
            .arg(primary.green())
            .arg(primary.blue()));
}

QStringList FontSettingsSection::mainCandidates()
{
    return AppFont::scriptFamilies(QFontDatabase::Latin);
}

QStringList FontSettingsSection::arabicCandidates()
{
    return AppFont::scriptFamilies(QFontDatabase::Arabic);
}

QStringList FontSettingsSection::devanagariCandidates()
{
    return AppFont::scriptFamilies(QFontDatabase::Devanagari);
}

QString FontSettingsSection::scriptSample(const QString &languageCode)
{
    const QString code = languageCodeOf(languageCode);
    if (code == QLatin1StringView("ar"))
        return QStringLiteral("العربية");
    if (code == QLatin1StringView("ur"))
        return QStringLiteral("اردو");
    if (code == QLatin1StringView("hi"))
        return QStringLiteral("हिन्दी");
    return {};
}

QString FontSettingsSection::percentText(double scale, const QLocale &locale)
{
    // Rounded to a whole percent first, so that a step such as 1.0499999 is formatted as 1.05.
    // ICU's percent style multiplies by 100 itself, which is why it gets the fraction and not 105.
    const double value = std::round(AppFont::clampFontScale(scale) * 100) / 100;
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = locale.name().toUtf8();
    UNumberFormat *format = unum_open(UNUM_PERCENT, nullptr, 0, name.constData(), nullptr, &status);
    if (U_FAILURE(status) || !format) {
        if (format)
            unum_close(format);
        return locale.toString(qint64(std::lround(value * 100))) + locale.percent();
    }
    UChar buffer[64];
    const int32_t length = unum_formatDouble(format, value, buffer, 64, nullptr, &status);
    // Closed before the result is tested, so both ways out release the formatter. A text too long
    // for the buffer sets a failing status and takes the fallback as well.
    unum_close(format);
    if (U_FAILURE(status) || length <= 0)
        return locale.toString(qint64(std::lround(value * 100))) + locale.percent();
    return QString(reinterpret_cast<const QChar *>(buffer), length);
}

double FontSettingsSection::storedScale() const
{
    // A missing setting counts as 1.0, and a stored number is clamped before anything here
    // compares or shows it.
    return AppFont::clampFontScale(m_defaults->number(kFontScale).value_or(1.0));
}

AppFont::Config FontSettingsSection::draftConfig() const
{
    AppFont::Config config = AppFont::Config::load(m_defaults);
    config.scale = m_draft ? *m_draft : storedScale();
    return config;
}

void FontSettingsSection::fontChosen(const QString &key, const QString &value)
{
    // Written before the reload, so that the reload finds the new value in the store.
    m_defaults->setValue(key, value);
    FontSettings::shared()->reload();
    refresh();
}

void FontSettingsSection::sliderMoved(double value)
{
    // The value becomes a draft even outside a drag, because commitScale() writes nothing without
    // one. During a drag only the percentage, the preview and the reset button follow, which
    // spares the application a font reload at each step.
    m_draft = AppFont::clampFontScale(value);
    if (!m_dragging)
        commitScale();
    else
        refresh();
}

void FontSettingsSection::setDragging(bool dragging)
{
    // The flag is cleared before the commit so that the refresh inside it may place the handle
    // again.
    m_dragging = dragging;
    if (!dragging)
        commitScale();
}

void FontSettingsSection::commitScale()
{
    if (!m_draft)
        return;
    const double draft = *m_draft;
    // Dropped before the write: a change signal sent during setValue() leads to refresh(), which
    // should then show the stored scale and no longer count a draft as pending.
    m_draft.reset();
    // A drag that ends on the stored scale writes nothing and reloads no fonts. The refresh below
    // still runs, since the draft has just gone.
    if (draft != storedScale()) {
        m_defaults->setValue(kFontScale, draft);
        FontSettings::shared()->reload();
    }
    refresh();
}

// Resets all four settings, including the script fonts whose rows are not shown in this language.
// A pending draft is discarded rather than written, and the fonts are reloaded once, after the
// last write.
void FontSettingsSection::reset()
{
    m_defaults->setValue(kFontFamily, QString());
    m_defaults->setValue(kFontArabic, QString());
    m_defaults->setValue(kFontDevanagari, QString());
    m_defaults->setValue(kFontScale, 1.0);
    m_draft.reset();
    FontSettings::shared()->reload();
    refresh();
}

void FontSettingsSection::refresh()
{
    m_refreshing = true;
    selectValue(m_family, m_defaults->string(kFontFamily).value_or(QString()));
    if (m_arabic)
        selectValue(m_arabic, m_defaults->string(kFontArabic).value_or(QString()));
    if (m_devanagari)
        selectValue(m_devanagari, m_defaults->string(kFontDevanagari).value_or(QString()));
    const double shown = m_draft ? *m_draft : storedScale();
    // During a drag the handle belongs to the user. Moving it from here would pull it away from
    // the pointer.
    if (!m_dragging)
        m_slider->setValue(sliderPosition(shown));
    m_percent->setText(percentText(shown, Theme::appLocale()));
    m_refreshing = false;

    AppFont::Config stored;
    stored.main = m_defaults->string(kFontFamily).value_or(QString());
    stored.arabic = m_defaults->string(kFontArabic).value_or(QString());
    stored.devanagari = m_defaults->string(kFontDevanagari).value_or(QString());
    stored.scale = storedScale();
    // Judged from the stored settings alone, so a draft has to be counted separately: dragging
    // away from the default enables the button before anything is written.
    m_reset->setEnabled(!stored.isDefault() || m_draft.has_value());
    refreshPreview();
}

void FontSettingsSection::refreshPreview()
{
    // The fonts are built from the draft and set on the preview's labels only, so a size can be
    // judged before the rest of the application takes it on.
    const AppFont::Config config = draftConfig();
    m_previewBody->setFont(AppFont::previewFont(TextStyle::Body, config));
    if (m_previewScript)
        m_previewScript->setFont(AppFont::previewFont(TextStyle::Body, config));
    m_previewCaption->setFont(AppFont::previewFont(TextStyle::Caption, config));
}
