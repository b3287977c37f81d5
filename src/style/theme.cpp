#include "style/theme.h"

#include "model/defaults.h"
#include "model/settingsstore.h"
#include "platform/memorytrim.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace Theme {

namespace {

QString isolated(const QString &text, char16_t opener, bool rightToLeft)
{
    if (!rightToLeft)
        return text;
    return QChar(opener) + text + QChar(0x2069);
}

// The application's style, but right to left a push button's text stands beside its icon. The label is laid
// out for right to left already (the icon on the right, the text's box up to it) and asks for the text on
// the right of that box in words a painter of a right-to-left application mirrors back: the text of a wide
// button went to its far side.
class ButtonLabelStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const bool label = element == CE_PushButtonLabel && option->direction == Qt::RightToLeft;
        if (label)
            m_sideChosen = true;
        QProxyStyle::drawControl(element, option, painter, widget);
        if (label)
            m_sideChosen = false;
    }

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole role) const override
    {
        if (m_sideChosen)
            flags |= Qt::AlignAbsolute;
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    }

private:
    // Drawing is on the main thread only, one control at a time.
    mutable bool m_sideChosen = false;
};

struct ButtonStyle
{
    QPointer<QStyle> app;
    QPointer<QStyle> made;
};

ButtonStyle &buttonStyleMade()
{
    static ButtonStyle made;
    return made;
}

struct Stops
{
    double rgb[4][3];
};

// Dark to light; stop 2 is the main colour, stop 3 the light one.
constexpr Stops kStops[] = {
    {{{0.03, 0.31, 0.26}, {0.06, 0.56, 0.46}, {0.07, 0.64, 0.50}, {0.31, 0.88, 0.69}}}, // vale
    {{{0.04, 0.20, 0.45}, {0.08, 0.40, 0.82}, {0.12, 0.50, 0.95}, {0.45, 0.74, 1.00}}}, // ocean
    {{{0.20, 0.12, 0.50}, {0.40, 0.28, 0.85}, {0.49, 0.36, 0.95}, {0.70, 0.60, 1.00}}}, // violet
    {{{0.47, 0.08, 0.22}, {0.78, 0.18, 0.38}, {0.91, 0.27, 0.45}, {1.00, 0.55, 0.68}}}, // rose
    {{{0.50, 0.28, 0.03}, {0.80, 0.46, 0.06}, {0.93, 0.58, 0.10}, {1.00, 0.78, 0.35}}}, // amber
    {{{0.12, 0.14, 0.16}, {0.25, 0.28, 0.32}, {0.35, 0.38, 0.42}, {0.62, 0.66, 0.70}}}, // graphite
};

QColor stopColor(AccentPalette accent, int stop)
{
    const double *c = kStops[int(accent)].rgb[stop];
    return QColor::fromRgbF(float(c[0]), float(c[1]), float(c[2]));
}

QPalette &savedDesktopPalette()
{
    static QPalette palette = QGuiApplication::palette();
    return palette;
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(235, 235, 235), disabled(128, 128, 128);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(120));
    p.setColor(QPalette::Dark, window.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    // Pure blue, the default, hardly reads on the dark window.
    p.setColor(QPalette::Link, QColor(88, 166, 255));
    p.setColor(QPalette::LinkVisited, QColor(180, 140, 255));
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    return p;
}

// The style the desktop chose, kept so that leaving the dark appearance gives it back.
QString &desktopStyleName()
{
    static QString name;
    return name;
}

// The style draws the panels of buttons and frames once per look into Qt's pixmap cache, named there by the
// widget's palette, and every widget made anew (a detail view for each clip) brings a palette of its own:
// the pieces of widgets long gone would stay until the cache's 10 MB are full. At each rest of the user
// they go; the widgets shown draw theirs again at their next paint.
[[maybe_unused]] const bool kDropsPiecesAtRest = (MemoryTrim::addRelease([] { QPixmapCache::clear(); }), true);

} // namespace

std::array<QColor, 4> stops(AccentPalette accent)
{
    if (accent == AccentPalette::System) {
        const QColor c = color(accent);
        return {c, c, c, c};
    }
    return {stopColor(accent, 0), stopColor(accent, 1), stopColor(accent, 2), stopColor(accent, 3)};
}

QColor color(AccentPalette accent)
{
    if (accent == AccentPalette::System)
        return desktopPalette().color(QPalette::Active, QPalette::Highlight);
    return stopColor(accent, 2);
}

QColor lightColor(AccentPalette accent)
{
    if (accent == AccentPalette::System)
        return color(accent);
    return stopColor(accent, 3);
}

QLinearGradient gradient(const QRectF &rect, Qt::LayoutDirection direction)
{
    const AccentPalette accent = AccentPalettes::current();
    const AccentPalette dark = accent == AccentPalette::System ? AccentPalette::Vale : accent;
    const bool rtl = direction == Qt::RightToLeft;
    QLinearGradient g(rtl ? rect.topRight() : rect.topLeft(), rtl ? rect.bottomLeft() : rect.bottomRight());
    g.setColorAt(0, stopColor(dark, 0));
    g.setColorAt(0.5, stopColor(dark, 1));
    g.setColorAt(1, lightColor(accent));
    return g;
}

QString label(AccentPalette accent)
{
    switch (accent) {
    case AccentPalette::Vale:
        return QCoreApplication::translate("AccentPalette", "Vale");
    case AccentPalette::Ocean:
        return QCoreApplication::translate("AccentPalette", "Ocean");
    case AccentPalette::Violet:
        return QCoreApplication::translate("AccentPalette", "Violet");
    case AccentPalette::Rose:
        return QCoreApplication::translate("AccentPalette", "Rose");
    case AccentPalette::Amber:
        return QCoreApplication::translate("AccentPalette", "Amber");
    case AccentPalette::Graphite:
        return QCoreApplication::translate("AccentPalette", "Graphite");
    case AccentPalette::System:
        return QCoreApplication::translate("AccentPalette", "System");
    }
    return {};
}

QColor accentColor()
{
    return color(AccentPalettes::current());
}

QPalette desktopPalette()
{
    return savedDesktopPalette();
}

QPalette palette(AppearanceMode mode, AccentPalette accent)
{
    QPalette p;
    switch (mode) {
    case AppearanceMode::System:
        p = desktopPalette();
        break;
    case AppearanceMode::Light: {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        p = fusion ? fusion->standardPalette() : desktopPalette();
        break;
    }
    case AppearanceMode::Dark:
        p = darkPalette();
        break;
    }
    const QColor highlight = color(accent);
    // Text on the highlight stays readable whatever the accent.
    const QColor onHighlight = qGray(highlight.rgb()) > 150 ? QColor(Qt::black) : QColor(Qt::white);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, highlight);
        p.setColor(group, QPalette::HighlightedText, onHighlight);
    }
    p.setColor(QPalette::Disabled, QPalette::Highlight, highlight.lighter(130));
    return p;
}

void applyAppearance(AppearanceMode mode)
{
    desktopPalette(); // keeps the desktop's palette before ours replaces it
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    if (desktopStyleName().isEmpty() && app->style())
        desktopStyleName() = app->style()->name();
    // Dark is drawn with Fusion, whose every colour comes from the palette; the other appearances keep the
    // desktop's style.
    const QString wanted = mode == AppearanceMode::Dark ? QStringLiteral("fusion") : desktopStyleName();
    if (app->style() && app->style()->name().compare(wanted, Qt::CaseInsensitive) != 0) {
        const QPointer<QStyle> buttons = buttonStyleMade().made;
        QApplication::setStyle(wanted);
        // A widget drawing through a style of its own is not told of the new one.
        if (buttons) {
            for (QWidget *widget : QApplication::allWidgets()) {
                if (widget->style() == buttons)
                    widget->setStyle(buttonStyle());
            }
        }
    }
    // Setting the application palette changes every widget in place: nothing is rebuilt, so what a user is
    // typing in an open window stays.
    QApplication::setPalette(palette(mode, AccentPalettes::current()));
}

QStyle *buttonStyle()
{
    QStyle *app = QApplication::style();
    ButtonStyle &made = buttonStyleMade();
    if (!app)
        return nullptr;
    if (made.app != app || !made.made) {
        QStyle *base = QStyleFactory::create(app->name());
        if (!base)
            return app;
        made.app = app;
        made.made = new ButtonLabelStyle(base);
        made.made->setParent(QCoreApplication::instance());
    }
    return made.made;
}

void installAppearanceApplier()
{
    SettingsStore::setAppearanceApplier(&applyAppearance);
}

QString translationsFolder()
{
    return QStringLiteral(":/i18n");
}

QStringList availableLanguages(const QString &folder)
{
    QStringList codes;
    const QStringList files = QDir(folder).entryList({QStringLiteral("snipvale_*.qm")}, QDir::Files,
                                                     QDir::Name);
    for (const QString &file : files) {
        QString code = file.mid(9, file.size() - 9 - 3);
        code.replace(u'_', u'-');
        if (!code.isEmpty())
            codes << code;
    }
    return codes;
}

QString resolveAppLanguage(const QStringList &preferred, const QStringList &available)
{
    for (const QString &wanted : preferred) {
        QString code = wanted;
        code.replace(u'_', u'-');
        while (!code.isEmpty()) {
            for (const QString &have : available) {
                if (have.compare(code, Qt::CaseInsensitive) == 0)
                    return have;
            }
            const qsizetype dash = code.lastIndexOf(u'-');
            code = dash > 0 ? code.left(dash) : QString();
        }
    }
    return QStringLiteral("en");
}

QStringList preferredLanguages(const Defaults *defaults)
{
    QStringList result;
    const QVariant own = defaults ? defaults->value(QStringLiteral("AppleLanguages")) : QVariant();
    if (own.metaType().id() == QMetaType::QVariantList || own.metaType().id() == QMetaType::QStringList) {
        const QVariantList list = own.toList();
        bool allTexts = true;
        for (const QVariant &v : list)
            allTexts = allTexts && v.metaType().id() == QMetaType::QString;
        if (allTexts) {
            for (const QVariant &v : list)
                result << v.toString();
        }
    }
    result << QLocale::system().uiLanguages();
    return result;
}

QString appLanguage()
{
    static const QString language = resolveAppLanguage(preferredLanguages(Defaults::standard()),
                                                       availableLanguages(translationsFolder()));
    return language;
}

bool isRightToLeft()
{
    static const bool rtl = QLocale(appLanguage()).textDirection() == Qt::RightToLeft;
    return rtl;
}

QString keysText(const QString &keys, bool rightToLeft)
{
    return isolated(keys, 0x2066, rightToLeft);
}

QString ownDirectionText(const QString &text, bool rightToLeft)
{
    return isolated(text, 0x2068, rightToLeft);
}

QLocale appLocale()
{
    static const QLocale locale = [] {
        const QLocale system = QLocale::system();
        const QLocale app(appLanguage());
        return system.language() == app.language() ? system : app;
    }();
    return locale;
}

bool installTranslators(QCoreApplication *app, const QString &folder)
{
    return installTranslators(app, appLanguage(), folder);
}

bool installTranslators(QCoreApplication *app, const QString &language, const QString &folder)
{
    QLocale::setDefault(language == appLanguage() ? appLocale() : QLocale(language));
    QString file = language;
    file.replace(u'-', u'_');
    auto *own = new QTranslator(app);
    const bool loaded = own->load(QStringLiteral("snipvale_") + file, folder);
    if (loaded)
        app->installTranslator(own);
    else
        delete own;
    // Qt 6 splits its catalogues by module; every text of the widgets and dialogs the interface uses
    // (standard buttons, message boxes, the file and colour dialogs, the text fields' context menu) is in
    // qtbase.
    auto *qt = new QTranslator(app);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app->installTranslator(qt);
    else
        delete qt;
    return loaded && language != QLatin1StringView("en");
}

} // namespace Theme
