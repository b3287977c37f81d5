/*
 * Answers the desktop's intents from the clip history. registerOn() ties each description to a
 * handler, which passes the gate and then either ingests a text or reads clips. Reads go through
 * findIntentClips() or readRecent(): both save pending changes first, then fetch and filter on a
 * worker, and the reply is sent from the callback back on the receiver's thread. A failed read
 * looks the same to the caller as an empty history.
 */
#include "mcp/clipintents.h"

#include "clips/clipservice.h"
#include "library/cancelflag.h"
#include "library/clipfetch.h"
#include "library/searchscan.h"
#include "mcp/backgroundread.h"
#include "mcp/snipvaleshortcuts.h"

namespace {

// Keeps the order of clips and stops as soon as limit are found. With limit 1 and the list image,
// text A, text B the result is text A alone; with limit 0 it is empty.
QList<ClipItem> usableFirst(const QList<ClipItem> &clips, qint64 limit)
{
    QList<ClipItem> kept;
    for (const ClipItem &clip : clips) {
        if (kept.size() >= limit)
            break;
        if (ClipIntents::isUsable(clip))
            kept.append(clip);
    }
    return kept;
}

QStringList texts(const QList<ClipItem> &clips)
{
    QStringList result;
    for (const ClipItem &clip : clips)
        result << clip.text;
    return result;
}

} // namespace

ClipIntents::ClipIntents(ClipService *service, QObject *parent)
    : QObject(parent)
    , m_service(service)
{ }

ClipIntents::~ClipIntents() = default;

// Works by exclusion: a kind other than these two counts as usable unless the clip is sensitive. A
// new kind whose content must not leave through an intent has to be named here too.
bool ClipIntents::isUsable(const ClipItem &clip)
{
    return clip.kindRaw != QLatin1String("image") && clip.kindRaw != QLatin1String("file") &&
        !clip.isSensitive;
}

QList<IntentDescription> ClipIntents::descriptions()
{
    IntentDescription latest;
    latest.id = kLatestClip;
    latest.title = tr("Get Latest Clip");
    latest.resultType = IntentDescription::ResultType::String;

    IntentDescription search;
    search.id = kSearchClips;
    search.title = tr("Search Clips");
    search.parameterSummary = tr("Search clips for %1").arg(QStringLiteral("${query}"));
    // The parameter ids must match both the ${query} placeholder in the summary and the keys the
    // handlers in registerOn() look up. The numbers given for limit are 5, 1 and 50; searchClips()
    // enforces the range 1 to 50 itself.
    search.parameters = {
        IntentParameter{QStringLiteral("query"), tr("Search for"), IntentParameter::Type::String, {}, {}, {}},
        IntentParameter{QStringLiteral("limit"), tr("Number of clips"), IntentParameter::Type::Integer,
                        qint64(kDefaultLimit), 1, kMaxLimit}};
    search.resultType = IntentDescription::ResultType::StringList;

    IntentDescription copy;
    copy.id = kCopyClip;
    copy.title = tr("Copy a Clip");
    copy.parameterSummary = tr("Copy the clip matching %1").arg(QStringLiteral("${query}"));
    copy.parameters = {IntentParameter{
        QStringLiteral("query"), tr("Search for"), IntentParameter::Type::String, QString(), {}, {}}};
    copy.resultType = IntentDescription::ResultType::String;

    IntentDescription add;
    add.id = kAddText;
    add.title = tr("Add Text to Snipvale");
    add.parameterSummary = tr("Add %1 to Snipvale").arg(QStringLiteral("${text}"));
    add.parameters = {
        IntentParameter{QStringLiteral("text"), tr("Text"), IntentParameter::Type::String, {}, {}, {}}};
    add.resultType = IntentDescription::ResultType::None;

    return {latest, search, copy, add};
}

bool ClipIntents::registerOn(IntentService *intents)
{
    bool ok = true;
    // The last branch takes whatever id the earlier ones did not match, so a fifth description
    // without a branch of its own would end up in addText().
    for (const IntentDescription &d : descriptions()) {
        IntentService::Handler handler;
        if (d.id == kLatestClip)
            handler = [this](const QVariantMap &, IntentService::Reply reply) {
                latestClip(reply);
            };
        else if (d.id == kSearchClips)
            handler = [this](const QVariantMap &a, IntentService::Reply reply) {
                // A limit that is absent or not a number converts to 0, which searchClips() raises
                // to 1.
                searchClips(a.value(QStringLiteral("query")).toString(),
                            a.value(QStringLiteral("limit")).toLongLong(), reply);
            };
        else if (d.id == kCopyClip)
            handler = [this](const QVariantMap &a, IntentService::Reply reply) {
                copyClip(a.value(QStringLiteral("query")).toString(), reply);
            };
        else
            handler = [this](const QVariantMap &a, IntentService::Reply reply) {
                addText(a.value(QStringLiteral("text")).toString(), reply);
            };
        // registerIntent() stands before && ok so that it still runs after an earlier failure; the
        // other way round, one refused intent would keep the later ones from being registered.
        ok = intents->registerIntent(d, std::move(handler)) && ok;
    }
    intents->setShortcuts(SnipvaleShortcuts::appShortcuts());
    return ok;
}

// The refusal is already sent when this gives false, so the caller must return without replying a
// second time.
bool ClipIntents::passGate(const IntentService::Reply &reply) const
{
    if (const auto blocked = m_gate.check()) {
        reply(IntentResult{{}, blocked->reason});
        return false;
    }
    return true;
}

void ClipIntents::latestClip(const IntentService::Reply &reply)
{
    if (!passGate(reply))
        return;
    // Only the 20 most recent clips are looked at. If none of them is usable the answer is an
    // empty string, not an error, even when an older clip would qualify.
    readRecent(kLatestLook, 1, [reply](const QList<ClipItem> &usable) {
        reply(IntentResult{usable.isEmpty() ? QString() : usable.first().text, {}});
    });
}

void ClipIntents::searchClips(const QString &query, qint64 limit, const IntentService::Reply &reply)
{
    if (!passGate(reply))
        return;
    findIntentClips(query, std::clamp<qint64>(limit, 1, kMaxLimit), [reply](const QList<ClipItem> &clips) {
        reply(IntentResult{texts(clips), {}});
    });
}

void ClipIntents::copyClip(const QString &query, const IntentService::Reply &reply)
{
    if (!passGate(reply))
        return;
    // No match is answered with an empty string, as in latestClip(). The copy function is looked
    // up only when the search has finished, so one set in the meantime is used.
    findIntentClips(query, 1, [this, reply](const QList<ClipItem> &clips) {
        if (clips.isEmpty()) {
            reply(IntentResult{QString(), {}});
            return;
        }
        if (!m_copy) {
            reply(IntentResult{{}, tr("Snipvale cannot copy clips right now.")});
            return;
        }
        m_copy(clips.first());
        reply(IntentResult{clips.first().text, {}});
    });
}

void ClipIntents::addText(const QString &text, const IntentService::Reply &reply)
{
    if (!passGate(reply))
        return;
    CapturedClip clip;
    clip.kind = ClipKind::Text;
    clip.text = text;
    clip.sourceApp = QStringLiteral("Shortcuts");
    // Answered once the ingest ran, whatever it kept, so a caller that reads next sees the text.
    m_service->ingest(clip).then(this,
                                 [reply](const std::optional<IngestResult> &) { reply(IntentResult{}); });
}

void ClipIntents::findIntentClips(const QString &query, qint64 limit, Found done)
{
    const QString trimmed = query.trimmed();
    // A negative limit must not reach ids.mid() below, which takes a negative length to mean the
    // whole rest of the list.
    limit = std::max<qint64>(limit, 0);
    if (trimmed.isEmpty()) {
        readRecent(kRecentLook, limit, std::move(done));
        return;
    }
    // The scan reads on connections of its own, which see only what was saved.
    m_service->saveNow();
    // The worker captures the store itself and not this object, so the scan can finish even if the
    // intents are destroyed meanwhile; the result is then dropped.
    const auto store = m_service->container();
    BackgroundRead::run<QList<ClipItem>>(
        store, this,
        [store, trimmed, limit](ModelContext *context) {
            CancelFlag flag;
            const QList<QUuid> ids = scanMatches(store, LibraryFilter::all(), std::nullopt, trimmed, flag)
                                         .value_or(QList<QUuid>());
            // Unusable matches still take their places among the first few, so a search stays bounded.
            return context ? usableFirst(fetchClipsByIDs(ids.mid(0, limit * 4), context), limit)
                           : QList<ClipItem>();
        },
        std::move(done));
}

void ClipIntents::readRecent(int look, qint64 limit, Found done)
{
    // The reads run on a connection of their own, which sees only what was saved.
    m_service->saveNow();
    BackgroundRead::run<QList<ClipItem>>(
        m_service->container(), this,
        [look, limit](ModelContext *context) {
            // look bounds the fetch before the filter runs, so it counts unusable clips as well:
            // with look 60 and 58 images among them, at most 2 clips come back whatever the limit.
            const ClipQuery recent = ClipQuery::all(ClipQuery::Sort::RecentFirst).limited(look);
            return context ? usableFirst(context->fetchClips(recent).value_or(QList<ClipItem>()), limit)
                           : QList<ClipItem>();
        },
        std::move(done));
}
