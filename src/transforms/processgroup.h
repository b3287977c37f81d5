#pragma once

#include <QtGlobal>

#include <atomic>

#include <sys/types.h>

// The process group a script runs in, named by its first process. The runner keeps that process unreaped
// until the group has been ended, so the id cannot pass to anyone else while it may still be signalled.
class ProcessGroup
{
public:
    struct Usage
    {
        // Members that have died and wait to be reaped do not count.
        int liveMembers = 0;
        qint64 residentBytes = 0;
    };

    explicit ProcessGroup(pid_t id)
        : m_id(id)
    { }

    pid_t id() const { return m_id; }
    // A walk over every process of the system: cheap enough a few times a second.
    Usage usage() const;
    void signal(int signal) const;
    // Asks every member still running to end, gives them the grace to do so, then kills whoever is left, and
    // returns once none is running (or has stayed after the kill for longer than a process takes to die).
    // A stop request cuts the grace short.
    void end(double graceSeconds, const std::atomic_bool *stop = nullptr) const;

private:
    pid_t m_id;
};
