// One computer of the end-to-end sync tests: Snipvale's store, clip service and settings as the application
// starts them, in the HOME it is given, without windows. The test drives it through its standard input, one
// JSON command a line, and reads one JSON answer a line: the edits a user makes in the Library, and every
// record of the store as the sync folder carries it, so that two computers can be compared.
#include "app/keyvaluestorewiring.h"
#include "app/syncmirrorwiring.h"
#include "clips/capturedclip.h"
#include "clips/clipservice.h"
#include "clips/syncfoldermirror.h"
#include "model/clipquery.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/settingsstore.h"
#include "model/syncmonitor.h"
#include "model/syncrecords.h"
#include "model/uuidtext.h"
#include "platform/platformlayers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// A blob's name in place of its bytes: the comparison needs only whether both sides hold the same bytes.
std::optional<QString> blobName(const QByteArray &bytes)
{
    // Equal bytes give the same 64 hex digits, so two dumps differ here exactly where the blobs
    // do, without carrying the data itself. A value comes back for every input, empty bytes
    // included.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Turns fetched records into an array that can be compared with the other computer's. A record
// that encode gives nothing for is left out without an error.
template<typename Record> QJsonArray records(const QList<Record> &list)
{
    QList<QJsonObject> encoded;
    for (const Record &record : list) {
        if (const auto fields = SyncRecords::encode(record, blobName))
            encoded << *fields;
    }
    // QJsonArray compares position by position, and the two stores may return the same records in
    // different orders. Sorted by id, rows fetched as b, a on one side and a, b on the other give
    // equal arrays.
    std::sort(encoded.begin(), encoded.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QStringLiteral("id")).toString() < b.value(QStringLiteral("id")).toString();
    });
    QJsonArray out;
    for (const QJsonObject &fields : std::as_const(encoded))
        out.append(fields);
    return out;
}

class Peer : public QObject
{
public:
    // startServices is static because it runs in the initializer list, before the other members
    // exist. The ready line goes out only once the services are up, and the driver waits for it
    // before its first command.
    Peer()
        : m_clips(startServices())
        , m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_input, &QSocketNotifier::activated, this, &Peer::readInput);
        answer({{QStringLiteral("ready"), true}});
    }

private:
    // In the order of the application's launch.
    static ClipService *startServices()
    {
        installKeyValueStore(Defaults::standard());
        SettingsStore::shared();
        installSyncMirror();
        ClipService *clips = ClipService::shared();
        SyncMonitor::shared();
        startSyncMirror();
        return clips;
    }

    ModelContext *context() const { return m_clips->mainContext(); }

    void readInput()
    {
        char buffer[4096];
        // One read for each activation: the notifier has reported input, so this does not block,
        // and whatever exceeds the buffer activates it again. Zero means the driver closed its
        // end, which ends this process just as the quit command does.
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            quit();
            return;
        }
        m_pending.append(buffer, n);
        qsizetype end;
        // A read can end inside a command or hold several. After {"op":"du the loop finds no
        // newline and keeps the bytes; when mp"} and a newline follow, the joined line runs once.
        while ((end = m_pending.indexOf('\n')) >= 0) {
            // A line that is not a JSON object becomes an empty one, so it has no op and is
            // answered as an unknown command.
            const QJsonObject command = QJsonDocument::fromJson(m_pending.left(end)).object();
            m_pending.remove(0, end + 1);
            run(command);
        }
    }

    void answer(const QJsonObject &reply)
    {
        // Compact form keeps the reply on one line, since line breaks inside strings are escaped;
        // the added newline is therefore the only one.
        const QByteArray line = QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        // Standard output to a pipe is buffered in blocks, so without the flush the driver would
        // wait for a reply that is still held here.
        std::fflush(stdout);
    }
    void fail(const QString &why) { answer({{QStringLiteral("error"), why}}); }

    std::optional<ClipItem> clip(const QJsonObject &command)
    {
        return m_clips->item(QUuid(command.value(QStringLiteral("id")).toString()));
    }

    // Each command gets exactly one answer, except quit, which gets none. Answers carry nothing
    // that names their command, and copy and delete answer later from the event loop, so the
    // driver must wait for each reply before it sends the next command. Fields a command lacks
    // read as empty strings.
    void run(const QJsonObject &command)
    {
        const QString op = command.value(QStringLiteral("op")).toString();
        const QString text = command.value(QStringLiteral("text")).toString();
        const QString name = command.value(QStringLiteral("name")).toString();
        if (op == QLatin1String("copy")) {
            CapturedClip captured;
            captured.text = text;
            captured.sourceApp = QStringLiteral("Sync test");
            auto *watcher = new QFutureWatcher<std::optional<IngestResult>>(this);
            connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, text] {
                watcher->deleteLater();
                // The id is looked up by text once ingest has finished. A failed fetch and an
                // empty result both answer "not stored".
                const auto clips = context()->fetchClips(
                    ClipQuery::all().andWhere(QStringLiteral("text = ?"), {text}));
                if (!clips || clips->isEmpty())
                    fail(QStringLiteral("not stored"));
                else
                    answer({{QStringLiteral("id"), uuidText(clips->first().id)}});
            });
            // The future is set after the connection, so a finish that comes at once is not
            // missed.
            watcher->setFuture(m_clips->ingest(captured));
        } else if (op == QLatin1String("edit")) {
            std::optional<ClipItem> item = clip(command);
            if (!item)
                return fail(QStringLiteral("no such clip"));
            m_clips->updateText(*item, text);
            answer({});
        } else if (op == QLatin1String("pin")) {
            std::optional<ClipItem> item = clip(command);
            if (!item)
                return fail(QStringLiteral("no such clip"));
            item->pinboardID = command.value(QStringLiteral("board")).toString();
            m_clips->updateItem(*item);
            answer({});
        } else if (op == QLatin1String("delete")) {
            auto *watcher = new QFutureWatcher<void>(this);
            connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
                watcher->deleteLater();
                answer({});
            });
            // The answer tells that the deletion has finished, not that a clip with this id
            // existed.
            watcher->setFuture(m_clips->deleteItems({QUuid(command.value(QStringLiteral("id")).toString())}));
        } else if (op == QLatin1String("board")) {
            const Pinboard board = m_clips->createBoard(name, QStringLiteral("star"),
                                                        QStringLiteral("#3478F6"));
            answer({{QStringLiteral("id"), uuidText(board.id)}});
        } else if (op == QLatin1String("snippet")) {
            m_clips->createSnippet(name, text, QStringLiteral("text.quote"));
            answer({});
        } else if (op == QLatin1String("transform")) {
            UserTransform transform(name, ScriptLanguage::JavaScript, text, QStringLiteral("wand.and.stars"));
            // Inserted through the context directly, unlike boards and snippets, which the clip
            // service creates itself; that is why markChanged follows on success.
            if (!context()->insert(transform))
                return fail(context()->lastError());
            m_clips->markChanged(true);
            answer({{QStringLiteral("id"), uuidText(transform.id)}});
        } else if (op == QLatin1String("setting")) {
            // A synced setting, the history limit, as its stepper in the settings window sets it.
            SyncedPrefs prefs = SettingsStore::shared()->prefs();
            // The current settings are read, one field is changed and the whole is written back,
            // so the others keep their values. A missing historyLimit reads as 0.
            prefs.historyLimit = command.value(QStringLiteral("historyLimit")).toInteger();
            SettingsStore::shared()->setPrefs(prefs);
            answer({});
        } else if (op == QLatin1String("dump")) {
            answer(dump());
        } else if (op == QLatin1String("quit")) {
            quit();
        } else {
            fail(QStringLiteral("unknown command ") + op);
        }
    }

    // A dump is whole or an error: if one of the four fetches fails, no partial lists go out that
    // could pass for a real difference between the computers.
    QJsonObject dump()
    {
        ModelContext *c = context();
        // The large data is fetched too, so that blobs take part in the comparison through their
        // hashes.
        const auto clips = c->fetchClips(ClipQuery::all().includingLargeData());
        const auto boards = c->fetchBoards();
        const auto transforms = c->fetchTransforms();
        const auto snippets = c->fetchSnippets();
        if (!clips || !boards || !transforms || !snippets)
            return {{QStringLiteral("error"), c->lastError()}};
        return {{QStringLiteral("clips"), records(*clips)},
                {QStringLiteral("boards"), records(*boards)},
                {QStringLiteral("transforms"), records(*transforms)},
                {QStringLiteral("snippets"), records(*snippets)},
                {QStringLiteral("historyLimit"), SettingsStore::shared()->prefs().historyLimit}};
    }

    void quit()
    {
        // Switched off first, because a closed input stays readable and would call quit again. The
        // mirror, if it is a sync folder mirror, then stops before the clip service shuts down.
        m_input.setEnabled(false);
        // As the application quits: what the mirror has not written out waits in the store's outbox.
        if (auto *mirror = qobject_cast<SyncFolderMirror *>(PlatformLayers::cloudMirror()))
            mirror->stop();
        m_clips->shutDown();
        QCoreApplication::quit();
    }

    // Shared instance, not owned here. It is declared before m_input, so the services start before
    // the notifier is created.
    ClipService *m_clips;
    QSocketNotifier m_input;
    // Bytes read after the last newline: the beginning of a command still to be completed.
    QByteArray m_pending;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // Set before Peer starts the services, so that whatever they derive from the application name,
    // as QStandardPaths does, already sees it. Commands sent before exec runs wait in the pipe.
    QCoreApplication::setApplicationName(QStringLiteral("snipvale"));
    Peer peer;
    return app.exec();
}
