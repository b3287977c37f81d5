#pragma once

#include <QString>

class QAbstractButton;

// The buttons of the action rows of the transform result and the clip detail.
// A title and a symbol, and a button that grows to share its row's width with its neighbours.
void fullWidthLabel(QAbstractButton *button, const QString &title, const QString &symbol);
// The large control size: taller than a plain button of the same font.
void largeControl(QAbstractButton *button);
// The one prominent action of a row, filled with the accent colour.
void prominentButton(QAbstractButton *button);
