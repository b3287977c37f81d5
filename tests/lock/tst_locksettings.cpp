#include "snipvalewidgettest.h"

#include "../mcp/clipfixture.h"
#include "lockfixture.h"

#include "lock/ui/locksettingssection.h"
#include "model/uuidtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// A click on the switch's box, as the user flips it.
void flip(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->iconSize().width() / 2 + 2, box->height() / 2));
}

} // namespace

class TestLockSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // How the authentication of a flip ends, and whether the switch then holds the new value.
    void guardedSwitch_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("written");
        for (const QString &key : {kLockEnabledKey, kLockHistoryKey, kLockSensitiveKey}) {
            QTest::addRow("%s, success", qPrintable(key)) << key << "success" << true;
            QTest::addRow("%s, failure", qPrintable(key)) << key << "failure" << false;
            QTest::addRow("%s, cancel", qPrintable(key)) << key << "cancel" << false;
        }
        QTest::newRow("a prompt already running") << kLockHistoryKey << "busy" << false;
        QTest::newRow("no password") << kLockHistoryKey << "noPassword" << false;
        QTest::newRow("while unlocked: at once") << kLockSensitiveKey << "unlocked" << true;
    }

    void guardedSwitch()
    {
        QFETCH(QString, key);
        QFETCH(QString, ending);
        QFETCH(bool, written);

        LockFixture f;
        if (ending == "unlocked") {
            f.switchOn({"history"});
            f.unlock();
        }
        LockSettingsSection section(f.lock.get(), &f.defaults);
        section.show();
        QCheckBox *box = key == kLockEnabledKey ? section.appSwitch()
            : key == kLockHistoryKey            ? section.historySwitch()
                                                : section.sensitiveSwitch();
        if (ending == "busy")
            f.lock->authenticate(LockManager::unlockAppReason(), false, nullptr, {});
        if (ending == "noPassword")
            f.auth.setAvailable(false);
        const int before = f.auth.evaluations();

        flip(box);
        QVERIFY(!box->isChecked() || ending == "unlocked");
        if (ending == "success" || ending == "failure" || ending == "cancel") {
            QCOMPARE(f.auth.pendingReasons(), QStringList{"Change Snipvale's lock settings"});
            QVERIFY(!f.defaults.contains(key));
            f.auth.finish(ending == "success"       ? OwnerAuth::Outcome::Success
                              : ending == "failure" ? OwnerAuth::Outcome::Failed
                                                    : OwnerAuth::Outcome::Cancelled,
                          QStringLiteral("Authentication failure"));
        } else {
            QCOMPARE(f.auth.evaluations(), before); // no prompt of its own
        }
        QCOMPARE(f.defaults.boolean(key, false), written);
        QCOMPARE(box->isChecked(), written);
    }

    // "Lock Snipvale" greys out the history switch and leaves its value; the grace picker needs a lock to be
    // on, and no authentication.
    void dependentControls()
    {
        LockFixture f;
        LockSettingsSection section(f.lock.get(), &f.defaults);
        section.show();
        QVERIFY(!section.gracePicker()->isEnabled());
        QVERIFY(!section.lockNowButton()->isVisible());
        QCOMPARE(section.gracePicker()->currentText(), QStringLiteral("After 5 minutes"));
        QCOMPARE(section.gracePicker()->count(), 7);

        f.defaults.setValue(kLockEnabledKey, true);
        QVERIFY(!section.historySwitch()->isEnabled());
        QVERIFY(!section.historySwitch()->isChecked());
        QVERIFY(!f.defaults.contains(kLockHistoryKey));
        QVERIFY(section.gracePicker()->isEnabled());

        section.gracePicker()->setFocus();
        QTest::keyClick(section.gracePicker(), Qt::Key_Down); // locked, and no prompt for the grace
        QCOMPARE(f.defaults.integer(QStringLiteral("lockGraceSeconds")), 900);
        QCOMPARE(f.auth.evaluations(), 0);

        f.defaults.setValue(kLockEnabledKey, false);
        f.defaults.setValue(kLockSensitiveKey, true);
        QVERIFY(section.historySwitch()->isEnabled());
        QVERIFY(section.gracePicker()->isEnabled());
        QVERIFY(section.footer()->text().startsWith(QStringLiteral("Uses your password. ")));
    }

    // Present while a lock is on, usable only while unlocked, and it relocks.
    void lockNow()
    {
        LockFixture f;
        LockSettingsSection section(f.lock.get(), &f.defaults);
        section.show();
        flip(section.historySwitch());
        f.auth.finish(OwnerAuth::Outcome::Success); // the first switch-on also unlocks for the grace
        QPushButton *button = section.lockNowButton();
        QVERIFY(button->isVisible());
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!f.lock->isUnlocked());
        QVERIFY(!button->isEnabled());
        QVERIFY(button->isVisible());
    }

    // After the app or history switch changes, desktop search follows: out while locked, rebuilt at once
    // when both are off.
    void spotlightFollowsTheHistoryLock()
    {
        ClipFixture clips;
        Spotlight::setHistoryLockCheck([&clips] { return isHistoryLockOn(clips.defaults.get()); });
        const ClipItem clip = clips.seed(QStringLiteral("findable text"));
        QVERIFY(clips.service->mainContext()->save());
        clips.index.indexItems({*spotlightItem(clip)});
        // Rebuilt a moment ago: only a forced rebuild runs now.
        clips.defaults->setValue(QStringLiteral("spotlightLastReindex"),
                                 double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);

        LockFixture f([&clips](LockManager::Options &options) {
            options.defaults = clips.defaults.get();
            options.spotlightStore = [&clips] {
                return clips.store;
            };
        });
        LockSettingsSection section(f.lock.get(), clips.defaults.get());
        section.show();

        flip(section.historySwitch());
        QVERIFY(clips.index.contains(uuidText(clip.id))); // nothing before the switch is written
        f.auth.finish(OwnerAuth::Outcome::Success);
        QCOMPARE(clips.index.deletedDomains(), QStringList{kSpotlightDomain});
        QVERIFY(clips.index.itemIds(kSpotlightDomain).isEmpty());

        flip(section.appSwitch()); // unlocked: written at once
        flip(section.historySwitch()); // disabled while the app lock is on
        QVERIFY(clips.defaults->boolean(kLockHistoryKey, false));
        flip(section.appSwitch());
        ClipFixture::settle();
        QVERIFY(clips.index.itemIds(kSpotlightDomain).isEmpty()); // the history lock is still on
        QCOMPARE(clips.index.deletedDomains().size(), 3);

        flip(section.historySwitch());
        ClipFixture::settle();
        QCOMPARE(clips.index.itemIds(kSpotlightDomain), QStringList{uuidText(clip.id)});
        Spotlight::setHistoryLockCheck(nullptr);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestLockSettings)
#include "tst_locksettings.moc"
