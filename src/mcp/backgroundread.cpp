/*
 * Creates the shared read pool lazily, when pool() is first called.
 */
#include "mcp/backgroundread.h"

namespace {

struct ReadPool : QThreadPool
{
    ReadPool() { setMaxThreadCount(2); }
};

Q_GLOBAL_STATIC(ReadPool, g_pool)

} // namespace

QThreadPool *BackgroundRead::pool()
{
    return g_pool();
}
