#pragma once

#include "platform/clock.h"
#include "transforms/transformresult.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

// One built-in text transform: a stable id (stored in favourites and rules), a translated title, an icon
// name, its category and the function itself. The catalogue is a process-wide constant, built on first use
// and safe to read from any thread; the functions share no state and may run on any thread at once.
class TextTransform
{
public:
    // The function may throw TransformError; apply() turns that into a failed result. Only the generators
    // read the clock; every other transform depends on its input alone.
    using Function = QString (*)(const QString &text, const Clock &clock);

    TextTransform(QString id, QString name, QString symbol, QString category, Function function);

    const QString &id() const { return m_id; }
    const QString &name() const { return m_name; }
    const QString &symbol() const { return m_symbol; }
    const QString &category() const { return m_category; }

    // Runs the transform on the whole text. Never throws: invalid input gives the transform's own error.
    TransformResult apply(const QString &text, const Clock &clock = *Clock::system()) const;

    // The 76 built-ins in catalogue order.
    static const QList<TextTransform> &builtins();
    // The built-in with this id, or null; user transforms ("user:…") are never found here.
    static const TextTransform *byId(const QString &id);
    // The built-ins of one category (exact name), in catalogue order.
    static QList<TextTransform> inCategory(const QString &category);
    // The nine category names in display order.
    static const QStringList &categories();
    // The translated title of a category name; any other text comes back unchanged.
    static QString categoryTitle(const QString &category);

    friend bool operator==(const TextTransform &a, const TextTransform &b) { return a.m_id == b.m_id; }
    friend bool operator!=(const TextTransform &a, const TextTransform &b) { return !(a == b); }

private:
    QString m_id;
    QString m_name;
    QString m_symbol;
    QString m_category;
    Function m_function = nullptr;
};

inline size_t qHash(const TextTransform &transform, size_t seed = 0)
{
    return qHash(transform.id(), seed);
}
