#pragma once

// The capture of the real X11 clipboard into a fixture's store, wired as the app wires it: what this
// process writes is marked as its own, so only other programs' copies are stored.

#include "scriptfixture.h"

#include "capture/clipboardmonitor.h"
#include "capture/pasteboardwriter.h"
#include "platform/clock.h"
#include "platform/linux/x11pasteboard.h"
#include "platform/linux/x11workspace.h"

#include <memory>

struct X11Capture
{
    X11Pasteboard board;
    X11Workspace workspace;
    PasteboardWriter writer{&board, nullptr, Clock::system()};
    std::unique_ptr<ClipboardMonitor> monitor;

    explicit X11Capture(ScriptFixture &f)
    {
        ClipboardMonitor::Options options;
        options.pasteboard = &board;
        options.workspace = &workspace;
        options.clock = Clock::system();
        options.settings = f.settings.get();
        options.defaults = f.defaults.get();
        options.writer = &writer;
        options.ingest = [&f](const CapturedClip &clip) {
            return f.service->ingest(clip);
        };
        options.didCopy = [](const ClipItem &) {
        };
        options.addToQueue = [](const ClipItem &) {
        };
        options.showMessage = [](const QString &, const QString &) {
        };
        monitor = std::make_unique<ClipboardMonitor>(options);
        ClipboardMonitor *watching = monitor.get();
        writer.setOwnChangeRecorder([watching] { watching->markOwnChange(); });
        monitor->start();
    }
};
