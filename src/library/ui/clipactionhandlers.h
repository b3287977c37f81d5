#pragma once

#include "model/clipitem.h"

#include <functional>

// The clip actions whose meaning depends on the view that shows the clip: its details, all its transforms,
// pasting it (only where the view can paste; the flag asks for plain text) and deleting it (the view asks
// first when the user wants that).
struct ClipActionHandlers
{
    std::function<void(const ClipItem &)> open;
    std::function<void(const ClipItem &)> transform;
    std::function<void(const ClipItem &, bool plainText)> paste;
    std::function<void(const ClipItem &)> remove;
};
