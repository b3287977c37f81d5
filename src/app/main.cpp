#include "app/launchapp.h"
#include "mcp/mcpbridge.h"
#include "platform/memorytrim.h"

int main(int argc, char *argv[])
{
    MemoryTrim::configureAllocator();
    // The bridge for AI apps needs no display and no application object: it runs before anything else.
    if (wantsMcpBridge(argc, argv))
        runMcpBridge();
    return launchApp(argc, argv);
}
