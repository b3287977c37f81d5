/*
 * Sets up the look of existing buttons, changing only size, label, style and palette and never
 * their connections.
 */
#include "views/fullwidthlabel.h"

#include "style/symbols.h"
#include "style/theme.h"

#include <QAbstractButton>
#include <QStyle>

void fullWidthLabel(QAbstractButton *button, const QString &title, const QString &symbol)
{
    button->setText(title);
    button->setIcon(Symbols::icon(symbol, QPalette::ButtonText));
    button->setSizePolicy(QSizePolicy::Expanding, button->sizePolicy().verticalPolicy());
    // Wider than its label, the button shows where the style puts the label inside it.
    if (QStyle *style = Theme::buttonStyle())
        button->setStyle(style);
}

void largeControl(QAbstractButton *button)
{
    // Follows the font the button has now, so set the font first: a font height of 20 gives at
    // least 44 pixels.
    button->setMinimumHeight(qRound(button->fontMetrics().height() * 2.2));
}

void prominentButton(QAbstractButton *button)
{
    QPalette palette = button->palette();
    // The disabled group keeps its colours, so a disabled button does not look prominent.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Button, palette.color(group, QPalette::Highlight));
        palette.setColor(group, QPalette::ButtonText, palette.color(group, QPalette::HighlightedText));
    }
    button->setPalette(palette);
}
