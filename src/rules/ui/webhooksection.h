#pragma once

#include "rules/automationrule.h"

#include <QHash>
#include <QSet>
#include <QWidget>

class ActionEditor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The webhook part of an action editor: method and address with their live check, the header names with
// their values (kept in the desktop's keyring on this device only, written as they are typed), the
// message template, "Send a Test" and the notice of what leaves the computer.
class WebhookSection : public QWidget
{
    Q_OBJECT
public:
    WebhookSection(ActionEditor *owner, QWidget *parent = nullptr);
    ~WebhookSection() override;

    void refresh(const RuleAction &action);
    // The section came on screen: the values of listed headers are read, each once, as they arrive.
    void appeared();
    void addHeader();
    void removeHeader(const QString &name);
    void sendTest();

    // HTTP field names: ASCII letters, digits, "-" and "_".
    static bool isAcceptableHeaderName(const QString &name);
    static QString trimmedName(const QString &text);

    const QHash<QString, QString> &headerValues() const { return m_headerValues; }
    QStringList shownHeaders() const { return m_rowOrder; }
    QLineEdit *valueField(const QString &name) const;
    QLabel *storeWarning(const QString &name) const;
    QComboBox *methodPicker() const { return m_method; }
    QLineEdit *addressField() const { return m_address; }
    QLabel *addressWarning() const { return m_addressWarning; }
    QLineEdit *newHeaderField() const { return m_newHeader; }
    QPushButton *addHeaderButton() const { return m_addHeader; }
    QWidget *messageBlock() const { return m_message; }
    QPlainTextEdit *templateEditor() const { return m_template; }
    QPushButton *sendTestButton() const { return m_sendTest; }
    QLabel *sendTestResult() const { return m_sendTestResult; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // The message field's outline, in the text colour of the palette in force.
    void outlineTemplate();
    struct HeaderRow
    {
        QWidget *widget = nullptr;
        QLineEdit *value = nullptr;
        QLabel *warning = nullptr;
    };
    HeaderRow makeRow(const QString &name);
    void typeValue(const QString &name, const QString &value);
    void readValue(const QString &name);

    ActionEditor *m_owner;
    QHash<QString, QString> m_headerValues;
    // Bumped when a row goes, so that a read still on its way for the old row is dropped.
    QHash<QString, int> m_generation;
    QSet<QString> m_reading;
    QHash<QString, HeaderRow> m_rows;
    QStringList m_rowOrder;

    QComboBox *m_method;
    QLineEdit *m_address;
    QLabel *m_addressWarning;
    QWidget *m_rowsBox;
    QLineEdit *m_newHeader;
    QPushButton *m_addHeader;
    QWidget *m_message;
    QPlainTextEdit *m_template;
    QPushButton *m_sendTest;
    QLabel *m_sendTestResult;
};
