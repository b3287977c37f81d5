/*
 * Returns one resolver for the whole process, built on first use.
 */
#include "platform/hostresolver.h"

#include "platform/linux/systemhostresolver.h"

const HostResolver *HostResolver::system()
{
    static const SystemHostResolver resolver;
    return &resolver;
}
