#pragma once

class Clock;
class WebhookSender;

// The services the editors of a rule talk to besides the stored rule: the webhook sender (header values,
// test sends) and the clock that dates the test clip.
struct RuleEditServices
{
    WebhookSender *webhooks = nullptr;
    Clock *clock = nullptr;

    static RuleEditServices shared();
};
