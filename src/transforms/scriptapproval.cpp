/*
 * Turns a script into the text a person is shown, walking its UTF-16 code by code point so that a
 * character stored as two units is judged whole and copied or marked once.
 */
#include "transforms/scriptapproval.h"

namespace {

bool needsMark(char32_t c)
{
    if (c == U'\t' || c == U'\n')
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString ScriptApprovalRequest::shownCode() const
{
    QString shown;
    shown.reserve(code.size());
    for (qsizetype i = 0; i < code.size();) {
        char32_t c = code.at(i).unicode();
        qsizetype length = 1;
        // The tag character U+E0001 is stored as DB40 DC01; joined it is a format character and
        // gives ⟦U+E0001⟧. A surrogate without its partner stays one unit and is marked itself.
        if (QChar::isHighSurrogate(c) && i + 1 < code.size() && code.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(code.at(i), code.at(i + 1));
            length = 2;
        }
        if (needsMark(c))
            shown += QStringLiteral("⟦U+%1⟧").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += QStringView(code).mid(i, length);
        i += length;
    }
    return shown;
}
