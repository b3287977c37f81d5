/*
 * Runs the rules' start-up in one piece: settings with rules in the old format, a clip service on
 * a database in a temporary directory, then installRules(), which converts the old rules, hooks
 * the new ones into capture and starts the delete scheduler. An ingested clip then shows whether
 * the converted rule takes effect. Clock, secret store, defaults and search index are process-wide
 * pointers to locals here, so they are set before use and cleared before the test returns.
 */
#include "snipvaletest.h"

#include "awaitfuture.h"

#include "clips/clipservice.h"
#include "clips/imagerecognition.h"
#include "clips/spotlightindex.h"
#include "model/defaults.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/fake/fakebarcodereader.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakesearchindex.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/faketextrecognizer.h"
#include "platform/platformlayers.h"
#include "rules/autodeletescheduler.h"
#include "rules/autorule.h"
#include "rules/installrules.h"
#include "rules/rulerunner.h"

#include <QTemporaryDir>

namespace { } // namespace

class TestInstallRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startUpConvertsInstallsAndSweeps_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("readable") << false;
        QTest::newRow("one record damaged") << true;
    }
    void startUpConvertsInstallsAndSweeps()
    {
        QFETCH(bool, damaged);
        QTemporaryDir dir;
        Defaults defaults(dir.filePath(QStringLiteral("config")));
        Defaults::setStandard(&defaults);
        FakeClock clock;
        PlatformLayers::setClock(&clock);
        FakeSecretStore secrets;
        PlatformLayers::setSecretStore(&secrets);
        FakeKeyValueStore kvs;

        // Turns a clip whose text begins with "shout" into upper case, so "shout this" should come
        // out as "SHOUT THIS".
        AutoRule legacy;
        legacy.name = QStringLiteral("Upper");
        legacy.transformRef = QStringLiteral("upper");
        legacy.pattern = QStringLiteral("^shout");
        SyncedPrefs stored;
        stored.rules.append(legacy.toJson());
        if (damaged) {
            // Without its kinds field the record cannot be read, and one such record holds back
            // the conversion of the others: rulesV2 stays empty, both old rules remain stored, and
            // the clip keeps its text. The migration still counts as done.
            QJsonObject broken = AutoRule().toJson();
            broken.remove(QLatin1String("kinds"));
            stored.rules.append(broken);
        }
        // Written before the SettingsStore below exists, since that loads its prefs while it is
        // constructed.
        defaults.setValue(SettingsStore::kKey, stored.encode());

        // The store loads before the rules exist: the conversion waits for them.
        SettingsStore settings(&defaults, &kvs, &clock);
        QVERIFY(!settings.prefs().rulesMigrated);

        FakeSearchIndex index;
        Spotlight::setIndex(&index);
        FakeTextRecognizer recognizer;
        FakeBarcodeReader barcodes;
        ImageRecognition recognition(&recognizer, &barcodes);
        ClipService::Options options;
        options.store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")),
                                             nullptr);
        options.settings = &settings;
        options.clock = &clock;
        options.recognition = &recognition;
        auto service = std::make_unique<ClipService>(options);

        installRules(service.get());
        QVERIFY(settings.prefs().rulesMigrated);
        QCOMPARE(settings.prefs().rules.size(), damaged ? 2 : 1);
        const auto converted = AutomationRule::listFromJson(settings.prefs().rulesV2);
        QCOMPARE(converted.size(), damaged ? 0 : 1);
        QVERIFY(AutoDeleteScheduler::shared()->isStarted());

        const auto result = awaitFuture(service->ingest([] {
            CapturedClip c;
            c.text = QStringLiteral("shout this");
            return c;
        }()));
        QVERIFY(result);
        QCOMPARE(service->item(result->item.id)->text,
                 damaged ? QStringLiteral("shout this") : QStringLiteral("SHOUT THIS"));

        // Background work may still use the service and the fakes, so it is drained before
        // anything is taken down. The rules and the shared scheduler go before the service, and
        // the global pointers are cleared before their targets leave scope.
        QThreadPool::globalInstance()->waitForDone();
        ClipService::utilityPool()->waitForDone();
        QCoreApplication::processEvents();
        service->setCaptureRules(nullptr);
        AutoDeleteScheduler::setShared(nullptr);
        service.reset();
        Spotlight::setIndex(nullptr);
        PlatformLayers::setSecretStore(nullptr);
        PlatformLayers::setClock(nullptr);
        Defaults::setStandard(nullptr);
        SettingsStore::setLegacyRuleMigrator(nullptr);
    }
};

SNIPVALE_TEST_MAIN(TestInstallRules)
#include "tst_installrules.moc"
