#pragma once

#include "transforms/transformresult.h"

#include <functional>

class QJSEngine;

// One evaluation of a user's JavaScript transform in an engine of its own: only the input text and a silent
// console are there (no print, no Qt, no network). Synchronous, on the calling thread, where the engine is
// made and destroyed.
namespace JavaScriptEvaluation {

// Called with the engine as soon as it exists and with nullptr just before it goes, so that another thread
// can interrupt a run that is taking too long.
using EngineWatch = std::function<void(QJSEngine *engine)>;

TransformResult evaluate(const QString &code, const QString &input, const EngineWatch &watch = {});

QString returnedNothingMessage();

} // namespace JavaScriptEvaluation
