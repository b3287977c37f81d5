// Updates: the manager on a fake updater, the settings section, and this desktop's updater against a
// feed served on the loopback interface.
#include "snipvalewidgettest.h"

#include "app/updatechannel.h"
#include "app/updatemanager.h"
#include "app/updatesettingssection.h"
#include "model/defaults.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeupdater.h"
#include "platform/linux/feedupdater.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// Three levels are tested: a manager that forwards to a scripted updater, static functions that
// order versions and read feed text, and complete checks over HTTP. Each test builds its own
// objects, so settings and counters start fresh. In the manager tests state goes in through
// FakeUpdater and comes back as counters, while time moves only when FakeClock is advanced. In the
// network tests feed() writes the XML, FeedServer keeps it as a raw response, FeedUpdater fetches
// it once the event loop runs, and RecordingPresenter keeps the order of the calls made to it.
const QString kBase = QStringLiteral("https://updates.example.org/snipvale");

// The manager is declared after the updater, preference and clock it points to, so it is destroyed
// before them. It stays null until make(), which lets a test prepare the updater first or use the
// preference alone.
struct ManagerFixture
{
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("config"))};
    UpdateChannelPreference preference{&defaults, kBase};
    FakeUpdater updater;
    FakeClock clock;
    std::unique_ptr<UpdateManager> manager;
    QStringList notices;

    // After this call the updater has been started once, so anything the manager should find at
    // start must be set on the updater beforehand. The notice callback captures the fixture and is
    // usable only while the fixture lives.
    void make()
    {
        manager = std::make_unique<UpdateManager>(&updater, &preference, &clock);
        manager->setNotice([this](const QString &text) { notices << text; });
    }
};

// Serves fixed answers by path; "/silent" is accepted and never answered.
class FeedServer : public QTcpServer
{
public:
    // Whole responses from status line to body, keyed by the path exactly as it stands in the
    // request line, so a query string would be part of the key.
    QHash<QByteArray, QByteArray> responses;
    // Holds plain pointers without owning them: the sockets are children of the server and go away
    // with it.
    QList<QTcpSocket *> held;

    FeedServer()
    {
        // No port is given, so the system picks a free one and test programs can run side by side.
        // url() reads the chosen port back.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // More than one connection can be waiting by the time this runs, so the queue is
            // drained until it returns null.
            while (QTcpSocket *socket = nextPendingConnection()) {
                // The socket is also the context object, so the handler is disconnected when the
                // socket is destroyed.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    // "GET /feed HTTP/1.1" split at spaces has "/feed" at index 1. value() gives
                    // an empty array when there is no second word, which then ends in the 404
                    // answer.
                    const QByteArray path = request.split(' ').value(1);
                    if (path == "/silent") {
                        // The connection stays open without a byte sent, so the client can finish
                        // only through its own deadline.
                        held << socket;
                        return;
                    }
                    // A path that was never registered falls back to 404, which is how the
                    // "/missing" row gets its answer.
                    socket->write(
                        responses.value(path, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
                    // Qt closes the connection only after the pending bytes are written, so the
                    // response is not cut short.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url(const QString &path) const
    {
        // The path must bring its own leading slash, because it follows the port directly.
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
    // The blank line that ends the headers comes straight after extraHeaders, so each extra header
    // must end in its own CRLF. Content-Length is taken from the body, and serving the same path
    // again replaces the earlier response.
    void serve(const QByteArray &path, const QByteArray &body, const QByteArray &extraHeaders = {})
    {
        responses.insert(path,
                         "HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\nContent-Length: " +
                             QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body);
    }
    // The location is sent as given, so it must be a full address when the target is another host.
    // The zero length tells the client that no body follows.
    void redirect(const QByteArray &path, const QByteArray &location)
    {
        responses.insert(path,
                         "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n");
    }
};

// Each inner list is version, channel, link, and trailing entries may be left out: {"1.3", "beta"}
// gives a beta item with the default https link. The version serves as title too. Text goes in
// unescaped, so an entry must not contain "&" or "<".
QByteArray feed(const QList<QStringList> &items)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" "
                     "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/"
                     "sparkle\"><channel><title>Snipvale</title>";
    for (const QStringList &item : items) {
        xml += "<item><title>" + item.value(0).toUtf8() + "</title><sparkle:version>" +
            item.value(0).toUtf8() + "</sparkle:version>";
        // An empty channel writes no element at all, so the item belongs to no named channel and
        // is offered to everyone.
        if (!item.value(1).isEmpty())
            xml += "<sparkle:channel>" + item.value(1).toUtf8() + "</sparkle:channel>";
        xml += "<description>Notes for " + item.value(0).toUtf8() + "</description><link>" +
            item.value(2, QStringLiteral("https://snipvale.example/download")).toUtf8() + "</link></item>";
    }
    return xml + "</channel></rss>";
}

// Turns each call into one line of text, so a test can compare both the order and the content of
// what was presented.
class RecordingPresenter : public FeedUpdater::Presenter
{
public:
    QStringList calls;
    void showProgress(std::function<void()>) override { calls << QStringLiteral("progress"); }
    void hideProgress() override { calls << QStringLiteral("hide"); }
    void showUpToDate(const QString &version) override { calls << QStringLiteral("up to date ") + version; }
    void showUpdateAvailable(const AppcastItem &item, const QString &) override
    {
        calls << QStringLiteral("available ") + item.displayVersion + u' ' + item.link.toString();
    }
    void showError(const QString &message) override { calls << QStringLiteral("error ") + message; }
};

} // namespace

// Lets the enum travel inside a QVariant, which addColumn and QFETCH need for the "channel"
// column.
Q_DECLARE_METATYPE(UpdateChannel)

class TestUpdates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only the exact lower-case text "beta" selects the beta channel. A missing value, different
    // case, unknown text or a number reads as Stable, so a damaged setting cannot opt anyone in to
    // betas.
    void channelReading_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<UpdateChannel>("channel");
        QTest::newRow("nothing") << QVariant() << UpdateChannel::Stable;
        QTest::newRow("beta") << QVariant(QStringLiteral("beta")) << UpdateChannel::Beta;
        QTest::newRow("Beta") << QVariant(QStringLiteral("Beta")) << UpdateChannel::Stable;
        QTest::newRow("other text") << QVariant(QStringLiteral("nightly")) << UpdateChannel::Stable;
        QTest::newRow("not text") << QVariant(1) << UpdateChannel::Stable;
    }
    void channelReading()
    {
        QFETCH(QVariant, stored);
        QFETCH(UpdateChannel, channel);
        ManagerFixture f;
        // The "nothing" row carries an invalid QVariant. It is not written, so that row tests a
        // key that is absent rather than one holding an empty value.
        if (stored.isValid())
            f.defaults.setValue(UpdateChannelPreference::kKey, stored);
        QCOMPARE(f.preference.channel(), channel);
        // Stable is expressed as an empty set, not as a channel called "stable".
        QCOMPARE(f.preference.allowedChannels(),
                 channel == UpdateChannel::Beta ? QSet<QString>{QStringLiteral("beta")} : QSet<QString>{});
    }

    // Both channels share one address; the choice of channel works by filtering items, not by
    // fetching another feed.
    void feedAddress()
    {
        ManagerFixture f;
        QCOMPARE(f.preference.feedURLString(), kBase + QStringLiteral("/appcast.xml"));
        f.preference.setChannel(UpdateChannel::Beta);
        QCOMPARE(f.preference.feedURLString(), kBase + QStringLiteral("/appcast.xml"));
        // A base that already ends in a slash must not lead to a double slash before
        // "appcast.xml".
        QCOMPARE(UpdateChannelPreference(&f.defaults, kBase + u'/').feedURLString(),
                 kBase + QStringLiteral("/appcast.xml"));
        // An empty base and text that is no address both count as having no feed.
        QVERIFY(!UpdateChannelPreference(&f.defaults, QString()).hasFeed());
        QVERIFY(!UpdateChannelPreference(&f.defaults, QStringLiteral("not an address")).hasFeed());
    }

    void managerMirrorsTheUpdater()
    {
        ManagerFixture f;
        f.updater.setCanCheck(true);
        f.make();
        QCOMPARE(f.updater.starts(), 1);
        QVERIFY(f.manager->canCheckForUpdates());
        // An invalid date means that no check has finished yet.
        QVERIFY(!f.manager->lastUpdateCheckDate().isValid());
        QCOMPARE(f.updater.feedUrl(), kBase + QStringLiteral("/appcast.xml"));

        // These change after the manager was built, so it must pass on the current state and not a
        // copy taken at start.
        f.updater.setAutomaticallyChecksForUpdates(true);
        f.updater.setAllowsAutomaticUpdates(true);
        QVERIFY(f.manager->automaticallyChecksForUpdates());
        QVERIFY(f.manager->allowsAutomaticUpdates());

        // After every check, successful or not, the date is the updater's.
        const QDateTime at = QDateTime(QDate(2026, 6, 2), QTime(9, 30), Qt::UTC);
        // The failed cycle comes first, so a manager that took the date only from successful
        // checks would still have an invalid one here.
        f.updater.finishCycle(at, false, QStringLiteral("offline"));
        QCOMPARE(f.manager->lastUpdateCheckDate(), at);
        f.updater.finishCycle(at.addSecs(60));
        QCOMPARE(f.manager->lastUpdateCheckDate(), at.addSecs(60));

        // A check asked for by the user reaches the updater as a user check, which is counted
        // apart from the background checks that channelSwitch counts.
        f.manager->checkForUpdates();
        QCOMPARE(f.updater.userChecks(), 1);
    }

    // A real change of channel stores the choice, emits channelChanged once and starts a
    // background check, so the user need not wait for the next scheduled one.
    void channelSwitch()
    {
        ManagerFixture f;
        f.make();
        QSignalSpy published(f.manager.get(), &UpdateManager::channelChanged);
        // Stable is already the value in effect, so nothing is stored and no check starts. The
        // signal count of 1 after the switch to Beta shows that this call emitted nothing either.
        f.manager->setChannel(UpdateChannel::Stable);
        QCOMPARE(f.updater.backgroundChecks(), 0);
        QVERIFY(!f.defaults.contains(UpdateChannelPreference::kKey));
        f.manager->setChannel(UpdateChannel::Beta);
        QCOMPARE(f.defaults.string(UpdateChannelPreference::kKey),
                 std::optional<QString>(QStringLiteral("beta")));
        QCOMPARE(published.count(), 1);
        QCOMPARE(f.updater.backgroundChecks(), 1);
        // The channels are read at the moment of the question.
        QCOMPARE(f.updater.allowedChannels(), QSet<QString>{QStringLiteral("beta")});
        // Going back is a change like any other, so the background checks rise from 1 to 2.
        f.manager->setChannel(UpdateChannel::Stable);
        QCOMPARE(f.updater.backgroundChecks(), 2);
        QCOMPARE(f.updater.allowedChannels(), QSet<QString>{});
    }

    void noUpdateServiceSaysSo()
    {
        QTemporaryDir dir;
        Defaults defaults(dir.path());
        // The empty base leaves the preference without a feed, which is the case under test.
        UpdateChannelPreference preference(&defaults, QString());
        FakeUpdater updater;
        FakeClock clock;
        UpdateManager manager(&updater, &preference, &clock);
        QStringList notices;
        manager.setNotice([&](const QString &text) { notices << text; });
        // With no feed the request stops in the manager: the updater is not asked, and the user
        // gets one notice instead of silence.
        manager.checkForUpdates();
        QCOMPARE(updater.userChecks(), 0);
        QCOMPARE(notices.size(), 1);
    }

    // The hooks are given in the order save, sheets, terminate. The first two run at once when the
    // relaunch is announced, and the third waits four seconds on the injected clock.
    void relaunchEndsSheetsSavesAndQuitsLater()
    {
        ManagerFixture f;
        f.make();
        QStringList done;
        f.manager->setRelaunchHooks({[&] { done << QStringLiteral("save"); },
                                     [&] { done << QStringLiteral("sheets"); },
                                     [&] {
                                         done << QStringLiteral("terminate");
                                     }});
        f.updater.announceRelaunch();
        QCOMPARE(done, (QStringList{"save", "sheets"}));
        // 3999 ms is one short of the delay, so still only two hooks have run. The next
        // millisecond makes 4000 and runs the third.
        f.clock.advance(3999);
        QCOMPARE(done.size(), 2);
        f.clock.advance(1);
        QCOMPARE(done.last(), QStringLiteral("terminate"));
    }

    // The widgets are looked up by object name, so renaming one in the section makes findChild
    // return null here.
    void sectionRows()
    {
        ManagerFixture f;
        f.make();
        UpdateSettingsSection section(f.manager.get());
        auto *form = section.findChild<QFormLayout *>();
        auto *autoDownload = section.findChild<QCheckBox *>(QStringLiteral("autoDownload"));
        auto *check = section.findChild<QPushButton *>(QStringLiteral("checkNow"));
        QCOMPARE(section.findChild<QLabel *>(QStringLiteral("lastChecked"))->text(),
                 QStringLiteral("Not checked yet"));
        // The section is never shown, so isVisible() would be false for every widget.
        // isRowVisible() asks the layout whether the row has been hidden.
        QVERIFY(!form->isRowVisible(autoDownload));
        QVERIFY(!check->isEnabled());

        // The button follows the updater's state without the section being rebuilt.
        f.updater.setCanCheck(true);
        QVERIFY(check->isEnabled());
        f.updater.setAllowsAutomaticUpdates(true);
        QVERIFY(form->isRowVisible(autoDownload));
        QVERIFY(!autoDownload->isEnabled()); // automatic checks are off
        // One click goes through to the updater and returns as the enabled state of the download
        // box, all before click() returns.
        section.findChild<QCheckBox *>(QStringLiteral("autoCheck"))->click();
        QVERIFY(f.updater.automaticallyChecksForUpdates());
        QVERIFY(autoDownload->isEnabled());

        f.updater.finishCycle(QDateTime(QDate(2026, 6, 2), QTime(9, 30), Qt::UTC));
        // Only the change away from the placeholder is checked, so the test does not depend on how
        // the date is written.
        QVERIFY(section.findChild<QLabel *>(QStringLiteral("lastChecked"))->text() !=
                QStringLiteral("Not checked yet"));

        auto *channel = section.findChild<QComboBox *>(QStringLiteral("channel"));
        QCOMPARE(channel->itemText(0), QStringLiteral("Stable"));
        QCOMPARE(channel->itemText(1), QStringLiteral("Beta"));
        channel->setCurrentIndex(1);
        // Qt emits activated() for a choice made by the user, not for setCurrentIndex(), so the
        // signal is sent by hand to imitate one.
        Q_EMIT channel->activated(1);
        QCOMPARE(f.manager->channel(), UpdateChannel::Beta);
        // click() does nothing on a disabled button, so the count of 1 also shows that the button
        // is still enabled.
        check->click();
        QCOMPARE(f.updater.userChecks(), 1);
    }

    // An empty version or build is shown as "?". The beta rows cover both spellings, "Beta" after
    // a space and "beta" after a hyphen.
    void versionLine_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("beta");
        QTest::newRow("2.1 build 57") << "2.1"
                                      << "57"
                                      << "2.1 (build 57)" << false;
        QTest::newRow("missing") << ""
                                 << ""
                                 << "? (build ?)" << false;
        QTest::newRow("2.0 Beta 3") << "2.0 Beta 3"
                                    << "9"
                                    << "2.0 Beta 3 (build 9)" << true;
        QTest::newRow("2.0-beta.1") << "2.0-beta.1"
                                    << "9"
                                    << "2.0-beta.1 (build 9)" << true;
    }
    void versionLine()
    {
        QFETCH(QString, version);
        QFETCH(QString, build);
        QFETCH(QString, line);
        QFETCH(bool, beta);
        // Both functions are static, so neither a section nor a manager is needed.
        QCOMPARE(UpdateSettingsSection::versionText(version, build), line);
        QCOMPARE(UpdateSettingsSection::isBetaVersion(version), beta);
    }

    // Parts are compared as numbers, so 1.10 is newer than 1.9 because 10 > 9, and 2.01 equals
    // 2.1. A part with letters marks a version that comes before its release: 2.0 beta 3 < 2.0.
    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("minor") << "1.10"
                               << "1.9" << 1;
        QTest::newRow("same") << "2.0"
                              << "2.0" << 0;
        QTest::newRow("leading zeros") << "2.01"
                                       << "2.1" << 0;
        QTest::newRow("patch") << "2.0.1"
                               << "2.0" << 1;
        QTest::newRow("release after beta") << "2.0"
                                            << "2.0 beta 3" << 1;
        QTest::newRow("betas") << "2.0-beta.2"
                               << "2.0-beta.1" << 1;
        // The marker may follow the digit directly: 2.0b1 is a beta of 2.0 and therefore older
        // than 2.0.1.
        QTest::newRow("patch after beta") << "2.0.1"
                                          << "2.0b1" << 1;
        QTest::newRow("older") << "0.9"
                               << "0.10" << -1;
        // The second part has 21 digits, more than a 64-bit integer can hold, so the comparison
        // must not depend on converting it to one.
        QTest::newRow("long numbers") << "1.123456789012345678901"
                                      << "1.99" << 1;
    }
    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const int c = FeedUpdater::compareVersions(a, b);
        // Only the sign of the result counts, so it is reduced to -1, 0 or 1: a result of 5
        // becomes 1 - 0 = 1, and -3 becomes 0 - 1 = -1.
        QCOMPARE((c > 0) - (c < 0), order);
        // Swapping the arguments must flip the sign. Without that, picking the newest item could
        // depend on the order of the feed.
        const int r = FeedUpdater::compareVersions(b, a);
        QCOMPARE((r > 0) - (r < 0), -order);
    }

    // An empty optional means that the text is not a usable feed, while an empty list means a
    // readable feed with nothing to offer.
    void parseFeed()
    {
        const std::optional<QList<AppcastItem>> items = FeedUpdater::parseFeed(
            feed({{"1.2", "", "https://a.example/1.2"}, {"1.3", "beta"}}));
        QVERIFY(items);
        QCOMPARE(items->size(), 2);
        QCOMPARE(items->at(0).version, QStringLiteral("1.2"));
        QCOMPARE(items->at(0).notes, QStringLiteral("Notes for 1.2"));
        QCOMPARE(items->at(0).link, QUrl(QStringLiteral("https://a.example/1.2")));
        QCOMPARE(items->at(1).channel, QStringLiteral("beta"));
        QString error;
        // The text breaks off inside an item. The whole feed is refused, so the items before a
        // break are not used, and the reason goes to the error argument.
        QVERIFY(!FeedUpdater::parseFeed("<rss><channel><item><title>x</title>", &error));
        QVERIFY(!error.isEmpty());
        // Well-formed XML is not enough: a page that is not RSS, such as a notice from a web
        // server, is refused too.
        QVERIFY(!FeedUpdater::parseFeed("<html><body>moved</body></html>"));
        // A feed that declares and uses its own entity is refused as a whole, since nested
        // entities can expand to huge sizes. Reading it would have given an empty list, as the
        // item has no version, so the empty optional proves the refusal.
        QVERIFY(!FeedUpdater::parseFeed("<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaa\">]>"
                                        "<rss><channel><item><title>&a;</title></item></channel></rss>"));
        // An item without a version is never offered.
        QCOMPARE(
            FeedUpdater::parseFeed("<rss><channel><item><title>x</title></item></channel></rss>")->size(), 0);
    }

    // The running version is 1.0 in each row. An empty "shown" means that only the start of the
    // error text is compared.
    void feedChecks_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("beta");
        QTest::addColumn<FeedUpdater::Outcome>("outcome");
        QTest::addColumn<QString>("shown");
        using O = FeedUpdater::Outcome;
        // The newest release stands in the middle, so taking the first or the last item would give
        // the wrong answer.
        const QByteArray releases = feed({{"1.0"}, {"1.1"}, {"0.9"}});
        QTest::newRow("newer") << releases << "/feed" << false << O::UpdateFound
                               << "available 1.1 https://snipvale.example/download";
        QTest::newRow("older only") << feed({{"0.9"}}) << "/feed" << false << O::UpToDate << "up to date 1.0";
        QTest::newRow("same") << feed({{"1.0"}}) << "/feed" << false << O::UpToDate << "up to date 1.0";
        // 1.5 is newer than 1.0 but sits in a channel that is not allowed, so it is passed over as
        // if it were absent.
        QTest::newRow("beta not chosen")
            << feed({{"1.0"}, {"1.5", "beta"}}) << "/feed" << false << O::UpToDate << "up to date 1.0";
        QTest::newRow("beta chosen") << feed({{"1.0"}, {"1.5", "beta"}}) << "/feed" << true << O::UpdateFound
                                     << "available 1.5 https://snipvale.example/download";
        // The loopback exception covers the feed only. A newer item with a plain http page makes
        // the check fail instead of being offered.
        QTest::newRow("download page not https")
            << feed({{"1.4", "", "http://snipvale.example/download"}}) << "/feed" << false << O::Failed
            << "error The update feed offers a download page that is not a secure (https) address.";
        // The body is 2097152 bytes against a limit of 1048576. It is no XML either, so the exact
        // message shows that the size was what stopped it.
        QTest::newRow("oversize") << QByteArray(2 * 1024 * 1024, 'x') << "/feed" << false << O::Failed
                                  << "error The update feed is larger than 1 MiB.";
        // The rest of this message comes from reading the XML, so the row leaves it open.
        QTest::newRow("broken xml") << QByteArray("<rss><channel><item>") << "/feed" << false << O::Failed
                                    << "";
        QTest::newRow("not found") << QByteArray() << "/missing" << false << O::Failed
                                   << "error The update server answered with status 404.";
        QTest::newRow("silent server") << QByteArray() << "/silent" << false << O::Failed
                                       << "error The update server did not answer in time.";
        // The first request is allowed because it goes to loopback, but the redirect leads to
        // plain http on another host, so the rule must be applied again to the new address.
        QTest::newRow("redirect off loopback")
            << QByteArray() << "/away" << false << O::Failed
            << "error The update feed moved to an address that is not secure.";
        QTest::newRow("redirect on loopback") << releases << "/moved" << false << O::UpdateFound
                                              << "available 1.1 https://snipvale.example/download";
    }
    // Runs one user check per row against a live server. Nothing can arrive until finished.wait()
    // turns the event loop, so the state between the request and the answer can be tested without
    // a race.
    void feedChecks()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        QFETCH(bool, beta);
        QFETCH(FeedUpdater::Outcome, outcome);
        QFETCH(QString, shown);
        FeedServer server;
        server.serve("/feed", body);
        server.redirect("/away", "http://updates.example.org/appcast.xml");
        // The target includes the port, so it can be written only once the server is listening.
        server.redirect("/moved", server.url(QStringLiteral("/feed")).toUtf8());
        QVariantMap settings;
        FeedUpdater::Options options;
        options.runningVersion = QStringLiteral("1.0");
        options.allowLoopbackHttp = true;
        // Short enough to keep the silent row quick, and well below the 5000 ms wait, so the
        // updater's own deadline ends the check and not the test's.
        options.deadlineMs = 500;
        // A map in memory takes the place of stored settings. It is captured by reference and must
        // outlive the updater's use of it.
        options.readSetting = [&](const QString &key) {
            return settings.value(key);
        };
        options.writeSetting = [&](const QString &key, const QVariant &value) {
            settings.insert(key, value);
        };
        FeedUpdater updater(options);
        RecordingPresenter presenter;
        updater.setPresenter(&presenter);
        updater.setFeedUrlProvider([&] { return server.url(path); });
        updater.setAllowedChannelsProvider(
            [&] { return beta ? QSet<QString>{QStringLiteral("beta")} : QSet<QString>{}; });
        updater.start();
        QVERIFY(updater.canCheckForUpdates());
        QSignalSpy finished(&updater, &FeedUpdater::checkFinished);
        QSignalSpy cycles(&updater, &Updater::updateCycleFinished);
        updater.checkForUpdates();
        QVERIFY(!updater.canCheckForUpdates()); // one check at a time
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().at(0).value<FeedUpdater::Outcome>(), outcome);
        // One cycle ends for each check, failed ones included, since listeners such as the manager
        // rely on it for the date.
        QCOMPARE(cycles.count(), 1);
        // Progress is shown and hidden again before any result appears. value() returns an empty
        // string for a missing entry, so a short list fails the comparison instead of stopping the
        // program.
        QCOMPARE(presenter.calls.value(0), QStringLiteral("progress"));
        QCOMPARE(presenter.calls.value(1), QStringLiteral("hide"));
        if (!shown.isEmpty())
            QCOMPARE(presenter.calls.value(2), shown);
        else
            QVERIFY(presenter.calls.value(2).startsWith(
                QLatin1StringView("error The update feed could not be read")));
        // The date is set after failures too, and the updater is ready for another check.
        QVERIFY(updater.lastUpdateCheckDate().isValid());
        QVERIFY(updater.canCheckForUpdates());
    }

    // A background check with nothing newer must not disturb the user: no progress and no "up to
    // date" message.
    void quietChecksShowOnlyAnUpdate()
    {
        FeedServer server;
        server.serve("/feed", feed({{"0.9"}}));
        FeedUpdater::Options options;
        options.runningVersion = QStringLiteral("1.0");
        options.allowLoopbackHttp = true;
        FeedUpdater updater(options);
        RecordingPresenter presenter;
        updater.setPresenter(&presenter);
        updater.setFeedUrlProvider([&] { return server.url(QStringLiteral("/feed")); });
        QSignalSpy finished(&updater, &FeedUpdater::checkFinished);
        updater.checkForUpdatesInBackground();
        QVERIFY(finished.wait(5000));
        // Hiding is called although no progress was shown, so a presenter must accept
        // hideProgress() with nothing to hide.
        QCOMPARE(presenter.calls, QStringList{"hide"});
    }

    // Leaves out the loopback exception, so the address that works in the other tests is now
    // refused.
    void httpsOnly()
    {
        FeedServer server;
        server.serve("/feed", feed({{"2.0"}}));
        FeedUpdater::Options options;
        options.runningVersion = QStringLiteral("1.0");
        FeedUpdater updater(options); // loopback http not allowed
        updater.setFeedUrlProvider([&] { return server.url(QStringLiteral("/feed")); });
        QSignalSpy finished(&updater, &FeedUpdater::checkFinished);
        updater.checkForUpdates();
        // The count is 1 without the event loop having run, so the refusal is reported inside
        // checkForUpdates(), before an answer could arrive.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).value<FeedUpdater::Outcome>(), FeedUpdater::Outcome::Failed);

        // With an empty address the updater reports itself unable to check at all, where a refused
        // one shows up as a failed check.
        FeedUpdater none(options);
        none.setFeedUrlProvider([] { return QString(); });
        QVERIFY(!none.canCheckForUpdates());
        QVERIFY(!none.allowsAutomaticUpdates());
    }

    // The schedule runs on the fake clock, but the request is real. Advancing the clock only
    // starts a check, and the event loop must then turn for it to finish.
    void automaticChecksRunDaily()
    {
        FeedServer server;
        server.serve("/feed", feed({{"0.9"}}));
        FakeClock clock(QDateTime::currentDateTimeUtc());
        QVariantMap settings;
        FeedUpdater::Options options;
        options.runningVersion = QStringLiteral("1.0");
        options.allowLoopbackHttp = true;
        options.clock = &clock;
        options.readSetting = [&](const QString &key) {
            return settings.value(key);
        };
        options.writeSetting = [&](const QString &key, const QVariant &value) {
            settings.insert(key, value);
        };
        FeedUpdater updater(options);
        updater.setFeedUrlProvider([&] { return server.url(QStringLiteral("/feed")); });
        QSignalSpy finished(&updater, &FeedUpdater::checkFinished);
        updater.start();
        clock.advance(FeedUpdater::kFirstScheduledCheckMs);
        QCOMPARE(finished.count(), 0); // automatic checks are off until the user turns them on
        updater.setAutomaticallyChecksForUpdates(true);
        // Turning the setting on does not need a restart: the next tick finds it on and, with no
        // earlier check stored, starts one.
        clock.advance(FeedUpdater::kScheduleTickMs);
        QVERIFY(finished.wait(5000));
        clock.advance(FeedUpdater::kScheduleTickMs); // checked less than a day ago
        // Handles the events already waiting, so that a check that ended wrongly at this tick has
        // a chance to show up in the count.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestUpdates)
#include "tst_updates.moc"
