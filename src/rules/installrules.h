#pragma once

class ClipService;
class RuleRunner;
class SettingsStore;
class WebhookSender;

// Start-up wiring of the rules: the runner into the ingest, the conversion of older rules into the settings
// store (run at once if the store is already loaded), and the timed-delete sweeps. Call once, on the main
// thread, after the clip service exists. Returns the runner, which lives as long as the service.
RuleRunner *installRules(ClipService *service);

// Whenever the rule list changes, wherever the change comes from (the editor, another device), the stored
// values of headers and actions that left it are forgotten. Part of installRules.
void installRuleSecretsHook(SettingsStore *settings, WebhookSender *webhooks);
