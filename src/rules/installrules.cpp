/*
 * Connects the rule runner, the timed deletes and the webhook sender to the clip service at
 * start-up. The order counts: the migrator is set before stored rules are converted, and the
 * runner is handed to the service before the scheduler starts.
 */
#include "rules/installrules.h"

#include "clips/clipservice.h"
#include "model/defaults.h"
#include "model/settingsstore.h"
#include "platform/platformlayers.h"
#include "rules/autodeletescheduler.h"
#include "rules/autorule.h"
#include "rules/rulelog.h"
#include "rules/rulerunner.h"
#include "rules/webhooksender.h"

void installRuleSecretsHook(SettingsStore *settings, WebhookSender *webhooks)
{
    // With webhooks as the context object, the connection ends when either object is destroyed, so
    // the captured pointers are not used afterwards.
    QObject::connect(settings, &SettingsStore::prefsChanged, webhooks,
                     [settings, webhooks](const SyncedPrefs &previous) {
                         webhooks->forgetRemovedHeaders(previous.rulesV2, settings->prefs().rulesV2);
                     });
}

RuleRunner *installRules(ClipService *service)
{
    SettingsStore::setLegacyRuleMigrator(&migrateAutoRuleJson);
    // The store converts at creation; when it was created before the hook existed, the conversion that
    // waited runs now.
    if (service->settings())
        service->settings()->migrateLegacyRules();

    // The service is the QObject parent and so deletes the scheduler with itself.
    auto *scheduler = new AutoDeleteScheduler(Defaults::standard(), PlatformLayers::clock(),
                                              AutoDeleteScheduler::accessFor(service), RuleLog::shared(),
                                              service);
    AutoDeleteScheduler::setShared(scheduler);
    RuleRunner::Services services;
    services.clips = service;
    services.settings = service->settings();
    services.scheduler = scheduler;
    services.webhooks = WebhookSender::shared();
    services.log = RuleLog::shared();
    services.clock = PlatformLayers::clock();
    // A service without settings still gets a runner, with a null services.settings.
    if (SettingsStore *settings = service->settings())
        installRuleSecretsHook(settings, services.webhooks);
    auto *runner = new RuleRunner(services, service);
    service->setCaptureRules(runner);
    scheduler->start();
    return runner;
}
