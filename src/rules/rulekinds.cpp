#include "rules/rulekinds.h"

#include <QCoreApplication>

namespace {

template<typename E, size_t N> std::optional<E> findRaw(const char *const (&names)[N], const QString &raw)
{
    for (size_t i = 0; i < N; ++i) {
        if (raw == QLatin1String(names[i]))
            return E(i);
    }
    return std::nullopt;
}

template<typename E, size_t N> QList<E> allOf(const char *const (&)[N])
{
    QList<E> out;
    for (size_t i = 0; i < N; ++i)
        out.append(E(i));
    return out;
}

const char *const fieldNames[] = {"text",          "ocrText",    "type",        "app",      "domain",
                                  "length",        "imageWidth", "imageHeight", "sizeKB",   "fileName",
                                  "fileExtension", "fileCount",  "language",    "sensitive"};
const char *const opNames[] = {"contains",         "notContains",  "equals",   "notEquals",  "startsWith",
                               "endsWith",         "matchesRegex", "isOneOf",  "isNotOneOf", "matchesDomain",
                               "notMatchesDomain", "greaterThan",  "lessThan", "atLeast",    "atMost",
                               "isTrue",           "isFalse",      "isEmpty",  "isNotEmpty"};
const char *const typeNames[] = {"text",  "link",  "image", "file",      "code",
                                 "color", "email", "phone", "screenshot"};
const char *const actionNames[] = {"ignore",        "transform",   "addToBoard",  "setType",
                                   "markSensitive", "deleteAfter", "runShortcut", "webhook"};

} // namespace

namespace RuleFields {

QList<RuleField> all()
{
    return allOf<RuleField>(fieldNames);
}

QString raw(RuleField field)
{
    return QLatin1String(fieldNames[int(field)]);
}

std::optional<RuleField> fromRaw(const QString &raw)
{
    return findRaw<RuleField>(fieldNames, raw);
}

QString label(RuleField field)
{
    switch (field) {
    case RuleField::Text:
        return QCoreApplication::translate("RuleField", "Text");
    case RuleField::OcrText:
        return QCoreApplication::translate("RuleField", "Text inside the image (OCR)");
    case RuleField::Type:
        return QCoreApplication::translate("RuleField", "Type");
    case RuleField::App:
        return QCoreApplication::translate("RuleField", "Source app");
    case RuleField::Domain:
        return QCoreApplication::translate("RuleField", "Link domain");
    case RuleField::Length:
        return QCoreApplication::translate("RuleField", "Text length (characters)");
    case RuleField::ImageWidth:
        return QCoreApplication::translate("RuleField", "Image width (pixels)");
    case RuleField::ImageHeight:
        return QCoreApplication::translate("RuleField", "Image height (pixels)");
    case RuleField::SizeKB:
        return QCoreApplication::translate("RuleField", "Size (KB)");
    case RuleField::FileName:
        return QCoreApplication::translate("RuleField", "File name");
    case RuleField::FileExtension:
        return QCoreApplication::translate("RuleField", "File extension");
    case RuleField::FileCount:
        return QCoreApplication::translate("RuleField", "Number of files");
    case RuleField::Language:
        return QCoreApplication::translate("RuleField", "Code language");
    case RuleField::Sensitive:
        return QCoreApplication::translate("RuleField", "Looks like a secret");
    }
    return QString();
}

QList<RuleOp> operators(RuleField field)
{
    using O = RuleOp;
    switch (field) {
    case RuleField::Text:
    case RuleField::OcrText:
        return {O::Contains, O::NotContains,  O::Equals,  O::NotEquals, O::StartsWith,
                O::EndsWith, O::MatchesRegex, O::IsEmpty, O::IsNotEmpty};
    case RuleField::Type:
    case RuleField::FileExtension:
        return {O::IsOneOf, O::IsNotOneOf};
    case RuleField::App:
        return {O::IsOneOf, O::IsNotOneOf, O::Contains, O::NotContains};
    case RuleField::Domain:
        return {O::MatchesDomain, O::NotMatchesDomain, O::Equals, O::Contains, O::EndsWith, O::StartsWith};
    case RuleField::Length:
    case RuleField::ImageWidth:
    case RuleField::ImageHeight:
    case RuleField::SizeKB:
    case RuleField::FileCount:
        return {O::Equals, O::NotEquals, O::GreaterThan, O::LessThan, O::AtLeast, O::AtMost};
    case RuleField::FileName:
        return {O::Contains, O::NotContains, O::Equals, O::StartsWith, O::EndsWith, O::MatchesRegex};
    case RuleField::Language:
        return {O::Equals, O::NotEquals};
    case RuleField::Sensitive:
        return {O::IsTrue, O::IsFalse};
    }
    return {O::Contains};
}

} // namespace RuleFields

namespace RuleOps {

QList<RuleOp> all()
{
    return allOf<RuleOp>(opNames);
}

QString raw(RuleOp op)
{
    return QLatin1String(opNames[int(op)]);
}

std::optional<RuleOp> fromRaw(const QString &raw)
{
    return findRaw<RuleOp>(opNames, raw);
}

QString label(RuleOp op)
{
    switch (op) {
    case RuleOp::Contains:
        return QCoreApplication::translate("RuleOp", "contains");
    case RuleOp::NotContains:
        return QCoreApplication::translate("RuleOp", "does not contain");
    case RuleOp::Equals:
        return QCoreApplication::translate("RuleOp", "is");
    case RuleOp::NotEquals:
        return QCoreApplication::translate("RuleOp", "is not");
    case RuleOp::StartsWith:
        return QCoreApplication::translate("RuleOp", "starts with");
    case RuleOp::EndsWith:
        return QCoreApplication::translate("RuleOp", "ends with");
    case RuleOp::MatchesRegex:
        return QCoreApplication::translate("RuleOp", "matches pattern (regex)");
    case RuleOp::IsOneOf:
        return QCoreApplication::translate("RuleOp", "is any of");
    case RuleOp::IsNotOneOf:
        return QCoreApplication::translate("RuleOp", "is none of");
    case RuleOp::MatchesDomain:
        return QCoreApplication::translate("RuleOp", "is or is under");
    case RuleOp::NotMatchesDomain:
        return QCoreApplication::translate("RuleOp", "is not and not under");
    case RuleOp::GreaterThan:
        return QCoreApplication::translate("RuleOp", "is more than");
    case RuleOp::LessThan:
        return QCoreApplication::translate("RuleOp", "is less than");
    case RuleOp::AtLeast:
        return QCoreApplication::translate("RuleOp", "is at least");
    case RuleOp::AtMost:
        return QCoreApplication::translate("RuleOp", "is at most");
    case RuleOp::IsTrue:
        return QCoreApplication::translate("RuleOp", "is yes");
    case RuleOp::IsFalse:
        return QCoreApplication::translate("RuleOp", "is no");
    case RuleOp::IsEmpty:
        return QCoreApplication::translate("RuleOp", "is empty");
    case RuleOp::IsNotEmpty:
        return QCoreApplication::translate("RuleOp", "is not empty");
    }
    return QString();
}

bool needsValue(RuleOp op)
{
    return !(op == RuleOp::IsTrue || op == RuleOp::IsFalse || op == RuleOp::IsEmpty ||
             op == RuleOp::IsNotEmpty);
}

} // namespace RuleOps

namespace RuleTypes {

QList<RuleType> all()
{
    return allOf<RuleType>(typeNames);
}

QString raw(RuleType type)
{
    return QLatin1String(typeNames[int(type)]);
}

std::optional<RuleType> fromRaw(const QString &raw)
{
    return findRaw<RuleType>(typeNames, raw);
}

QString label(RuleType type)
{
    switch (type) {
    case RuleType::Text:
        return QCoreApplication::translate("RuleType", "Text");
    case RuleType::Link:
        return QCoreApplication::translate("RuleType", "Link");
    case RuleType::Image:
        return QCoreApplication::translate("RuleType", "Image");
    case RuleType::File:
        return QCoreApplication::translate("RuleType", "File");
    case RuleType::Code:
        return QCoreApplication::translate("RuleType", "Code");
    case RuleType::Color:
        return QCoreApplication::translate("RuleType", "Color");
    case RuleType::Email:
        return QCoreApplication::translate("RuleType", "Email");
    case RuleType::Phone:
        return QCoreApplication::translate("RuleType", "Phone");
    case RuleType::Screenshot:
        return QCoreApplication::translate("RuleType", "Screenshot");
    }
    return QString();
}

} // namespace RuleTypes

namespace RuleActionKinds {

QList<RuleActionKind> all()
{
    return allOf<RuleActionKind>(actionNames);
}

QString raw(RuleActionKind kind)
{
    return QLatin1String(actionNames[int(kind)]);
}

std::optional<RuleActionKind> fromRaw(const QString &raw)
{
    return findRaw<RuleActionKind>(actionNames, raw);
}

QString label(RuleActionKind kind)
{
    switch (kind) {
    case RuleActionKind::Ignore:
        return QCoreApplication::translate("RuleActionKind", "Don't save this clip");
    case RuleActionKind::Transform:
        return QCoreApplication::translate("RuleActionKind", "Change the text (transform)");
    case RuleActionKind::AddToBoard:
        return QCoreApplication::translate("RuleActionKind", "Add to a board");
    case RuleActionKind::SetType:
        return QCoreApplication::translate("RuleActionKind", "Set the clip's type");
    case RuleActionKind::MarkSensitive:
        return QCoreApplication::translate("RuleActionKind", "Mark as sensitive (hide it)");
    case RuleActionKind::DeleteAfter:
        return QCoreApplication::translate("RuleActionKind", "Delete it after a while");
    case RuleActionKind::RunShortcut:
        return QCoreApplication::translate("RuleActionKind", "Run a Shortcut with the clip");
    case RuleActionKind::Webhook:
        return QCoreApplication::translate("RuleActionKind", "Call a webhook with the clip");
    }
    return QString();
}

} // namespace RuleActionKinds
