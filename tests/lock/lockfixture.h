/*
 * Wires a LockManager to fakes and a settings file in a temporary folder; a test turns on
 * switches, then plays the owner's answer through the fake check.
 */
#pragma once

// A lock manager on settings, a clock, an owner check and session events of the test's own.

#include "lock/lockmanager.h"
#include "model/defaults.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeownerauth.h"
#include "platform/fake/fakesessionevents.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

struct LockFixture
{
    QTemporaryDir dir;
    // Relies on dir being declared above it, as members initialise in order; the random name gives
    // each fixture its own settings.
    Defaults defaults{dir.filePath(QUuid::createUuid().toString())};
    FakeClock clock;
    FakeOwnerAuth auth;
    FakeSessionEvents events;
    // Declared last, so it is destroyed first, while the objects its options pointed to still
    // exist.
    std::unique_ptr<LockManager> lock;

    explicit LockFixture(std::function<void(LockManager::Options &)> adjust = {})
    {
        LockManager::Options options;
        options.auth = &auth;
        options.defaults = &defaults;
        options.clock = &clock;
        options.sessionEvents = &events;
        // Runs after the defaults are filled in, so a test can override any of them before the
        // manager is built.
        if (adjust)
            adjust(options);
        lock = std::make_unique<LockManager>(options);
    }

    // "app", "history", "sensitive"
    void switchOn(const QStringList &switches)
    {
        // Only turns switches on; unlisted ones keep their value.
        for (const QString &name : switches) {
            if (name == QLatin1String("app"))
                defaults.setValue(kLockEnabledKey, true);
            else if (name == QLatin1String("history"))
                defaults.setValue(kLockHistoryKey, true);
            else if (name == QLatin1String("sensitive"))
                defaults.setValue(kLockSensitiveKey, true);
        }
    }

    void unlock()
    {
        // Starts the request that finish() then answers with success.
        lock->authenticate(LockManager::unlockAppReason(), false, nullptr, {});
        auth.finish(OwnerAuth::Outcome::Success);
    }
};
