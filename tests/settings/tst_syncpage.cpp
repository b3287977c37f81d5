// The Sync & Backup page with Syncthing absent, stopped, refusing, and running with its folder and devices.

#include "settingsfixture.h"

#include "model/syncfolder.h"
#include "model/ui/syncstatussection.h"
#include "settings/adddevicedialog.h"
#include "settings/syncthingsection.h"
#include "settings/synctab.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Both are complete device IDs of eight groups of seven characters. addDevice() needs the first to
// pass the dialog's check, and device lines show the first seven characters of an ID that has no
// name.
const QString kOtherId = QStringLiteral("UH6OINR-YKT7YRO-DH7JOHH-Q5OWADI-BGQI4QI-EVIZ54R-3G7ILCE-KIWD5AQ");
const QString kThirdId = QStringLiteral("FVYRMQV-XE2YEID-ALCPSU7-XLBS6XO-EFGD5RS-A6MJWYQ-CEWDRPE-Q2JCAQI");

// Asks whether the widget would show if the page did, so the result depends on the page's own
// hiding and not on the state of the window on screen.
bool shownIn(QWidget *widget, QWidget *top)
{
    return widget->isVisibleTo(top);
}

// Every text the page shows: labels, buttons, section titles.
QStringList pageTexts(QWidget *page)
{
    // findChildren() searches all levels and includes hidden widgets, so texts that are out of
    // sight in the current state are collected too.
    QStringList texts;
    for (auto *label : page->findChildren<QLabel *>())
        texts << label->text();
    for (auto *button : page->findChildren<QAbstractButton *>())
        texts << button->text();
    for (auto *box : page->findChildren<QGroupBox *>())
        texts << box->title();
    return texts;
}

} // namespace

// The fixture's fake stands in for Syncthing, so each state is set by assigning its fields, before
// the section that will ask for it is shown.
class TestSyncPage : public QObject
{
    Q_OBJECT

    static void settle()
    {
        // Handling one event can post another, so a single pass might stop halfway through a chain
        // of answers.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

private Q_SLOTS:
    // The help column is a part of the expected text, and empty where no help is shown. Row names
    // also end up in screenshot file names.
    void states_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("stateText");
        QTest::addColumn<QString>("help");
        QTest::newRow("not installed") << int(SyncthingStatus::State::NotInstalled) << false
                                       << "Syncthing isn't installed." << "sudo apt install syncthing";
        QTest::newRow("not running") << int(SyncthingStatus::State::NotRunning) << false
                                     << "Syncthing isn't running."
                                     << "systemctl --user enable --now syncthing.service";
        QTest::newRow("refusing") << int(SyncthingStatus::State::Unusable) << false
                                  << "Syncthing didn't accept the API key in its configuration."
                                  << "nothing is lost";
        QTest::newRow("running, no folder") << int(SyncthingStatus::State::Running) << false
                                            << "Syncthing is running." << QString();
        QTest::newRow("running with folder") << int(SyncthingStatus::State::Running) << true
                                             << "Syncthing is running." << QString();
    }
    void states()
    {
        QFETCH(int, state);
        QFETCH(bool, folder);
        QFETCH(QString, stateText);
        QFETCH(QString, help);
        SettingsFixture f;
        const bool running = state == int(SyncthingStatus::State::Running);
        f.syncthing.status.state = SyncthingStatus::State(state);
        if (!running) {
            // When Syncthing isn't running, the expected text is fed in as the problem and must
            // appear unchanged. For the running rows the section words it itself.
            f.syncthing.status.deviceId.clear();
            f.syncthing.status.problem = stateText;
        }
        if (folder) {
            // The second device has no name on purpose, to show what its line falls back to.
            f.syncthing.syncFolder = {true, SyncFolder::defaultRoot(),
                                      {{kOtherId, QStringLiteral("laptop"), SyncthingDevice::State::Connected},
                                       {kThirdId, QString(), SyncthingDevice::State::Disconnected}}};
        }
        SyncTab tab(f.services);
        tab.resize(640, 1200);
        tab.show();
        settle();
        SyncthingSection *s = tab.syncthing();
        // The state is empty until the first answer, so settle() has to come before it is
        // dereferenced.
        QCOMPARE(int(*s->state()), state);
        QCOMPARE(s->stateLabel()->text(), stateText);
        QCOMPARE(shownIn(s->helpLabel(), &tab), !running);
        if (!help.isEmpty())
            QVERIFY2(s->helpLabel()->text().contains(help), qPrintable(s->helpLabel()->text()));
        QCOMPARE(shownIn(s->deviceIdLabel(), &tab), running);
        QCOMPARE(s->deviceIdLabel()->text(), running ? f.syncthing.status.deviceId : QString());
        QVERIFY(s->deviceIdLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(shownIn(s->addDeviceButton(), &tab), running);
        // Adding a device needs a folder to share, so in the row "running, no folder" the button
        // is visible but disabled, while Set Up is offered. With a folder it is the other way
        // round: this one is enabled and Set Up is gone.
        QCOMPARE(s->addDeviceButton()->isEnabled(), folder);
        QCOMPARE(shownIn(s->setUpButton(), &tab), running && !folder);
        QCOMPARE(s->openButton()->isEnabled(), running);
        // The replacement puts the third ID's first seven characters into the line, so the
        // expected text is "FVYRMQV — Not connected". Without a folder there are no lines.
        QCOMPARE(s->deviceLines(), folder ? QStringList({QStringLiteral("laptop — Connected"),
                                                         QStringLiteral("UH6OINR — Not connected").replace(
                                                             QStringLiteral("UH6OINR"), kThirdId.left(7))})
                                          : QStringList());
        // The store's own status says where the folder is, and nothing the phone apps did.
        QCOMPARE(tab.status()->findChild<QLabel *>(QStringLiteral("database"))->text(),
                 QDir::toNativeSeparators(SyncFolder::defaultRoot()));
        // The match is case-sensitive and also runs over hidden texts, so it covers wording that
        // this state doesn't display.
        const QRegularExpression foreign(QStringLiteral("iCloud|Apple ID|App Store|iPhone|iPad|iOS"));
        for (const QString &text : pageTexts(&tab))
            QVERIFY2(!foreign.match(text).hasMatch(), qPrintable(text));

        // Pictures are saved only when the variable is set. The row "running, no folder" becomes
        // sync-running-no-folder.png: spaces turn into hyphens, then the comma is dropped.
        if (qEnvironmentVariableIsSet("SNIPVALE_SCREENSHOT_DIR"))
            tab.grab().save(qEnvironmentVariable("SNIPVALE_SCREENSHOT_DIR") + QStringLiteral("/sync-") +
                            QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') +
                            QStringLiteral(".png"));
    }

    void startedLaterIsFoundOnCheckAgain()
    {
        SettingsFixture f;
        f.syncthing.status = {SyncthingStatus::State::NotRunning, QStringLiteral("Syncthing isn't running."), {}};
        // The section runs on the fixture's clock, so the test decides when its next check is due.
        SyncthingSection section(&f.syncthing, SyncFolder::defaultRoot(), f.writer.get(), &f.clips.clock,
                                 [](const QUrl &) {});
        section.show();
        settle();
        QCOMPARE(*section.state(), SyncthingStatus::State::NotRunning);
        // A newly made fake reports a running Syncthing, so its status serves as the recovered
        // one.
        f.syncthing.status = FakeSyncthing().status;
        section.findChild<QPushButton *>(QStringLiteral("checkAgain"))->click();
        settle();
        QCOMPARE(*section.state(), SyncthingStatus::State::Running);
        QVERIFY(!section.helpLabel()->isVisibleTo(&section));

        // While shown it keeps asking, so a device that connects shows up without a click; hidden, it stops.
        f.syncthing.status.state = SyncthingStatus::State::NotRunning;
        // Moving the clock by 5000 is enough for the next check to be due, with no click in
        // between.
        f.clips.clock.advance(5000);
        settle();
        QCOMPARE(*section.state(), SyncthingStatus::State::NotRunning);
        section.hide();
        // Counted after hiding, so checks made while shown don't matter. The 60000 that follow are
        // twelve times the step above, and a section that still asked would raise the count.
        const int checks = f.syncthing.statusChecks;
        f.clips.clock.advance(60000);
        settle();
        QCOMPARE(f.syncthing.statusChecks, checks);
    }

    void setUpFolder()
    {
        SettingsFixture f;
        // A path inside the fixture's own directory, different from the default root, shows that
        // the section uses the path it was given.
        const QString path = f.clips.dir.filePath(QStringLiteral("Sync"));
        SyncthingSection section(&f.syncthing, path, f.writer.get(), &f.clips.clock, [](const QUrl &) {});
        section.show();
        settle();
        QVERIFY(section.setUpButton()->isVisibleTo(&section));
        QCOMPARE(section.folderLabel()->text(), QDir::toNativeSeparators(path));
        section.setUpButton()->click();
        settle();
        // The click has to reach the fake with the right path, and the section then has to read
        // the folder again: Set Up goes, adding is allowed and the note about having no devices
        // appears.
        QVERIFY(f.syncthing.syncFolder.exists);
        QCOMPARE(f.syncthing.syncFolder.path, path);
        QVERIFY(!section.setUpButton()->isVisibleTo(&section));
        QVERIFY(section.addDeviceButton()->isEnabled());
        QVERIFY(section.findChild<QLabel *>(QStringLiteral("noDevices")));
    }

    void folderElsewhereIsReported()
    {
        SettingsFixture f;
        // The folder exists, but not where this section was told to expect it.
        f.syncthing.syncFolder = {true, QStringLiteral("/home/someone/Snipvale"), {}};
        const QString path = f.clips.dir.filePath(QStringLiteral("Sync"));
        SyncthingSection section(&f.syncthing, path, f.writer.get(), &f.clips.clock, [](const QUrl &) {});
        section.show();
        settle();
        // The label names the place Syncthing really uses, while the note names the one the app
        // expects, so both paths are on the page.
        QCOMPARE(section.folderLabel()->text(), QStringLiteral("/home/someone/Snipvale"));
        auto *note = section.findChild<QLabel *>(QStringLiteral("folderNote"));
        QVERIFY(note->isVisibleTo(&section));
        QVERIFY(note->text().contains(QDir::toNativeSeparators(path)));
        // Devices can't be added to a folder in the wrong place, and Set Up stays hidden because a
        // folder already exists.
        QVERIFY(!section.addDeviceButton()->isEnabled());
        QVERIFY(!section.setUpButton()->isVisibleTo(&section));
    }

    void addDevice()
    {
        SettingsFixture f;
        // The folder is in the expected place and has no devices, which is what enables the Add
        // button.
        f.syncthing.syncFolder = {true, SyncFolder::defaultRoot(), {}};
        SyncthingSection section(&f.syncthing, SyncFolder::defaultRoot(), f.writer.get(), &f.clips.clock,
                                 [](const QUrl &) {});
        section.show();
        settle();
        section.addDeviceButton()->click();
        // The click returns with the dialog still open, which lets the test type into it. A dialog
        // that ran its own loop would block here.
        AddDeviceDialog *dialog = section.addDeviceDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->addButton()->isEnabled());

        // A check character off: refused as it is typed, nothing reaches Syncthing.
        QString wrong = kOtherId;
        // Index 13 is the R in the second group, so it becomes A; the condition guarantees a
        // change for whichever letter stands there. Length and grouping stay right, so only the
        // check built into the ID can catch it.
        wrong[13] = wrong[13] == u'A' ? u'B' : u'A';
        QTest::keyClicks(dialog->idField(), wrong);
        QVERIFY(!dialog->addButton()->isEnabled());
        QVERIFY(!dialog->message().isEmpty());
        // Return in the field must not get round the disabled button.
        QTest::keyClick(dialog->idField(), Qt::Key_Return);
        settle();
        QVERIFY(f.syncthing.addedDevices.isEmpty());

        // Its own ID: Syncthing's answer is shown and the dialog stays.
        dialog->idField()->setText(f.syncthing.status.deviceId);
        dialog->addButton()->click();
        settle();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->message().contains(QLatin1String("own")));

        // Lower case without hyphens is accepted, and the new text clears the earlier message.
        // What is sent is the usual form, upper case in hyphenated groups, as the comparison with
        // kOtherId shows.
        dialog->idField()->setText(kOtherId.toLower().remove(u'-'));
        QVERIFY(dialog->message().isEmpty());
        QTest::keyClick(dialog->idField(), Qt::Key_Return);
        settle();
        QCOMPARE(f.syncthing.addedDevices, QStringList{kOtherId});
        // Success closes the dialog and the section forgets it. The new device has no name, so its
        // line starts with UH6OINR.
        QVERIFY(!section.addDeviceDialog());
        QCOMPARE(section.deviceLines(), QStringList{kOtherId.left(7) + QStringLiteral(" — Not connected")});
    }

    void copyAndOpen()
    {
        SettingsFixture f;
        // Declared before the section, whose opener keeps a reference to this list.
        QList<QUrl> opened;
        SyncthingSection section(&f.syncthing, SyncFolder::defaultRoot(), f.writer.get(), &f.clips.clock,
                                 [&](const QUrl &url) { opened << url; });
        section.show();
        settle();
        section.copyButton()->click();
        // The text may be offered under either type, so the one with a charset is tried first,
        // then the plain one. If neither is there the result is empty and the comparison fails.
        QCOMPARE(QString::fromUtf8(f.board.data(QStringLiteral("text/plain;charset=utf-8"))
                                       .value_or(f.board.data(QStringLiteral("text/plain")).value_or(QByteArray()))),
                 f.syncthing.status.deviceId);
        section.openButton()->click();
        // The opener only records the address, so no browser starts, and a single entry proves one
        // call per click.
        QCOMPARE(opened, QList<QUrl>{f.syncthing.gui});
    }

    void pageThroughTheServices()
    {
        // The page hands the settings window's URL opener on.
        SettingsFixture f;
        SyncTab tab(f.services);
        tab.show();
        settle();
        tab.syncthing()->openButton()->click();
        // The section got no opener from the test here, so the address can reach this list only by
        // way of the services given to the page.
        QCOMPARE(f.openedUrls, QList<QUrl>{f.syncthing.gui});
    }
};

// QTEST_MAIN creates a QApplication when Qt Widgets is linked, and the widgets above can't be made
// without one.
QTEST_MAIN(TestSyncPage)
#include "tst_syncpage.moc"
