#pragma once

#include "model/defaults.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/fake/fakekeyvaluestore.h"

#include <QString>

// The settings a clip benchmark runs on: defaults in a folder of the benchmark's own, standing in for the
// process's own while the object lives (before the synced record is read, as at launch), and a synced record
// with no key-value store behind it.
struct BenchSettings
{
    explicit BenchSettings(const QString &folder)
        : defaults(folder + QStringLiteral("/config"))
    { }
    ~BenchSettings() { Defaults::setStandard(nullptr); }

    // historyLimit -1: keep every clip.
    void setHistoryLimit(int historyLimit)
    {
        SyncedPrefs prefs = settings.prefs();
        prefs.historyLimit = historyLimit;
        settings.setPrefs(prefs);
    }

    Defaults defaults;
    bool installed = (Defaults::setStandard(&defaults), true);
    FakeKeyValueStore kvs;
    SettingsStore settings{&defaults, &kvs, Clock::system()};
};
