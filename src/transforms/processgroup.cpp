#include "transforms/processgroup.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::milliseconds(20);
// SIGKILL cannot be refused; this only bounds a process stuck in the kernel.
constexpr auto kDyingTime = std::chrono::seconds(2);

struct Member
{
    bool found = false;
    bool live = false;
    long residentPages = 0;
};

// One process's /proc/<pid>/stat, read for its group, state and resident size.
Member memberOf(const char *pid, pid_t group)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%s/stat", pid);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char buffer[1024];
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (n <= 0)
        return {};
    buffer[n] = '\0';
    // "pid (name) state ppid pgrp …": the name may hold spaces and parentheses, so fields count from the last
    // closing one.
    const char *fields = std::strrchr(buffer, ')');
    if (!fields || fields[1] != ' ')
        return {};
    fields += 2;
    const char state = fields[0];
    long values[22] = {};
    const char *cursor = fields + 1;
    for (int i = 1; i < 22 && *cursor; ++i) {
        char *end = nullptr;
        values[i] = std::strtol(cursor, &end, 10);
        if (end == cursor)
            return {};
        cursor = end;
    }
    // After the state: ppid (1), pgrp (2) … rss (21).
    if (values[2] != group)
        return {};
    return {true, state != 'Z' && state != 'X', values[21]};
}

} // namespace

ProcessGroup::Usage ProcessGroup::usage() const
{
    Usage usage;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return usage;
    static const long pageSize = ::sysconf(_SC_PAGESIZE);
    while (const dirent *entry = ::readdir(proc)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        const Member member = memberOf(entry->d_name, m_id);
        if (member.found && member.live) {
            ++usage.liveMembers;
            usage.residentBytes += qint64(member.residentPages) * pageSize;
        }
    }
    ::closedir(proc);
    return usage;
}

void ProcessGroup::signal(int signal) const
{
    ::kill(-m_id, signal);
}

void ProcessGroup::end(double graceSeconds, const std::atomic_bool *stop) const
{
    const auto stopped = [stop] {
        return stop && stop->load();
    };
    const auto waitUntilGone = [this, &stopped](SteadyClock::time_point until, bool stopCounts) {
        for (;;) {
            if (usage().liveMembers == 0)
                return true;
            if (SteadyClock::now() >= until || (stopCounts && stopped()))
                return false;
            std::this_thread::sleep_for(kPollInterval);
        }
    };
    if (usage().liveMembers == 0)
        return;
    if (!stopped()) {
        signal(SIGTERM);
        // A stopped member would only see the request once continued.
        signal(SIGCONT);
        const auto grace = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(graceSeconds));
        if (waitUntilGone(SteadyClock::now() + grace, true))
            return;
    }
    signal(SIGKILL);
    waitUntilGone(SteadyClock::now() + kDyingTime, false);
}
