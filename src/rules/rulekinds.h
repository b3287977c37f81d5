#pragma once

#include <QList>
#include <QString>

#include <optional>

// The closed vocabularies a rule is written in. Each case is stored as its raw value (the case name); the
// lists below are in the order every picker shows them.

enum class RuleField {
    Text,
    OcrText,
    Type,
    App,
    Domain,
    Length,
    ImageWidth,
    ImageHeight,
    SizeKB,
    FileName,
    FileExtension,
    FileCount,
    Language,
    Sensitive,
};

enum class RuleOp {
    Contains,
    NotContains,
    Equals,
    NotEquals,
    StartsWith,
    EndsWith,
    MatchesRegex,
    IsOneOf,
    IsNotOneOf,
    MatchesDomain,
    NotMatchesDomain,
    GreaterThan,
    LessThan,
    AtLeast,
    AtMost,
    IsTrue,
    IsFalse,
    IsEmpty,
    IsNotEmpty,
};

enum class RuleType { Text, Link, Image, File, Code, Color, Email, Phone, Screenshot };

enum class RuleActionKind {
    Ignore,
    Transform,
    AddToBoard,
    SetType,
    MarkSensitive,
    DeleteAfter,
    RunShortcut,
    Webhook
};

namespace RuleFields {
QList<RuleField> all();
QString raw(RuleField field);
std::optional<RuleField> fromRaw(const QString &raw);
QString label(RuleField field);
// The operators the field offers; the first is its default.
QList<RuleOp> operators(RuleField field);
} // namespace RuleFields

namespace RuleOps {
QList<RuleOp> all();
QString raw(RuleOp op);
std::optional<RuleOp> fromRaw(const QString &raw);
QString label(RuleOp op);
bool needsValue(RuleOp op);
} // namespace RuleOps

namespace RuleTypes {
QList<RuleType> all();
QString raw(RuleType type);
// Exact, case-sensitive.
std::optional<RuleType> fromRaw(const QString &raw);
QString label(RuleType type);
} // namespace RuleTypes

namespace RuleActionKinds {
QList<RuleActionKind> all();
QString raw(RuleActionKind kind);
std::optional<RuleActionKind> fromRaw(const QString &raw);
QString label(RuleActionKind kind);
} // namespace RuleActionKinds
