#pragma once

#include "platform/intentservice.h"

#include <QMap>

// Keeps the registrations; invoke() plays the desktop calling an intent, with the same argument checks.
class FakeIntentService final : public IntentService
{
    Q_OBJECT
public:
    explicit FakeIntentService(QObject *parent = nullptr);
    ~FakeIntentService() override;

    bool registerIntent(const IntentDescription &description, Handler handler) override;
    void unregisterIntent(const QString &id) override;
    void setShortcuts(const QList<AppShortcut> &shortcuts) override { m_shortcuts = shortcuts; }

    QStringList registeredIds() const { return m_intents.keys(); }
    std::optional<IntentDescription> description(const QString &id) const;
    QList<AppShortcut> shortcuts() const { return m_shortcuts; }

    // Calls the intent. Arguments that fail the checks are answered with the refusal without reaching the
    // handler. Returns false, and answers nothing, when no intent has the id.
    bool invoke(const QString &id, const QVariantMap &arguments, Reply reply);

private:
    struct Entry
    {
        IntentDescription description;
        Handler handler;
    };
    QMap<QString, Entry> m_intents;
    QList<AppShortcut> m_shortcuts;
};
