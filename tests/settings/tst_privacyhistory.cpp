// The Privacy and History & Library pages: the synced switches and pickers, the excluded apps, the delete
// questions, the Library's view keys, and clearing the history.
#include "settingsfixture.h"
#include "snipvalewidgettest.h"

#include "capture/clipboardmonitor.h"
#include "settings/deletesafetysettingssection.h"
#include "settings/excludedappssection.h"
#include "settings/historysettingssection.h"
#include "settings/libraryviewsettingssection.h"
#include "settings/privacysettingssection.h"
#include "settings/privacytab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// An app as the workspace reports it, without a window class or a process id; tests that need
// those set them afterwards.
RunningApp running(const QString &name, const QString &bundleId, bool regular = true)
{
    RunningApp app;
    app.name = name;
    app.bundleId = bundleId;
    app.regular = regular;
    return app;
}

// The menu is filled when it is about to open, so the signal is sent by hand instead of popping
// the menu up. Call this before using the menu's actions: they match the running apps and the
// excluded list as of the last call.
QStringList menuTitles(ExcludedAppsSection *section)
{
    Q_EMIT section->runningMenu()->aboutToShow();
    QStringList titles;
    for (QAction *action : section->runningMenu()->actions())
        titles << action->text();
    return titles;
}

} // namespace

class TestPrivacyHistory : public QObject
{
    Q_OBJECT

    // Every field of the record is as before but the one named.
    static bool onlyChanged(const SyncedPrefs &before, const SyncedPrefs &after, const QString &field)
    {
        // Works on a copy: the named field and the time stamp are taken over from the later
        // record, after which the two must be equal. Any other field that moved keeps them apart,
        // and so does a name not handled below.
        SyncedPrefs a = before, b = after;
        // An edit stamps the record too, so the stamp may differ without counting as a second
        // change.
        a.modified = b.modified;
        if (field == QLatin1String("historyLimit"))
            a.historyLimit = b.historyLimit;
        else if (field == QLatin1String("retentionDays"))
            a.retentionDays = b.retentionDays;
        else if (field == QLatin1String("sensitiveTTLMinutes"))
            a.sensitiveTTLMinutes = b.sensitiveTTLMinutes;
        else if (field == QLatin1String("bumpOnUse"))
            a.bumpOnUse = b.bumpOnUse;
        else if (field == QLatin1String("captureImages"))
            a.captureImages = b.captureImages;
        else if (field == QLatin1String("captureFiles"))
            a.captureFiles = b.captureFiles;
        else if (field == QLatin1String("ocrImages"))
            a.ocrImages = b.ocrImages;
        else if (field == QLatin1String("fetchLinkTitles"))
            a.fetchLinkTitles = b.fetchLinkTitles;
        else if (field == QLatin1String("ignoreConcealed"))
            a.ignoreConcealed = b.ignoreConcealed;
        else if (field == QLatin1String("detectSensitive"))
            a.detectSensitive = b.detectSensitive;
        else if (field == QLatin1String("maskSensitive"))
            a.maskSensitive = b.maskSensitive;
        else if (field == QLatin1String("stripTracking"))
            a.stripTracking = b.stripTracking;
        // The second half refuses a record that did not change at all, which the first half alone
        // would accept.
        return a == b && !(before == after);
    }

    static QWidget *section(SettingsFixture &f, const QString &which)
    {
        // Any name but "history" gives the Privacy section. The widget has no parent, so the
        // caller owns it and holds it in a unique_ptr.
        if (which == QLatin1String("history"))
            return new HistorySettingsSection(f.clips.settings.get(), f.clips.service.get());
        return new PrivacySettingsSection(f.clips.settings.get());
    }

private Q_SLOTS:
    // The field name serves twice: it finds the check box by its object name and tells
    // onlyChanged() which field of the record may move. The last column is the state in a fresh
    // fixture.
    void switches_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("initially");
        QTest::newRow("bumpOnUse") << "history"
                                   << "bumpOnUse" << true;
        QTest::newRow("captureImages") << "history"
                                       << "captureImages" << true;
        QTest::newRow("captureFiles") << "history"
                                      << "captureFiles" << true;
        QTest::newRow("ocrImages") << "history"
                                   << "ocrImages" << true;
        QTest::newRow("fetchLinkTitles") << "history"
                                         << "fetchLinkTitles" << true;
        QTest::newRow("ignoreConcealed") << "privacy"
                                         << "ignoreConcealed" << true;
        QTest::newRow("detectSensitive") << "privacy"
                                         << "detectSensitive" << true;
        QTest::newRow("maskSensitive") << "privacy"
                                       << "maskSensitive" << true;
        // The one switch in this table that starts off, so its click turns it on.
        QTest::newRow("stripTracking") << "privacy"
                                       << "stripTracking" << false;
    }
    void switches()
    {
        QFETCH(QString, section);
        QFETCH(QString, field);
        QFETCH(bool, initially);
        SettingsFixture f;
        // The class name is needed because the fetched string called section hides the static
        // function.
        std::unique_ptr<QWidget> view(TestPrivacyHistory::section(f, section));
        auto *box = view->findChild<QCheckBox *>(field);
        QVERIFY(box);
        QCOMPARE(box->isChecked(), initially);
        // No switch has a shortcut letter: an "&" in its text shows as itself.
        QVERIFY2(QKeySequence::mnemonic(box->text()).isEmpty(), qPrintable(box->text()));
        // A copy from before the click, used both for the comparison and as the record that is put
        // back later.
        const SyncedPrefs before = f.clips.settings->prefs();
        box->click();
        QVERIFY(onlyChanged(before, f.clips.settings->prefs(), field));
        // The fixture's clock stands still unless advanced, so the stamp can be compared exactly.
        QCOMPARE(f.clips.settings->prefs().modified, f.clips.clock.now());
        // The change is in the record at once but is written out later; here it is still waiting.
        QVERIFY(f.clips.settings->hasPendingPersist());
        // A record from elsewhere shows at once.
        SyncedPrefs back = f.clips.settings->prefs();
        back = before;
        // The record is replaced behind the section's back, and the check box has to follow
        // without being built anew.
        f.clips.settings->setPrefs(back);
        QCOMPARE(box->isChecked(), initially);
    }

    // Each row gives all the labels in order and one value that none of them stands for.
    void pickers_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<qint64>("foreign");
        // 750 lies between the first two choices, so rounding to a neighbour would show up as a
        // selected entry.
        QTest::newRow("historyLimit")
            << "history"
            << "historyLimit" << QStringList{"500 clips",    "1,000 clips",  "2,500 clips", "5,000 clips",
                                             "10,000 clips", "25,000 clips", "Unlimited"}
            << qint64(750);
        // Two days fall between "1 day" and "1 week".
        QTest::newRow("retentionDays")
            << "history"
            << "retentionDays" << QStringList{"Never", "1 day", "1 week", "1 month", "3 months", "1 year"}
            << qint64(2);
        // A negative time must not be taken for "Never" either.
        QTest::newRow("sensitiveTTLMinutes")
            << "privacy"
            << "sensitiveTTLMinutes"
            << QStringList{"Never", "After 1 minute", "After 5 minutes", "After 1 hour", "After 1 day"}
            << qint64(-3);
    }
    void pickers()
    {
        QFETCH(QString, section);
        QFETCH(QString, field);
        QFETCH(QStringList, labels);
        QFETCH(qint64, foreign);
        SettingsFixture f;
        std::unique_ptr<QWidget> view(TestPrivacyHistory::section(f, section));
        auto *picker = view->findChild<QComboBox *>(field);
        QVERIFY(picker);
        QStringList shown;
        for (int i = 0; i < picker->count(); ++i)
            shown << picker->itemText(i);
        QCOMPARE(shown, labels);
        // The value a fresh fixture starts with is one of the choices, so the picker never opens
        // blank by default.
        QVERIFY(picker->currentIndex() >= 0);

        // Picking the choice already made stamps nothing.
        const SyncedPrefs before = f.clips.settings->prefs();
        pick(picker, picker->currentIndex());
        QCOMPARE(f.clips.settings->prefs(), before);
        // Nothing may be left to write either: a needless stamp would make an unchanged record
        // look newer than it is.
        QVERIFY(!f.clips.settings->hasPendingPersist());
        // Another one changes that field only.
        pick(picker, picker->count() - 1);
        // This relies on the last entry not being the one selected at the start: picking that
        // again would change nothing, and onlyChanged() would refuse it.
        QVERIFY(onlyChanged(before, f.clips.settings->prefs(), field));

        // A value from another device or version selects nothing and stays.
        SyncedPrefs odd = f.clips.settings->prefs();
        // The odd value goes into the record that already carries the pick above, so that both
        // changes have to survive together.
        if (field == QLatin1String("historyLimit"))
            odd.historyLimit = foreign;
        else if (field == QLatin1String("retentionDays"))
            odd.retentionDays = foreign;
        else
            odd.sensitiveTTLMinutes = foreign;
        f.clips.settings->setPrefs(odd);
        // Stamped after the record it changed; nothing else of it moves.
        odd.modified = f.clips.settings->prefs().modified;
        // The foreign value is kept as it is, not moved to the nearest choice.
        QCOMPARE(f.clips.settings->prefs(), odd);
        QCOMPARE(picker->currentIndex(), -1);
        // A section built with the odd value already in place has to show the same blank picker,
        // and building it must not write to the record.
        std::unique_ptr<QWidget> again(TestPrivacyHistory::section(f, section));
        QCOMPARE(again->findChild<QComboBox *>(field)->currentIndex(), -1);
        QCOMPARE(f.clips.settings->prefs(), odd);
    }

    void unlimitedIsACount()
    {
        SettingsFixture f;
        HistorySettingsSection history(f.clips.settings.get(), f.clips.service.get());
        pick(history.limitPicker(), history.limitPicker()->count() - 1);
        // "Unlimited" is stored as an ordinary, very large limit and not as zero or a negative
        // mark, so code that compares a count with the limit needs no special case for it.
        QCOMPARE(f.clips.settings->prefs().historyLimit, 10'000'000);
    }

    void deleteQuestions()
    {
        SettingsFixture f;
        // Text in a key that should hold a yes or no. Although it says "no", it must not switch
        // the question off.
        f.defaults()->setValue(DeleteSafetySettingsSection::kBulkKey, QStringLiteral("no"));
        DeleteSafetySettingsSection section(f.defaults());
        // Absent, or of another type: the question is asked.
        QVERIFY(section.singleSwitch()->isChecked());
        QVERIFY(section.bulkSwitch()->isChecked());
        // The switch and the function that decides whether to ask have to read an odd value the
        // same way.
        QVERIFY(SettingsStore::confirmDeleteBulk());
        section.singleSwitch()->click();
        QCOMPARE(f.defaults()->boolean(DeleteSafetySettingsSection::kSingleKey), false);
        QVERIFY(!SettingsStore::confirmDeleteSingle());
        // Clicking one switch writes its own key only; the odd text in the other is neither
        // repaired nor removed.
        QCOMPARE(f.defaults()->string(DeleteSafetySettingsSection::kBulkKey), QStringLiteral("no"));
    }

    void libraryView()
    {
        SettingsFixture f;
        // The labels expected below are in the order of these keys.
        const QStringList keys{"libDefaultFilter", "groupBy",     "viewMode",     "cardSize",
                               "cardStyle",        "libPageSize", "libPagingMode"};
        {
            LibraryViewSettingsSection section(f.defaults());
            QStringList shown;
            for (const QString &key : keys)
                shown << section.picker(key)->currentText();
            QCOMPARE(shown,
                     QStringList({"All Clips", "By Date", "Cards", "Comfortable", "Soft glow", "60",
                                  "Numbered pages"}));
            pick(section.picker(QStringLiteral("libDefaultFilter")), 0);
            QCOMPARE(f.defaults()->string(QStringLiteral("libDefaultFilter")), QStringLiteral("all"));
            // The sixth entry stands for 500 clips a page, stored as a number, while the other
            // picks here are stored as words.
            pick(section.picker(QStringLiteral("libPageSize")), 5);
            QCOMPARE(f.defaults()->integer(QStringLiteral("libPageSize")), 500);
            // The opposite of the "Numbered pages" shown at the start, so the pick has to change
            // the setting.
            pick(section.picker(QStringLiteral("libPagingMode")), 0);
            QCOMPARE(f.defaults()->string(QStringLiteral("libPagingMode")), QStringLiteral("scroll"));
            pick(section.picker(QStringLiteral("cardStyle")), 1);
            QCOMPARE(f.defaults()->string(QStringLiteral("cardStyle")), QStringLiteral("classic"));
        }
        // Four values that match none of the entries: a page size between the choices, two words
        // that are not offered, and a number for the grouping.
        f.defaults()->setValue(QStringLiteral("libPageSize"), qint64(75));
        f.defaults()->setValue(QStringLiteral("viewMode"), QStringLiteral("table"));
        f.defaults()->setValue(QStringLiteral("cardSize"), QStringLiteral("Large"));
        f.defaults()->setValue(QStringLiteral("groupBy"), qint64(2));
        // Built only after the values are stored, so it meets them while it sets up its pickers.
        LibraryViewSettingsSection section(f.defaults());
        for (const char *key : {"libPageSize", "viewMode", "cardSize", "groupBy"})
            QCOMPARE(section.picker(QString::fromLatin1(key))->currentIndex(), -1);
        // The blank pickers must not write anything back: the stored values are still there as
        // they were.
        QCOMPARE(f.defaults()->integer(QStringLiteral("libPageSize")), 75);
        QCOMPARE(f.defaults()->string(QStringLiteral("viewMode")), QStringLiteral("table"));
        QCOMPARE(f.defaults()->string(QStringLiteral("cardSize")), QStringLiteral("Large"));
    }

    // Clearing

    void clearing_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<qint64>("left");
        QTest::newRow("keep pinned") << "Clear (keep pinned)" << qint64(100);
        QTest::newRow("everything") << "Clear everything" << qint64(0);
        QTest::newRow("escape") << "" << qint64(1000);
    }
    void clearing()
    {
        QFETCH(QString, choice);
        QFETCH(qint64, left);
        SettingsFixture f;
        const Pinboard board = f.clips.board(QStringLiteral("Keep"), 0);
        for (int i = 0; i < 1000; ++i) {
            f.clips.seed(QStringLiteral("clip %1").arg(i), i, [&](ClipItem &clip) {
                // The numbers 0, 10 … 990 go to the board, 100 in all.
                if (i % 10 == 0)
                    clip.pinboardID = board.idText();
            });
        }
        f.clips.service->saveNow();
        // Kept for the end: clearing the history must not touch the synced settings, not even
        // their stamp.
        const SyncedPrefs prefs = f.clips.settings->prefs();
        HistorySettingsSection history(f.clips.settings.get(), f.clips.service.get());
        history.show();
        history.clearButton()->click();
        QMessageBox *box = history.confirmation();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("Clear all history?"));
        QCOMPARE(box->informativeText(),
                 QStringLiteral("This also removes the clips from your other devices."));
        // The pointer turns null when the box is destroyed, which is how the test sees that an
        // answered question is really gone and not just hidden.
        QPointer<QMessageBox> guard(box);
        if (choice.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            QAbstractButton *button = SettingsFixture::boxButton(box, choice);
            QVERIFY(button);
            // Both ways of clearing are marked as destructive, so neither passes for a harmless
            // answer.
            QCOMPARE(box->buttonRole(button), QMessageBox::DestructiveRole);
            button->click();
        }
        QVERIFY(SettingsFixture::waitFor([&] { return guard.isNull(); }));
        QVERIFY(!history.isConfirmingClear());
        // The clips go after the click has returned, so the count is waited for. After Escape it
        // is right from the start and the wait ends at once.
        QVERIFY(SettingsFixture::waitFor(
            [&] { return f.clips.service->count(LibraryFilter::all(), true) == left; }));
        // Lets any work still under way finish before counting again. Without it, a deletion that
        // started after Escape or went on past the pinned clips could slip through.
        ClipFixture::settle();
        QCOMPARE(f.clips.service->count(LibraryFilter::all(), true), left);
        // Clearing everything takes the clips on a board but leaves the board itself.
        QCOMPARE(f.clips.service->boards().size(), 1);
        QCOMPARE(f.clips.settings->prefs(), prefs);
    }

    void clearingWithoutQuestion()
    {
        SettingsFixture f;
        // With the bulk question off, the click has to act straight away.
        f.defaults()->setValue(DeleteSafetySettingsSection::kBulkKey, false);
        const Pinboard board = f.clips.board(QStringLiteral("Keep"), 0);
        for (int i = 0; i < 20; ++i) {
            f.clips.seed(QStringLiteral("clip %1").arg(i), i, [&](ClipItem &clip) {
                // Five of the twenty are pinned, and they are what must be left.
                if (i < 5)
                    clip.pinboardID = board.idText();
            });
        }
        HistorySettingsSection history(f.clips.settings.get(), f.clips.service.get());
        history.show();
        history.clearButton()->click();
        QVERIFY(!history.confirmation());
        // Looks for any open box, not only the one the section knows of.
        QVERIFY(!SettingsFixture::openBox());
        // Without a question there is nobody to choose, so the milder way is taken and the pinned
        // clips stay.
        QVERIFY(SettingsFixture::waitFor(
            [&] { return f.clips.service->count(LibraryFilter::all(), true) == 5; }));
        // With nothing left to clear, nothing happens and nothing shows.
        f.defaults()->setValue(DeleteSafetySettingsSection::kBulkKey, true);
        // The second argument says whether pinned clips go too. With false and only pinned clips
        // left, there is nothing to delete.
        HistorySettingsSection::clearHistory(f.clips.service.get(), false);
        // The count is already 5, so leftover work gets its chance to run before it is checked.
        ClipFixture::settle();
        QCOMPARE(f.clips.service->count(LibraryFilter::all(), true), 5);
    }

    // While the history is locked the button asks to unlock it before anything else; the question
    // follows only once unlocked, and a cancelled prompt leaves every clip. With the bulk question off
    // the clear follows the unlock at once. The lock may close again while the question is open: the
    // answer then asks once more.
    void clearingALockedHistory_data()
    {
        // The third flag has a meaning only when the first two are set: the lock can close over an
        // open question only if there was an unlock and a question.
        QTest::addColumn<bool>("question");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<bool>("relocked");
        QTest::newRow("cancelled") << true << false << false;
        QTest::newRow("unlocked, then asked") << true << true << false;
        QTest::newRow("locked again before the answer") << true << true << true;
        QTest::newRow("no question, cancelled") << false << false << false;
        QTest::newRow("no question, unlocked") << false << true << false;
    }
    void clearingALockedHistory()
    {
        QFETCH(bool, question);
        QFETCH(bool, unlocked);
        QFETCH(bool, relocked);
        SettingsFixture f;
        f.defaults()->setValue(DeleteSafetySettingsSection::kBulkKey, question);
        // None of these clips is pinned, so keeping pinned clips and clearing everything both end
        // at zero, and one expected count serves the rows with and without a question.
        for (int i = 0; i < 7; ++i)
            f.clips.seed(QStringLiteral("clip %1").arg(i), i);
        f.clips.service->saveNow();
        f.defaults()->setValue(kLockHistoryKey, true);
        // The lock is handed in here; the other clearing tests leave it out and so never meet a
        // prompt.
        HistorySettingsSection history(f.clips.settings.get(), f.clips.service.get(), f.lock.get());
        history.show();
        history.clearButton()->click();
        // The whole list is compared, so a second prompt for one click would fail as well.
        const QStringList asked{QStringLiteral("Unlock your clipboard history")};
        QCOMPARE(f.auth.pendingReasons(), asked);
        QVERIFY(!history.confirmation());
        // True only if a prompt was there to be answered.
        QVERIFY(f.auth.finish(unlocked ? OwnerAuth::Outcome::Success : OwnerAuth::Outcome::Cancelled));
        if (unlocked && question) {
            QPointer<QMessageBox> box = history.confirmation();
            QVERIFY(box && box->isVisible());
            // Locks while the box is still open, so the answer below reaches a locked history.
            if (relocked)
                f.lock->lockNow();
            // Answered the same way in both rows. If the history was locked in between, the click
            // must lead to a new prompt and not to the deletion.
            SettingsFixture::boxButton(box, QStringLiteral("Clear everything"))->click();
        } else {
            // Either the prompt was cancelled or the question is switched off; in both cases no
            // box may appear.
            QVERIFY(!history.confirmation());
        }
        if (relocked) {
            // Exactly one new prompt, with the same reason as the first. Cancelling it has to keep
            // the clips although the question was answered with yes.
            QCOMPARE(f.auth.pendingReasons(), asked);
            QVERIFY(f.auth.finish(OwnerAuth::Outcome::Cancelled));
        }
        // In the rows that keep all 7 clips the wait below would pass at once, so a wrong deletion
        // gets time to show first.
        ClipFixture::settle();
        // Cleared only after an unlock that still held at the answer: "no question, unlocked" ends
        // at 0, "locked again before the answer" at 7.
        const qint64 left = unlocked && !relocked ? 0 : 7;
        QVERIFY(SettingsFixture::waitFor(
            [&] { return f.clips.service->count(LibraryFilter::all(), true) == left; }));
        // Whatever the path, no prompt may be left open at the end.
        QVERIFY(f.auth.pendingReasons().isEmpty());
    }

    void clearingALargeHistory()
    {
        // More clips than one part of the deletion holds.
        SettingsFixture f;
        const Pinboard board = f.clips.board(QStringLiteral("Keep"), 0);
        f.clips.service->saveNow();
        // Two full parts and 7 clips over, so the deletion has to go on to a third part that is
        // not full.
        const qsizetype total = 2 * HistorySettingsSection::kClearPart + 7;
        // The clips go in through a context of their own and are saved together, instead of one by
        // one through the fixture.
        auto context = f.clips.store->newContext();
        for (qsizetype i = 0; i < total; ++i) {
            ClipItem clip;
            clip.text = QStringLiteral("clip %1").arg(i);
            // Each clip is one second older than the one before it, so all have a different age.
            clip.createdAt = clip.lastUsedAt = f.clips.clock.now().addSecs(-i);
            if (i % 100 == 0)
                clip.pinboardID = board.idText();
            context->insert(clip);
        }
        QVERIFY(context->save());
        // Rounded up, because number 0 is pinned too: with 207 clips the numbers 0, 100 and 200
        // are pinned, and (207 + 99) / 100 gives 3.
        const qint64 pinned = (total + 99) / 100;
        // Makes sure that the service sees the clips saved by the other context, since a count
        // that is too low would make the waits below pass too early.
        QCOMPARE(f.clips.service->count(LibraryFilter::all(), true), total);
        HistorySettingsSection::clearHistory(f.clips.service.get(), false);
        // Pinned clips are spread over all the parts, so the deletion must step over them and
        // still reach the end. The longer time limit allows for the many rows.
        QVERIFY(SettingsFixture::waitFor(
            [&] { return f.clips.service->count(LibraryFilter::all(), true) == pinned; }, 60000));
        // Now the pinned ones go as well, which shows that the first run left them in a state that
        // can still be deleted.
        HistorySettingsSection::clearHistory(f.clips.service.get(), true);
        QVERIFY(SettingsFixture::waitFor(
            [&] { return f.clips.service->count(LibraryFilter::all(), true) == 0; }, 60000));
    }

    // Excluded apps

    void excludedApps()
    {
        SettingsFixture f;
        SyncedPrefs prefs = f.clips.settings->prefs();
        // The first and third entries are the same id, as a record from elsewhere may hold it
        // twice. The second belongs to no installed app.
        prefs.ignoredBundleIDs = {QStringLiteral("org.gnome.Notes"), QStringLiteral("not.installed"),
                                  QStringLiteral("org.gnome.Notes")};
        f.clips.settings->setPrefs(prefs);
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        // The installed name ends in ".app", which the row below must not show.
        f.workspace.install({QStringLiteral("org.gnome.Notes"), QStringLiteral("Notes.app"), icon,
                             QStringLiteral("/apps/notes.desktop")});
        f.workspace.install({QStringLiteral("org.kde.kate"),
                             QStringLiteral("Kate"),
                             {},
                             QStringLiteral("/apps/kate.desktop")});
        // Only Zed, the nameless app and Ark can be offered: Notes is listed already, the tray
        // helper is not a regular app, and one has no id to store.
        f.workspace.setRunningApps(
            {running(QStringLiteral("Zed"), QStringLiteral("dev.zed.Zed")),
             running(QStringLiteral("Notes"), QStringLiteral("org.gnome.Notes")),
             running(QStringLiteral("Tray helper"), QStringLiteral("org.helper"), false),
             running(QStringLiteral("No id"), QString()), running(QString(), QStringLiteral("com.nameless")),
             running(QStringLiteral("Ark & Co"), QStringLiteral("org.kde.ark"))});
        PrivacyTab tab(f.services);
        ExcludedAppsSection *apps = tab.excludedApps();
        // One row for each stored entry, the repeated id included.
        QCOMPARE(apps->rows().size(), 3);
        QWidget *notes = apps->rows().at(0);
        QCOMPARE(notes->findChild<QLabel *>(QStringLiteral("name"))->text(), QStringLiteral("Notes"));
        // No symbol is set because the app has an icon of its own; the app that is not installed
        // gets the dashed one instead.
        QCOMPARE(notes->findChild<QLabel *>(QStringLiteral("icon"))->property("symbol").toString(),
                 QString());
        QWidget *missing = apps->rows().at(1);
        // With no installed app to ask for a name, the id stands in for it.
        QCOMPARE(missing->findChild<QLabel *>(QStringLiteral("name"))->text(),
                 QStringLiteral("not.installed"));
        QCOMPARE(missing->findChild<QLabel *>(QStringLiteral("bundleId"))->text(),
                 QStringLiteral("not.installed"));
        QCOMPARE(missing->findChild<QLabel *>(QStringLiteral("icon"))->property("symbol").toString(),
                 QStringLiteral("app.dashed"));
        auto *remove = missing->findChild<QToolButton *>(QStringLiteral("remove"));
        QCOMPARE(remove->toolTip(), QStringLiteral("Remove"));
        // The button needs a name for screen readers besides the tool tip.
        QCOMPARE(remove->accessibleName(), QStringLiteral("Remove"));

        // Only regular apps with an id that is not listed yet, by name; names shown as they are.
        QCOMPARE(menuTitles(apps), QStringList({"com.nameless", "Ark && Co", "Zed"}));
        // Entry 2 is Zed in the list just checked. Its id goes to the end of the stored list, and
        // it is no longer offered when the menu is filled again.
        apps->runningMenu()->actions().at(2)->trigger();
        QCOMPARE(f.clips.settings->prefs().ignoredBundleIDs.last(), QStringLiteral("dev.zed.Zed"));
        QCOMPARE(apps->rows().size(), 4);
        QCOMPARE(menuTitles(apps), QStringList({"com.nameless", "Ark && Co"}));

        // From disk: an app file the desktop knows, one it does not, and a cancelled dialog.
        QString answer;
        // Takes the place of the file dialog. The answer is captured by reference, so setting it
        // before a click decides what that click "chooses"; an empty one stands for a cancelled
        // dialog.
        apps->setFileChooser([&answer](QWidget *, const QString &folder) {
            Q_UNUSED(folder)
            return answer;
        });
        // Reads the record again on each call, so it shows the list as it is after the latest
        // click.
        const auto ids = [&] {
            return f.clips.settings->prefs().ignoredBundleIDs;
        };
        // The path leads to org.gnome.Notes, so it is the id behind the file that is compared, not
        // the path.
        answer = QStringLiteral("/apps/notes.desktop"); // already listed
        apps->chooseButton()->click();
        QCOMPARE(ids().size(), 4);
        answer = QStringLiteral("/apps/broken.desktop");
        apps->chooseButton()->click();
        answer.clear();
        apps->chooseButton()->click();
        // Covers both clicks above: neither the unknown file nor the cancelled dialog added an
        // entry.
        QCOMPARE(ids().size(), 4);
        // A file that leads to no app is passed over without an error message.
        QVERIFY(!SettingsFixture::openBox());
        answer = QStringLiteral("/apps/kate.desktop");
        apps->chooseButton()->click();
        QCOMPARE(ids().last(), QStringLiteral("org.kde.kate"));

        // Removing an id stored twice removes both, the others keep their order.
        apps->rows().at(0)->findChild<QToolButton *>(QStringLiteral("remove"))->click();
        QCOMPARE(ids(), QStringList({"not.installed", "dev.zed.Zed", "org.kde.kate"}));
        // The record changes at once but the rows may follow later, so they are waited for.
        QVERIFY(SettingsFixture::waitFor([&] { return apps->rows().size() == 3; }));
    }

    // Apps without a desktop entry (terminals, dialogs, unpackaged programs) are offered by their window
    // class, once, and not when that class is listed already in any case.
    void appsWithoutAnEntryAreOfferedByWindowClass()
    {
        SettingsFixture f;
        SyncedPrefs prefs = f.clips.settings->prefs();
        prefs.ignoredBundleIDs = {QStringLiteral("xterm")};
        f.clips.settings->setPrefs(prefs);
        // An app with no id, known only by its window class and its process.
        const auto windowOf = [](const QString &name, const QStringList &windowClass, qint64 pid) {
            RunningApp app = running(name, QString());
            app.windowClass = windowClass;
            app.pid = pid;
            return app;
        };
        // The two Zenity processes share a class and make one entry. XTerm is listed already, and
        // the app with neither name nor class has nothing to go by, so both are left out. The one
        // with only a class is offered under it.
        f.workspace.setRunningApps({windowOf(QStringLiteral("Zenity"), {"zenity", "Zenity"}, 10),
                                    windowOf(QStringLiteral("Zenity"), {"zenity", "Zenity"}, 11),
                                    windowOf(QStringLiteral("XTerm"), {"xterm", "XTerm"}, 12),
                                    windowOf(QString(), {"tool"}, 13), windowOf(QString(), {}, 14),
                                    running(QStringLiteral("Kate"), QStringLiteral("org.kde.kate"))});
        ExcludedAppsSection apps(f.clips.settings.get(), &f.workspace);
        // The app called by its class has an empty name and so comes first, like the nameless one
        // in excludedApps().
        QCOMPARE(menuTitles(&apps), QStringList({"tool", "Kate", "Zenity"}));
        apps.runningMenu()->actions().at(2)->trigger();
        // Of the pair "zenity" and "Zenity" the second is stored, in its own spelling; an app with
        // a single entry in its class can only use that one.
        QCOMPARE(f.clips.settings->prefs().ignoredBundleIDs, QStringList({"xterm", "Zenity"}));
        QCOMPARE(menuTitles(&apps), QStringList({"tool", "Kate"}));
        // What was added is what the capture skips.
        RunningApp front = windowOf(QStringLiteral("Zenity"), {"zenity", "Zenity"}, 10);
        QVERIFY(ClipboardMonitor::isIgnored(f.clips.settings->prefs().ignoredBundleIDs, front));
    }

    void noRunningChoices()
    {
        SettingsFixture f;
        SyncedPrefs prefs = f.clips.settings->prefs();
        prefs.ignoredBundleIDs = {QStringLiteral("dev.zed.Zed")};
        f.clips.settings->setPrefs(prefs);
        // One app is listed already and the other is not a regular one, so there is nothing to
        // offer and the menu stays empty.
        f.workspace.setRunningApps({running(QStringLiteral("Zed"), QStringLiteral("dev.zed.Zed")),
                                    running(QStringLiteral("Helper"), QStringLiteral("org.helper"), false)});
        ExcludedAppsSection apps(f.clips.settings.get(), &f.workspace);
        QVERIFY(menuTitles(&apps).isEmpty());
        // No id at all and an empty id are both ignored. An empty entry in the list would name no
        // app, yet would be stored and synced with the rest.
        apps.addIgnoredApp(std::nullopt);
        apps.addIgnoredApp(QString());
        QCOMPARE(f.clips.settings->prefs().ignoredBundleIDs, QStringList({"dev.zed.Zed"}));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestPrivacyHistory)
#include "tst_privacyhistory.moc"
