/*
 * Looks up what the program knows about a script language: its stored text, its name and hint for
 * the user, and its example script. Three parallel tables are indexed by the enum's number, so
 * raw, title and starterScript are plain array reads, and fromRaw is a search that returns the
 * index it found. A new language therefore needs an entry at the same position in the enum and in
 * all three tables, plus a look at the switch in hint.
 */
#include "model/scriptlanguage.h"

#include <QCoreApplication>

namespace {

// These texts are stored with user scripts, so an entry must not be renamed: fromRaw would answer
// nothing for scripts saved under the old text.
const char *const kRaw[] = {"javascript", "python", "node", "ruby", "php", "perl", "shell", "applescript"};

// The macro only marks the English text for the translation tools; title translates it when
// called, so no translator has to be installed when this table is built.
const char *const kTitles[] = {
    QT_TRANSLATE_NOOP("ScriptLanguage", "JavaScript"),  QT_TRANSLATE_NOOP("ScriptLanguage", "Python"),
    QT_TRANSLATE_NOOP("ScriptLanguage", "Node.js"),     QT_TRANSLATE_NOOP("ScriptLanguage", "Ruby"),
    QT_TRANSLATE_NOOP("ScriptLanguage", "PHP"),         QT_TRANSLATE_NOOP("ScriptLanguage", "Perl"),
    QT_TRANSLATE_NOOP("ScriptLanguage", "Shell (zsh)"), QT_TRANSLATE_NOOP("ScriptLanguage", "AppleScript"),
};

// Exact texts: a backslash stands for itself, lines are joined by one line feed, none after the last.
const char *const kStarters[] = {
    "// `input` holds the clipboard text. Return the new text.\n"
    "// Example: capitalise the first letter of every line.\n"
    "return input\n"
    "  .split(\"\\n\")\n"
    "  .map(line => line.charAt(0).toUpperCase() + line.slice(1))\n"
    "  .join(\"\\n\");",

    "import sys\n"
    "\n"
    "text = sys.stdin.read()\n"
    "# Example: sort the lines and drop duplicates.\n"
    "lines = sorted(set(text.splitlines()))\n"
    "print(\"\\n\".join(lines), end=\"\")",

    "const input = require(\"fs\").readFileSync(0, \"utf8\");\n"
    "// Example: reverse the words.\n"
    "process.stdout.write(input.trim().split(/\\s+/).reverse().join(\" \"));",

    "input = STDIN.read\n"
    "# Example: squeeze repeated whitespace.\n"
    "puts input.strip.gsub(/\\s+/, \" \")",

    "<?php\n"
    "$input = stream_get_contents(STDIN);\n"
    "echo strtoupper(trim($input));",

    "local $/;\n"
    "my $input = <STDIN>;\n"
    "print join(\" \", reverse split(/\\s+/, $input));",

    "#!/bin/zsh\n"
    "# stdin = clipboard text, stdout = result\n"
    "tr '[:lower:]' '[:upper:]'",

    "on run argv\n"
    "  set t to item 1 of argv\n"
    "  return do shell script \"echo \" & quoted form of t & \" | tr a-z A-Z\"\n"
    "end run",
};

} // namespace

namespace ScriptLanguages {

QList<ScriptLanguage> all()
{
    QList<ScriptLanguage> result;
    for (int i = 0; i < int(std::size(kRaw)); ++i)
        result << ScriptLanguage(i);
    return result;
}

// The match is exact and case-sensitive: "ruby" is found at index 3 and gives Ruby, while "Ruby"
// or an empty text gives nothing.
std::optional<ScriptLanguage> fromRaw(const QString &raw)
{
    for (int i = 0; i < int(std::size(kRaw)); ++i) {
        if (raw == QLatin1String(kRaw[i]))
            return ScriptLanguage(i);
    }
    return std::nullopt;
}

// The index is not checked, so the value must be one of the enum's own.
QString raw(ScriptLanguage language)
{
    return QString::fromLatin1(kRaw[int(language)]);
}

QString title(ScriptLanguage language)
{
    return QCoreApplication::translate("ScriptLanguage", kTitles[int(language)]);
}

QString hint(ScriptLanguage language)
{
    switch (language) {
    case ScriptLanguage::JavaScript:
        return QCoreApplication::translate(
            "ScriptLanguage",
            "The clipboard text is in the variable `input`. Use `return` to give "
            "back the new text. Runs wherever Snipvale runs.");
    case ScriptLanguage::AppleScript:
        return QCoreApplication::translate(
            "ScriptLanguage",
            "The clipboard text arrives as the first argument of `on run argv`. "
            "Return the new text.");
    // Python, Node, Ruby, Php, Perl and Shell share this text, and so would a language added
    // without a case of its own.
    default:
        return QCoreApplication::translate(
            "ScriptLanguage",
            "The clipboard text arrives on stdin. Print the new text to stdout. "
            "Runs only where its interpreter is installed.");
    }
}

QString starterScript(ScriptLanguage language)
{
    return QString::fromUtf8(kStarters[int(language)]);
}

} // namespace ScriptLanguages
