#pragma once

#include "model/snippet.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class ClipService;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SnippetIconGrid;

// The sheet in which a snippet is written: its name, its text with {{fields}} and its icon. Empty for a new
// snippet, filled for an existing one. Nothing reaches the store before Save; an untouched default name
// stays stored in English. Main thread.
class SnippetEditor : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMinWidth = 460;
    static constexpr int kMinHeight = 520;

    // service null: the shared clip service.
    explicit SnippetEditor(const std::optional<Snippet> &snippet, ClipService *service = nullptr,
                           QWidget *parent = nullptr);
    ~SnippetEditor() override;

    // The twelve icons offered, in order.
    static const QStringList &snippetIcons();

    QString name() const;
    QString text() const;
    QString symbol() const { return m_symbol; }

    QLineEdit *nameField() const { return m_name; }
    QPlainTextEdit *textEditor() const { return m_text; }
    SnippetIconGrid *iconGrid() const { return m_icons; }
    QLabel *footer() const { return m_footer; }
    QPushButton *saveButton() const;
    QPushButton *cancelButton() const;

    void load();
    void save();

private:
    ClipService *service() const;
    void updateSave();

    std::optional<Snippet> m_snippet;
    ClipService *m_service;
    QString m_symbol = QStringLiteral("text.badge.plus");
    QLineEdit *m_name;
    QPlainTextEdit *m_text;
    QLabel *m_footer;
    SnippetIconGrid *m_icons;
    QDialogButtonBox *m_buttons;
};
