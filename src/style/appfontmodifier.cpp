/*
 * Keeps one widget's font in step with the settings: apply() attaches a modifier as the widget's
 * child, which sets the font at once and again on each FontSettings revision.
 */
#include "style/appfontmodifier.h"

#include "style/fontsettings.h"

AppFontModifier::AppFontModifier(QWidget *widget, std::optional<TextStyle> style, double size,
                                 std::optional<FontWeight> weight, std::optional<FontDesign> design)
    : QObject(widget)
    , m_widget(widget)
    , m_style(style)
    , m_size(size)
    , m_weight(weight)
    , m_design(design)
{
    connect(FontSettings::shared(), &FontSettings::revisionChanged, this, &AppFontModifier::update);
    update();
}

AppFontModifier::~AppFontModifier() = default;

AppFontModifier *AppFontModifier::attach(QWidget *widget, std::optional<TextStyle> style, double size,
                                         std::optional<FontWeight> weight, std::optional<FontDesign> design)
{
    if (!widget)
        return nullptr;
    // Deleting the earlier modifier also ends its connection; otherwise both would set the font on
    // each change. The search is limited to direct children so that modifiers of nested widgets
    // survive.
    delete widget->findChild<AppFontModifier *>(QString(), Qt::FindDirectChildrenOnly);
    return new AppFontModifier(widget, style, size, weight, design);
}

AppFontModifier *AppFontModifier::apply(QWidget *widget, TextStyle style, std::optional<FontWeight> weight,
                                        std::optional<FontDesign> design)
{
    return attach(widget, style, 0, weight, design);
}

AppFontModifier *AppFontModifier::apply(QWidget *widget, double size, std::optional<FontWeight> weight,
                                        std::optional<FontDesign> design)
{
    return attach(widget, std::nullopt, size, weight, design);
}

QFont AppFontModifier::currentFont() const
{
    // m_size counts only without a style; the style overload of apply() passes 0 for it.
    return m_style ? AppFont::font(*m_style, m_weight, m_design) : AppFont::font(m_size, m_weight, m_design);
}

void AppFontModifier::update()
{
    if (m_widget)
        m_widget->setFont(currentFont());
}
