#pragma once

#include "model/snippet.h"
#include "transforms/snippets.h"

#include <QDialog>
#include <QHash>
#include <QList>

class ClipService;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The sheet that asks for a snippet's fields before it is used: one input per field (defaults filled in),
// the expanded text as it would be copied, and Copy, which puts that text on the clipboard, counts the use
// and closes. Nothing is pasted anywhere. Main thread.
class SnippetUseSheet : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMinWidth = 440;
    static constexpr int kMinHeight = 420;

    // service null: the shared clip service. context: what the built-in values read (tests fix the clock and
    // the clipboard).
    explicit SnippetUseSheet(const Snippet &snippet, ClipService *service = nullptr,
                             QWidget *parent = nullptr, const SnippetContext &context = {});
    ~SnippetUseSheet() override;

    // What was typed, by field name; a field has an entry once its input was edited.
    QHash<QString, QString> values() const { return m_values; }
    // The body expanded with values(), now (QDialog::result() is the sheet's answer).
    QString resultText() const;
    // Reads the clipboard anew when the body uses it, then copies and closes.
    void copyResult();

    QList<QLineEdit *> inputs() const { return m_inputs; }
    QLabel *resultLabel() const { return m_result; }
    QPushButton *copyButton() const;
    QPushButton *cancelButton() const;

    // The toast after a snippet was copied, for the sheet and for the list alike.
    static QString copiedMessage(const Snippet &snippet);

private:
    ClipService *service() const;
    void refresh();
    void finishCopy();

    Snippet m_snippet;
    ClipService *m_service;
    SnippetContext m_context;
    // The clipboard is read by the sheet itself (unless the caller fixed it): the body uses it.
    bool m_readsClipboard = false;
    bool m_copying = false;
    QList<SnippetField> m_fields;
    QHash<QString, QString> m_values;
    QList<QLineEdit *> m_inputs;
    QLabel *m_result;
    QDialogButtonBox *m_buttons;
};

// Copies a snippet's text (already expanded) with the toast and counts the use on the stored record.
void copySnippetText(ClipService *service, const Snippet &snippet, const QString &text);
