#pragma once

#include <QIcon>

class QWidget;

// The label of the remove buttons of list rows (ignored apps, conditions, actions, webhook headers): the
// minus-in-a-circle symbol in the secondary text colour of the widget's palette.
QIcon removeButtonIcon(const QWidget *context = nullptr);
