#pragma once

#include "rules/automationrule.h"

#include <QStringList>

#include <optional>

struct ClipItem;

// The verdict of a rule: unknown while the answer depends on a picture's text that has not been read yet,
// or when a pattern gave up at its time limit.
enum class Tri { Yes, No, Unknown };

// The facts of one clip that conditions test. A plain value.
struct RuleContext
{
    QString text;
    std::optional<QString> ocrText;
    QString kind = QStringLiteral("text");
    bool isScreenshot = false;
    QString appName;
    QString bundleID;
    bool isSensitive = false;
    QString language;
    qint64 imageWidth = 0;
    qint64 imageHeight = 0;
    qint64 byteCount = 0;
    qint64 fileCount = 0;
    QStringList fileNames;

    static RuleContext fromItem(const ClipItem &item);
};

// Pure functions; safe on any thread. The only shared state is the cache of compiled patterns.
namespace RuleEngine {

// Text tests read at most this many user-perceived characters of a text.
constexpr qsizetype kTextLimit = 200'000;
constexpr int kRegexCacheLimit = 64;

Tri evaluateGroup(const RuleGroup &group, const RuleContext &context);
Tri evaluateCondition(const RuleCondition &condition, const RuleContext &context);
// The text operators; a pattern that gives up at its time limit counts as no match here.
bool matchText(const QString &text, const RuleCondition &condition);
Tri compareNumber(const RuleCondition &condition, double fact);
std::optional<QString> linkHost(const QString &text);
QString normalizeDomain(const QString &text);

// Patterns compiled so far (for tests).
int regexCacheSize();

} // namespace RuleEngine
