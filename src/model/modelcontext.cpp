#include "model/modelcontext.h"

#include "model/modelstore.h"
#include "model/uuidtext.h"

#include <QSqlError>
#include <QSqlQuery>

#include <array>
#include <atomic>

namespace {

std::atomic<qint64> g_connectionCounter{0};

enum DataFlag { RichFlag = 1, ImageFlag = 2, ThumbFlag = 4 };

const QString kClipColumns = QStringLiteral("clips.rowid, id, createdAt, lastUsedAt, kindRaw, text, title, "
                                            "richType, imageWidth, imageHeight, ocrText, "
                                            "sourceApp, sourceBundleID, deviceName, pinboardID, useCount, "
                                            "contentHash, isSensitive, language, byteCount, "
                                            "fileCount, dataFlags");
constexpr int kClipColumnCount = 22;

qint64 toMs(const QDateTime &date)
{
    return date.isValid() ? date.toMSecsSinceEpoch() : 0;
}

QDateTime fromMs(const QVariant &value)
{
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

QUuid uuidFrom(const QVariant &value)
{
    return QUuid::fromString(value.toString());
}

QVariant blob(const std::optional<QByteArray> &data)
{
    if (!data)
        return QVariant(QMetaType(QMetaType::QByteArray));
    // An empty picture is still a picture: bound as a zero-length blob, not as NULL.
    return data->isNull() ? QVariant(QByteArray("")) : QVariant(*data);
}

int dataFlags(const ClipItem &clip)
{
    return (clip.richData ? RichFlag : 0) | (clip.imageData ? ImageFlag : 0) |
        (clip.thumbData ? ThumbFlag : 0);
}

QString orderClause(ClipQuery::Sort sort)
{
    // Equal dates are common (a batch import, a clock that did not move); the id and row keep every page
    // in one stable order.
    switch (sort) {
    case ClipQuery::Sort::None:
        return {};
    case ClipQuery::Sort::RecentFirst:
        return QStringLiteral(" ORDER BY lastUsedAt DESC, id DESC, clips.rowid DESC");
    case ClipQuery::Sort::OldestUseFirst:
        return QStringLiteral(" ORDER BY lastUsedAt ASC, id ASC, clips.rowid ASC");
    case ClipQuery::Sort::CreatedFirst:
        return QStringLiteral(" ORDER BY createdAt ASC, id ASC, clips.rowid ASC");
    case ClipQuery::Sort::CreatedLast:
        return QStringLiteral(" ORDER BY createdAt DESC, id DESC, clips.rowid DESC");
    case ClipQuery::Sort::CreatedInStoreOrder:
        return QStringLiteral(" ORDER BY createdAt ASC, clips.rowid ASC");
    }
    return {};
}

QString limitClause(const ClipQuery &query)
{
    if (query.limit < 0 && query.offset <= 0)
        return {};
    return QStringLiteral(" LIMIT %1 OFFSET %2")
        .arg(query.limit < 0 ? -1 : query.limit)
        .arg(std::max<qint64>(0, query.offset));
}

QString whereClause(const QString &where)
{
    return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
}

ClipItem readClip(const QSqlQuery &q, bool withLargeData)
{
    ClipItem c;
    c.rowId = q.value(0).toLongLong();
    c.id = uuidFrom(q.value(1));
    c.createdAt = fromMs(q.value(2));
    c.lastUsedAt = fromMs(q.value(3));
    c.kindRaw = q.value(4).toString();
    c.text = q.value(5).toString();
    c.title = q.value(6).toString();
    c.richType = q.value(7).toString();
    c.imageWidth = q.value(8).toLongLong();
    c.imageHeight = q.value(9).toLongLong();
    c.ocrText = q.value(10).toString();
    c.sourceApp = q.value(11).toString();
    c.sourceBundleID = q.value(12).toString();
    c.deviceName = q.value(13).toString();
    c.pinboardID = q.value(14).toString();
    c.useCount = q.value(15).toLongLong();
    c.contentHash = q.value(16).toString();
    c.isSensitive = q.value(17).toLongLong() != 0;
    c.language = q.value(18).toString();
    c.byteCount = q.value(19).toLongLong();
    c.fileCount = q.value(20).toLongLong();
    const int flags = q.value(21).toInt();
    c.storedHasRichData = flags & RichFlag;
    c.storedHasImageData = flags & ImageFlag;
    c.storedHasThumbData = flags & ThumbFlag;
    c.largeDataLoaded = withLargeData;
    if (withLargeData) {
        // The flags say whether a field is present; a zero-length blob reads back as a null array.
        auto field = [&](int column, bool present) -> std::optional<QByteArray> {
            if (!present)
                return std::nullopt;
            QByteArray bytes = q.value(column).toByteArray();
            return bytes.isNull() ? QByteArray("") : bytes;
        };
        c.richData = field(kClipColumnCount, c.storedHasRichData);
        c.imageData = field(kClipColumnCount + 1, c.storedHasImageData);
        c.thumbData = field(kClipColumnCount + 2, c.storedHasThumbData);
    }
    return c;
}

QVariantList clipValues(const ClipItem &c)
{
    return {uuidText(c.id),
            toMs(c.createdAt),
            toMs(c.lastUsedAt),
            c.kindRaw,
            c.text,
            c.title,
            c.richType,
            c.imageWidth,
            c.imageHeight,
            c.ocrText,
            c.sourceApp,
            c.sourceBundleID,
            c.deviceName,
            c.pinboardID,
            c.useCount,
            c.contentHash,
            c.isSensitive ? 1 : 0,
            c.language,
            c.byteCount,
            c.fileCount};
}

const QString kClipValueColumns = QStringLiteral(
    "id, createdAt, lastUsedAt, kindRaw, text, title, richType, imageWidth, imageHeight, ocrText, sourceApp, "
    "sourceBundleID, deviceName, pinboardID, useCount, contentHash, isSensitive, language, byteCount, "
    "fileCount");
const QString kClipUpdateSet = QStringLiteral(
    "id = ?, createdAt = ?, lastUsedAt = ?, kindRaw = ?, text = ?, title = ?, richType = ?, imageWidth = ?, "
    "imageHeight = ?, ocrText = ?, sourceApp = ?, sourceBundleID = ?, deviceName = ?, pinboardID = ?, "
    "useCount = ?, contentHash = ?, isSensitive = ?, language = ?, byteCount = ?, fileCount = ?");

} // namespace

ModelContext::ModelContext(const ModelStore *store, const QString &path)
    : m_store(store)
    , m_connectionName(QStringLiteral("snipvale-context-%1").arg(g_connectionCounter.fetch_add(1)))
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    m_open = m_db.open();
    if (!m_open) {
        m_lastError = m_db.lastError().text();
        return;
    }
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
}

ModelContext::~ModelContext()
{
    if (m_inTransaction) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    }
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlQuery *ModelContext::prepare(const QString &sql, const QVariantList &bindings)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        if (m_statements.size() > 200)
            m_statements.clear();
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (!q.prepare(sql)) {
            m_lastError = q.lastError().text();
            return nullptr;
        }
        it = m_statements.insert(sql, q);
    }
    QSqlQuery *q = &it.value();
    q->finish();
    for (int i = 0; i < bindings.size(); ++i) {
        const QVariant &value = bindings.at(i);
        // Qt binds a null text as NULL; the columns hold empty text instead.
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            q->bindValue(i, QString(QLatin1String("")));
        else
            q->bindValue(i, value);
    }
    return q;
}

bool ModelContext::exec(const QString &sql, const QVariantList &bindings)
{
    QSqlQuery *q = prepare(sql, bindings);
    if (!q)
        return false;
    const bool ok = q->exec();
    if (!ok)
        m_lastError = q->lastError().text();
    q->finish();
    return ok;
}

bool ModelContext::ensureTransaction()
{
    if (m_inTransaction)
        return true;
    // IMMEDIATE takes the write lock now, so a later write in the same transaction never has to upgrade.
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"), {}))
        return false;
    m_inTransaction = true;
    return true;
}

bool ModelContext::write(const QString &sql, const QVariantList &bindings)
{
    m_pending.append({sql, bindings});
    if (m_needsReplay)
        return replay();
    if (!ensureTransaction() || !exec(sql, bindings)) {
        m_needsReplay = true;
        return false;
    }
    return true;
}

bool ModelContext::replay()
{
    if (m_inTransaction) {
        exec(QStringLiteral("ROLLBACK"), {});
        m_inTransaction = false;
    }
    if (!ensureTransaction())
        return false;
    for (const Statement &s : std::as_const(m_pending)) {
        if (!exec(s.sql, s.bindings)) {
            exec(QStringLiteral("ROLLBACK"), {});
            m_inTransaction = false;
            m_needsReplay = true;
            return false;
        }
    }
    m_needsReplay = false;
    return true;
}

bool ModelContext::save(QString *error)
{
    auto fail = [&](const QString &message) {
        m_lastError = message;
        if (error)
            *error = message;
        return false;
    };
    if (m_pending.isEmpty()) {
        if (m_inTransaction) {
            exec(QStringLiteral("ROLLBACK"), {});
            m_inTransaction = false;
        }
        return true;
    }
    if (m_needsReplay && !replay())
        return fail(m_lastError);
    if (m_injectedFailures > 0) {
        --m_injectedFailures;
        return fail(m_injectedMessage);
    }
    if (!exec(QStringLiteral("COMMIT"), {})) {
        const QString message = m_lastError;
        // A failed commit may or may not have ended the transaction; starting over from the log leaves
        // the changes in place either way.
        m_needsReplay = true;
        replay();
        return fail(message);
    }
    m_inTransaction = false;
    m_pending.clear();
    return true;
}

void ModelContext::rollback()
{
    if (m_inTransaction)
        exec(QStringLiteral("ROLLBACK"), {});
    m_inTransaction = false;
    m_needsReplay = false;
    m_pending.clear();
}

void ModelContext::injectCommitFailures(int n, const QString &message)
{
    m_injectedFailures = n;
    m_injectedMessage = message;
}

bool ModelContext::writeClipData(const ClipItem &clip)
{
    if (!clip.largeDataLoaded)
        return true;
    if (dataFlags(clip) == 0)
        return write(QStringLiteral("DELETE FROM clip_data WHERE clip_row = ?"), {clip.rowId});
    return write(QStringLiteral("INSERT OR REPLACE INTO clip_data (clip_row, richData, imageData, thumbData) "
                                "VALUES (?, ?, ?, ?)"),
                 {clip.rowId, blob(clip.richData), blob(clip.imageData), blob(clip.thumbData)});
}

bool ModelContext::insert(ClipItem &clip)
{
    const qint64 row = m_store->allocateRowId();
    QVariantList values{row};
    values << clipValues(clip) << (clip.largeDataLoaded ? dataFlags(clip) : 0);
    if (!write(
            QStringLiteral("INSERT INTO clips (rowid, ") + kClipValueColumns +
                QStringLiteral(
                    ", dataFlags) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values))
        return false;
    clip.rowId = row;
    clip.largeDataLoaded = true;
    return writeClipData(clip);
}

bool ModelContext::update(const ClipItem &clip)
{
    if (clip.rowId <= 0) {
        m_lastError = QStringLiteral("The clip is not in the store.");
        return false;
    }
    QVariantList values = clipValues(clip);
    QString sql = QStringLiteral("UPDATE clips SET ") + kClipUpdateSet;
    if (clip.largeDataLoaded) {
        sql += QStringLiteral(", dataFlags = ?");
        values << dataFlags(clip);
    }
    sql += QStringLiteral(" WHERE rowid = ?");
    values << clip.rowId;
    return write(sql, values) && writeClipData(clip);
}

bool ModelContext::remove(const ClipItem &clip)
{
    return write(QStringLiteral("DELETE FROM clips WHERE rowid = ?"), {clip.rowId});
}

std::optional<qint64> ModelContext::removeClips(const ClipQuery &query)
{
    auto count = countClips(query);
    if (!count)
        return std::nullopt;
    if (*count == 0)
        return 0;
    QString sql = QStringLiteral("DELETE FROM clips") + whereClause(query.where);
    if (!write(sql, query.bindings))
        return std::nullopt;
    return count;
}

namespace {

// Runs one read of clip rows and turns each row into a value.
template<typename Row, typename Reader>
std::optional<QList<Row>> selectRows(QSqlQuery *statement, QString *lastError, Reader read)
{
    if (!statement)
        return std::nullopt;
    QSqlQuery &q = *statement;
    if (!q.exec()) {
        *lastError = q.lastError().text();
        return std::nullopt;
    }
    QList<Row> result;
    while (q.next())
        result.append(read(q));
    q.finish();
    return result;
}

} // namespace

std::optional<QList<ClipItem>> ModelContext::fetchClips(const ClipQuery &query)
{
    QString sql = QStringLiteral("SELECT ") + kClipColumns;
    if (query.withLargeData)
        sql += QStringLiteral(", d.richData, d.imageData, d.thumbData FROM clips LEFT JOIN clip_data d ON "
                              "d.clip_row = clips.rowid");
    else
        sql += QStringLiteral(" FROM clips");
    sql += whereClause(query.where) + orderClause(query.sort) + limitClause(query);
    return selectRows<ClipItem>(prepare(sql, query.bindings), &m_lastError,
                                [&query](const QSqlQuery &q) { return readClip(q, query.withLargeData); });
}

std::optional<QList<QUuid>> ModelContext::fetchClipIds(const ClipQuery &query)
{
    const QString sql = QStringLiteral("SELECT id FROM clips") + whereClause(query.where) +
        orderClause(query.sort) + limitClause(query);
    return selectRows<QUuid>(prepare(sql, query.bindings), &m_lastError,
                             [](const QSqlQuery &q) { return uuidFrom(q.value(0)); });
}

std::optional<QList<ClipKey>> ModelContext::fetchClipKeys(const ClipQuery &query)
{
    const QString order = query.sort == ClipQuery::Sort::None ? QStringLiteral(" ORDER BY clips.rowid ASC")
                                                              : orderClause(query.sort);
    const QString sql = QStringLiteral("SELECT clips.rowid, id, contentHash, createdAt FROM clips") +
        whereClause(query.where) + order + limitClause(query);
    return selectRows<ClipKey>(prepare(sql, query.bindings), &m_lastError, [](const QSqlQuery &q) {
        return ClipKey{q.value(0).toLongLong(), uuidFrom(q.value(1)), q.value(2).toString(),
                       fromMs(q.value(3))};
    });
}

std::optional<QList<QVariantList>> ModelContext::fetchClipColumns(const QStringList &columns,
                                                                  const ClipQuery &query)
{
    static const QStringList known = kClipValueColumns.split(QStringLiteral(", "));
    QStringList names;
    for (const QString &column : columns) {
        if (column == QLatin1String("rowid")) {
            names << QStringLiteral("clips.rowid");
        } else if (known.contains(column)) {
            names << column;
        } else {
            m_lastError = QStringLiteral("No such clip column: %1").arg(column);
            return std::nullopt;
        }
    }
    if (names.isEmpty()) {
        m_lastError = QStringLiteral("No columns asked for.");
        return std::nullopt;
    }
    const QString sql = QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) +
        QStringLiteral(" FROM clips") + whereClause(query.where) + orderClause(query.sort) +
        limitClause(query);
    const int n = int(names.size());
    return selectRows<QVariantList>(prepare(sql, query.bindings), &m_lastError, [n](const QSqlQuery &q) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << q.value(i);
        return row;
    });
}

std::optional<qint64> ModelContext::countClips(const ClipQuery &query)
{
    QString sql;
    if (query.limit >= 0 || query.offset > 0)
        sql = QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM clips") + whereClause(query.where) +
            limitClause(query) + QLatin1Char(')');
    else
        sql = QStringLiteral("SELECT count(*) FROM clips") + whereClause(query.where);
    QSqlQuery *statement = prepare(sql, query.bindings);
    if (!statement)
        return std::nullopt;
    QSqlQuery &q = *statement;
    if (!q.exec() || !q.next()) {
        m_lastError = q.lastError().text();
        return std::nullopt;
    }
    const qint64 count = q.value(0).toLongLong();
    q.finish();
    return count;
}

bool ModelContext::removeClipRows(const QList<qint64> &rows)
{
    for (qint64 row : rows) {
        if (!write(QStringLiteral("DELETE FROM clips WHERE rowid = ?"), {row}))
            return false;
    }
    return true;
}

bool ModelContext::loadLargeData(ClipItem &clip)
{
    if (clip.largeDataLoaded)
        return true;
    const auto rows = selectRows<std::array<QVariant, 3>>(
        prepare(QStringLiteral("SELECT richData, imageData, thumbData FROM clip_data WHERE clip_row = ?"),
                {clip.rowId}),
        &m_lastError, [](const QSqlQuery &q) {
            return std::array<QVariant, 3>{q.value(0), q.value(1), q.value(2)};
        });
    if (!rows)
        return false;
    // The flags say whether a field is present; a zero-length blob reads back as a null array.
    auto field = [&](int column, bool present) -> std::optional<QByteArray> {
        if (!present || rows->isEmpty())
            return std::nullopt;
        QByteArray bytes = rows->first().at(column).toByteArray();
        return bytes.isNull() ? QByteArray("") : bytes;
    };
    clip.richData = field(0, clip.storedHasRichData);
    clip.imageData = field(1, clip.storedHasImageData);
    clip.thumbData = field(2, clip.storedHasThumbData);
    clip.largeDataLoaded = true;
    return true;
}

// Boards, transforms and snippets -------------------------------------------------------------------------

namespace {

// Boards, snippets and transforms list in their order; equal sort keys keep the order they were stored in.
QString recordQuery(const QString &table, const QString &columns, const QString &where)
{
    return QStringLiteral("SELECT rowid, ") + columns + QStringLiteral(" FROM ") + table +
        whereClause(where) + QStringLiteral(" ORDER BY sortOrder ASC, createdAt ASC, rowid ASC");
}

const QString kBoardColumns = QStringLiteral("id, name, symbol, colorHex, sortOrder, createdAt");
const QString kTransformColumns = QStringLiteral("id, name, languageRaw, code, symbol, createdAt, sortOrder");
const QString kSnippetColumns = QStringLiteral("id, name, body, symbol, sortOrder, useCount, createdAt");

} // namespace

bool ModelContext::insert(Pinboard &b)
{
    const qint64 row = m_store->allocateRowId();
    if (!write(QStringLiteral("INSERT INTO pinboards (rowid, ") + kBoardColumns +
                   QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {row, uuidText(b.id), b.name, b.symbol, b.colorHex, b.sortOrder, toMs(b.createdAt)}))
        return false;
    b.rowId = row;
    return true;
}

bool ModelContext::update(const Pinboard &b)
{
    return write(
        QStringLiteral("UPDATE pinboards SET id = ?, name = ?, symbol = ?, colorHex = ?, sortOrder = ?, "
                       "createdAt = ? WHERE rowid = ?"),
        {uuidText(b.id), b.name, b.symbol, b.colorHex, b.sortOrder, toMs(b.createdAt), b.rowId});
}

bool ModelContext::remove(const Pinboard &b)
{
    return write(QStringLiteral("DELETE FROM pinboards WHERE rowid = ?"), {b.rowId});
}

std::optional<QList<Pinboard>> ModelContext::fetchBoards(const QString &where, const QVariantList &bindings)
{
    return selectRows<Pinboard>(
        prepare(recordQuery(QStringLiteral("pinboards"), kBoardColumns, where), bindings), &m_lastError,
        [](const QSqlQuery &q) {
            Pinboard b;
            b.rowId = q.value(0).toLongLong();
            b.id = uuidFrom(q.value(1));
            b.name = q.value(2).toString();
            b.symbol = q.value(3).toString();
            b.colorHex = q.value(4).toString();
            b.sortOrder = q.value(5).toLongLong();
            b.createdAt = fromMs(q.value(6));
            return b;
        });
}

bool ModelContext::insert(UserTransform &t)
{
    const qint64 row = m_store->allocateRowId();
    if (!write(
            QStringLiteral("INSERT INTO user_transforms (rowid, ") + kTransformColumns +
                QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {row, uuidText(t.id), t.name, t.languageRaw, t.code, t.symbol, toMs(t.createdAt), t.sortOrder}))
        return false;
    t.rowId = row;
    return true;
}

bool ModelContext::update(const UserTransform &t)
{
    return write(
        QStringLiteral("UPDATE user_transforms SET id = ?, name = ?, languageRaw = ?, code = ?, symbol = ?, "
                       "createdAt = ?, sortOrder = ? WHERE rowid = ?"),
        {uuidText(t.id), t.name, t.languageRaw, t.code, t.symbol, toMs(t.createdAt), t.sortOrder, t.rowId});
}

bool ModelContext::remove(const UserTransform &t)
{
    return write(QStringLiteral("DELETE FROM user_transforms WHERE rowid = ?"), {t.rowId});
}

std::optional<QList<UserTransform>> ModelContext::fetchTransforms(const QString &where,
                                                                  const QVariantList &bindings)
{
    return selectRows<UserTransform>(
        prepare(recordQuery(QStringLiteral("user_transforms"), kTransformColumns, where), bindings),
        &m_lastError, [](const QSqlQuery &q) {
            UserTransform t;
            t.rowId = q.value(0).toLongLong();
            t.id = uuidFrom(q.value(1));
            t.name = q.value(2).toString();
            t.languageRaw = q.value(3).toString();
            t.code = q.value(4).toString();
            t.symbol = q.value(5).toString();
            t.createdAt = fromMs(q.value(6));
            t.sortOrder = q.value(7).toLongLong();
            return t;
        });
}

bool ModelContext::insert(Snippet &s)
{
    const qint64 row = m_store->allocateRowId();
    if (!write(QStringLiteral("INSERT INTO snippets (rowid, ") + kSnippetColumns +
                   QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {row, uuidText(s.id), s.name, s.body, s.symbol, s.sortOrder, s.useCount, toMs(s.createdAt)}))
        return false;
    s.rowId = row;
    return true;
}

bool ModelContext::update(const Snippet &s)
{
    return write(
        QStringLiteral("UPDATE snippets SET id = ?, name = ?, body = ?, symbol = ?, sortOrder = ?, "
                       "useCount = ?, createdAt = ? WHERE rowid = ?"),
        {uuidText(s.id), s.name, s.body, s.symbol, s.sortOrder, s.useCount, toMs(s.createdAt), s.rowId});
}

bool ModelContext::remove(const Snippet &s)
{
    return write(QStringLiteral("DELETE FROM snippets WHERE rowid = ?"), {s.rowId});
}

std::optional<QList<Snippet>> ModelContext::fetchSnippets(const QString &where, const QVariantList &bindings)
{
    return selectRows<Snippet>(
        prepare(recordQuery(QStringLiteral("snippets"), kSnippetColumns, where), bindings), &m_lastError,
        [](const QSqlQuery &q) {
            Snippet s;
            s.rowId = q.value(0).toLongLong();
            s.id = uuidFrom(q.value(1));
            s.name = q.value(2).toString();
            s.body = q.value(3).toString();
            s.symbol = q.value(4).toString();
            s.sortOrder = q.value(5).toLongLong();
            s.useCount = q.value(6).toLongLong();
            s.createdAt = fromMs(q.value(7));
            return s;
        });
}
