#pragma once

#include <QString>

class CloudKeyValueStore;
class CloudMirror;
class Clock;
class SearchIndex;
class HotKeys;
class IntentService;
class Notifier;
class Sounds;
class Pasteboard;
class Workspace;
class KeySynth;
class MotionPreference;
class SessionEvents;
class SecretStore;
class Syncthing;

// The platform layers that shared services pick up when they are first created. The application sets the
// real backends at start-up and tests set fakes; a layer nobody set gets its Linux backend on first use.
namespace PlatformLayers {

CloudKeyValueStore *keyValueStore();
void setKeyValueStore(CloudKeyValueStore *store);
// The single-machine key-value store's file, the default store's.
QString localKeyValueFile();

CloudMirror *cloudMirror();
void setCloudMirror(CloudMirror *mirror);

Clock *clock();
void setClock(Clock *clock);

SearchIndex *searchIndex();
void setSearchIndex(SearchIndex *index);

HotKeys *hotKeys();
void setHotKeys(HotKeys *hotKeys);

Notifier *notifier();
void setNotifier(Notifier *notifier);

Sounds *sounds();
void setSounds(Sounds *sounds);

Pasteboard *pasteboard();
void setPasteboard(Pasteboard *pasteboard);

Workspace *workspace();
void setWorkspace(Workspace *workspace);

KeySynth *keySynth();
void setKeySynth(KeySynth *keySynth);

SessionEvents *sessionEvents();
void setSessionEvents(SessionEvents *events);
IntentService *intentService();
void setIntentService(IntentService *intents);
SecretStore *secretStore();
void setSecretStore(SecretStore *store);
MotionPreference *motionPreference();
void setMotionPreference(MotionPreference *preference);
// The user's Syncthing, which keeps the sync folder in step between their computers.
Syncthing *syncthing();
void setSyncthing(Syncthing *syncthing);

} // namespace PlatformLayers
