#include "model/clipsearchindex.h"

#include "model/searchfold.h"
#include "model/sqlitehandle.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <sqlite3.h>
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

namespace ClipSearchIndex {

namespace {

constexpr char kTokenizerName[] = "snipvale_fold";
// Moves whenever what the splitter emits changes; a store indexed by another revision is indexed again.
constexpr int kSplitterRevision = 2;
// A join is a lone separator between two word characters; the piece across it takes this many characters
// either side. Three letters of each of two neighbouring words name the pair nearly as well as the words.
constexpr size_t kJoinReach = 3;
constexpr size_t kJoinPieceLength = 2 * kJoinReach + 1;
// Stands for "this field is too long to be split": no piece of real text has this form (every piece is
// three characters; this is five).
const QByteArray kLongMarker("\x01long");

QString splitterIdentity()
{
    UVersionInfo unicode;
    u_getUnicodeVersion(unicode);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(unicode, text);
    return QStringLiteral("%1/%2/unicode %3")
        .arg(QLatin1String(kTokenizerName))
        .arg(kSplitterRevision)
        .arg(QLatin1String(text));
}

// A text as the engine hands it out as UTF-16, which is how every reader of the store sees it. The engine
// stores UTF-8 and converts on the way out with rules of its own for malformed input; they are followed
// here exactly, so that the splitter sees the very text the matcher will be given.
QString engineUtf16(const unsigned char *in, qsizetype n)
{
    static const unsigned char trans1[] = {
        0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
        0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f,
        0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
        0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x00, 0x01, 0x02, 0x03, 0x00, 0x01, 0x00, 0x00,
    };
    QString out;
    out.reserve(n);
    const unsigned char *end = in + n;
    while (in < end) {
        uint32_t c = *in++;
        if (c >= 0xc0) {
            c = trans1[c - 0xc0];
            while (in != end && (*in & 0xc0) == 0x80)
                c = (c << 6) + (0x3f & *in++);
            if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
                c = 0xFFFD;
        }
        if (c <= 0xFFFF) {
            out.append(QChar(char16_t(c)));
        } else {
            const char16_t high = char16_t(((0xD8 + (((c - 0x10000) >> 18) & 0x03)) << 8) |
                                           uint8_t(((c >> 10) & 0x3F) + (((c - 0x10000) >> 10) & 0xC0)));
            const char16_t low = char16_t(((0xDC + ((c >> 8) & 0x03)) << 8) | uint8_t(c & 0xFF));
            out.append(QChar(high));
            out.append(QChar(low));
        }
    }
    return out;
}

// The code points of a text; an unpaired surrogate stands for itself.
std::vector<char32_t> codePoints(const QString &text)
{
    std::vector<char32_t> points;
    points.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            points.push_back(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            points.push_back(c.unicode());
        }
    }
    return points;
}

void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

// Three code points of at most 21 bits each fit one number, so that pieces are sorted and made distinct
// as numbers.
std::vector<uint64_t> pieceKeys(const std::vector<char32_t> &points)
{
    std::vector<uint64_t> keys;
    if (points.size() < 3)
        return keys;
    keys.reserve(points.size() - 2);
    for (size_t i = 0; i + 2 < points.size(); ++i)
        keys.push_back((uint64_t(points[i]) << 42) | (uint64_t(points[i + 1]) << 21) | points[i + 2]);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

QByteArray pieceBytes(uint64_t key)
{
    QByteArray piece;
    piece.reserve(12);
    appendUtf8(piece, char32_t(key >> 42));
    appendUtf8(piece, char32_t((key >> 21) & 0x1FFFFF));
    appendUtf8(piece, char32_t(key & 0x1FFFFF));
    return piece;
}

bool isWordPoint(char32_t c)
{
    return u_isalnum(UChar32(c));
}

// Where the pieces across joins start in a text's code points: at each lone separator between two word
// characters with kJoinReach characters on either side. Any text that holds the points holds these
// pieces, since whether a place is a join depends on its neighbours alone.
std::vector<size_t> joinPieceStarts(const std::vector<char32_t> &points)
{
    std::vector<size_t> starts;
    for (size_t i = kJoinReach; i + kJoinReach < points.size(); ++i) {
        if (isWordPoint(points[i - 1]) && !isWordPoint(points[i]) && isWordPoint(points[i + 1]))
            starts.push_back(i - kJoinReach);
    }
    return starts;
}

QByteArray joinPieceBytes(const std::vector<char32_t> &points, size_t start)
{
    QByteArray piece;
    piece.reserve(4 * kJoinPieceLength);
    for (size_t k = 0; k < kJoinPieceLength; ++k)
        appendUtf8(piece, points[start + k]);
    return piece;
}

// The splitter. Stateless: one instance serves every table and connection.
struct Splitter
{
};
Splitter g_splitter;

int splitterCreate(void *, const char **, int, Fts5Tokenizer **out)
{
    *out = reinterpret_cast<Fts5Tokenizer *>(&g_splitter);
    return SQLITE_OK;
}

void splitterDelete(Fts5Tokenizer *) { }

int splitterTokenize(Fts5Tokenizer *, void *context, int flags, const char *text, int length,
                     int (*token)(void *, int, const char *, int, int, int))
{
    // A query is made of pieces already; each quoted string of it is one piece (or the long-field mark).
    if (flags & FTS5_TOKENIZE_QUERY)
        return length > 0 ? token(context, 0, text, length, 0, length) : SQLITE_OK;
    if (length <= 0)
        return SQLITE_OK;
    if (length > kMaxIndexedBytes)
        return token(context, 0, kLongMarker.constData(), int(kLongMarker.size()), 0, 0);
    // ASCII, the usual case, folds to its lower case byte by byte; its pieces are read off the bytes.
    if (QtPrivate::isAscii(QLatin1StringView(text, length))) {
        if (length < 3)
            return SQLITE_OK;
        auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? char(c | 0x20) : c;
        };
        // Three 7-bit characters make a 21-bit number; a bit per number tells which were seen, and only
        // the bits set are cleared again.
        thread_local std::vector<uint64_t> seen(size_t(1) << 15);
        std::vector<uint32_t> keys;
        keys.reserve(size_t(length) - 2);
        uint32_t key = (uint32_t(uint8_t(lower(text[0]))) << 7) | uint8_t(lower(text[1]));
        for (int i = 2; i < length; ++i) {
            key = ((key << 7) | uint8_t(lower(text[i]))) & 0x1FFFFF;
            uint64_t &word = seen[key >> 6];
            const uint64_t bit = uint64_t(1) << (key & 63);
            if (!(word & bit)) {
                word |= bit;
                keys.push_back(key);
            }
        }
        for (uint32_t k : keys)
            seen[k >> 6] = 0;
        for (uint32_t k : keys) {
            const char piece[3] = {char(k >> 14), char((k >> 7) & 0x7F), char(k & 0x7F)};
            const int rc = token(context, 0, piece, 3, 0, length);
            if (rc != SQLITE_OK)
                return rc;
        }
        // The pieces across joins: seven 7-bit characters make a 49-bit number.
        auto word = [&](int i) {
            const char c = lower(text[i]);
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        };
        std::vector<uint64_t> joins;
        for (int i = int(kJoinReach); i + int(kJoinReach) < length; ++i) {
            if (!word(i - 1) || word(i) || !word(i + 1))
                continue;
            uint64_t join = 0;
            for (int k = i - int(kJoinReach); k <= i + int(kJoinReach); ++k)
                join = (join << 7) | uint8_t(lower(text[k]));
            joins.push_back(join);
        }
        std::sort(joins.begin(), joins.end());
        joins.erase(std::unique(joins.begin(), joins.end()), joins.end());
        for (uint64_t join : joins) {
            char piece[kJoinPieceLength];
            for (size_t k = 0; k < kJoinPieceLength; ++k)
                piece[k] = char((join >> (7 * (kJoinPieceLength - 1 - k))) & 0x7F);
            const int rc = token(context, 0, piece, int(kJoinPieceLength), 0, length);
            if (rc != SQLITE_OK)
                return rc;
        }
        return SQLITE_OK;
    }
    try {
        const QString folded = SearchFold::fold(
            engineUtf16(reinterpret_cast<const unsigned char *>(text), length));
        const std::vector<char32_t> points = codePoints(folded);
        for (uint64_t key : pieceKeys(points)) {
            const QByteArray piece = pieceBytes(key);
            const int rc = token(context, 0, piece.constData(), int(piece.size()), 0, length);
            if (rc != SQLITE_OK)
                return rc;
        }
        std::vector<QByteArray> joins;
        for (size_t start : joinPieceStarts(points))
            joins.push_back(joinPieceBytes(points, start));
        std::sort(joins.begin(), joins.end());
        joins.erase(std::unique(joins.begin(), joins.end()), joins.end());
        for (const QByteArray &piece : joins) {
            const int rc = token(context, 0, piece.constData(), int(piece.size()), 0, length);
            if (rc != SQLITE_OK)
                return rc;
        }
    } catch (const std::bad_alloc &) {
        return SQLITE_NOMEM;
    }
    return SQLITE_OK;
}

fts5_api *fts5Api(sqlite3 *db)
{
    fts5_api *api = nullptr;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(statement, 1, static_cast<void *>(&api), "fts5_api_ptr", nullptr);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return api;
}

int registerOnConnection(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    fts5_api *api = fts5Api(db);
    if (!api)
        return SQLITE_OK; // an engine without full-text tables: the store then has no index
    fts5_tokenizer splitter{splitterCreate, splitterDelete, splitterTokenize};
    api->xCreateTokenizer(api, kTokenizerName, nullptr, &splitter, nullptr);
    return SQLITE_OK;
}

bool hasFullTextTables(QSqlDatabase &db)
{
    sqlite3 *connection = sqliteHandle(db);
    return connection && fts5Api(connection);
}

// The schema. The trigger texts are compared with what the store holds, so they are written exactly as
// the engine keeps them (without "IF NOT EXISTS").
const char kIndexTable[] =
    "CREATE VIRTUAL TABLE clip_search USING fts5(text, title, ocrText, sourceApp, content='clips', "
    "tokenize='snipvale_fold', detail=none)";
const char kStateTable[] = "CREATE TABLE clip_index_state (name TEXT PRIMARY KEY, value) WITHOUT ROWID";
// The fields of the indexed clips deleted since the last step, whose entries the background takes out of
// the index: so a delete costs its writer one row here instead of splitting the clip's text.
const char kGoneTable[] =
    "CREATE TABLE clip_search_gone (rowid INTEGER PRIMARY KEY, text, title, ocrText, sourceApp)";
#define INDEXED_THROUGH "(SELECT value FROM clip_index_state WHERE name = 'indexedThrough')"
// A row number can be given out again once its clip is gone; the old entries go before the new ones come.
#define TAKE_OUT_GONE(row, condition)                                                                        \
    " INSERT INTO clip_search(clip_search, rowid, text, title, ocrText, sourceApp)"                          \
    " SELECT 'delete', rowid, text, title, ocrText, sourceApp FROM clip_search_gone WHERE rowid = " row      \
        condition "; DELETE FROM clip_search_gone WHERE rowid = " row condition ";"
const char *const kIndexTriggers[] = {
    "CREATE TRIGGER clip_search_insert AFTER INSERT ON clips WHEN new.rowid <= " INDEXED_THROUGH
    " BEGIN" TAKE_OUT_GONE("new.rowid",
                           "") " INSERT INTO clip_search(rowid, text, title, ocrText, sourceApp)"
                               " VALUES (new.rowid, new.text, new.title, new.ocrText, new.sourceApp); END",
    "CREATE TRIGGER clip_search_delete AFTER DELETE ON clips WHEN old.rowid <= " INDEXED_THROUGH
    " BEGIN INSERT INTO clip_search_gone(rowid, text, title, ocrText, sourceApp)"
    " VALUES (old.rowid, old.text, old.title, old.ocrText, old.sourceApp); END",
    "CREATE TRIGGER clip_search_update AFTER UPDATE ON clips WHEN old.rowid IS NOT new.rowid"
    " OR old.text IS NOT new.text OR old.title IS NOT new.title OR old.ocrText IS NOT new.ocrText"
    " OR old.sourceApp IS NOT new.sourceApp"
    " BEGIN INSERT INTO clip_search(clip_search, rowid, text, title, ocrText, sourceApp)"
    " SELECT 'delete', old.rowid, old.text, old.title, old.ocrText, old.sourceApp"
    " WHERE old.rowid <= " INDEXED_THROUGH ";" TAKE_OUT_GONE(
        "new.rowid",
        " AND new.rowid IS NOT old.rowid") " INSERT INTO clip_search(rowid, text, title, ocrText, sourceApp)"
                                           " SELECT new.rowid, new.text, new.title, new.ocrText, "
                                           "new.sourceApp"
                                           " WHERE new.rowid <= " INDEXED_THROUGH "; END",
};
#undef TAKE_OUT_GONE
#undef INDEXED_THROUGH
const char *const kIndexTriggerNames[] = {"clip_search_insert", "clip_search_delete", "clip_search_update"};

const char kChangeTable[] = "CREATE TABLE clip_changes (seq INTEGER PRIMARY KEY, clip_row INTEGER NOT NULL)";
const char *const kChangeTriggers[] = {
    "CREATE TRIGGER clip_changes_insert AFTER INSERT ON clips"
    " BEGIN INSERT INTO clip_changes(clip_row) VALUES (new.rowid); END",
    "CREATE TRIGGER clip_changes_update AFTER UPDATE ON clips"
    " BEGIN INSERT INTO clip_changes(clip_row) VALUES (old.rowid);"
    " INSERT INTO clip_changes(clip_row) SELECT new.rowid WHERE new.rowid IS NOT old.rowid; END",
    "CREATE TRIGGER clip_changes_delete AFTER DELETE ON clips"
    " BEGIN INSERT INTO clip_changes(clip_row) VALUES (old.rowid); END",
    "CREATE TRIGGER clip_changes_trim AFTER INSERT ON clip_changes"
    " BEGIN DELETE FROM clip_changes WHERE seq <= new.seq - 50000; END",
};
const char *const kChangeTriggerNames[] = {"clip_changes_insert", "clip_changes_update",
                                           "clip_changes_delete", "clip_changes_trim"};
static_assert(kChangeLogLength == 50'000, "the trim trigger keeps kChangeLogLength changes");

// The lists of a filter read in list order from these; the kind, app, pinned and sensitive ones are the
// store's own.
const char *const kListIndexes[] = {
    "CREATE INDEX IF NOT EXISTS clips_group ON clips ((CASE kindRaw WHEN 'text' THEN 'text'"
    " WHEN 'richText' THEN 'text' WHEN 'link' THEN 'links' WHEN 'image' THEN 'images' WHEN 'file' THEN "
    "'files'"
    " WHEN 'code' THEN 'code' WHEN 'color' THEN 'colors' WHEN 'email' THEN 'contacts'"
    " WHEN 'phone' THEN 'contacts' END), lastUsedAt, id)",
    "CREATE INDEX IF NOT EXISTS clips_device ON clips (deviceName, lastUsedAt, id)",
    "CREATE INDEX IF NOT EXISTS clips_board ON clips (pinboardID, lastUsedAt, id)",
    "CREATE INDEX IF NOT EXISTS clips_screenshots ON clips (lastUsedAt, id) WHERE language = 'screenshot'",
};

bool run(QSqlQuery &q, const QString &sql, QString *error)
{
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

bool run(QSqlQuery &q, const char *sql, QString *error)
{
    return run(q, QString::fromLatin1(sql), error);
}

QHash<QString, QString> schemaTexts(QSqlDatabase &db)
{
    QHash<QString, QString> texts;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE name LIKE 'clip\\_%' ESCAPE '\\'")))
        return texts;
    while (q.next())
        texts.insert(q.value(0).toString(), q.value(1).toString());
    return texts;
}

bool setState(QSqlQuery &q, const QString &name, const QVariant &value, QString *error)
{
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO clip_index_state (name, value) VALUES (?, ?)"));
    q.addBindValue(name);
    q.addBindValue(value);
    if (q.exec())
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

std::optional<QVariant> state(QSqlDatabase &db, const QString &name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM clip_index_state WHERE name = ?"));
    q.addBindValue(name);
    if (!q.exec())
        return std::nullopt;
    if (!q.next())
        return QVariant();
    return q.value(0);
}

// Drops the index triggers and the table, then makes them again with nothing indexed; inside the caller's
// transaction.
bool recreateIndex(QSqlQuery &q, QString *error)
{
    for (const char *name : kIndexTriggerNames) {
        if (!run(q, QStringLiteral("DROP TRIGGER IF EXISTS ") + QLatin1String(name), error))
            return false;
    }
    if (!run(q, "DROP TABLE IF EXISTS clip_search", error) || !run(q, kIndexTable, error) ||
        !run(q, "DROP TABLE IF EXISTS clip_search_gone", error) || !run(q, kGoneTable, error) ||
        !setState(q, QStringLiteral("splitter"), splitterIdentity(), error))
        return false;
    return setState(q, QStringLiteral("indexedThrough"), 0, error) &&
        std::all_of(std::begin(kIndexTriggers), std::end(kIndexTriggers),
                    [&](const char *sql) { return run(q, sql, error); });
}

class Transaction
{
public:
    explicit Transaction(QSqlDatabase &db, qint64 *heldNs = nullptr)
        : m_q(db)
        , m_heldNs(heldNs)
    {
        m_open = m_q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        m_held.start();
    }
    ~Transaction()
    {
        if (m_open)
            m_q.exec(QStringLiteral("ROLLBACK"));
        if (m_heldNs)
            *m_heldNs = m_held.nsecsElapsed();
    }
    bool isOpen() const { return m_open; }
    bool commit()
    {
        m_open = false;
        if (m_q.exec(QStringLiteral("COMMIT")))
            return true;
        m_q.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    QSqlQuery &query() { return m_q; }

private:
    QSqlQuery m_q;
    qint64 *m_heldNs;
    QElapsedTimer m_held;
    bool m_open = false;
};

} // namespace

void registerWithEngine()
{
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&registerOnConnection)); });
}

bool prepareSchema(QSqlDatabase &db, QString *error)
{
    const QHash<QString, QString> texts = schemaTexts(db);
    QSqlQuery q(db);

    if (!texts.contains(QStringLiteral("clip_changes"))) {
        if (!run(q, kChangeTable, error))
            return false;
    }
    for (size_t i = 0; i < std::size(kChangeTriggers); ++i) {
        const QString name = QLatin1String(kChangeTriggerNames[i]);
        if (texts.value(name) == QLatin1String(kChangeTriggers[i]))
            continue;
        if (!run(q, QStringLiteral("DROP TRIGGER IF EXISTS ") + name, error) ||
            !run(q, kChangeTriggers[i], error))
            return false;
    }
    for (const char *sql : kListIndexes) {
        if (!run(q, sql, error))
            return false;
    }

    if (!texts.contains(QStringLiteral("clip_index_state")) && !run(q, kStateTable, error))
        return false;
    bool intact = texts.value(QStringLiteral("clip_search")) == QLatin1String(kIndexTable) &&
        texts.value(QStringLiteral("clip_search_gone")) == QLatin1String(kGoneTable);
    for (size_t i = 0; i < std::size(kIndexTriggers); ++i)
        intact = intact &&
            texts.value(QLatin1String(kIndexTriggerNames[i])) == QLatin1String(kIndexTriggers[i]);
    const auto splitter = state(db, QStringLiteral("splitter"));
    const auto through = state(db, QStringLiteral("indexedThrough"));
    intact = intact && splitter && splitter->toString() == splitterIdentity() && through &&
        through->isValid();
    // Without the engine's full-text tables there is no index; the search then reads every clip.
    if (!intact && hasFullTextTables(db))
        return recreateIndex(q, error);
    return true;
}

std::optional<qint64> indexedThrough(QSqlDatabase &db)
{
    const auto value = state(db, QStringLiteral("indexedThrough"));
    if (!value || !value->isValid())
        return std::nullopt;
    bool ok = false;
    const qint64 through = value->toLongLong(&ok);
    return ok ? std::optional<qint64>(through) : std::nullopt;
}

std::optional<bool> hasRowsAfterMark(QSqlDatabase &db, qint64 mark)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM clips WHERE rowid > ?)"));
    q.addBindValue(mark);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.value(0).toBool();
}

std::optional<bool> hasGoneRows(QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM clip_search_gone)")) || !q.next())
        return std::nullopt;
    return q.value(0).toBool();
}

// Takes the entries of up to maxRows deleted clips out of the index; true once none waits.
std::optional<bool> takeOutGoneRows(QSqlDatabase &db, qint64 maxRows, qint64 *heldNs)
{
    Transaction txn(db, heldNs);
    if (!txn.isOpen())
        return std::nullopt;
    QSqlQuery &q = txn.query();
    q.prepare(QStringLiteral("SELECT max(rowid), count(*) FROM (SELECT rowid FROM clip_search_gone"
                             " ORDER BY rowid LIMIT ?)"));
    q.addBindValue(maxRows);
    if (!q.exec() || !q.next())
        return std::nullopt;
    if (q.value(1).toLongLong() == 0)
        return true;
    const qint64 upTo = q.value(0).toLongLong();
    q.prepare(QStringLiteral("INSERT INTO clip_search(clip_search, rowid, text, title, ocrText, sourceApp)"
                             " SELECT 'delete', rowid, text, title, ocrText, sourceApp FROM clip_search_gone"
                             " WHERE rowid <= ?"));
    q.addBindValue(upTo);
    if (!q.exec())
        return std::nullopt;
    q.prepare(QStringLiteral("DELETE FROM clip_search_gone WHERE rowid <= ?"));
    q.addBindValue(upTo);
    if (!q.exec())
        return std::nullopt;
    if (!q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM clip_search_gone)")) || !q.next())
        return std::nullopt;
    const bool done = !q.value(0).toBool();
    if (!txn.commit())
        return std::nullopt;
    return done;
}

std::optional<bool> indexMoreRows(QSqlDatabase &db, qint64 maxRows, qint64 *heldNs)
{
    if (heldNs)
        *heldNs = 0;
    // Deleted clips leave the index first, so that a row number given out again is indexed afresh.
    const auto gone = hasGoneRows(db);
    if (!gone)
        return std::nullopt;
    if (*gone) {
        const auto done = takeOutGoneRows(db, maxRows, heldNs);
        if (!done || !*done)
            return done;
    }
    // Most calls find nothing new; they take no write lock.
    {
        const auto through = indexedThrough(db);
        if (!through)
            return std::nullopt;
        const auto waiting = hasRowsAfterMark(db, *through);
        if (!waiting)
            return std::nullopt;
        if (!*waiting)
            return true;
    }
    Transaction txn(db, heldNs);
    if (!txn.isOpen())
        return std::nullopt;
    const auto through = indexedThrough(db);
    if (!through)
        return std::nullopt;
    QSqlQuery &q = txn.query();
    if (!q.exec(QStringLiteral("SELECT max(rowid) FROM clips")) || !q.next())
        return std::nullopt;
    const qint64 last = q.value(0).isNull() ? 0 : q.value(0).toLongLong();
    qint64 upTo = last;
    if (last > *through) {
        q.prepare(QStringLiteral("SELECT rowid FROM clips WHERE rowid > ? ORDER BY rowid LIMIT 1 OFFSET ?"));
        q.addBindValue(*through);
        q.addBindValue(std::max<qint64>(0, maxRows - 1));
        if (!q.exec())
            return std::nullopt;
        if (q.next())
            upTo = q.value(0).toLongLong();
        q.prepare(QStringLiteral("INSERT INTO clip_search(rowid, text, title, ocrText, sourceApp)"
                                 " SELECT rowid, text, title, ocrText, sourceApp FROM clips"
                                 " WHERE rowid > ? AND rowid <= ?"));
        q.addBindValue(*through);
        q.addBindValue(upTo);
        if (!q.exec())
            return std::nullopt;
    }
    // The rows up to here are indexed now; the triggers keep them in step, and later rows wait for the next
    // step (searches read them directly meanwhile).
    if (upTo > *through && !setState(q, QStringLiteral("indexedThrough"), upTo, nullptr))
        return std::nullopt;
    if (!txn.commit())
        return std::nullopt;
    return upTo >= last;
}

bool verify(QSqlDatabase &db)
{
    const auto through = indexedThrough(db);
    if (!through)
        return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("INSERT INTO clip_search(clip_search) VALUES ('integrity-check')")))
        return false;
    // One entry for each clip up to the mark and each deleted one still waiting to be taken out, counted
    // in one snapshot.
    return q.exec(QStringLiteral("SELECT (SELECT count(*) FROM clip_search_docsize) = (SELECT count(*) FROM "
                                 "clips WHERE rowid <="
                                 " (SELECT value FROM clip_index_state WHERE name = 'indexedThrough')) +"
                                 " (SELECT count(*) FROM clip_search_gone)")) &&
        q.next() && q.value(0).toBool();
}

bool reset(QSqlDatabase &db)
{
    {
        // First the triggers, so that whatever state the table is in, writing a clip no longer touches it.
        Transaction txn(db);
        if (!txn.isOpen())
            return false;
        for (const char *name : kIndexTriggerNames) {
            if (!run(txn.query(), QStringLiteral("DROP TRIGGER IF EXISTS ") + QLatin1String(name), nullptr))
                return false;
        }
        if (!setState(txn.query(), QStringLiteral("indexedThrough"), 0, nullptr) || !txn.commit())
            return false;
    }
    Transaction txn(db);
    return txn.isOpen() && recreateIndex(txn.query(), nullptr) && txn.commit();
}

namespace {

QByteArray quotedPiece(QByteArray piece)
{
    piece.replace('"', "\"\"");
    return QByteArray(1, '"').append(piece).append('"');
}

QByteArray trigramBytes(const std::vector<char32_t> &points, size_t i)
{
    return pieceBytes((uint64_t(points[i]) << 42) | (uint64_t(points[i + 1]) << 21) | points[i + 2]);
}

QByteArray withLongFields(const QByteArray &expression)
{
    return QByteArray("(").append(expression).append(") OR ").append(quotedPiece(kLongMarker));
}

} // namespace

std::optional<QByteArray> candidateExpression(const QList<QString> &foldedTerms)
{
    // Any of a term's pieces names a superset of the clips it occurs in, and every piece asked for costs a
    // walk over the clips that hold it. A few pieces name nearly as few clips as all of them. Across a
    // join, a piece names about the clips that hold those two words side by side, so a phrase is asked for
    // by those. Otherwise the rare pieces of a phrase join the end of one word to the start of the next;
    // two of those are enough. Otherwise the pieces at a word's edge come first, then pieces spread over
    // the rest of the term.
    constexpr size_t kPiecesPerTerm = 5;
    constexpr size_t kJoinsEnough = 2;
    constexpr qsizetype kPiecesInAll = 10;
    QList<QByteArray> quoted;
    auto addPiece = [&](const QByteArray &piece) {
        const QByteArray item = quotedPiece(piece);
        if (quoted.size() < kPiecesInAll && !quoted.contains(item))
            quoted << item;
    };
    for (const QString &term : foldedTerms) {
        // The expression is read up to its first zero byte, so a term holding one cannot be asked for.
        if (term.contains(QChar(0)))
            continue;
        const std::vector<char32_t> points = codePoints(term);
        if (points.size() < 3)
            continue;
        const std::vector<size_t> joins = joinPieceStarts(points);
        if (!joins.empty()) {
            const size_t take = std::min(joins.size(), kPiecesPerTerm);
            for (size_t k = 0; k < take; ++k)
                addPiece(joinPieceBytes(points, joins[take == 1 ? 0 : k * (joins.size() - 1) / (take - 1)]));
            continue;
        }
        const size_t count = points.size() - 2;
        std::vector<size_t> chosen;
        for (size_t i = 0; i < count && chosen.size() < kPiecesPerTerm; ++i) {
            if (isWordPoint(points[i]) && !isWordPoint(points[i + 1]) && isWordPoint(points[i + 2]))
                chosen.push_back(i);
        }
        if (chosen.size() >= kJoinsEnough) {
            for (size_t i : chosen)
                addPiece(trigramBytes(points, i));
            continue;
        }
        chosen.clear();
        for (size_t i = 0; i < count && chosen.size() < kPiecesPerTerm; ++i) {
            const bool edge = !isWordPoint(points[i]) || !isWordPoint(points[i + 1]) ||
                !isWordPoint(points[i + 2]);
            if (edge)
                chosen.push_back(i);
        }
        const size_t spread = std::min(count, kPiecesPerTerm) - std::min(chosen.size(), kPiecesPerTerm);
        for (size_t k = 0; k < spread; ++k)
            chosen.push_back(spread == 1 ? 0 : k * (count - 1) / (spread - 1));
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        for (size_t i : chosen)
            addPiece(trigramBytes(points, i));
    }
    if (quoted.isEmpty())
        return std::nullopt;
    return withLongFields(quoted.join(" AND "));
}

std::optional<QByteArray> edgePieceExpression(const QList<QString> &foldedTerms)
{
    // A piece across a join first; else the three characters that start with a word's last character and
    // reach into the next word.
    std::optional<QByteArray> edge;
    for (const QString &term : foldedTerms) {
        if (term.contains(QChar(0)))
            continue;
        const std::vector<char32_t> points = codePoints(term);
        const std::vector<size_t> joins = joinPieceStarts(points);
        if (!joins.empty())
            return withLongFields(quotedPiece(joinPieceBytes(points, joins[joins.size() / 2])));
        for (size_t i = 0; !edge && i + 2 < points.size(); ++i) {
            if (isWordPoint(points[i]) && !isWordPoint(points[i + 1]) && isWordPoint(points[i + 2]))
                edge = withLongFields(quotedPiece(trigramBytes(points, i)));
        }
    }
    return edge;
}

} // namespace ClipSearchIndex
