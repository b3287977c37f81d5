#include "platform/platformlayers.h"

#include "platform/clock.h"
#include "platform/linux/canberrasounds.h"
#include "platform/linux/filekeyvaluestore.h"
#include "platform/linux/localsearchindex.h"
#include "platform/linux/freedesktopnotifier.h"
#include "platform/linux/keychainsecretstore.h"
#include "platform/linux/unavailablecloudmirror.h"
#include "platform/linux/xcbhotkeys.h"

#include <QStandardPaths>

namespace {
CloudKeyValueStore *g_keyValueStore = nullptr;
CloudMirror *g_cloudMirror = nullptr;
Clock *g_clock = nullptr;
SearchIndex *g_searchIndex = nullptr;
HotKeys *g_hotKeys = nullptr;
Notifier *g_notifier = nullptr;
Sounds *g_sounds = nullptr;
SecretStore *g_secretStore = nullptr;
} // namespace

namespace PlatformLayers {

CloudKeyValueStore *keyValueStore()
{
    if (!g_keyValueStore) {
        g_keyValueStore = new FileKeyValueStore(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                                + QStringLiteral("/SyncedKeyValues.json"));
    }
    return g_keyValueStore;
}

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

Clock *clock()
{
    return g_clock ? g_clock : Clock::system();
}

void setClock(Clock *clock)
{
    g_clock = clock;
}

SearchIndex *searchIndex()
{
    if (!g_searchIndex) {
        g_searchIndex = new LocalSearchIndex(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                             + QStringLiteral("/SearchIndex.json"));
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

} // namespace PlatformLayers
