#pragma once

#include "style/appfont.h"

#include <QGroupBox>

#include <optional>

class Defaults;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

// The font rows of the Appearance page: the main font, the fonts for Arabic-script and Hindi text (only
// when the interface itself is in Arabic, Urdu or Hindi), the text size with a live preview, and a reset.
// It writes the four font settings directly and asks the app font to reload after each change; while the
// slider is dragged only the preview follows. Main thread.
class FontSettingsSection : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr double kMinScale = 0.85;
    static constexpr double kMaxScale = 1.4;
    static constexpr double kStep = 0.05;

    explicit FontSettingsSection(QWidget *parent = nullptr);
    // languageCode: the interface language (appLanguage by default); defaults: the standard store by default.
    FontSettingsSection(const QString &languageCode, Defaults *defaults, QWidget *parent = nullptr);
    ~FontSettingsSection() override;

    // The families fontconfig has for the main text, for Arabic script and for Devanagari.
    static QStringList mainCandidates();
    static QStringList arabicCandidates();
    static QStringList devanagariCandidates();
    // The interface language's name in its own script for the preview; empty for other languages.
    static QString scriptSample(const QString &languageCode);
    // The shown value as a whole percentage in the locale's percent format ("105 %" where the locale
    // spaces it).
    static QString percentText(double scale, const QLocale &locale);

    // The settings as stored, with the slider's value while it is not written yet.
    AppFont::Config draftConfig() const;
    std::optional<double> draft() const { return m_draft; }
    bool showsArabic() const { return m_showArabic; }
    bool showsHindi() const { return m_showHindi; }

    // The slider's parts, as the user works it.
    void sliderMoved(double value);
    void setDragging(bool dragging);
    void commitScale();
    void reset();

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyBackdrop();
    double storedScale() const;
    void fontChosen(const QString &key, const QString &value);
    void refresh();
    void refreshPreview();

    Defaults *m_defaults;
    QString m_language;
    bool m_showArabic = false;
    bool m_showHindi = false;
    std::optional<double> m_draft;
    bool m_dragging = false;
    bool m_refreshing = false;

    QComboBox *m_family = nullptr;
    QComboBox *m_arabic = nullptr;
    QComboBox *m_devanagari = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_percent = nullptr;
    QFrame *m_preview = nullptr;
    QLabel *m_previewBody = nullptr;
    QLabel *m_previewScript = nullptr;
    QLabel *m_previewCaption = nullptr;
    QPushButton *m_reset = nullptr;
    QLabel *m_footer = nullptr;
};
