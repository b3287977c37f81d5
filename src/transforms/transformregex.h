#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

struct URegularExpression;

// A compiled ICU regular expression: the syntax and the Unicode classes ("\d", "\s") the transforms are
// written in. Not copyable; one per call, used from one thread.
class TransformRegex
{
public:
    explicit TransformRegex(const QString &pattern);
    ~TransformRegex();
    TransformRegex(const TransformRegex &) = delete;
    TransformRegex &operator=(const TransformRegex &) = delete;

    bool isValid() const { return m_regex != nullptr; }

    // Calls visit(start, end) for every non-overlapping match, left to right. The text must outlive the call.
    void forEachMatch(QStringView text, const std::function<void(qsizetype, qsizetype)> &visit);
    // Every match replaced in one left-to-right pass; "$1" in the replacement is the first group.
    QString replaceAll(QStringView text, const QString &replacement);
    // The whole first match and its groups (an unmatched group is empty), with its start; empty when none.
    QStringList firstMatch(QStringView text, qsizetype *start = nullptr);
    // The length of the match that starts at the beginning of the text, or -1.
    qsizetype matchAtStart(QStringView text);

private:
    bool setText(QStringView text);

    URegularExpression *m_regex = nullptr;
};
