#pragma once

#include <QString>

#include <functional>

// The question asked before a script that is not JavaScript runs for the first time on this computer.
struct ScriptApprovalRequest
{
    // "Run “name”?"
    QString message;
    // Why the user is asked; the code itself is shown apart from it.
    QString informative;
    // The whole code, which is what "Run" trusts; shown with invisible and direction characters as marks.
    QString code;
    int lineCount = 0;
    qsizetype characterCount = 0;

    // The code as the alert shows it: direction controls, zero-width and other invisible format
    // characters, and control characters other than tab and line feed, each replaced by a mark such as
    // ⟦U+202E⟧, so that what the user reads is what runs.
    QString shownCode() const;
};

// Asks the user, on the main thread, without blocking it: answer is called exactly once, with true only when
// the user chose "Run". The script runner asks one question at a time.
class ScriptApproval
{
public:
    virtual ~ScriptApproval() = default;
    virtual void ask(const ScriptApprovalRequest &request, std::function<void(bool run)> answer) = 0;
};
