/*
 * Keeps the snippets as entries with their lower-cased search texts, and in m_rows the positions
 * of those entries that match the search. Loading and searching both work out new rows through
 * filtered() and reset the model only if the visible rows differ. Those positions mean something
 * only for the entry list they were built from. data() goes through them and fills in previews and
 * field counts on demand.
 */
#include "transforms/ui/snippetlistmodel.h"

#include "model/defaultnames.h"
#include "transforms/snippets.h"

#include <QHash>

namespace {

// Lower case as QString::toLower gives it; ASCII texts, the most common by far, take a quick path, since
// 10,000 bodies are lowered each time the page opens.
QString lowered(const QString &text)
{
    const auto *begin = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *end = begin + text.size();
    // The first capital found; end stands for none.
    const char16_t *upper = end;
    for (const char16_t *c = begin; c != end; ++c) {
        // One character outside ASCII sends the whole text to toLower(), whose result can even
        // differ in length.
        if (*c >= 0x80)
            return text.toLower();
        if (upper == end && *c >= u'A' && *c <= u'Z')
            upper = c;
    }
    // Nothing to change, so the string is returned still sharing its data with the caller's.
    if (upper == end)
        return text;
    QString result = text;
    // data() detaches result from text, so the caller's string keeps its capitals. The loop starts
    // at the first capital, since nothing before it needs changing.
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (qsizetype i = upper - begin; i < result.size(); ++i) {
        if (out[i] >= u'A' && out[i] <= u'Z')
            out[i] += u'a' - u'A';
    }
    return result;
}

} // namespace

SnippetListModel::SnippetListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

SnippetListModel::~SnippetListModel() = default;

QString SnippetListModel::searchKey(const QString &search)
{
    qsizetype start = 0;
    qsizetype end = search.size();
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t';
    };
    while (start < end && blank(search.at(start)))
        ++start;
    while (end > start && blank(search.at(end - 1)))
        --end;
    // The key is lowered by the same function as the entries' texts, which lets matches() use
    // plain case-sensitive comparisons.
    return lowered(search.mid(start, end - start));
}

QString SnippetListModel::bodyPreview(const QString &body)
{
    // Two lines of a row never show more than this; a long body is not laid out whole for them.
    QString preview = body.left(kPreviewCharacters);
    preview.replace(u'\n', u' ');
    return preview;
}

SnippetListModel::Entry SnippetListModel::entryFor(const Snippet &snippet)
{
    Entry entry;
    entry.snippet = snippet;
    entry.display = DefaultNames::display(snippet.name);
    entry.lowerName = lowered(snippet.name);
    // Null marks a display name equal to the stored one, so matches() does not search the same
    // text twice.
    entry.lowerDisplay = entry.display == snippet.name ? QString() : lowered(entry.display);
    entry.lowerBody = lowered(snippet.body);
    return entry;
}

bool SnippetListModel::matches(const Entry &entry, const QString &key) const
{
    return entry.lowerName.contains(key) ||
        (!entry.lowerDisplay.isNull() && entry.lowerDisplay.contains(key)) || entry.lowerBody.contains(key);
}

QVector<int> SnippetListModel::filtered(const QString &key) const
{
    QVector<int> rows;
    rows.reserve(m_entries.size());
    for (int i = 0; i < m_entries.size(); ++i) {
        // An empty key lets every entry through. Positions are added in rising order, which keeps
        // the rows in store order.
        if (key.isEmpty() || matches(m_entries[i], key))
            rows << i;
    }
    return rows;
}

void SnippetListModel::setSnippets(const QList<Snippet> &snippets)
{
    // Entries whose record did not change keep what they worked out.
    QHash<qint64, int> old;
    old.reserve(m_entries.size());
    for (int i = 0; i < m_entries.size(); ++i)
        old.insert(m_entries[i].snippet.rowId, i);
    QList<Entry> entries;
    entries.reserve(snippets.size());
    for (const Snippet &snippet : snippets) {
        const auto found = old.constFind(snippet.rowId);
        // The whole record has to be equal, not just its id. A changed one gets a fresh entry,
        // which drops the preview and field count worked out from the old body.
        if (found != old.constEnd() && m_entries[*found].snippet == snippet)
            entries << m_entries[*found];
        else
            entries << entryFor(snippet);
    }

    // The old list is kept because m_rows still holds positions in it.
    const QList<Entry> previous = std::exchange(m_entries, entries);
    const QVector<int> rows = filtered(m_key);
    // Ids are compared, not positions: if a hidden record between two visible ones is deleted,
    // m_rows {0, 2} becomes {0, 1} but shows the same snippets, and no reset is needed.
    bool sameRows = rows.size() == m_rows.size();
    for (int i = 0; sameRows && i < rows.size(); ++i)
        sameRows = previous[m_rows[i]].snippet.rowId == m_entries[rows[i]].snippet.rowId;
    if (!sameRows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        // This has to be read before m_rows[i] is overwritten, as the old position is what finds
        // the row's former record.
        const bool changed = !(previous[m_rows[i]].snippet == m_entries[rows[i]].snippet);
        m_rows[i] = rows[i];
        if (changed)
            Q_EMIT dataChanged(index(i), index(i));
    }
}

void SnippetListModel::setSearch(const QString &search)
{
    m_search = search;
    const QString key = searchKey(search);
    // A trailing space or a change of case gives the same key, so the rows stay; search() still
    // returns the text as typed.
    if (key == m_key)
        return;
    m_key = key;
    const QVector<int> rows = filtered(key);
    // The entries are the same before and after, so comparing positions is enough here. Skipping
    // the reset spares the view its selection and scroll position when another letter leaves the
    // same matches.
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

const Snippet &SnippetListModel::snippetAt(int row) const
{
    // The row has to be from 0 to rowCount() - 1. The reference points into m_entries and must not
    // be held across setSnippets().
    return m_entries[m_rows[row]].snippet;
}

int SnippetListModel::rowOf(qint64 rowId) const
{
    // Only visible rows are looked through, so a stored record hidden by the search gives -1 too.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_entries[m_rows[i]].snippet.rowId == rowId)
            return i;
    }
    return -1;
}

int SnippetListModel::rowCount(const QModelIndex &parent) const
{
    // A list has no rows beneath an item, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SnippetListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Entry &entry = m_entries[m_rows[index.row()]];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return entry.display;
    case BodyPreviewRole:
        // An empty preview is a valid result, so a separate flag tells whether it was worked out.
        // The cached members are mutable, as data() is const.
        if (!entry.previewed) {
            entry.preview = bodyPreview(entry.snippet.body);
            entry.previewed = true;
        }
        return entry.preview;
    case SymbolRole:
        return entry.snippet.symbol;
    case FieldCountRole:
        // -1 means not counted yet; 0 is a real count and is kept like any other.
        if (entry.fieldCount < 0)
            entry.fieldCount = int(snippetFields(entry.snippet.body).size());
        return entry.fieldCount;
    default:
        return {};
    }
}
