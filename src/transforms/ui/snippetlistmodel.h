#pragma once

#include "model/snippet.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVector>

// Every stored snippet, in store order, narrowed by a search text: the rows of the snippets page. The texts
// the search compares are lower-cased once per load, so a keystroke only compares; a row's preview and field
// count are worked out when it is first shown and kept until its body changes.
class SnippetListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { BodyPreviewRole = Qt::UserRole + 1, SymbolRole, FieldCountRole };

    static constexpr int kPreviewCharacters = 400;

    explicit SnippetListModel(QObject *parent = nullptr);
    ~SnippetListModel() override;

    // Replaces the stored snippets; rows that stay where they were are updated in place.
    void setSnippets(const QList<Snippet> &snippets);
    void setSearch(const QString &search);
    QString search() const { return m_search; }

    // Every stored snippet, unfiltered.
    qsizetype storedCount() const { return m_entries.size(); }
    const Snippet &snippetAt(int row) const;
    // The row showing a stored record, or -1.
    int rowOf(qint64 rowId) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The search as the page reads it: spaces and tabs trimmed, lower case.
    static QString searchKey(const QString &search);
    // The body on one line, as the row shows it.
    static QString bodyPreview(const QString &body);

private:
    struct Entry
    {
        Snippet snippet;
        QString display;
        QString lowerName;
        QString lowerDisplay;
        QString lowerBody;
        // Worked out when first asked for.
        mutable QString preview;
        mutable int fieldCount = -1;
        mutable bool previewed = false;
    };

    static Entry entryFor(const Snippet &snippet);
    bool matches(const Entry &entry, const QString &key) const;
    QVector<int> filtered(const QString &key) const;

    QList<Entry> m_entries;
    QString m_search;
    QString m_key;
    QVector<int> m_rows;
};
