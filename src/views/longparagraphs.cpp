#include "views/longparagraphs.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// A paragraph's layout lets go of its shaped glyphs and character attributes once laid out, so every paint
// would shape its lines again and the cursor measure the whole paragraph afresh.
constexpr int kKeptParagraph = 2000;
// Past this length each new width costs tens of milliseconds of shaping a line that, in plain Latin, Greek,
// Cyrillic or CJK text, gains no more than kerning from it.
constexpr int kUnshapedParagraph = 10000;

// Characters whose glyphs look right without the shaper: Latin, Greek, Cyrillic and Armenian, the general
// punctuation and symbols, and the CJK and Hangul blocks, but no combining mark, joiner or variation
// selector. Any other character (Hebrew onwards, emoji sequences, anything outside the basic plane) keeps the
// shaping.
bool drawsWithoutShaping(char16_t u)
{
    if (u < 0x0300)
        return true;
    const bool plainBlock = u < 0x0590 || (u >= 0x1E00 && u < 0x2C00) || (u >= 0x3000 && u < 0xA000) ||
        (u >= 0xAC00 && u < 0xD7A4) || (u >= 0xF900 && u < 0xFB00) || (u >= 0xFF00 && u < 0xFFF0);
    if (!plainBlock || u == 0x200C || u == 0x200D || (u >= 0x202A && u <= 0x202E) ||
        (u >= 0x2066 && u <= 0x2069))
        return false;
    const QChar::Category category = QChar::category(char32_t(u));
    return category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
        category != QChar::Mark_Enclosing;
}

} // namespace

namespace LongParagraphs {

bool skipsOptionalShaping(const QString &paragraph)
{
    if (paragraph.size() <= kUnshapedParagraph)
        return false;
    for (const QChar c : paragraph) {
        if (!drawsWithoutShaping(c.unicode()))
            return false;
    }
    return true;
}

void prepare(QTextDocument *document)
{
    const bool undo = document->isUndoRedoEnabled();
    const bool modified = document->isModified();
    document->setUndoRedoEnabled(false);
    QTextCharFormat unshaped;
    unshaped.setFontStyleStrategy(QFont::PreferNoShaping);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.length() <= kKeptParagraph)
            continue;
        if (block.layout())
            block.layout()->setCacheEnabled(true);
        if (skipsOptionalShaping(block.text())) {
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(unshaped);
        }
    }
    document->setUndoRedoEnabled(undo);
    document->setModified(modified);
}

} // namespace LongParagraphs
