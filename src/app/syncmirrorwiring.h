#pragma once

// The store's mirror in the sync folder as the application runs it, in two steps of the launch. Main thread.

// Before the clip service opens the store: the mirror it opens with when "iCloudSync" is on for this device.
// Its changes are stamped by the platform's clock, as every other date of the program is.
void installSyncMirror();

// Once the clip service and the sync monitor exist: an import tells the views and cleans up repeated clips,
// the start and each export ask the user's Syncthing to look at the folder now rather than at its next scan,
// and the mirror starts when the store opened mirrored.
void startSyncMirror();
