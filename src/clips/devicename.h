#pragma once

#include <QString>

// The name this computer stamps on the clips it captures: the host name, or "Mac" when it has none. Views
// compare a clip's device name with it to mark clips that came from elsewhere, so both must use this one.
QString localDeviceName();
