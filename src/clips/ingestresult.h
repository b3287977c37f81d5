#pragma once

#include "model/clipitem.h"

#include <optional>

// What one ingest did: the record that now holds the clip, the text as stored when rules or the tracking
// clean-up rewrote it, and whether the record is new.
struct IngestResult
{
    ClipItem item;
    std::optional<QString> rewrittenText;
    bool isNew = false;
};
