#pragma once

#include "model/defaults.h"
#include "model/settingsstore.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakesecretstore.h"
#include "rules/installrules.h"
#include "rules/rulelog.h"
#include "rules/ui/ruleeditsources.h"
#include "rules/ui/rulesmanagerview.h"
#include "rules/webhooksender.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Apps, transforms and boards as a test sets them.
class FakeRuleEditSources final : public RuleEditSources
{
public:
    QList<AppEntry> appList;
    QList<UserScript> scriptList;
    QStringList boardList;

    QList<AppEntry> apps() const override { return appList; }
    QList<UserScript> scripts() const override { return scriptList; }
    QStringList boards() const override { return boardList; }
    void publish() { Q_EMIT changed(); }
};

// The rules page on real settings (temporary defaults, an in-memory key-value store, a fake clock), a
// webhook sender on an in-memory secret store with the settings hook that forgets removed headers, a log
// of its own and fake sources.
struct RulesEditorFixture
{
    QTemporaryDir dir;
    FakeClock clock;
    std::unique_ptr<Defaults> defaults;
    FakeKeyValueStore keyValues;
    std::unique_ptr<SettingsStore> settings;
    FakeSecretStore secrets;
    WebhookSender webhooks{&secrets, &clock};
    RuleLog log{&clock};
    FakeRuleEditSources sources;

    RulesEditorFixture()
    {
        defaults = std::make_unique<Defaults>(dir.filePath(QStringLiteral("config")));
        settings = std::make_unique<SettingsStore>(defaults.get(), &keyValues, &clock);
        installRuleSecretsHook(settings.get(), &webhooks);
    }

    RulesManagerView::Services services()
    {
        return RulesManagerView::Services{settings.get(), &log, &sources,
                                          RuleEditServices{&webhooks, &clock}};
    }

    QList<AutomationRule> rules() const { return AutomationRule::listFromJson(settings->prefs().rulesV2); }

    void setRules(const QList<AutomationRule> &rules)
    {
        SyncedPrefs prefs = settings->prefs();
        prefs.rulesV2 = AutomationRule::listToJson(rules);
        settings->setPrefs(prefs);
    }

    void setRulesJson(const QJsonArray &array)
    {
        SyncedPrefs prefs = settings->prefs();
        prefs.rulesV2 = array;
        settings->setPrefs(prefs);
    }

    // Another device's record arriving through the key-value store.
    void receiveRemoteRules(const QList<AutomationRule> &rules)
    {
        SyncedPrefs remote = settings->prefs();
        remote.rulesV2 = AutomationRule::listToJson(rules);
        remote.modified = clock.now().addSecs(60);
        keyValues.setRemoteValue(SettingsStore::kKey, remote.encode());
        QTRY_COMPARE_WITH_TIMEOUT(settings->prefs().modified, remote.modified, 2000);
    }

    void storeSecret(const QUuid &action, const QString &header, const QString &value)
    {
        secrets.writePassword(WebhookSender::kService, WebhookSender::account(action, header),
                              value.toUtf8());
    }
    bool hasSecret(const QUuid &action, const QString &header) const
    {
        return secrets.contains(WebhookSender::kService, WebhookSender::account(action, header));
    }
};

inline RuleAction webhookAction(const QStringList &headers = {})
{
    RuleAction action = RuleAction::ofKind(RuleActionKind::Webhook);
    action.headerNames = headers;
    return action;
}

inline AutomationRule namedRule(const QString &name, const QList<RuleAction> &actions = {})
{
    AutomationRule rule;
    rule.name = name;
    rule.actions = actions;
    return rule;
}

// Waits until a widget's window is shown and active, so that focus and keys reach it.
inline bool showActive(QWidget *widget)
{
    widget->show();
    widget->activateWindow();
    return QTest::qWaitForWindowActive(widget);
}
