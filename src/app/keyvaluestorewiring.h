#pragma once

class Defaults;

// With "iCloudSync" on, the synced settings record and the view preferences go through the sync folder:
// this device's file there, the other devices' files read. Off, or when this device's sync id cannot be
// kept, they stay in the local file as before. Read once at launch, before the settings store first asks
// for its key-value store, like the store's own switch. Main thread.
void installKeyValueStore(Defaults *defaults);
