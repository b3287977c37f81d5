#pragma once

class ClipService;
class RuleRunner;

// Start-up wiring of the rules: the runner into the ingest, the conversion of older rules into the settings
// store (run at once if the store is already loaded), and the timed-delete sweeps. Call once, on the main
// thread, after the clip service exists. Returns the runner, which lives as long as the service.
RuleRunner *installRules(ClipService *service);
