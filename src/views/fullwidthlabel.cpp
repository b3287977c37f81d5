#include "views/fullwidthlabel.h"

#include "style/symbols.h"

#include <QAbstractButton>

void fullWidthLabel(QAbstractButton *button, const QString &title, const QString &symbol)
{
    button->setText(title);
    button->setIcon(Symbols::icon(symbol, QPalette::ButtonText));
    button->setSizePolicy(QSizePolicy::Expanding, button->sizePolicy().verticalPolicy());
}

void largeControl(QAbstractButton *button)
{
    button->setMinimumHeight(qRound(button->fontMetrics().height() * 2.2));
}

void prominentButton(QAbstractButton *button)
{
    QPalette palette = button->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Button, palette.color(group, QPalette::Highlight));
        palette.setColor(group, QPalette::ButtonText, palette.color(group, QPalette::HighlightedText));
    }
    button->setPalette(palette);
}
