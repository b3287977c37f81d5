#pragma once

#include "transforms/scriptapproval.h"

#include <QObject>
#include <QPointer>

class QMessageBox;

// The alert that asks before an untrusted script runs: the reason, the whole code (read-only, monospaced,
// left to right, with invisible characters shown as marks) and its size, then "Cancel" (the default, also
// Esc) and "Run". Opened without a nested event loop; the runner asks one question at a time.
class ScriptApprovalBox : public QObject, public ScriptApproval
{
    Q_OBJECT
public:
    explicit ScriptApprovalBox(QObject *parent = nullptr);
    ~ScriptApprovalBox() override;

    void ask(const ScriptApprovalRequest &request, std::function<void(bool run)> answer) override;

    // The alert on screen now, if any.
    QMessageBox *currentBox() const { return m_box; }

    static QString sizeText(const ScriptApprovalRequest &request);

private:
    QPointer<QMessageBox> m_box;
    std::function<void(bool)> m_answer;
};
