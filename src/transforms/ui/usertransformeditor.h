#pragma once

#include "model/scriptlanguage.h"
#include "model/usertransform.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class ClipService;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPlainTextEdit;
class QPushButton;
class ScriptRunner;

// The sheet in which one user transform is written: its name, language and script, with a test run on a
// sample text through the real script runner. Testing and saving both trust the script on this computer, so
// what the user wrote or tried here runs without the approval question. Nothing is stored before Save.
// Main thread; the test itself runs on the runner's pool.
class UserTransformEditor : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMinWidth = 560;
    static constexpr int kMinHeight = 620;

    // service and runner null: the shared ones.
    explicit UserTransformEditor(const std::optional<UserTransform> &transform,
                                 ClipService *service = nullptr, ScriptRunner *runner = nullptr,
                                 QWidget *parent = nullptr);
    ~UserTransformEditor() override;

    static QString initialSample();

    QString name() const;
    ScriptLanguage language() const { return m_language; }
    QString code() const;
    QString sample() const;
    QString output() const { return m_output; }
    bool failed() const { return m_failed; }
    bool running() const { return m_running; }

    QLineEdit *nameField() const { return m_name; }
    QComboBox *languagePicker() const { return m_languages; }
    QPlainTextEdit *codeEditor() const { return m_code; }
    QLabel *hintLabel() const { return m_hint; }
    QPlainTextEdit *sampleEditor() const { return m_sample; }
    QPushButton *runButton() const { return m_run; }
    QLabel *outputLabel() const { return m_outputLabel; }
    // Null for a new transform.
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *saveButton() const;
    QPushButton *cancelButton() const;
    QMessageBox *currentConfirmation() const;

    void load();
    void languageChanged(ScriptLanguage from, ScriptLanguage to);
    void startTest();
    void save();
    void requestDelete();
    void confirmDelete();

Q_SIGNALS:
    // A test run gave its result or its error.
    void testFinished();

private:
    ClipService *service() const;
    ScriptRunner *runner() const;
    void pickLanguage(ScriptLanguage language);
    void updateSave();
    void showOutput();
    void deleteRecord();

    std::optional<UserTransform> m_transform;
    ClipService *m_service;
    ScriptRunner *m_runner;
    ScriptLanguage m_language = ScriptLanguage::JavaScript;
    QString m_output;
    bool m_failed = false;
    bool m_running = false;
    bool m_loaded = false;

    QLineEdit *m_name;
    QComboBox *m_languages;
    QPlainTextEdit *m_code;
    QLabel *m_hint;
    QPlainTextEdit *m_sample;
    QPushButton *m_run;
    QLabel *m_outputLabel;
    QPushButton *m_delete = nullptr;
    QDialogButtonBox *m_buttons;
    QPointer<QMessageBox> m_confirmation;
};
