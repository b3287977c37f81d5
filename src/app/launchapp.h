#pragma once

#include <functional>

class AppDelegate;

// The application mode of the executable: prepares the process (older preferences, the writing direction,
// the one instance per user, the translations), creates the application object and its delegate, and runs
// the event loop, in which the delegate starts the services. Returns the exit status. Main thread.
struct LaunchHooks
{
    // Right after the delegate's launch steps ran (benchmarks measure from here).
    std::function<void(AppDelegate *)> launched;
};

int launchApp(int argc, char **argv, const LaunchHooks &hooks = {});

class Defaults;
// For a language written right to left: "AppleTextDirection" and "NSForceRightToLeftWritingDirection" in
// the volatile argument domain, for the life of the process; nothing is written for one left to right.
void applyWritingDirection(Defaults *defaults, bool rightToLeft);
