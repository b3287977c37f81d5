/*
 * Keeps a private X connection on its own thread and turns each change of clipboard owner into one
 * snapshot, serving queued single-target reads in between. X events update the generation, the
 * owner and the one pending request in handleEvents(); convert() sends a request and waits in
 * waitFor() until those fields show an answer, a new owner, a timeout or a stop. readProperty()
 * and readIncremental() then collect the data. Since all requests run one after another on the
 * reader thread, a single m_pending is enough. Only the job queue, guarded by a mutex, and a few
 * atomics are shared with callers, and results go back as queued calls.
 */
#include "platform/linux/xcbselectionreader.h"

#include <QMetaObject>
#include <QPointer>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <limits>

namespace {

using Clock = std::chrono::steady_clock;

// A read-ahead representation above this size is left out of the snapshot, not cut short.
constexpr qint64 kReadAheadLimit = 4096;
// A target list longer than this is no honest one.
constexpr qint64 kTargetsLimit = 64 * 1024;
// Large properties are read in pieces of this many bytes, so a reply never holds the whole transfer twice.
constexpr quint32 kPieceBytes = 4 * 1024 * 1024;
// Properties are used in turn, so that a late answer to an abandoned request never lands in a current one.
constexpr int kPropertyCount = 8;

// xcb hands out replies from malloc, so they must go back through free; a null reply is fine,
// because unique_ptr skips the deleter then.
template<typename T> using Reply = std::unique_ptr<T, decltype(&free)>;

template<typename T> Reply<T> reply(T *raw)
{
    return Reply<T>(raw, &free);
}

} // namespace

XcbSelectionReader::XcbSelectionReader(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    // xcb_connect reports failure through a connection in an error state, which still has to be
    // disconnected to release it. m_connection is set only after the checks below pass, so a
    // failed start leaves it null and no thread is started.
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return;
    }
    // This data belongs to the connection's cache and must not be freed.
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) {
        xcb_disconnect(c);
        return;
    }
    // XFixes expects a client to negotiate the version before it uses other requests. The answer
    // itself is not needed, only waited for and freed.
    free(xcb_xfixes_query_version_reply(
        c, xcb_xfixes_query_version(c, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));
    m_connection = c;
    m_xfixesEvent = xfixes->first_event;

    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // The window is never mapped. It exists to be the requestor of conversions and to hold the
    // properties that owners write their data into.
    m_window = xcb_generate_id(c);
    // Without property events the pieces of an INCR transfer would go unnoticed and each such
    // transfer would time out.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, screen->root, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    m_clipboard = atom(QStringLiteral("CLIPBOARD"));
    m_targetsAtom = atom(QStringLiteral("TARGETS"));
    m_incrAtom = atom(QStringLiteral("INCR"));
    for (int i = 0; i < kPropertyCount; ++i)
        m_properties << atom(QStringLiteral("SNIPVALE_SELECTION_%1").arg(i));
    // Selected before the owner is queried, so that a change between the two steps still arrives
    // as an event and starts a new generation.
    xcb_xfixes_select_selection_input(c, m_window, m_clipboard,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // The content found at start is read like any other, as generation 0.
    if (auto owner = reply(
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_clipboard), nullptr)))
        m_owner = owner->owner;
    // When the present owner took the selection is unknown here, so requests to it carry the
    // current-time value until the first change event brings a real timestamp.
    m_ownerTime = XCB_CURRENT_TIME;
    // Any value other than m_generation, which is 0 here, makes run() read a snapshot at once
    // without waiting for an event.
    m_readGeneration = std::numeric_limits<quint64>::max();
    xcb_flush(c);

    // The descriptor and all fields set above must be ready before the thread starts, because
    // run() uses them without a lock.
    m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    m_thread = std::thread([this] { run(); });
}

XcbSelectionReader::~XcbSelectionReader()
{
    // Without a connection there is neither a thread nor a descriptor to clean up.
    if (!m_connection)
        return;
    // The flag is set before the wake-up, so the thread finds it when poll returns. The join has
    // to come before the descriptor and the connection are closed, since the thread uses both
    // until it ends. Jobs still in the queue are dropped without a call to their callbacks.
    m_stop.store(true);
    const quint64 one = 1;
    [[maybe_unused]] const auto written = write(m_wakeFd, &one, sizeof one);
    m_thread.join();
    close(m_wakeFd);
    xcb_disconnect(m_connection);
}

void XcbSelectionReader::read(quint64 generation, const QString &target, qint64 maxBytes, Done done)
{
    // Calling an empty std::function would throw, so such a request is dropped here.
    if (!done)
        return;
    // No thread would ever take the job, so it is answered here, still through the event loop and
    // never from inside read().
    if (!m_connection) {
        answer(std::move(done), std::nullopt);
        return;
    }
    {
        std::lock_guard guard(m_jobsLock);
        m_jobs.push_back({generation, target, maxBytes, std::move(done)});
    }
    // The job is in the queue before the wake-up is written, so whoever drains the wake-up can
    // already find the job.
    const quint64 one = 1;
    [[maybe_unused]] const auto written = write(m_wakeFd, &one, sizeof one);
}

void XcbSelectionReader::answer(Done done, std::optional<QByteArray> bytes)
{
    // With this as context the call runs on the object's thread and is discarded if the object
    // dies first. The lambda is mutable so that the bytes can be moved into the callback.
    QMetaObject::invokeMethod(
        this, [done = std::move(done), bytes = std::move(bytes)]() mutable { done(std::move(bytes)); },
        Qt::QueuedConnection);
}

// Looks in the cache first and asks the server only for new names, creating the atom if needed.
// Both directions are stored, so atomNames() profits too. A failed request yields XCB_ATOM_NONE
// and is not cached, so the next call tries again. The caches have no lock: the constructor fills
// them before the thread starts, and afterwards only the reader thread touches them.
quint32 XcbSelectionReader::atom(const QString &name)
{
    if (const auto found = m_atoms.constFind(name); found != m_atoms.cend())
        return *found;
    const QByteArray latin = name.toLatin1();
    auto interned = reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(latin.size()), latin.constData()), nullptr));
    const quint32 value = interned ? interned->atom : quint32(XCB_ATOM_NONE);
    if (value != XCB_ATOM_NONE) {
        m_atoms.insert(name, value);
        m_names.insert(value, name);
    }
    return value;
}

QStringList XcbSelectionReader::atomNames(const QList<quint32> &atoms)
{
    // Unknown names are asked for all at once: one round trip to the server, however many there are.
    QList<std::pair<quint32, xcb_get_atom_name_cookie_t>> asked;
    // This loop only sends requests and the next one collects the replies. An atom listed twice is
    // asked for once, as every cookie needs exactly one reply fetched.
    for (quint32 a : atoms) {
        if (a != XCB_ATOM_NONE && !m_names.contains(a) &&
            std::none_of(asked.cbegin(), asked.cend(), [a](const auto &p) { return p.first == a; }))
            asked.append({a, xcb_get_atom_name(m_connection, a)});
    }
    for (const auto &[a, cookie] : asked) {
        if (auto name = reply(xcb_get_atom_name_reply(m_connection, cookie, nullptr))) {
            const QString text = QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                                     xcb_get_atom_name_name_length(name.get()));
            m_names.insert(a, text);
            m_atoms.insert(text, a);
        }
    }
    // Keeps the order of the atoms, drops repeated names and leaves out atoms whose name could not
    // be fetched.
    QStringList names;
    for (quint32 a : atoms) {
        const QString name = m_names.value(a);
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

// Events come first so that m_generation is current, then a due snapshot, then one job per turn.
// The thread sleeps only when none of these has work. After a read it must go back through
// handleEvents() before sleeping: xcb may have taken events off the socket while waiting for a
// reply, and poll would not report those.
void XcbSelectionReader::run()
{
    while (!m_stop.load()) {
        handleEvents();
        if (xcb_connection_has_error(m_connection))
            return;
        if (m_readGeneration != m_generation) {
            readSnapshot();
            continue;
        }
        // The job is moved out under the lock and served after its release, so a slow owner does
        // not block callers of read().
        std::optional<Job> job;
        {
            std::lock_guard guard(m_jobsLock);
            if (!m_jobs.empty()) {
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
        }
        if (job) {
            serve(std::move(*job));
            continue;
        }
        waitForActivity(-1);
    }
}

// Sleeps until the X socket or the wake descriptor is readable. The result is false on a timeout
// or a failed poll; callers check their own conditions again either way.
bool XcbSelectionReader::waitForActivity(int timeoutMs)
{
    pollfd fds[2] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    const int ready = poll(fds, 2, timeoutMs);
    if (ready > 0 && (fds[1].revents & POLLIN)) {
        quint64 count;
        // Reading resets the counter, so several wake-ups merge into one. No job gets lost by
        // that, even when waitFor() drains it, because run() looks at the queue before it sleeps.
        // The :: is needed because the member read() hides the system call.
        [[maybe_unused]] const auto drained = ::read(m_wakeFd, &count, sizeof count);
    }
    return ready > 0;
}

void XcbSelectionReader::handleEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // The top bit marks events sent by another client, as owners do with their selection
        // answers: 159 becomes 31, XCB_SELECTION_NOTIFY.
        const quint8 type = event->response_type & 0x7f;
        // The server assigns extension event numbers at run time, hence the base taken from the
        // extension data.
        if (type == m_xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY) {
            const auto *notify = reinterpret_cast<xcb_xfixes_selection_notify_event_t *>(event);
            if (notify->selection == m_clipboard) {
                // Losing an owner counts as a change too; m_owner is then XCB_WINDOW_NONE.
                ++m_generation;
                m_owner = notify->owner;
                m_ownerTime = notify->selection_timestamp;
            }
        } else if (type == XCB_SELECTION_NOTIFY) {
            const auto *notify = reinterpret_cast<xcb_selection_notify_event_t *>(event);
            // Target, time and property must all match the current request, so an answer to an
            // abandoned one is ignored. A property of none is how an owner refuses.
            if (notify->requestor == m_window && notify->target == m_pending.target &&
                notify->time == m_pending.time &&
                (notify->property == m_pending.property || notify->property == XCB_ATOM_NONE)) {
                m_pending.answered = true;
                m_pending.answer = notify->property;
            }
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event);
            if (notify->window == m_window && notify->atom == m_pending.property &&
                notify->state == XCB_PROPERTY_NEW_VALUE)
                m_pending.newValue = true;
        }
        free(event);
    }
}

// Handles events until done() holds. done() is tested before the generation and the deadline, so
// an answer that has arrived wins over both. Each call starts a fresh deadline, which means an
// INCR transfer gets the full time for every piece and may take longer in total.
XcbSelectionReader::Outcome XcbSelectionReader::waitFor(const std::function<bool()> &done, quint64 generation)
{
    auto deadline = Clock::now() + std::chrono::milliseconds(m_options.timeoutMs);
    for (;;) {
        handleEvents();
        if (m_stop.load() || xcb_connection_has_error(m_connection))
            return Outcome::Stopped;
        if (done())
            return Outcome::Ok;
        if (m_generation != generation)
            return Outcome::Superseded;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return Outcome::Unanswered;
        // The cast cuts off fractions: with 5.7 ms left, left is 5, and polling for 6 covers the
        // whole remainder.
        waitForActivity(int(left.count()) + 1);
    }
}

// Window and timestamp together identify one ownership, so the same window is asked again once it
// takes the selection anew.
bool XcbSelectionReader::ownerIsDead() const
{
    return m_deadOwner && m_deadOwner->first == m_owner && m_deadOwner->second == m_ownerTime;
}

// Asks the owner for one target and waits for the result. out is written only when the data was
// read completely, and an owner that misses a deadline is remembered, so later calls for it return
// at once without sending anything.
XcbSelectionReader::Outcome XcbSelectionReader::convert(quint32 target, qint64 maxBytes, QByteArray *out)
{
    if (m_owner == XCB_WINDOW_NONE || target == XCB_ATOM_NONE)
        return Outcome::Refused;
    if (ownerIsDead())
        return Outcome::Unanswered;
    const quint64 generation = m_generation;
    const quint32 property = m_properties.at(m_nextProperty);
    m_nextProperty = (m_nextProperty + 1) % kPropertyCount;
    // Clears what an earlier, abandoned transfer may have left in this property, so it cannot pass
    // for the new answer.
    xcb_delete_property(m_connection, m_window, property);
    m_pending = {target, property, m_ownerTime, false, XCB_ATOM_NONE, false};
    xcb_convert_selection(m_connection, m_window, m_clipboard, target, property, m_ownerTime);
    // Requests stay in xcb's buffer until flushed; without this the wait would run into its
    // deadline.
    xcb_flush(m_connection);
    m_requestsSent.fetch_add(1);
    Outcome outcome = waitFor([this] { return m_pending.answered; }, generation);
    if (outcome == Outcome::Ok)
        outcome = m_pending.answer == XCB_ATOM_NONE ? Outcome::Refused
                                                    : readProperty(property, maxBytes, out);
    // An answer and a change of owner can be handled in the same pass, and waitFor() then reports
    // Ok. This check keeps the old owner's data from being taken for the new generation.
    if (outcome == Outcome::Ok && m_generation != generation)
        outcome = Outcome::Superseded;
    if (outcome == Outcome::Unanswered)
        m_deadOwner = std::pair(m_owner, m_ownerTime);
    m_pending = {};
    return outcome;
}

XcbSelectionReader::Outcome XcbSelectionReader::readProperty(quint32 property, qint64 maxBytes,
                                                             QByteArray *out)
{
    const quint64 generation = m_generation;
    // A request for zero bytes returns just the type and, in bytes_after, the full size, so the
    // limit is checked before any data is fetched.
    auto probe = reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr));
    // The property does not exist. readIncremental() relies on this result to skip notices that
    // have no data behind them.
    if (!probe || probe->type == XCB_ATOM_NONE)
        return Outcome::Refused;
    if (probe->type == m_incrAtom) {
        auto value = reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_window, property, m_incrAtom, 0, 1), nullptr));
        // Stays 0 if the announcement carries no number; the limit then applies to the pieces
        // alone.
        quint32 lowerBound = 0;
        if (value && xcb_get_property_value_length(value.get()) >= 4)
            memcpy(&lowerBound, xcb_get_property_value(value.get()), 4);
        return readIncremental(property, lowerBound, maxBytes, out, generation);
    }
    const quint32 size = probe->bytes_after;
    if (qint64(size) > maxBytes) {
        xcb_delete_property(m_connection, m_window, property);
        xcb_flush(m_connection);
        return Outcome::TooLarge;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(size));
    // Offsets count units of four bytes. A property of 10 MiB is read at offsets 0, 1048576 and
    // 2097152, giving 4, 4 and 2 MiB. An empty property skips the loop and yields Ok with no
    // bytes.
    while (quint32(bytes.size()) < size) {
        const quint32 offsetUnits = quint32(bytes.size()) / 4;
        auto piece = reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, m_window, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, offsetUnits, kPieceBytes / 4),
                                   nullptr));
        if (!piece)
            return Outcome::Refused;
        const int length = xcb_get_property_value_length(piece.get());
        // No progress means the property shrank or vanished; going on would repeat the same
        // request forever.
        if (length <= 0)
            break;
        bytes.append(static_cast<const char *>(xcb_get_property_value(piece.get())), length);
        if (piece->bytes_after == 0)
            break;
    }
    // Frees the server's copy and, within an INCR transfer, tells the owner to send the next
    // piece.
    xcb_delete_property(m_connection, m_window, property);
    xcb_flush(m_connection);
    *out = std::move(bytes);
    return Outcome::Ok;
}

XcbSelectionReader::Outcome XcbSelectionReader::readIncremental(quint32 property, qint64 lowerBound,
                                                                qint64 maxBytes, QByteArray *out,
                                                                quint64 generation)
{
    // The size the owner announces is a lower bound: a transfer that starts too large is never started.
    if (lowerBound > maxBytes)
        return Outcome::TooLarge;
    QByteArray bytes;
    // Storing the announcement can already have set this flag, which must not count as the first
    // piece.
    m_pending.newValue = false;
    // Deleting the announcement asks for the first piece.
    xcb_delete_property(m_connection, m_window, property);
    xcb_flush(m_connection);
    for (;;) {
        const Outcome waited = waitFor([this] { return m_pending.newValue; }, generation);
        if (waited != Outcome::Ok)
            return waited;
        m_pending.newValue = false;
        QByteArray piece;
        // Each piece may use only what is left of the limit: with 100 allowed and 60 received, a
        // piece of 41 bytes ends the transfer as too large.
        const Outcome read = readProperty(property, maxBytes - bytes.size(), &piece);
        if (read == Outcome::TooLarge)
            return Outcome::TooLarge;
        if (read != Outcome::Ok)
            continue; // a notice for the deletion of the piece before
        if (piece.isEmpty())
            break; // the empty piece ends the transfer
        bytes += piece;
    }
    *out = std::move(bytes);
    return Outcome::Ok;
}

void XcbSelectionReader::readSnapshot()
{
    // Marked as read before the work starts, so a failed read is not repeated for the same owner.
    // A change during the read makes the two numbers differ again, and run() starts over.
    m_readGeneration = m_generation;
    Snapshot snapshot;
    snapshot.generation = m_generation;
    snapshot.owner = m_owner;
    if (m_owner != XCB_WINDOW_NONE && m_owner == m_ownWindow.load())
        return; // a write of ours: nothing to read, and the board has counted it already
    if (m_owner != XCB_WINDOW_NONE) {
        QByteArray raw;
        const Outcome listed = convert(m_targetsAtom, kTargetsLimit, &raw);
        // Nothing is reported for an abandoned read.
        if (listed == Outcome::Superseded || listed == Outcome::Stopped)
            return;
        // A refused or oversized list still leads to a snapshot, with no targets and this flag
        // false.
        snapshot.unanswered = listed == Outcome::Unanswered;
        if (listed == Outcome::Ok) {
            QList<quint32> atoms;
            // Each atom takes four bytes and an incomplete rest is ignored: 10 bytes give two
            // atoms.
            for (qsizetype at = 0; at + 4 <= raw.size(); at += 4) {
                quint32 a;
                memcpy(&a, raw.constData() + at, 4);
                atoms << a;
            }
            snapshot.targets = atomNames(atoms);
        }
        for (const QString &name : std::as_const(m_options.readAhead)) {
            if (!snapshot.targets.contains(name))
                continue;
            QByteArray bytes;
            const Outcome read = convert(atom(name), kReadAheadLimit, &bytes);
            if (read == Outcome::Superseded || read == Outcome::Stopped)
                return;
            if (read == Outcome::Ok)
                snapshot.readAhead.insert(name, bytes);
            // Further requests to this owner would fail at once, so the remaining names are
            // skipped. What was read so far is still reported.
            if (read == Outcome::Unanswered) {
                snapshot.unanswered = true;
                break;
            }
        }
    }
    QMetaObject::invokeMethod(
        this, [this, snapshot = std::move(snapshot)] { Q_EMIT snapshotReady(snapshot); },
        Qt::QueuedConnection);
}

void XcbSelectionReader::serve(Job job)
{
    // Atoms and data of another owner must not answer this job: one made for generation 3 gets
    // nothing once generation 4 has begun.
    if (job.generation != m_generation || m_readGeneration != m_generation) {
        answer(std::move(job.done), std::nullopt);
        return;
    }
    QByteArray bytes;
    // A negative limit counts as 0, which lets only an empty representation through.
    const Outcome outcome = convert(atom(job.target), std::max<qint64>(job.maxBytes, 0), &bytes);
    answer(std::move(job.done), outcome == Outcome::Ok ? std::optional(std::move(bytes)) : std::nullopt);
}
