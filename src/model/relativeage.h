#pragma once

#include <QString>

// The short age label of the history panel's status line and the General page: whole seconds, minutes,
// hours or days ("5 min ago"). A negative or unreadable age counts as 0; a huge one as the most days.
QString relativeAge(double seconds);
