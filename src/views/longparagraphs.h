#pragma once

class QString;
class QTextDocument;

// Keeps the layout of very long paragraphs affordable in the text views that show whole clips.
namespace LongParagraphs {

// Long paragraphs keep their shaped glyphs between paints, and the longest ones whose characters shape to
// nothing but their fonts' own glyphs skip the optional shaping pass (kerning, ligatures), which is most of
// laying them out again at a new width. Call after the document's text is set; undo and the modified flag are
// left as they were.
void prepare(QTextDocument *document);

// Whether a paragraph of this text would be laid out without the optional shaping pass.
bool skipsOptionalShaping(const QString &paragraph);

} // namespace LongParagraphs
