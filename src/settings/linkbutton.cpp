#include "settings/linkbutton.h"

#include <QEvent>

LinkButton::LinkButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    followLinkColour();
}

LinkButton::~LinkButton() = default;

void LinkButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followLinkColour();
}

void LinkButton::followLinkColour()
{
    // Only the text's role is the button's own; the link colour comes from the palette around it, so
    // setting the same colour again ends here without another change.
    QPalette link = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        link.setColor(group, QPalette::ButtonText, link.color(group, QPalette::Link));
    setPalette(link);
}
