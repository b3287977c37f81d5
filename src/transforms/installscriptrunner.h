#pragma once

#include "capture/clipactions.h"

class ScriptApproval;
class ScriptRunner;

// What the clip actions run a transform id with: the runner, on the clip service's current user scripts,
// answering with the transform's shown name.
ClipActions::TransformRunner clipActionsTransformRunner(ScriptRunner *runner);

// Start-up wiring of the user scripts: the clip actions run transforms through the shared runner, untrusted
// scripts are asked about through approval (not owned), the one-time trust migration runs, and quitting
// stops the scripts still running. Call once, on the main thread, after the clip service exists. Returns
// the shared runner.
ScriptRunner *installScriptRunner(ScriptApproval *approval);
