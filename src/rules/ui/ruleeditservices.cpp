/*
 * Bundles the shared webhook sender with the platform layer's clock.
 */
#include "rules/ui/ruleeditservices.h"

#include "platform/platformlayers.h"
#include "rules/webhooksender.h"

RuleEditServices RuleEditServices::shared()
{
    return RuleEditServices{WebhookSender::shared(), PlatformLayers::clock()};
}
