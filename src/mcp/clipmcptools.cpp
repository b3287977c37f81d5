/*
 * Answers one named tool call with JSON read from the clip store. ClipMCPTools::run gathers a
 * Moment and saves, then lets BackgroundRead call answer, whose ToolCall picks the method by tool
 * name. Lists, searches and the latest clip share fetchShareable, which pages through rows that
 * shareableQuery already limits to the window and applies Filter::matches in memory; a lookup by
 * id skips that query and so needs isShareable. Clips leave through clipRecord, while the overview
 * tool mostly tallies columns without loading whole clips.
 */
#include "mcp/clipmcptools.h"

#include "clips/clipservice.h"
#include "mcp/backgroundread.h"
#include "mcp/clipmcphost.h"
#include "model/clipkind.h"
#include "model/graphemes.h"
#include "model/modelcontext.h"
#include "model/textutil.h"
#include "model/uuidtext.h"
#include "platform/clock.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

// Names the same ten values as typeValues(); a new one belongs in both, or the failure text and
// the overview disagree.
const QString kTypeText = QStringLiteral(
    "type must be one of: text, richText, link, image, file, code, color, email, phone, screenshot.");
const QString kSinceText = QStringLiteral("since must be an ISO 8601 date such as 2026-11-30.");
const QString kUntilText = QStringLiteral("until must be an ISO 8601 date such as 2026-11-30.");
const QString kQueryText = QStringLiteral("query is required.");
const QString kIdText = QStringLiteral("id must be a clip id from list_clips or search_clips.");
// Serves twice: as a value of the type argument, and as the mark that a screenshot carries in its
// clip's language field.
const QString kScreenshot = QStringLiteral("screenshot");

// A whole JSON number; anything else counts as absent.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // A fraction is refused, not rounded: a limit of 2.5 counts as absent and the caller's default
    // applies.
    if (!std::isfinite(d) || d != std::floor(d))
        return std::nullopt;
    // Clamped before the cast, because converting a double outside the range of qint64 is
    // undefined. A double holds whole numbers of this size exactly, and offset plus page size
    // cannot overflow later.
    return qint64(std::clamp(d, -1e15, 1e15));
}

// Tells whether a parsed query restricts anything. A broken pattern counts as a criterion, so
// matches() still consults the query instead of skipping it.
bool hasCriterion(const ParsedSearch &s)
{
    return !s.terms.isEmpty() || !s.kinds.isEmpty() || !s.apps.isEmpty() || s.pinned || s.sensitive ||
        s.image || s.screenshot || s.regex.has_value() || s.badRegex;
}

// The shareable rule as store conditions. isShareable states the same rule for a clip already
// loaded, so the two must change together. Callers add their own order and limit.
ClipQuery shareableQuery(const QDateTime &since)
{
    ClipQuery q;
    q.andWhere(QStringLiteral("isSensitive = 0"));
    q.andWhere(QStringLiteral("lastUsedAt >= ?"), {since.toMSecsSinceEpoch()});
    return q;
}

const QStringList &typeValues()
{
    static const QStringList values{QStringLiteral("text"),  QStringLiteral("richText"),
                                    QStringLiteral("link"),  QStringLiteral("image"),
                                    QStringLiteral("file"),  QStringLiteral("code"),
                                    QStringLiteral("color"), QStringLiteral("email"),
                                    QStringLiteral("phone"), kScreenshot};
    return values;
}

// One tool call on one context, with the moment it was asked at. Any thread.
class ToolCall
{
public:
    ToolCall(ModelContext *context, const ClipMCPTools::Moment &moment)
        : m_context(context)
        , m_moment(moment)
    { }

    MCPToolOutcome run(const QString &tool, const QJsonObject &arguments) const;

private:
    struct ScanResult
    {
        QList<ClipItem> clips;
        // Set only when one more matching clip was really met, so stopping at the scan bound
        // leaves it false.
        bool hasMore = false;
        // The search's regular expression ran out of time: clips holds what it found by then.
        bool cutShort = false;
    };

    MCPToolOutcome overview() const;
    MCPToolOutcome listClips(const QJsonObject &arguments, bool search) const;
    MCPToolOutcome getClip(const QJsonObject &arguments) const;
    MCPToolOutcome getLatestClip() const;

    QDateTime windowStart() const;
    bool isShareable(const ClipItem &clip) const;
    // Most recently used first; at most kScanBound clips are looked at.
    ScanResult fetchShareable(const ClipMCPTools::Filter &filter, qint64 offset, qint64 limit) const;
    QList<Pinboard> boards() const;
    QHash<QString, QString> boardNames() const;
    // Nothing when the arguments are acceptable; else the failure text.
    std::optional<QString> makeFilter(const QJsonObject &arguments, ClipMCPTools::Filter &filter) const;
    std::optional<qint64> count(const ClipQuery &query) const;

    ModelContext *m_context;
    ClipMCPTools::Moment m_moment;
};

} // namespace

// All conditions must hold, and the first that fails ends the test. The query comes last because
// its pattern may cost time from the budget. Neither since nor sensitivity is tested here:
// fetchShareable puts both into the store query, and a caller using this alone must do likewise.
bool ClipMCPTools::Filter::matches(const ClipItem &clip, const SearchBudget *budget) const
{
    if (until && clip.lastUsedAt > *until)
        return false;
    if (screenshot && clip.language != kScreenshot)
        return false;
    if (!types.isEmpty() && !types.contains(clip.kindRaw))
        return false;
    // Part of the name is enough, in either case: "term" finds "Terminal".
    if (app && !clip.sourceApp.contains(*app, Qt::CaseInsensitive))
        return false;
    if (boardIDs && !boardIDs->contains(clip.pinboardID))
        return false;
    // An absent value lets both sorts through, while false keeps just the clips that are not
    // pinned.
    if (pinned && *pinned != clip.isPinned())
        return false;
    if (query && hasCriterion(*query) && !query->matches(clip, false, budget))
        return false;
    return true;
}

ClipMCPTools::ClipMCPTools(ClipService *service, Clock *clock, std::function<qint64()> windowDays,
                           QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_clock(clock)
    , m_windowDays(std::move(windowDays))
{ }

ClipMCPTools::~ClipMCPTools() = default;

void ClipMCPTools::run(const QString &tool, const QJsonObject &arguments, MCPHost::ToolDone done)
{
    // Everything read from the clock, the setting and the service is gathered here, before the
    // background work starts, so that work touches no member of this object. Without a setting
    // function the window is 30 days.
    const Moment moment{m_clock->now(), m_windowDays ? m_windowDays() : 30, m_service->lastCapture(),
                        m_regexBudgetSpent};
    m_service->saveNow();
    // The lambda holds its own copies of tool, arguments and moment, because the caller's
    // references may be gone by the time it runs. It calls a static method and does not capture
    // this.
    BackgroundRead::run<MCPToolOutcome>(
        m_service->container(), this,
        [tool, arguments, moment](ModelContext *context) { return answer(context, tool, arguments, moment); },
        std::move(done));
}

MCPToolOutcome ClipMCPTools::answer(ModelContext *context, const QString &tool, const QJsonObject &arguments,
                                    const Moment &moment)
{
    return ToolCall(context, moment).run(tool, arguments);
}

// Names are compared exactly, case included. Listing and searching share one method; the flag
// makes the query compulsory and applies it.
MCPToolOutcome ToolCall::run(const QString &tool, const QJsonObject &arguments) const
{
    if (tool == QLatin1String("overview"))
        return overview();
    if (tool == QLatin1String("list_clips"))
        return listClips(arguments, false);
    if (tool == QLatin1String("search_clips"))
        return listClips(arguments, true);
    if (tool == QLatin1String("get_clip"))
        return getClip(arguments);
    if (tool == QLatin1String("get_latest_clip"))
        return getLatestClip();
    return MCPToolOutcome::failure(QStringLiteral("Unknown tool: ") + tool);
}

// Start of the history window, counted back in whole 24-hour steps from the moment of the call,
// not from midnight: 7 days at 15:00 UTC on the 10th gives 15:00 UTC on the 3rd. As now is fixed
// in the Moment, repeated calls within one tool call agree.
QDateTime ToolCall::windowStart() const
{
    // The unlimited window still needs a real date, since its milliseconds go into the store
    // query.
    if (m_moment.windowDays < 1)
        return QDateTime::fromMSecsSinceEpoch(ClipFetch::kDistantPastMs, Qt::UTC);
    return m_moment.now.addSecs(-m_moment.windowDays * 86'400);
}

std::optional<qint64> ToolCall::count(const ClipQuery &query) const
{
    return m_context ? m_context->countClips(query) : std::nullopt;
}

// For clips fetched without shareableQuery, as get_clip does by id.
bool ToolCall::isShareable(const ClipItem &clip) const
{
    return !clip.isSensitive && clip.lastUsedAt >= windowStart();
}

QString ClipMCPTools::isoText(const QDateTime &date)
{
    // The Z in the format is literal text, so the conversion to UTC must come first; otherwise a
    // local time would be labelled as UTC.
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

std::optional<QDateTime> ClipMCPTools::parseDate(const QString &text, bool endOfDay)
{
    // Qt's ISO reader also takes a date alone or a time without a zone; an internet date-time needs both.
    static const QRegularExpression dateTime(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}[Tt]\d{2}:\d{2}:\d{2}(\.\d+)?([Zz]|[+-]\d{2}:\d{2})$)"));
    static const QRegularExpression dateOnly(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}$)"));
    if (dateTime.match(text).hasMatch()) {
        QString normal = text;
        // The pattern admits small letters, so they are raised before Qt reads the text:
        // "2026-11-30t08:00:00z" becomes "2026-11-30T08:00:00Z".
        normal.replace(QLatin1Char('t'), QLatin1Char('T')).replace(QLatin1Char('z'), QLatin1Char('Z'));
        const QDateTime parsed = QDateTime::fromString(normal, Qt::ISODateWithMs);
        // The pattern checks only the shape. A month 13 passes it and is caught here, then fails
        // the date-only pattern too and ends as nothing.
        if (parsed.isValid())
            return parsed;
    }
    if (dateOnly.match(text).hasMatch()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        // Days are taken in local time. With endOfDay, "2026-11-30" reaches 23:59:59.999 of that
        // day; a text that carries a time never comes here, so the flag does not alter it.
        if (day.isValid())
            return endOfDay ? day.endOfDay() : day.startOfDay();
    }
    return std::nullopt;
}

QString ClipMCPTools::categoryTitle(const QString &kindRaw)
{
    const auto kind = ClipKinds::fromRaw(kindRaw);
    // A kind this build does not know is shown as text, matching the fallback for type_title in
    // clipRecord.
    if (!kind)
        return QStringLiteral("Text");
    return ClipGroups::title(ClipKinds::group(*kind));
}

QList<Pinboard> ToolCall::boards() const
{
    return m_context ? m_context->fetchBoards().value_or(QList<Pinboard>()) : QList<Pinboard>();
}

// Keyed by the id text that clips hold in pinboardID. Built once per answer, so that a page of
// records needs no board lookup in the store for each clip.
QHash<QString, QString> ToolCall::boardNames() const
{
    QHash<QString, QString> names;
    for (const Pinboard &board : boards())
        names.insert(board.idText(), board.name);
    return names;
}

// Builds the JSON for one clip and checks nothing about whether it may be shared; callers pass
// only clips that passed that rule. textLimit caps the clip's text or an image's recognised text,
// counted in graphemes.
QJsonObject ClipMCPTools::clipRecord(const ClipItem &clip, const QHash<QString, QString> &boardNames,
                                     int textLimit)
{
    const auto kind = ClipKinds::fromRaw(clip.kindRaw);
    QJsonObject r;
    r.insert(QStringLiteral("id"), uuidText(clip.id));
    // Passed on as stored, even when unknown; only the titles fall back to text.
    r.insert(QStringLiteral("type"), clip.kindRaw);
    r.insert(QStringLiteral("type_title"), ClipKinds::title(kind.value_or(ClipKind::Text)));
    r.insert(QStringLiteral("category"), categoryTitle(clip.kindRaw));
    // The language field has two uses: on an image or file it can mark a screenshot, on code it
    // names the language. The kind therefore has to be checked before reading it.
    r.insert(QStringLiteral("is_screenshot"),
             (kind == ClipKind::Image || kind == ClipKind::File) && clip.language == kScreenshot);
    r.insert(QStringLiteral("source_app"), clip.sourceApp);
    r.insert(QStringLiteral("device"), clip.deviceName);
    r.insert(QStringLiteral("pinned"), clip.isPinned());
    r.insert(QStringLiteral("copied_at"), isoText(clip.createdAt));
    r.insert(QStringLiteral("last_used_at"), isoText(clip.lastUsedAt));
    r.insert(QStringLiteral("use_count"), clip.useCount);
    // The key is present in every record, null when the clip is not pinned or its board is not
    // among the names. The keys after it are left out when they have no value.
    const auto board = boardNames.constFind(clip.pinboardID);
    r.insert(QStringLiteral("board"),
             clip.isPinned() && board != boardNames.constEnd() ? QJsonValue(*board)
                                                               : QJsonValue(QJsonValue::Null));
    if (!clip.sourceBundleID.isEmpty())
        r.insert(QStringLiteral("source_bundle_id"), clip.sourceBundleID);
    if (!clip.title.isEmpty())
        r.insert(QStringLiteral("title"), clip.title);
    if (kind == ClipKind::Code && !clip.language.isEmpty())
        r.insert(QStringLiteral("language"), clip.language);

    if (kind == ClipKind::Image) {
        QJsonObject image{{QStringLiteral("width"), clip.imageWidth},
                          {QStringLiteral("height"), clip.imageHeight},
                          {QStringLiteral("bytes"), clip.byteCount}};
        if (!clip.ocrText.isEmpty()) {
            // Cutting by graphemes keeps an emoji or a letter with its accent whole. The sizes
            // compared below are in UTF-16 units on both sides, so a shorter cut means that
            // something was dropped.
            const QString cut = Graphemes::prefix(clip.ocrText, textLimit);
            image.insert(QStringLiteral("ocr_text"), cut);
            if (cut.size() < clip.ocrText.size())
                image.insert(QStringLiteral("ocr_truncated"), true);
        }
        r.insert(QStringLiteral("image"), image);
    } else if (kind == ClipKind::File) {
        const QStringList names = clip.fileNames();
        // The full number, while the names stop at kMaxFileNames: 120 files give a count of 120
        // and 50 names.
        r.insert(QStringLiteral("file_count"), names.size());
        r.insert(QStringLiteral("file_names"), QJsonArray::fromStringList(names.mid(0, kMaxFileNames)));
    } else {
        // Also the path for unknown kinds. In a list, a text of 1000 plain letters yields 400 of
        // them, a text_length of 1000 and truncated true, so a client knows to ask get_clip for
        // more.
        const QString cut = Graphemes::prefix(clip.text, textLimit);
        r.insert(QStringLiteral("text"), cut);
        r.insert(QStringLiteral("text_length"), qint64(Graphemes::count(clip.text)));
        r.insert(QStringLiteral("truncated"), cut.size() < clip.text.size());
    }
    return r;
}

// Walks the window in batches and keeps the matches from offset up to limit. Both count matching
// clips, not rows, because the filter runs here and not in the store.
ToolCall::ScanResult ToolCall::fetchShareable(const ClipMCPTools::Filter &filter, qint64 offset,
                                              qint64 limit) const
{
    ScanResult result;
    ModelContext *context = m_context;
    // One budget for the whole scan, made outside the loop; a fresh one per batch or clip would
    // let a slow pattern run many times longer.
    const SearchBudget budget = m_moment.regexBudgetSpent ? SearchBudget(nullptr, m_moment.regexBudgetSpent)
                                                          : SearchBudget();
    qint64 skipped = 0;
    qint64 fetched = 0;
    while (true) {
        ClipQuery q = shareableQuery(filter.since);
        // The query is rebuilt for each batch, with the rows read so far as its starting row.
        q.sorted(ClipQuery::Sort::RecentFirst).limited(ClipMCPTools::kBatch, fetched);
        const QList<ClipItem> batch = context ? context->fetchClips(q).value_or(QList<ClipItem>())
                                              : QList<ClipItem>();
        // Reached with no context, after a failed read, or when the rows end exactly on a batch
        // boundary. Clips found earlier are still returned.
        if (batch.isEmpty())
            return result;
        for (const ClipItem &clip : batch) {
            if (!filter.matches(clip, &budget)) {
                // Every clip after this one would count as no match: the answer says it stopped here.
                if (budget.ranOut()) {
                    result.cutShort = true;
                    return result;
                }
                continue;
            }
            // Matches belonging to earlier pages are passed over. They are found again on every
            // call, as no cursor is kept between calls.
            if (skipped < offset) {
                ++skipped;
                continue;
            }
            // The page is full and this clip is one match too many, which proves that another page
            // exists: with offset 40 and limit 20, it is the 61st match.
            if (result.clips.size() >= limit) {
                result.hasMore = true;
                return result;
            }
            result.clips.append(clip);
        }
        // Counts rows, matching or not. A batch under 300 rows is the last one; otherwise the scan
        // ends after 20 batches, at 6000 rows.
        fetched += batch.size();
        // At the bound nothing further is known; a client that follows next_offset must be able to stop.
        if (batch.size() < ClipMCPTools::kBatch || fetched >= ClipMCPTools::kScanBound)
            return result;
    }
}

// Narrows a filter whose since the caller has already set to the window start. An argument of the
// wrong JSON type is ignored as if absent, while a string that cannot be used is a failure. After
// a failure the filter may be half filled and must be dropped.
std::optional<QString> ToolCall::makeFilter(const QJsonObject &arguments, ClipMCPTools::Filter &filter) const
{
    const QJsonValue type = arguments.value(QStringLiteral("type"));
    if (type.isString()) {
        const QString value = type.toString();
        // Tested first because a screenshot is a mark on a clip and sets a flag, whereas the other
        // values name a kind.
        if (value == kScreenshot)
            filter.screenshot = true;
        else if (ClipKinds::fromRaw(value))
            filter.types = {value};
        else
            return kTypeText;
    }

    const QJsonValue app = arguments.value(QStringLiteral("app"));
    if (app.isString()) {
        const QString value = TextUtil::trimSpacesAndTabs(app.toString());
        // A blank name sets no filter; it is not an error.
        if (!value.isEmpty())
            filter.app = value;
    }

    const QJsonValue board = arguments.value(QStringLiteral("board"));
    if (board.isString()) {
        const QString value = TextUtil::trimSpacesAndTabs(board.toString());
        if (!value.isEmpty()) {
            // A set, because names are compared without case and need not be unique: boards "Work"
            // and "work" are both selected.
            QSet<QString> ids;
            QStringList names;
            for (const Pinboard &b : boards()) {
                names << b.name;
                if (b.name.compare(value, Qt::CaseInsensitive) == 0)
                    ids.insert(b.idText());
            }
            // The failure lists the existing names so that the client can correct itself. An empty
            // set never reaches the filter, where it would match no clip at all.
            if (ids.isEmpty()) {
                return QString(QStringLiteral("No board named ") + value + QStringLiteral(". Boards: ") +
                               (names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "))) +
                               QLatin1Char('.'));
            }
            filter.boardIDs = ids;
        }
    }

    const QJsonValue pinned = arguments.value(QStringLiteral("pinned"));
    if (pinned.isBool())
        filter.pinned = pinned.toBool();

    const QJsonValue since = arguments.value(QStringLiteral("since"));
    if (since.isString()) {
        const auto date = ClipMCPTools::parseDate(since.toString());
        if (!date)
            return kSinceText;
        // The later date wins, so a client can shorten the window but not reach behind it: with 30
        // days set, a since of 90 days ago still starts 30 days ago.
        filter.since = std::max(*date, filter.since);
    }

    const QJsonValue until = arguments.value(QStringLiteral("until"));
    if (until.isString()) {
        // A day given alone stands for the whole of it, as the tool's description promises.
        const auto date = ClipMCPTools::parseDate(until.toString(), true);
        if (!date)
            return kUntilText;
        // Not compared with since. An until before it is accepted and gives an empty list.
        filter.until = *date;
    }
    return std::nullopt;
}

MCPToolOutcome ToolCall::listClips(const QJsonObject &arguments, bool search) const
{
    ClipMCPTools::Filter filter;
    // Must precede makeFilter, which takes the later of this and the client's date.
    filter.since = windowStart();
    QString query;
    if (search) {
        const QJsonValue value = arguments.value(QStringLiteral("query"));
        query = value.isString() ? value.toString().trimmed() : QString();
        if (query.isEmpty())
            return MCPToolOutcome::failure(kQueryText);
    }
    if (const auto failure = makeFilter(arguments, filter))
        return MCPToolOutcome::failure(*failure);
    if (search)
        filter.query = ParsedSearch::parse(query);

    // Out-of-range values are pulled in, not refused: 0 becomes 1 and 500 becomes 50, while a
    // missing or fractional limit becomes 20.
    const qint64 limit = std::clamp<qint64>(
        wholeNumber(arguments.value(QStringLiteral("limit"))).value_or(20), 1, 50);
    const qint64 offset = std::max<qint64>(wholeNumber(arguments.value(QStringLiteral("offset"))).value_or(0),
                                           0);

    const ScanResult scan = fetchShareable(filter, offset, limit);
    const QHash<QString, QString> boards = boardNames();
    QJsonArray records;
    for (const ClipItem &clip : scan.clips)
        records.append(ClipMCPTools::clipRecord(clip, boards, ClipMCPTools::kListTextLimit));

    QJsonObject payload{{QStringLiteral("clips"), records},
                        {QStringLiteral("count"), records.size()},
                        {QStringLiteral("has_more"), scan.hasMore},
                        {QStringLiteral("offset"), offset}};
    // Counted in matches, as offset is. A page of 20 from offset 20 points to 40; the key is
    // absent on the last page, which tells the client to stop.
    if (scan.hasMore)
        payload.insert(QStringLiteral("next_offset"), offset + records.size());
    // Present only when true, as a record's "ocr_truncated" is.
    if (scan.cutShort)
        payload.insert(QStringLiteral("search_truncated"), true);

    const QString summary = search
        ? ClipMCPTools::tr("%Ln clips for “%1”", nullptr, int(records.size())).arg(query.left(40))
        : ClipMCPTools::tr("%Ln clips listed", nullptr, int(records.size()));
    return MCPToolOutcome::success(payload, summary);
}

MCPToolOutcome ToolCall::getClip(const QJsonObject &arguments) const
{
    // Stricter than QUuid, which also takes braces and turns unreadable text into a null id
    // instead of reporting it.
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    const QJsonValue value = arguments.value(QStringLiteral("id"));
    if (!value.isString() || !uuid.match(value.toString()).hasMatch())
        return MCPToolOutcome::failure(kIdText);
    const QList<ClipItem> found = m_context
        ? m_context->fetchClips(ClipQuery::withId(QUuid::fromString(value.toString())).limited(1))
              .value_or(QList<ClipItem>())
        : QList<ClipItem>();
    // A missing clip, a sensitive one and one outside the window get the same answer, so the reply
    // does not reveal that a hidden clip exists.
    if (found.isEmpty() || !isShareable(found.first()))
        return MCPToolOutcome::failure(ClipMCPHost::kNoSuchClip);
    return MCPToolOutcome::success(
        {{QStringLiteral("clip"),
          ClipMCPTools::clipRecord(found.first(), boardNames(), ClipMCPTools::kFullTextLimit)}},
        ClipMCPTools::tr("Opened 1 clip"));
}

MCPToolOutcome ToolCall::getLatestClip() const
{
    ClipMCPTools::Filter filter;
    filter.since = windowStart();
    // Uses the list scan with just the window set, so the first clip in recent order is the
    // answer. has_more is of no interest here.
    const ScanResult scan = fetchShareable(filter, 0, 1);
    // Also the outcome when the store holds clips but none of them is shareable.
    if (scan.clips.isEmpty())
        return MCPToolOutcome::failure(ClipMCPHost::kNoClipYet);
    return MCPToolOutcome::success(
        {{QStringLiteral("clip"),
          ClipMCPTools::clipRecord(scan.clips.first(), boardNames(), ClipMCPTools::kFullTextLimit)}},
        ClipMCPTools::tr("Opened the latest clip"));
}

MCPToolOutcome ToolCall::overview() const
{
    const QDateTime start = windowStart();
    ModelContext *context = m_context;

    // One pass over two short columns of the shareable clips gives their number, their kinds and the
    // screenshots: a dozen separate counts would each walk the whole window again.
    qint64 shareable = 0;
    qint64 screenshots = 0;
    QHash<QString, qint64> perKind;
    if (context) {
        const auto rows = context->fetchClipColumns({QStringLiteral("kindRaw"), QStringLiteral("language")},
                                                    shareableQuery(start));
        // Values come in the order the columns were asked for: 0 is the kind, 1 the language. A
        // failed read counts as no rows.
        for (const QVariantList &row : rows.value_or(QList<QVariantList>())) {
            ++shareable;
            ++perKind[row.value(0).toString()];
            // A screenshot is counted under its own kind as well, so this number overlaps the
            // types and must not be added to them.
            if (row.value(1).toString() == kScreenshot)
                ++screenshots;
        }
    }

    QJsonObject payload;
    payload.insert(QStringLiteral("shareable_clips"), shareable);
    // The same window with the opposite sensitivity test. Only the number is given out, nothing
    // about the clips.
    ClipQuery sensitive;
    sensitive.andWhere(QStringLiteral("isSensitive <> 0"));
    sensitive.andWhere(QStringLiteral("lastUsedAt >= ?"), {start.toMSecsSinceEpoch()});
    payload.insert(QStringLiteral("hidden_sensitive_clips"), count(sensitive).value_or(0));

    // Fixes the order of the types, which a hash would not keep. Clips of a kind not listed here
    // still count in shareable_clips but get no entry.
    static const QList<ClipKind> order{ClipKind::Text,  ClipKind::RichText, ClipKind::Link,
                                       ClipKind::Image, ClipKind::File,     ClipKind::Color,
                                       ClipKind::Code,  ClipKind::Email,    ClipKind::Phone};
    QJsonArray types;
    for (ClipKind kind : order) {
        const QString raw = ClipKinds::raw(kind);
        const qint64 n = perKind.value(raw);
        if (n < 1)
            continue;
        types.append(QJsonObject{{QStringLiteral("type"), raw},
                                 {QStringLiteral("title"), ClipKinds::title(kind)},
                                 {QStringLiteral("category"), ClipMCPTools::categoryTitle(raw)},
                                 {QStringLiteral("count"), n}});
    }
    payload.insert(QStringLiteral("types"), types);
    payload.insert(QStringLiteral("screenshots"), screenshots);

    QHash<QString, qint64> perApp;
    if (context) {
        ClipQuery q = shareableQuery(start);
        // Only the 3000 most recently used clips are tallied, so in a larger history the app
        // counts can add up to less than shareable_clips.
        q.sorted(ClipQuery::Sort::RecentFirst).limited(ClipMCPTools::kTopAppsScan);
        for (const QVariantList &row :
             context->fetchClipColumns({QStringLiteral("sourceApp")}, q).value_or(QList<QVariantList>())) {
            const QString app = row.value(0).toString();
            if (!app.isEmpty())
                ++perApp[app];
        }
    }
    QList<std::pair<QString, qint64>> apps(perApp.keyValueBegin(), perApp.keyValueEnd());
    // Highest count first, then by name. Hash order is arbitrary, so without the second rule ties
    // could change places between calls, or fall in or out of the top ten.
    std::sort(apps.begin(), apps.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QJsonArray topApps;
    for (qsizetype i = 0; i < apps.size() && i < ClipMCPTools::kTopApps; ++i)
        topApps.append(
            QJsonObject{{QStringLiteral("app"), apps[i].first}, {QStringLiteral("clips"), apps[i].second}});
    payload.insert(QStringLiteral("top_apps"), topApps);

    QJsonArray boardCounts;
    // One count per board, covering its non-sensitive clips of any age: the history window is not
    // applied here.
    for (const Pinboard &board : boards()) {
        ClipQuery q;
        q.andWhere(QStringLiteral("pinboardID = ?"), {board.idText()});
        q.andWhere(QStringLiteral("isSensitive = 0"));
        boardCounts.append(QJsonObject{{QStringLiteral("name"), board.name},
                                       {QStringLiteral("clips"), count(q).value_or(0)}});
    }
    payload.insert(QStringLiteral("boards"), boardCounts);

    const qint64 days = m_moment.windowDays;
    payload.insert(QStringLiteral("history_window"),
                   days < 1 ? QStringLiteral("everything") : QStringLiteral("last %1 days").arg(days));
    payload.insert(QStringLiteral("type_values"), QJsonArray::fromStringList(typeValues()));

    if (context) {
        ClipQuery q = shareableQuery(start);
        // Newest means last used, not first copied. The key is left out when there is no such
        // clip.
        q.sorted(ClipQuery::Sort::RecentFirst).limited(1);
        const auto rows = context->fetchClipColumns({QStringLiteral("lastUsedAt")}, q);
        if (rows && !rows->isEmpty() && !rows->first().isEmpty()) {
            payload.insert(QStringLiteral("newest_clip_at"),
                           ClipMCPTools::isoText(
                               QDateTime::fromMSecsSinceEpoch(rows->first().first().toLongLong(), Qt::UTC)));
        }
    }
    if (m_moment.lastCapture)
        payload.insert(QStringLiteral("last_capture_at"), ClipMCPTools::isoText(*m_moment.lastCapture));

    return MCPToolOutcome::success(payload,
                                   ClipMCPTools::tr("Overview (%Ln clips)", nullptr, int(shareable)));
}
