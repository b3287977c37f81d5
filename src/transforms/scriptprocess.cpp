/*
 * Runs one script as a child process and turns what it writes into result text or an error
 * message. The run function writes the code to a private folder, builds the command and
 * environment, and passes them to spawn, which forks and reports a failed exec. Then supervise
 * drives input, output, limits and the exit from one poll loop, leaving its verdict in an Outcome.
 * The child stays unreaped until its whole process group has been ended, because the group is
 * signalled by the child's id. Stop reason, drain and exit status are then judged in that order.
 */
#include "transforms/scriptprocess.h"

#include "model/graphemes.h"
#include "platform/privatetemp.h"
#include "transforms/processgroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextBoundaryFinder>
#include <QUuid>

#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace ScriptProcess {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The stop flag has no descriptor that poll could watch, so this bounds how long a raised flag can
// go unnoticed while the pipes are quiet.
constexpr int kLongestWaitMs = 100;
constexpr int kMemoryCheckMs = 100;
constexpr qsizetype kReadChunk = 64 * 1024;
constexpr int kShownErrorCharacters = 400;

QString tr(const char *text)
{
    return QCoreApplication::translate("ScriptRunner", text);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Sole owner of one descriptor, with -1 for none. Moving empties the source, so a descriptor is
// closed once however often it changes hands.
class Fd
{
public:
    Fd() = default;
    explicit Fd(int fd)
        : m_fd(fd)
    { }
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    { }
    Fd &operator=(Fd &&other) noexcept
    {
        // Without this test, moving an Fd onto itself would close the descriptor and leave -1
        // behind.
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// Both ends close on exec, and neither takes the place of standard input, output or error, so the child's
// dup2 of one end can never clobber another.
bool makePipe(Fd *readEnd, Fd *writeEnd)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    for (int &fd : fds) {
        if (fd <= STDERR_FILENO) {
            // Takes the lowest free number from 3 up. If the program runs with standard input
            // closed, pipe2 can return 0, and that end moves to 3 or higher. A failed move leaves
            // -1, which the last line reports as failure.
            const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            ::close(fd);
            fd = moved;
        }
    }
    *readEnd = Fd(fds[0]);
    *writeEnd = Fd(fds[1]);
    return readEnd->isOpen() && writeEnd->isOpen();
}

void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// A writer whose reader has gone gets EPIPE instead of ending the program.
void ignoreBrokenPipes()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// The scripts folder, opened so that nothing can swap it for a link between the check and the writes.
Fd openScriptsFolder(const QString &folder, QString *error)
{
    if (folder.isEmpty()) {
        *error = tr("The script was not run: there is no private temporary folder for it.");
        return Fd();
    }
    const QByteArray path = QFile::encodeName(folder);
    // A folder that is already there is accepted at this point; whether it is fit for use is
    // decided below, on the opened descriptor.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        *error = tr("The script was not run: its folder %1 couldn't be made (%2).")
                     .arg(folder, systemError(errno));
        return Fd();
    }
    const QString unsafe =
        tr("The script was not run: its folder %1 is not a private folder of yours.").arg(folder);
    Fd dir(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st
    {
    };
    // The checks read the opened folder rather than its path, and the files are later created
    // through the same descriptor, so both concern the same folder. The mode must be exactly 0700:
    // 0755 is refused, and so is 01700, because the mask keeps the special bits.
    if (!dir.isOpen() || ::fstat(dir.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 07777) != 0700) {
        *error = unsafe;
        return Fd();
    }
    return dir;
}

// Creates the file relative to the open folder and fails if the name is already taken. The error
// number is set just on failure, and a partly written file is left for RunFiles to remove.
bool writeNewFile(int dir, const QString &name, const QByteArray &bytes, int *error)
{
    Fd file(::openat(dir, QFile::encodeName(name).constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.isOpen()) {
        *error = errno;
        return false;
    }
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file.get(), bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns zero sets no errno, so it is reported as an input/output error
        // instead of looping forever.
        if (n <= 0) {
            *error = n < 0 ? errno : EIO;
            return false;
        }
        written += n;
    }
    return true;
}

// Removes the run's files however the run ends; a file that was never written is no error.
class RunFiles
{
public:
    RunFiles(int dir, QStringList names)
        : m_dir(dir)
        , m_names(std::move(names))
    { }
    ~RunFiles()
    {
        for (const QString &name : std::as_const(m_names))
            ::unlinkat(m_dir, QFile::encodeName(name).constData(), 0);
    }

private:
    int m_dir;
    QStringList m_names;
};

// Steps back from the end by whole graphemes, so the cut can't split an accented letter or a
// joined emoji. A text with fewer than count characters comes back whole.
QString lastCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    qsizetype start = text.size();
    for (int i = 0; i < count && start > 0; ++i) {
        const qsizetype previous = finder.toPreviousBoundary();
        start = previous < 0 ? 0 : previous;
    }
    return text.mid(start);
}

// A line feed that is not the second half of a CR LF pair: a CR LF counts as one character of its own.
bool endsWithLoneLineFeed(QStringView text)
{
    return text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1String("\r\n"));
}

// The running child and this program's ends of its three pipes. Destroying it closes the pipes but
// neither ends nor reaps the process, which is left to the caller.
struct Spawned
{
    pid_t pid = -1;
    Fd input;
    Fd output;
    Fd error;
};

// Starts the program in a process group of its own with default signal handling (so a script's writes to
// a closed pipe end it as usual), its data size capped, and nothing open but its three pipes. Forked rather
// than spawned, because only the child itself can take the cap before the script's first instruction.
std::optional<Spawned> spawn(const Command &command, const QByteArrayList &environment, qint64 dataLimit,
                             QString *failure)
{
    // The fourth pipe carries no script data: it brings back the errno of a failed exec. On every
    // early return the destructors close whatever had been opened.
    Fd childIn, parentIn, parentOut, childOut, parentErr, childErr, execStatus, execReport;
    if (!makePipe(&childIn, &parentIn) || !makePipe(&parentOut, &childOut) ||
        !makePipe(&parentErr, &childErr) || !makePipe(&execStatus, &execReport)) {
        *failure = tr("%1 couldn't be started: %2.").arg(command.program, systemError(errno));
        return std::nullopt;
    }

    // Everything the child needs is made here: between fork and exec it may not allocate, since another
    // thread may have held the allocator's lock at the moment of the fork.
    QByteArrayList argvBytes{QFile::encodeName(command.program)};
    for (const QString &argument : command.arguments)
        argvBytes << argument.toUtf8();
    // These pointers lead into the byte arrays of argvBytes, so that list must be complete before
    // the loop and must stay alive and unchanged until the exec. The same holds for envp and
    // envBytes.
    std::vector<char *> argv;
    for (QByteArray &a : argvBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    QByteArrayList envBytes = environment;
    std::vector<char *> envp;
    for (QByteArray &e : envBytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // Soft and hard limit are equal, so an ordinary process can't raise its cap again.
    const rlimit limit{rlim_t(dataLimit), rlim_t(dataLimit)};
    struct sigaction byDefault
    {
    };
    // Exec resets handled signals but keeps ignored ones ignored. The SIGPIPE that
    // ignoreBrokenPipes turned off would therefore stay off in the script unless the child
    // restores it.
    byDefault.sa_handler = SIG_DFL;
    sigset_t none;
    sigemptyset(&none);
    // Listed by target number: the entries become descriptors 0 to 3 in the child. The report end
    // must be copied last, because 3 may be the number of one of the other ends, which by then has
    // its copy.
    const int fds[] = {childIn.get(), childOut.get(), childErr.get(), execReport.get()};

    const pid_t pid = ::fork();
    if (pid == 0) {
        // Async-signal-safe calls only, up to the exec.
        for (int s = 1; s < NSIG; ++s)
            ::sigaction(s, &byDefault, nullptr);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::setpgid(0, 0);
        // Zero means no cap. The limit is set after the fork, so it binds the child and what it
        // starts, not this program.
        if (dataLimit > 0)
            ::setrlimit(RLIMIT_DATA, &limit);
        // The pipes' ends are all above standard error, so none of these overwrites another.
        ::dup2(fds[0], STDIN_FILENO);
        ::dup2(fds[1], STDOUT_FILENO);
        ::dup2(fds[2], STDERR_FILENO);
        ::dup2(fds[3], STDERR_FILENO + 1);
        ::fcntl(STDERR_FILENO + 1, F_SETFD, FD_CLOEXEC);
        ::close_range(STDERR_FILENO + 2, ~0U, 0);
        ::execve(argv.front(), argv.data(), envp.data());
        // Reached when execve has failed, since a successful one doesn't return. The errno is
        // saved before write can change it, and _exit leaves without running the exit handlers
        // copied from the parent.
        const int error = errno;
        (void)!::write(STDERR_FILENO + 1, &error, sizeof error);
        ::_exit(127);
    }
    if (pid < 0) {
        *failure = tr("%1 couldn't be started: %2.").arg(command.program, systemError(errno));
        return std::nullopt;
    }
    // Also from this side, so that the group exists before anyone signals it.
    ::setpgid(pid, pid);
    // The parent must drop its copies of the child's ends. While it held the report end, the read
    // below would never see end of file, and an open childOut or childErr would keep supervise
    // waiting for output to close.
    execReport.reset();
    childIn.reset();
    childOut.reset();
    childErr.reset();
    int execError = 0;
    ssize_t n;
    // Blocks until the exec is decided. Success closes the child's report end, so read returns 0;
    // failure delivers the errno, so n is positive.
    while ((n = ::read(execStatus.get(), &execError, sizeof execError)) < 0 && errno == EINTR) { }
    if (n > 0) {
        // The child is already on its way out through _exit, so this wait is short and leaves no
        // zombie behind.
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }
        *failure = tr("%1 couldn't be started: %2.").arg(command.program, systemError(execError));
        return std::nullopt;
    }

    Spawned spawned;
    spawned.pid = pid;
    spawned.input = std::move(parentIn);
    spawned.output = std::move(parentOut);
    spawned.error = std::move(parentErr);
    // One thread serves all three pipes, so a full or empty one must not block it. The flag
    // belongs to this end of the pipe alone; the script still sees ordinary blocking streams.
    setNonBlocking(spawned.input.get());
    setNonBlocking(spawned.output.get());
    setNonBlocking(spawned.error.get());
    return spawned;
}

// The first reason found is the one kept, except that Shutdown replaces an earlier one.
enum class StopReason { None, TimeLimit, TooMuchOutput, TooMuchMemory, Shutdown };

struct Outcome
{
    StopReason stopped = StopReason::None;
    bool drainGaveUp = false;
    siginfo_t exit{};
    QByteArray output;
    QByteArray error;
};

// Feeds the input, collects both outputs and watches the clock until the script's own process has ended
// and its output is closed (or has stayed open past the drain). The process is left unreaped, so that its
// group id cannot go to anyone else while the group may still be signalled.
Outcome supervise(Spawned &child, const QByteArray &input, const Options &options)
{
    using namespace std::chrono;
    const auto seconds = [](double s) {
        return duration_cast<SteadyClock::duration>(duration<double>(s));
    };
    const auto started = SteadyClock::now();
    const auto deadline = started + seconds(options.limitSeconds);

    Outcome outcome;
    std::optional<SteadyClock::time_point> termSentAt;
    bool killSent = false;
    bool exited = false;
    SteadyClock::time_point exitedAt;
    qsizetype inputWritten = 0;
    qint64 outputSeen = 0;
    // With nothing to send, the pipe is closed at once, so a script that reads its input sees end
    // of file instead of waiting.
    if (input.isEmpty())
        child.input.reset();
    // Becomes readable when the process ends, which wakes poll at that moment. Where the kernel
    // has no such call the result is -1, and the loop looks every 10 ms instead.
    Fd pidfd(int(::syscall(SYS_pidfd_open, child.pid, 0)));
    const ProcessGroup group(child.pid);
    auto nextMemoryCheck = started;

    // May be called again for each chunk of excess output. Only the first call sends SIGTERM and
    // starts the grace, so a script that keeps writing can't put off its SIGKILL.
    const auto stopGroup = [&](StopReason why) {
        if (outcome.stopped == StopReason::None)
            outcome.stopped = why;
        if (!termSentAt) {
            ::kill(-child.pid, SIGTERM);
            termSentAt = SteadyClock::now();
        }
    };
    // Reads until the pipe is empty for now, and closes it at end of file or on an error. An open
    // descriptor therefore means that more may still come.
    const auto readInto = [&](Fd &fd, bool isOutput) {
        char buffer[kReadChunk];
        for (;;) {
            const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (n <= 0) {
                fd.reset();
                return;
            }
            if (isOutput) {
                outputSeen += n;
                // Output of exactly the limit is accepted. Beyond it the bytes are still read but
                // dropped, so the script isn't stuck on a full pipe while it handles SIGTERM, and
                // memory stops growing.
                if (outputSeen > options.maxOutputBytes)
                    stopGroup(StopReason::TooMuchOutput);
                else
                    outcome.output.append(buffer, n);
            } else {
                outcome.error.append(buffer, n);
                // Keeps the tail, where the cause of a failure usually stands. With 1000 bytes to
                // keep, the buffer may grow to 2000 before it is cut back to the last 1000, so the
                // bytes aren't shifted on every read.
                if (outcome.error.size() > 2 * options.keptErrorBytes)
                    outcome.error.remove(0, outcome.error.size() - options.keptErrorBytes);
            }
        }
    };
    // Sends what the pipe will take and resumes at inputWritten on the next call. Closing at the
    // end is what tells the script that its input is complete.
    const auto writeInput = [&] {
        while (inputWritten < input.size()) {
            const ssize_t n = ::write(child.input.get(), input.constData() + inputWritten,
                                      size_t(std::min<qsizetype>(input.size() - inputWritten, kReadChunk)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (n <= 0)
                break;
            inputWritten += n;
        }
        // All written, or the script closed its input: either way it gets no more.
        child.input.reset();
    };

    for (;;) {
        const auto now = SteadyClock::now();
        // A shutdown kills without SIGTERM or grace, even when another stop is already under way.
        // The last condition keeps the kill from being repeated on later rounds.
        if (options.stop && options.stop->load() && outcome.stopped != StopReason::Shutdown) {
            outcome.stopped = StopReason::Shutdown;
            ::kill(-child.pid, SIGKILL);
            killSent = true;
        }
        // The time limit covers the script's own process. Once that has exited, the drain time
        // takes over for pipes still held open.
        if (!exited && outcome.stopped == StopReason::None && now >= deadline)
            stopGroup(StopReason::TimeLimit);
        // Adds up the resident memory of the whole group, so a script can't spread its use over
        // several children. Past the limit it is killed outright, since a grace would let it go on
        // growing.
        if (options.memoryLimitBytes > 0 && outcome.stopped == StopReason::None && now >= nextMemoryCheck) {
            nextMemoryCheck = now + milliseconds(kMemoryCheckMs);
            if (group.usage().residentBytes > options.memoryLimitBytes) {
                outcome.stopped = StopReason::TooMuchMemory;
                group.signal(SIGKILL);
                killSent = true;
            }
        }
        // With a limit of 10 seconds and a grace of 2, SIGTERM goes out at 10 and SIGKILL at 12,
        // unless everything has finished before.
        if (termSentAt && !killSent && now >= *termSentAt + seconds(options.graceSeconds)) {
            ::kill(-child.pid, SIGKILL);
            killSent = true;
        }
        if (!exited) {
            siginfo_t info{};
            // With WNOHANG, waitid also returns 0 when nothing has ended, leaving si_pid at zero,
            // hence the comparison. WNOWAIT leaves the process to be reaped by the caller.
            if (::waitid(P_PID, id_t(child.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                info.si_pid == child.pid) {
                exited = true;
                exitedAt = now;
                outcome.exit = info;
                child.input.reset();
            }
        }
        if (exited && !child.output.isOpen() && !child.error.isOpen())
            break;
        // A background process that inherited the output pipes can hold them open after the script
        // has exited. Waiting for end of file would then have no bound.
        if (exited && now >= exitedAt + seconds(options.drainSeconds)) {
            outcome.drainGaveUp = true;
            break;
        }

        // Starts from the longest wait and is pulled forward to the nearest moment at which one of
        // the checks above could have something to do.
        auto wake = now + milliseconds(kLongestWaitMs);
        if (!exited && outcome.stopped == StopReason::None)
            wake = std::min(wake, deadline);
        if (termSentAt && !killSent)
            wake = std::min(wake, *termSentAt + seconds(options.graceSeconds));
        if (exited)
            wake = std::min(wake, exitedAt + seconds(options.drainSeconds));
        if (!exited && !pidfd.isOpen())
            wake = std::min(wake, now + milliseconds(10));
        if (options.memoryLimitBytes > 0 && outcome.stopped == StopReason::None)
            wake = std::min(wake, nextMemoryCheck);
        // The cast drops fractions, so 3.7 ms would become 3 and the loop would spin through the
        // last part; adding one gives 4. A moment already past gives 0, since poll takes a
        // negative timeout as endless.
        const int timeout = int(std::max<qint64>(0, duration_cast<milliseconds>(wake - now).count() + 1));

        // Room for three pipes and the pidfd. Closed pipes are left out, so positions vary and are
        // remembered in the indexes, with -1 for absent.
        pollfd fds[4];
        nfds_t count = 0;
        int outIndex = -1, errIndex = -1, inIndex = -1;
        if (child.output.isOpen()) {
            outIndex = int(count);
            fds[count++] = {child.output.get(), POLLIN, 0};
        }
        if (child.error.isOpen()) {
            errIndex = int(count);
            fds[count++] = {child.error.get(), POLLIN, 0};
        }
        if (child.input.isOpen()) {
            inIndex = int(count);
            fds[count++] = {child.input.get(), POLLOUT, 0};
        }
        if (!exited && pidfd.isOpen())
            fds[count++] = {pidfd.get(), POLLIN, 0};
        // An interrupted poll is no failure: revents are still zero, so nothing is read and the
        // next round works out its times afresh.
        if (::poll(fds, count, timeout) < 0 && errno != EINTR)
            break;
        // Tests for any event, not just POLLIN, because a pipe whose writers have all gone may
        // report only POLLHUP, and the read that follows is what closes it.
        if (outIndex >= 0 && fds[outIndex].revents)
            readInto(child.output, true);
        if (errIndex >= 0 && fds[errIndex].revents)
            readInto(child.error, false);
        if (inIndex >= 0 && fds[inIndex].revents)
            writeInput();
    }
    // The buffer may hold up to twice the kept size here, so it gets its final cut.
    if (outcome.error.size() > options.keptErrorBytes)
        outcome.error.remove(0, outcome.error.size() - options.keptErrorBytes);
    return outcome;
}

} // namespace

QString extension(ScriptLanguage language)
{
    switch (language) {
    case ScriptLanguage::JavaScript:
    case ScriptLanguage::Node:
        return QStringLiteral("js");
    case ScriptLanguage::Python:
        return QStringLiteral("py");
    case ScriptLanguage::Ruby:
        return QStringLiteral("rb");
    case ScriptLanguage::Php:
        return QStringLiteral("php");
    case ScriptLanguage::Perl:
        return QStringLiteral("pl");
    case ScriptLanguage::Shell:
        return QStringLiteral("sh");
    case ScriptLanguage::AppleScript:
        return QStringLiteral("applescript");
    }
    return QString();
}

std::optional<Command> command(ScriptLanguage language, const QString &scriptPath, const QString &inputPath,
                               const Tools &tools)
{
    // zsh starts as a login shell (so the user's own search path applies), names itself zsh and replaces
    // itself with env, which finds the interpreter.
    const auto throughLoginShell = [&](const QString &interpreter) {
        // The word after the -c text becomes $0 and the rest become "$@", so the shell runs env,
        // python3 and the script path as separate words. A path with spaces needs no quoting this
        // way.
        return Command{tools.zsh,
                       {QStringLiteral("-l"), QStringLiteral("-c"), QStringLiteral("exec \"$@\""),
                        QStringLiteral("zsh"), tools.env, interpreter, scriptPath}};
    };
    switch (language) {
    case ScriptLanguage::JavaScript:
        return std::nullopt;
    case ScriptLanguage::Python:
        return throughLoginShell(QStringLiteral("python3"));
    case ScriptLanguage::Node:
        return throughLoginShell(QStringLiteral("node"));
    case ScriptLanguage::Ruby:
        return throughLoginShell(QStringLiteral("ruby"));
    case ScriptLanguage::Php:
        return throughLoginShell(QStringLiteral("php"));
    case ScriptLanguage::Perl:
        return throughLoginShell(QStringLiteral("perl"));
    case ScriptLanguage::Shell:
        return Command{tools.zsh, {scriptPath}};
    case ScriptLanguage::AppleScript: {
        // Reads the input file as UTF-8 (empty when it can't) and hands it to the user's run handler.
        const QStringList lines{
            QStringLiteral("on run argv"),
            QStringLiteral("set t to \"\""),
            QStringLiteral("try"),
            QStringLiteral("set t to read (POSIX file (item 1 of argv)) as \u00abclass utf8\u00bb"),
            QStringLiteral("end try"),
            QStringLiteral("return run script (POSIX file (item 2 of argv)) with parameters {t}"),
            QStringLiteral("end run"),
        };
        QStringList arguments;
        for (const QString &line : lines)
            arguments << QStringLiteral("-e") << line;
        // The order is fixed by the wrapper above, which reads item 1 as the input and runs item 2
        // as the script.
        arguments << inputPath << scriptPath;
        return Command{tools.osascript, arguments};
    }
    }
    return std::nullopt;
}

// Copies the base without its PATH and CLIP_INPUT_LENGTH and adds both anew at the end, so the
// script finds one value for each.
QByteArrayList environment(const QByteArrayList &base, const QString &input, const QString &home)
{
    QByteArrayList result;
    std::optional<QByteArray> ownPath;
    for (const QByteArray &entry : base) {
        if (entry.startsWith("PATH=")) {
            ownPath = entry.mid(5);
            continue;
        }
        if (entry.startsWith("CLIP_INPUT_LENGTH="))
            continue;
        result << entry;
    }
    // A home of "/home/me/" gives "/home/me/.cargo/bin", and a home of "/" becomes empty and gives
    // "/.cargo/bin", so no doubled slash appears.
    QByteArray homeBytes = QFile::encodeName(home);
    while (homeBytes.endsWith('/'))
        homeBytes.chop(1);
    const QByteArrayList path{
        "/opt/homebrew/bin",
        "/opt/homebrew/sbin",
        "/usr/local/bin",
        homeBytes + "/.pyenv/shims",
        homeBytes + "/.volta/bin",
        homeBytes + "/.cargo/bin",
        homeBytes + "/.local/bin",
        // An empty entry would mean the working folder.
        ownPath && !ownPath->isEmpty() ? *ownPath : QByteArray("/usr/bin:/bin"),
    };
    result << "PATH=" + path.join(':');
    result << "CLIP_INPUT_LENGTH=" + QByteArray::number(Graphemes::count(input));
    return result;
}

QString defaultScriptsFolder()
{
    const QString temporary = privateTemporaryFolder();
    // An empty name is passed on as it is, since adding the suffix would point to a folder at the
    // root; openScriptsFolder turns it into an error.
    return temporary.isEmpty() ? QString() : temporary + QStringLiteral("/Snipvale-scripts");
}

QString timeLimitMessage(double seconds)
{
    // The number also picks the plural form in translations. Fractions are cut off, so 2.5 is
    // shown as 2.
    return QCoreApplication::translate(
        "ScriptRunner", "The script took longer than %Ln seconds and was stopped.", nullptr, int(seconds));
}

QString tooMuchOutputMessage()
{
    return tr("The script wrote too much output and was stopped.");
}

QString tooMuchMemoryMessage()
{
    return tr("The script used too much memory and was stopped.");
}

QString backgroundProcessMessage()
{
    return tr("The script left a background process running, so its result could not be read.");
}

TransformResult run(ScriptLanguage language, const QString &code, const QString &input,
                    const Options &options)
{
    if (language == ScriptLanguage::JavaScript)
        return TransformResult::failure(TransformError(tr("Unexpected language")));
    ignoreBrokenPipes();

    QString failure;
    const Fd folder = openScriptsFolder(options.scriptsFolder, &failure);
    if (!folder.isOpen())
        return TransformResult::failure(TransformError(failure));
    const QString scriptName = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() +
        QLatin1Char('.') + extension(language);
    const QString inputName = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() +
        QStringLiteral(".txt");
    // Made before the first write, so a file that fails halfway is removed too, and after folder,
    // so it is destroyed first, while the descriptor it borrows is still open.
    const RunFiles files(folder.get(), {scriptName, inputName});
    const QString scriptPath = options.scriptsFolder + QLatin1Char('/') + scriptName;
    const QString inputPath = options.scriptsFolder + QLatin1Char('/') + inputName;

    int error = 0;
    if (!writeNewFile(folder.get(), scriptName, code.toUtf8(), &error)) {
        return TransformResult::failure(TransformError(
            tr("The script couldn't be written to %1 (%2).").arg(scriptPath, systemError(error))));
    }
    const QByteArray inputBytes = input.toUtf8();
    // The other languages get their input through standard input alone. A failed write doesn't end
    // the run: the wrapper script then passes on empty text.
    if (language == ScriptLanguage::AppleScript)
        writeNewFile(folder.get(), inputName, inputBytes, &error);
    // Among the listed languages JavaScript alone has no command, and it was turned away at the
    // top, so the value is there to dereference.
    const std::optional<Command> program = command(language, scriptPath, inputPath, options.tools);

    QByteArrayList base;
    for (char **entry = environ; entry && *entry; ++entry)
        base << QByteArray(*entry);
    // The kernel counts data a process has reserved, touched or not, while supervise counts
    // resident pages. A limit of 512 MB thus gives a cap of 1 GB for each process, leaving room
    // for memory reserved but unused.
    const qint64 dataLimit = options.memoryLimitBytes > 0 ? 2 * options.memoryLimitBytes : 0;
    std::optional<Spawned> child = spawn(*program, environment(base, input, QDir::homePath()), dataLimit,
                                         &failure);
    if (!child)
        return TransformResult::failure(TransformError(failure));

    const Outcome outcome = supervise(*child, inputBytes, options);
    // Nothing the script started outlives its run, however it ended: what we stopped has had its warning,
    // anything else gets one and the grace. The unreaped leader keeps the group's id reserved meanwhile.
    const ProcessGroup group(child->pid);
    // Sent before end, so that a group already stopped for cause isn't given a second grace there.
    if (outcome.stopped != StopReason::None)
        group.signal(SIGKILL);
    group.end(options.graceSeconds, options.stop.get());
    // Comes last: once the leader is reaped its id may be given to a new process, and signalling
    // the group could then hit a stranger.
    while (::waitpid(child->pid, nullptr, 0) < 0 && errno == EINTR) { }

    switch (outcome.stopped) {
    case StopReason::TimeLimit:
    case StopReason::Shutdown:
        return TransformResult::failure(TransformError(timeLimitMessage(options.limitSeconds)));
    case StopReason::TooMuchOutput:
        return TransformResult::failure(TransformError(tooMuchOutputMessage()));
    case StopReason::TooMuchMemory:
        return TransformResult::failure(TransformError(tooMuchMemoryMessage()));
    case StopReason::None:
        break;
    }
    if (outcome.drainGaveUp)
        return TransformResult::failure(TransformError(backgroundProcessMessage()));

    // A process refused memory at its data cap fails in its own way (a traceback, "Out of memory!"), which
    // is shown like any other failure.
    const int status = outcome.exit.si_status;
    // For a process ended by a signal, si_status holds the signal number. A crash with signal 11
    // and nothing on standard error is therefore reported as code 11.
    if (outcome.exit.si_code != CLD_EXITED || status != 0) {
        const QString errorText = QString::fromUtf8(outcome.error).trimmed();
        if (!errorText.isEmpty())
            return TransformResult::failure(TransformError(lastCharacters(errorText, kShownErrorCharacters)));
        return TransformResult::failure(TransformError(tr("Script exited with code %1").arg(status)));
    }
    QString output = QString::fromUtf8(outcome.output);
    // Many tools end their output with a line feed the input didn't have. For input "abc", output
    // "ABC\n" becomes "ABC"; for input "abc\n" it stays. One line feed at most is taken, and a CR
    // LF is left alone.
    if (endsWithLoneLineFeed(output) && !endsWithLoneLineFeed(input))
        output.chop(1);
    return TransformResult::success(output);
}

} // namespace ScriptProcess
