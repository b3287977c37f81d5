#pragma once

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Two helpers that the store keeps in step with the clips table by triggers, so that no writer can forget
// them:
//
// - The candidate index: a full-text table over the four searched fields of every clip, made of the
//   distinct three-character pieces of each field in its search-folded form, and of the seven-character
//   pieces around each lone separator between two words (they name the clips that hold two words side by
//   side, which a phrase needs). A term can only be found in a clip whose fields hold all of the term's
//   pieces, so the index names a superset of the clips a term occurs in; the matcher still decides. A
//   field too long to index is marked instead, and such a clip is always a candidate.
//   A deleted clip's fields wait in a list of their own until the background takes its entries out, so
//   that a delete never splits text on the writer's thread; its row number given out again, they leave
//   first.
// - The change log: the row of every clip that was inserted, changed or deleted, numbered in commit
//   order, so that a list can follow a change of the store by reading only the rows that changed.
//
// The index is built row range by row range behind a mark: rows up to the mark are indexed and the
// triggers keep exactly those in step, while newer rows wait for the next step in the background. So a
// large store is indexed without holding the write lock for long, and writing a new clip costs no
// indexing at all. A search reads the few rows past the mark directly. The index is used only once this
// process has checked it.
namespace ClipSearchIndex {

// Fields longer than this (in UTF-8 bytes) are not split into pieces; their clip is always a candidate.
inline constexpr qsizetype kMaxIndexedBytes = 256 * 1024;
// The change log keeps the last this many changes; a reader that fell further behind reloads in full.
inline constexpr qint64 kChangeLogLength = 50'000;

// Makes the index's text splitter known to every connection opened from now on. Call before the first
// connection to the store is opened; repeated calls do nothing.
void registerWithEngine();

// The store's schema step for the index, the change log and the list indexes. A store older than the
// index gets them with nothing indexed yet; a store that has them gets them back when any part is missing
// or was made by another splitter. Runs inside the open's setup, before other connections exist.
bool prepareSchema(QSqlDatabase &db, QString *error);

// The mark: the rows up to this one are indexed; nothing when the state cannot be read.
std::optional<qint64> indexedThrough(QSqlDatabase &db);
// Takes up to maxRows deleted clips out of the index, or else indexes up to maxRows more rows past the
// mark, in one short transaction whose length goes to heldNs. Gives true once no row waits, nothing on
// failure.
std::optional<bool> indexMoreRows(QSqlDatabase &db, qint64 maxRows, qint64 *heldNs = nullptr);
// Whether the index is sound: the engine's own check of its structure, and one entry per indexed clip.
bool verify(QSqlDatabase &db);
// Throws the index away and starts it again from nothing; the triggers are gone first, so a damaged index
// can never make a write of a clip fail while it is replaced.
bool reset(QSqlDatabase &db);

// The match expression that names the candidate rows for a set of folded terms: a few pieces of each term
// of three characters or more, and every clip with a field too long to index. Nothing when no term is
// long enough (the caller then reads every clip). Bound as bytes: a piece may hold a lone surrogate,
// which no text encoding would carry unchanged.
std::optional<QByteArray> candidateExpression(const QList<QString> &foldedTerms);
// One piece that reaches across a word's edge inside a term (in a phrase, such a piece is rare), or
// nothing when no term has one: a quick first cut of the candidates.
std::optional<QByteArray> edgePieceExpression(const QList<QString> &foldedTerms);

} // namespace ClipSearchIndex
