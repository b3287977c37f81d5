#pragma once

#include <QIcon>

// The label of the remove buttons of list rows (ignored apps, conditions, actions, webhook headers): the
// minus-in-a-circle symbol in the secondary text colour of the palette in force.
QIcon removeButtonIcon();
