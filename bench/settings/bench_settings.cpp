// The settings window at 100,000 clips, offscreen: its first paint, each page switch (Automation with 200
// rules, Shortcuts with 100 boards), the storage count and the main thread's longest stall meanwhile,
// "Clear everything" with its longest stall, and the resident memory that opening the window and visiting
// every page adds. Prints figures with their targets only.
#include "../../tests/settings/settingsfixture.h"

#include "rules/automationrule.h"
#include "settings/historysettingssection.h"
#include "settings/settingspage.h"
#include "settings/settingsview.h"
#include "settings/storagestats.h"

#include "../support/busymeter.h"
#include "../support/procstatus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

namespace {

QTextStream out(stdout);

// A target of zero or less prints the figure with no target beside it, as the "Clear everything"
// total does. The flush makes each figure appear as soon as it is measured, not at the end of a
// long run.
void figure(const QString &what, double value, const QString &unit, double target)
{
    // A QTextStream keeps its field width until it is changed, so it goes back to 0 after the
    // label; otherwise the number, the space and the unit would each be padded to 44 columns too.
    out << qSetFieldWidth(44) << Qt::left << what << qSetFieldWidth(0) << QString::number(value, 'f', 1)
        << ' ' << unit;
    if (target > 0)
        out << "  (target under " << target << ' ' << unit << ')';
    out << '\n';
    out.flush();
}

// Boards are made first because the clips take their ids. Boards and clips go straight through a
// context of the store, the rules through the settings.
void seed(SettingsFixture &f, int clips, int boards, int rules)
{
    auto context = f.clips.store->newContext();
    QList<Pinboard> made;
    for (int i = 0; i < boards; ++i) {
        Pinboard board(QStringLiteral("Board %1").arg(i), QStringLiteral("pin.fill"),
                       QStringLiteral("#12A37F"), i);
        context->insert(board);
        made << board;
    }
    const QStringList words{"alpha",   "report",  "invoice", "meeting", "https://example.org/page",
                            "deploy",  "release", "notes",   "#12A37F", "someone@example.org",
                            "kitchen", "garden"};
    const QStringList kinds{"text", "text", "text", "link", "code", "color", "image", "file"};
    // The global generator is seeded afresh in each process, so texts and ages differ from run to
    // run while the counts, kinds and board assignments stay the same.
    auto *rng = QRandomGenerator::global();
    const QDateTime now = f.clips.clock.now();
    QString error;
    for (int i = 0; i < clips; ++i) {
        ClipItem clip;
        QString text;
        // 20 to 319 characters are asked for; whole words are appended, so a text can run past
        // that by part of a word and its space.
        const int length = 20 + int(rng->bounded(300));
        while (text.size() < length)
            text += words.at(int(rng->bounded(qsizetype(words.size())))) + u' ';
        clip.text = text;
        clip.kindRaw = kinds.at(i % kinds.size());
        clip.lastUsedAt = clip.createdAt = now.addSecs(-qint64(rng->bounded(300 * 24 * 3600)));
        // Every 40th clip goes on a board, the boards taken in turn: clip 4,000 gives 100 % 100,
        // board 0 again, so 100,000 clips put 25 on each of 100 boards. As 40 is a multiple of the
        // eight kinds, all of these are "text". The empty check also keeps the modulo from
        // dividing by zero.
        if (i % 40 == 0 && !made.isEmpty())
            clip.pinboardID = made.at(i / 40 % made.size()).idText();
        context->insert(clip);
        // Saving every 2,000 clips limits how many inserts wait in the context. The save after the
        // loop takes a last partial batch, or the boards alone when there are no clips.
        if ((i + 1) % 2000 == 0 && !context->save(&error))
            qFatal("cannot save: %s", qPrintable(error));
    }
    if (!context->save(&error))
        qFatal("cannot save: %s", qPrintable(error));
    QList<AutomationRule> list;
    for (int i = 0; i < rules; ++i) {
        AutomationRule rule;
        rule.name = QStringLiteral("Rule %1").arg(i);
        list << rule;
    }
    SyncedPrefs prefs = f.clips.settings->prefs();
    prefs.rulesV2 = AutomationRule::listToJson(list);
    f.clips.settings->setPrefs(prefs);
}

// Runs the loop until done() holds, measuring the longest stall meanwhile.
template<typename Done> double stallUntil(Done done, double *totalMs)
{
    BusyMeter meter;
    QElapsedTimer timer;
    timer.start();
    meter.start();
    // This returns as soon as no events are pending and works for about 5 ms at most, so done() is
    // asked often. Its own cost counts in the total, and it must be something these turns can
    // bring about, since nothing else ends the wait.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    *totalMs = timer.nsecsElapsed() / 1e6;
    return meter.stopMs();
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform is chosen when QApplication is constructed, so this has to come first. A value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int kClips = 100'000;
    SettingsFixture f;
    out << "Seeding " << kClips << " clips, 100 boards and 200 rules…\n";
    out.flush();
    seed(f, kClips, 100, 200);
    f.clips.service->saveNow();
    ClipFixture::settle();
    f.defaults()->setValue(QStringLiteral("settingsPage"), SettingsPages::raw(SettingsPage::General));

    // Read after the seeding, so that the memory the store took for it is not charged to the
    // window.
    const qint64 rssBefore = procStatusKiB("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    auto *view = new SettingsView(f.services);
    view->resize(900, 640);
    view->show();
    // repaint() paints at once instead of queueing the paint, which brings the drawing inside the
    // timed span without a turn of the event loop.
    view->repaint();
    figure(QStringLiteral("First paint"), timer.nsecsElapsed() / 1e6, QStringLiteral("ms"), 150);

    for (SettingsPage page : SettingsPages::all()) {
        if (page == SettingsPage::General)
            continue;
        timer.restart();
        view->goTo(page);
        view->repaint();
        const double ms = timer.nsecsElapsed() / 1e6;
        const bool heavy = page == SettingsPage::Automation || page == SettingsPage::Shortcuts;
        figure(QStringLiteral("Switch to %1").arg(SettingsPages::title(page)), ms, QStringLiteral("ms"),
               heavy ? 100 : 50);
        // Events the switch left behind run after its reading, so they are not charged to the next
        // page.
        QCoreApplication::processEvents();
    }
    // main() never enters exec(), so objects given to deleteLater() from here could outlast
    // processEvents(). Sending their events by hand frees them before the memory is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    figure(QStringLiteral("Resident memory added (window, every page)"),
           (procStatusKiB("VmRSS:") - rssBefore) / 1024.0, QStringLiteral("MB"), 30);
    delete view;

    StorageStats stats(f.clips.store);
    bool counted = false;
    QObject::connect(&stats, &StorageStats::valueChanged, [&] { counted = true; });
    double total = 0;
    // Connected beforehand, the flag is set even if the signal comes during this call; the wait
    // then ends at once.
    stats.refresh();
    const double countStall = stallUntil([&] { return counted; }, &total);
    figure(QStringLiteral("Storage count"), total, QStringLiteral("ms"), 300);
    figure(QStringLiteral("  longest main-thread stall meanwhile"), countStall, QStringLiteral("ms"), 16);

    HistorySettingsSection::clearHistory(f.clips.service.get(), true);
    const double clearStall = stallUntil(
        [&] { return f.clips.service->count(LibraryFilter::all(), true) == 0; }, &total);
    figure(QStringLiteral("Clear everything"), total, QStringLiteral("ms"), 0);
    figure(QStringLiteral("  longest main-thread stall meanwhile"), clearStall, QStringLiteral("ms"), 50);
    ClipFixture::settle();
    return 0;
}
