#pragma once

#include <QString>

// The JSON reader and the two printers behind "json-pretty" and "json-min". The printers never rebuild the
// document from values: they walk its text, so key order, number spellings, escapes and non-ASCII text come
// out as they went in and only the white space between tokens changes. Failures throw TransformError.
namespace JsonText {

// Nesting deeper than this is refused, as the platform readers do; it also keeps the indentation of a
// pretty-printed document from growing with the square of its size.
constexpr int maxDepth = 512;

// Checks that the text is one JSON value (any kind at the top level) with optional white space around it.
void parseJsonText(const QString &text);
QString prettyPrintJson(const QString &text, const QString &indentUnit);
QString minifyJson(const QString &text);

} // namespace JsonText
