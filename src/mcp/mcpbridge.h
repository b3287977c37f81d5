#pragma once

#include <QString>

// The `--mcp` mode of the executable: joins an AI app's standard input and output to the running app's AI
// access socket. It needs no application object and no display, so the process entry calls it before
// anything else. Never returns; the process always ends with status 0 and writes nothing to standard error.

// Whether the arguments ask for the bridge ("--mcp" anywhere).
bool wantsMcpBridge(int argc, char **argv);

[[noreturn]] void runMcpBridge(const QString &socketPath);
[[noreturn]] void runMcpBridge();
