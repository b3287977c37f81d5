#pragma once

#include "backup/backupfile.h"
#include "backup/backupservice.h"

#include <functional>

class QIODevice;

// Walks a backup document from a device without holding it: the header members are collected, and each clip
// record is handed over as soon as it is decoded, in file order. Members may come in any order.
class BackupReader
{
public:
    // No single value of a backup may be larger than this (a clip's picture, as base64); a larger one
    // could not be held in memory safely.
    static constexpr qint64 kMaxValueBytes = qint64(1) << 30;

    enum class Status { Ok, NotABackup, TooLarge, Unreadable, Stopped };

    // onClip returning false stops the walk with Stopped.
    static Status read(QIODevice *device, BackupService::Header *header,
                       const std::function<bool(ClipItem &)> &onClip);
};
