#pragma once

#include <QList>
#include <QString>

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
