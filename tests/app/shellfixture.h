/*
 * Builds the shell's services on fake backends and one set of stored settings, and registers them
 * as the shared instances for as long as the fixture lives. Construction wires the objects
 * together before any is registered; destruction withdraws them all before the members go. The
 * shared pointers are global, so two fixtures must not overlap.
 */
#pragma once

// The services the shell's parts reach as shared instances, on fakes and a store of their own.

#include "../mcp/clipfixture.h"
#include "shellfakes.h"

#include "capture/clipboardmonitor.h"
#include "capture/hotkeymanager.h"
#include "capture/hotkeysettings.h"
#include "capture/pastestack.h"
#include "platform/fake/fakehotkeys.h"
#include "platform/fake/fakepasteboard.h"

struct ShellFixture
{
    ClipFixture clips;
    FakePasteboard board;
    FakeHotKeys hotKeyBackend;
    // Takes the address of hotKeyBackend, so it must stay declared below it: members are built in
    // declaration order.
    HotKeyManager hotKeyManager{&hotKeyBackend};
    std::unique_ptr<HotKeySettings> hotKeys;
    std::unique_ptr<ClipboardMonitor> monitor;
    PasteStack stack;
    FakeShellLock lock;
    FakePanel panel;

    ShellFixture()
    {
        hotKeys = std::make_unique<HotKeySettings>(&hotKeyManager, clips.defaults.get());
        ClipboardMonitor::Options options;
        options.pasteboard = &board;
        options.clock = &clips.clock;
        options.settings = clips.settings.get();
        options.defaults = clips.defaults.get();
        monitor = std::make_unique<ClipboardMonitor>(options);
        ShellLock::setShared(&lock);
        ShellPanel::setShared(&panel);
        SettingsStore::setShared(clips.settings.get());
        ClipService::setShared(clips.service.get());
        ClipboardMonitor::setShared(monitor.get());
        PasteStack::setShared(&stack);
        HotKeySettings::setShared(hotKeys.get());
    }
    ~ShellFixture()
    {
        // Members are destroyed only after this body, so each shared pointer is cleared while its
        // object still exists.
        HotKeySettings::setShared(nullptr);
        PasteStack::setShared(nullptr);
        ClipboardMonitor::setShared(nullptr);
        ClipService::setShared(nullptr);
        SettingsStore::setShared(nullptr);
        ShellPanel::setShared(nullptr);
        ShellLock::setShared(nullptr);
    }
    Defaults *defaults() const { return clips.defaults.get(); }
};
