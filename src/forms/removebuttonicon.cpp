#include "forms/removebuttonicon.h"

#include "style/symbols.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

QIcon removeButtonIcon(const QWidget *context)
{
    const QPalette palette = context ? context->palette() : QApplication::palette();
    return Symbols::icon(QStringLiteral("minus.circle.fill"), palette.color(QPalette::PlaceholderText));
}
