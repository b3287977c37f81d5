#pragma once

#include "style/appfont.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

// Draws a widget's text in the app font of a text style or of a fixed point size, and sets it again each
// time the font settings change. Owned by the widget; applying again replaces the earlier one.
class AppFontModifier : public QObject
{
    Q_OBJECT
public:
    static AppFontModifier *apply(QWidget *widget, TextStyle style, std::optional<FontWeight> weight = {},
                                  std::optional<FontDesign> design = {});
    static AppFontModifier *apply(QWidget *widget, double size, std::optional<FontWeight> weight = {},
                                  std::optional<FontDesign> design = {});
    ~AppFontModifier() override;

    QFont currentFont() const;

private:
    AppFontModifier(QWidget *widget, std::optional<TextStyle> style, double size,
                    std::optional<FontWeight> weight, std::optional<FontDesign> design);
    static AppFontModifier *attach(QWidget *widget, std::optional<TextStyle> style, double size,
                                   std::optional<FontWeight> weight, std::optional<FontDesign> design);
    void update();

    QPointer<QWidget> m_widget;
    std::optional<TextStyle> m_style;
    double m_size = 0;
    std::optional<FontWeight> m_weight;
    std::optional<FontDesign> m_design;
};
