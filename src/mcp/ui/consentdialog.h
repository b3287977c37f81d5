#pragma once

#include "mcp/consentprompt.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <QMessageBox>

// The consent prompt as an application-modal alert: "Allow" (the default button) and "Don’t Allow". The
// alert does not block the caller; questions that arrive while one is up wait their turn, one alert at a
// time.
class ConsentDialog : public QObject, public ConsentPrompt
{
    Q_OBJECT
public:
    explicit ConsentDialog(QObject *parent = nullptr);
    ~ConsentDialog() override;

    void ask(const MCPClientInfo &client, std::function<void(bool allowed)> answer) override;

    // The alert that is up now, if any.
    QMessageBox *currentBox() const { return m_box; }

    static QString messageText(const MCPClientInfo &client);
    static QString informativeText(const MCPClientInfo &client);

private:
    struct Question
    {
        MCPClientInfo client;
        std::function<void(bool)> answer;
    };
    void showNext();

    QList<Question> m_queue;
    QPointer<QMessageBox> m_box;
};
