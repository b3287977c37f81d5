/*
 * Holds one process-wide pointer per platform service, behind a getter and a setter. Apart from
 * the clock's, a getter that finds its pointer null creates the Linux backend, stores it and
 * returns that same object from then on. A setter only swaps the pointer, so one called before the
 * first get keeps the default from being created. Nothing here locks, so getters and setters must
 * not race each other.
 */
#include "platform/platformlayers.h"

#include "platform/clock.h"
#include "platform/linux/canberrasounds.h"
#include "platform/linux/dbusintentservice.h"
#include "platform/linux/filekeyvaluestore.h"
#include "platform/linux/freedesktopnotifier.h"
#include "platform/linux/keychainsecretstore.h"
#include "platform/linux/localsearchindex.h"
#include "platform/linux/logindsessionevents.h"
#include "platform/linux/portalmotionpreference.h"
#include "platform/linux/restsyncthing.h"
#include "platform/linux/unavailablecloudmirror.h"
#include "platform/linux/x11pasteboard.h"
#include "platform/linux/x11workspace.h"
#include "platform/linux/xcbhotkeys.h"
#include "platform/linux/xtestkeysynth.h"

#include <QStandardPaths>

namespace {
// Plain pointers that own nothing: no object is deleted here, neither a default nor one passed to
// a setter. Whoever sets an object must keep it alive while it can still be fetched.
CloudKeyValueStore *g_keyValueStore = nullptr;
CloudMirror *g_cloudMirror = nullptr;
Clock *g_clock = nullptr;
SearchIndex *g_searchIndex = nullptr;
HotKeys *g_hotKeys = nullptr;
Notifier *g_notifier = nullptr;
Sounds *g_sounds = nullptr;
Pasteboard *g_pasteboard = nullptr;
Workspace *g_workspace = nullptr;
KeySynth *g_keySynth = nullptr;
SessionEvents *g_sessionEvents = nullptr;
IntentService *g_intentService = nullptr;
SecretStore *g_secretStore = nullptr;
MotionPreference *g_motionPreference = nullptr;
Syncthing *g_syncthing = nullptr;
} // namespace

namespace PlatformLayers {

// Qt derives this folder from the organization and application names, so those must be set before
// the first call that needs the path.
QString localKeyValueFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
        QStringLiteral("/SyncedKeyValues.json");
}

CloudKeyValueStore *keyValueStore()
{
    if (!g_keyValueStore)
        g_keyValueStore = new FileKeyValueStore(localKeyValueFile());
    return g_keyValueStore;
}

// Later gets see the new store; a pointer handed out earlier still refers to the previous one. The
// same holds for the other setters.
void setKeyValueStore(CloudKeyValueStore *store)
{
    g_keyValueStore = store;
}

CloudMirror *cloudMirror()
{
    if (!g_cloudMirror)
        g_cloudMirror = new UnavailableCloudMirror;
    return g_cloudMirror;
}

void setCloudMirror(CloudMirror *mirror)
{
    g_cloudMirror = mirror;
}

// Unlike the other getters, this one stores nothing: without a set clock each call asks
// Clock::system(), and g_clock stays null.
Clock *clock()
{
    return g_clock ? g_clock : Clock::system();
}

// Null brings the system clock back.
void setClock(Clock *clock)
{
    g_clock = clock;
}

// The index file is in the same folder as the key-value file, and its path is worked out only when
// the default is created.
SearchIndex *searchIndex()
{
    if (!g_searchIndex) {
        g_searchIndex = new LocalSearchIndex(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
            QStringLiteral("/SearchIndex.sqlite"));
    }
    return g_searchIndex;
}

void setSearchIndex(SearchIndex *index)
{
    g_searchIndex = index;
}

HotKeys *hotKeys()
{
    if (!g_hotKeys)
        g_hotKeys = new XcbHotKeys;
    return g_hotKeys;
}

// Passing null makes the next hotKeys() create another default; the former object is not destroyed
// by that.
void setHotKeys(HotKeys *hotKeys)
{
    g_hotKeys = hotKeys;
}

Notifier *notifier()
{
    if (!g_notifier)
        g_notifier = new FreedesktopNotifier;
    return g_notifier;
}

void setNotifier(Notifier *notifier)
{
    g_notifier = notifier;
}

Sounds *sounds()
{
    if (!g_sounds)
        g_sounds = new CanberraSounds;
    return g_sounds;
}

void setSounds(Sounds *sounds)
{
    g_sounds = sounds;
}

Pasteboard *pasteboard()
{
    if (!g_pasteboard)
        g_pasteboard = new X11Pasteboard;
    return g_pasteboard;
}

void setPasteboard(Pasteboard *pasteboard)
{
    g_pasteboard = pasteboard;
}

Workspace *workspace()
{
    if (!g_workspace)
        g_workspace = new X11Workspace;
    return g_workspace;
}

void setWorkspace(Workspace *workspace)
{
    g_workspace = workspace;
}

// The default is made without a parent, so no QObject tree deletes it at exit.
KeySynth *keySynth()
{
    if (!g_keySynth)
        g_keySynth = new XTestKeySynth;
    return g_keySynth;
}

void setKeySynth(KeySynth *keySynth)
{
    g_keySynth = keySynth;
}

SessionEvents *sessionEvents()
{
    if (!g_sessionEvents)
        g_sessionEvents = new LogindSessionEvents;
    return g_sessionEvents;
}

void setSessionEvents(SessionEvents *events)
{
    g_sessionEvents = events;
}

IntentService *intentService()
{
    if (!g_intentService)
        g_intentService = new DBusIntentService;
    return g_intentService;
}

void setIntentService(IntentService *intents)
{
    g_intentService = intents;
}

SecretStore *secretStore()
{
    if (!g_secretStore)
        g_secretStore = new KeychainSecretStore;
    return g_secretStore;
}

void setSecretStore(SecretStore *store)
{
    g_secretStore = store;
}

MotionPreference *motionPreference()
{
    if (!g_motionPreference)
        g_motionPreference = new PortalMotionPreference;
    return g_motionPreference;
}

void setMotionPreference(MotionPreference *preference)
{
    g_motionPreference = preference;
}

Syncthing *syncthing()
{
    if (!g_syncthing)
        g_syncthing = new RestSyncthing;
    return g_syncthing;
}

// To take effect for a service that keeps the pointer, this must run before that service first
// calls syncthing().
void setSyncthing(Syncthing *syncthing)
{
    g_syncthing = syncthing;
}

} // namespace PlatformLayers
