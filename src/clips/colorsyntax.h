#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// The surface syntax of a colour notation: "#" with hexadecimal digits, or one of the functional forms
// rgb(), rgba(), hsl() and hsla() with the numbers written inside. It judges only the shape; turning the
// pieces into a colour is left to whoever needs the colour.
struct ColorSyntax
{
    enum class Form { None, Hex, Function };

    Form form = Form::None;
    QString hexDigits; // Hex: the digits after "#"
    QString function; // Function: "rgb", "rgba", "hsl" or "hsla"
    QList<double> numbers; // Function: every number in the text, in order

    // Reads text trimmed of white space at both ends. Never fails: anything else is Form::None.
    static ColorSyntax scan(const QString &text);
};

// True when text, trimmed, is at most 40 characters on one line and is a "#" with 3, 4, 6 or 8 hexadecimal
// digits, or a functional form holding at least three numbers.
bool looksLikeColor(const QString &text);

// Every "-?digits(.digits)?" in text, left to right and without overlaps; digits of every script count, by
// their numeric value. A number written with a leading point (".5") yields only its digits after the point.
QList<double> numbersIn(const QString &text);

struct RgbComponents
{
    double red = 0;
    double green = 0;
    double blue = 0;
};

// Hue in degrees (any finite value; brought into [0, 360) first), saturation and lightness from 0 to 1.
// None for a hue that is not finite.
std::optional<RgbComponents> hslToRGB(double hue, double saturation, double lightness);

// Hexadecimal notation only: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", the "#" optional, white space around
// ignored. None for anything else.
std::optional<QColor> colorFromText(const QString &text);

// Hexadecimal, rgb()/rgba() and hsl()/hsla() notations (the closing parenthesis is not required here).
// Red, green and blue outside 0 to 1 are kept as extended sRGB components; the opacity, which a colour
// cannot hold outside 0 to 1, is clamped into it. None for anything else.
std::optional<QColor> colorFromCSS(const QString &text);
