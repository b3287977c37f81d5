// The AI Access page: the guarded switch, the limits, the status line, the set-up texts and the client lists.
#include "settingsfixture.h"
#include "snipvalewidgettest.h"

#include "forms/formsection.h"
#include "mcp/mcpclientinfo.h"
#include "mcp/ui/aiaccesstab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocalSocket>
#include <QProcess>
#include <QPushButton>

#include <unistd.h>

class TestAIAccess : public QObject
{
    Q_OBJECT

    static QString boardText(const FakePasteboard &board)
    {
        return QString::fromUtf8(
            board.data(QStringLiteral("text/plain;charset=utf-8"))
                .value_or(board.data(QStringLiteral("text/plain")).value_or(QByteArray())));
    }

private Q_SLOTS:
    void enablingUnderALock_data()
    {
        QTest::addColumn<QString>("lockKey");
        QTest::addColumn<int>("answer"); // -1: nothing is asked
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no lock") << QString() << -1 << true;
        QTest::newRow("sensitive check, allowed")
            << kLockSensitiveKey << int(OwnerAuth::Outcome::Success) << true;
        QTest::newRow("sensitive check, refused")
            << kLockSensitiveKey << int(OwnerAuth::Outcome::Cancelled) << false;
        QTest::newRow("sensitive check, failed")
            << kLockSensitiveKey << int(OwnerAuth::Outcome::Failed) << false;
        QTest::newRow("history lock, refused")
            << QStringLiteral("lockHistory") << int(OwnerAuth::Outcome::Cancelled) << false;
    }
    void enablingUnderALock()
    {
        QFETCH(QString, lockKey);
        QFETCH(int, answer);
        QFETCH(bool, enabled);
        SettingsFixture f;
        if (!lockKey.isEmpty())
            f.defaults()->setValue(lockKey, true);
        AIAccessTab tab(f.services);
        tab.show();
        QVERIFY(!tab.enableSwitch()->isChecked());
        QVERIFY(!tab.alwaysTrue()->isVisible());

        tab.enableSwitch()->click();
        if (answer >= 0) {
            QCOMPARE(f.auth.pendingReasons().size(), 1);
            // Until the answer the switch shows what is stored.
            QVERIFY(!tab.enableSwitch()->isChecked());
            QVERIFY(!f.defaults()->contains(MCPService::kEnabledKey));
            QVERIFY(f.auth.finish(OwnerAuth::Outcome(answer)));
        } else {
            QCOMPARE(f.auth.evaluations(), 0);
        }
        QCOMPARE(tab.enableSwitch()->isChecked(), enabled);
        QCOMPARE(f.mcp->isEnabled(), enabled);
        QCOMPARE(f.mcp->isRunning(), enabled);
        QCOMPARE(tab.alwaysTrue()->isVisible(), enabled);
        if (!enabled)
            QCOMPARE(tab.status()->text(), QStringLiteral("Off. No AI app can see your clips"));
    }

    void limitsNeverAsk()
    {
        SettingsFixture f;
        f.defaults()->setValue(kLockSensitiveKey, true);
        AIAccessTab tab(f.services);
        tab.show();
        QCOMPARE(tab.daysPicker()->currentData().toLongLong(), 30);
        QVERIFY(tab.askSwitch()->isChecked());

        pick(tab.daysPicker(), tab.daysPicker()->findData(qint64(0)));
        tab.askSwitch()->click();
        QCOMPARE(f.defaults()->integer(MCPService::kWindowDaysKey), 0);
        QCOMPARE(f.defaults()->boolean(MCPService::kAskKey), false);
        QCOMPARE(f.auth.evaluations(), 0);
    }

    void foreignWindowShowsNoChoice()
    {
        SettingsFixture f;
        f.defaults()->setValue(MCPService::kWindowDaysKey, QStringLiteral("a week"));
        AIAccessTab tab(f.services);
        tab.show();
        QCOMPARE(tab.daysPicker()->currentIndex(), -1);
        QCOMPARE(f.defaults()->string(MCPService::kWindowDaysKey), QStringLiteral("a week"));
    }

    void statusFollowsTheServer()
    {
        SettingsFixture f;
        f.defaults()->setValue(MCPService::kAskKey, false);
        // The peer is a bridge of our own executable started by an AI app.
        f.peers.setOwnExecutable(QStringLiteral("/usr/bin/snipvale"));
        f.peers.setAnyPeer(PeerCheck::Credentials{4242, f.peers.ownUid(), 100});
        f.peers.addProcess(4242, 4000, QStringLiteral("/usr/bin/snipvale"));
        f.peers.addProcess(4000, 1, QStringLiteral("/opt/Claude/claude"));
        AIAccessTab tab(f.services);
        tab.show();
        QCOMPARE(tab.status()->text(), QStringLiteral("Off. No AI app can see your clips"));

        tab.enableSwitch()->click();
        QVERIFY2(f.mcp->isRunning(), qPrintable(f.mcp->lastError()));
        QCOMPARE(tab.status()->text(), QStringLiteral("On. Waiting for an AI app"));
        QVERIFY(tab.lastError()->isHidden());

        QLocalSocket client;
        client.connectToServer(f.clips.dir.filePath(QStringLiteral("s/mcp.sock")));
        QVERIFY(client.waitForConnected(5000));
        QVERIFY(SettingsFixture::waitFor([&] { return f.mcp->connections() == 1; }));
        QCOMPARE(tab.status()->text(), QStringLiteral("On. 1 AI apps connected"));

        client.disconnectFromServer();
        QVERIFY(SettingsFixture::waitFor([&] { return f.mcp->connections() == 0; }));
        QCOMPARE(tab.status()->text(), QStringLiteral("On. Waiting for an AI app"));

        tab.enableSwitch()->click();
        QVERIFY(!f.mcp->isRunning());
        QCOMPARE(tab.status()->text(), QStringLiteral("Off. No AI app can see your clips"));
    }

    void copyFeedback()
    {
        SettingsFixture f;
        f.monitor->start();
        AIAccessTab tab(f.services);
        tab.show();
        const QStringList titles{QStringLiteral("Claude Desktop"), QStringLiteral("Claude Code"),
                                 QStringLiteral("Cursor and other MCP apps")};
        for (const QString &title : titles)
            QCOMPARE(tab.copyButton(title)->text(), QStringLiteral("Copy"));

        tab.copyButton(titles.at(1))->click();
        QCOMPARE(boardText(f.board), AIAccessTab::commandText(AIAccessTab::executablePath()));
        f.clips.clock.advance(1500);
        tab.copyButton(titles.at(2))->click();
        QCOMPARE(boardText(f.board), AIAccessTab::configurationText(AIAccessTab::executablePath()));
        QStringList shown;
        for (const QString &title : titles)
            shown << tab.copyButton(title)->text();
        QCOMPARE(shown, QStringList({"Copy", "Copy", "Copied"}));

        // The first copy's time running out leaves the later one alone.
        f.clips.clock.advance(600);
        QCOMPARE(tab.copyButton(titles.at(2))->text(), QStringLiteral("Copied"));
        f.clips.clock.advance(1400);
        QCOMPARE(tab.copyButton(titles.at(2))->text(), QStringLiteral("Copy"));

        // The set-up texts are our own writes: never captured.
        SettingsFixture::waitFor([&] { return f.monitor->pendingCaptures() == 0; }, 500);
        QCOMPARE(f.clips.service->count(LibraryFilter::all(), true), 0);
    }

    void awkwardPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/snipvale");
        QTest::newRow("quote, dollar, blank") << QStringLiteral("/opt/My \"Apps\"/$HOME snipvale");
        QTest::newRow("backslash, single quote") << QStringLiteral("/home/o'brien/a\\b/snipvale");
        QTest::newRow("control and non-ASCII") << QStringLiteral("/opt/\tÅpp/`id`;snipvale");
    }
    void awkwardPaths()
    {
        QFETCH(QString, path);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(AIAccessTab::configurationText(path).toUtf8(),
                                                               &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject server =
            document.object().value("mcpServers").toObject().value("snipvale").toObject();
        QCOMPARE(server.value("command").toString(), path);
        QCOMPARE(server.value("args").toVariant().toStringList(), QStringList({"--mcp"}));

        // The shell splits the command into the same words, the path one of them, untouched.
        QProcess shell;
        shell.start(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("set -- %1; printf '%s\\n' \"$#\" \"$6\"").arg(AIAccessTab::commandText(path))});
        QVERIFY(shell.waitForFinished(10000));
        const QStringList words = QString::fromUtf8(shell.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(words.value(0), QStringLiteral("7"));
        QCOMPARE(words.value(1), path);
    }

    void clientTextsAreSanitized()
    {
        SettingsFixture f;
        const QString spoofed = QStringLiteral("Claude\u202Eexe.ppa\nINJECTED\u200B");
        f.mcp->saveAllowedClients({spoofed, QStringLiteral("Cursor")});
        MCPActivityEntry entry;
        entry.id = QUuid::createUuid();
        entry.date = f.clips.clock.now();
        entry.client = QStringLiteral("Evil\r\nClient");
        entry.tool = QStringLiteral("search\u2028");
        entry.summary = QStringLiteral("3 results");
        entry.ok = true;
        f.mcp->addActivity(entry);
        AIAccessTab tab(f.services);
        tab.show();
        QCOMPARE(tab.allowedTexts(),
                 QStringList({MCPClientInfo::sanitizedText(spoofed, 0), QStringLiteral("Cursor")}));
        for (const QString &text : tab.allowedTexts() + tab.activityTexts()) {
            for (QChar c : text)
                QVERIFY2(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format &&
                             c.category() != QChar::Separator_Line,
                         qPrintable(QString::number(c.unicode(), 16)));
        }
        QCOMPARE(tab.activityTexts(), QStringList({QStringLiteral("EvilClient: search")}));

        // Removing takes the stored entry itself off the list.
        auto *row = tab.findChild<QWidget *>(QStringLiteral("allowedRow"));
        row->findChild<QPushButton *>(QStringLiteral("remove"))->click();
        QCOMPARE(f.mcp->allowedClients(), QStringList({QStringLiteral("Cursor")}));
        QVERIFY(SettingsFixture::waitFor([&] { return tab.allowedTexts() == QStringList({"Cursor"}); }));

        tab.clearActivityButton()->click();
        QVERIFY(f.mcp->activity().isEmpty());
        QVERIFY(SettingsFixture::waitFor([&] { return tab.activityTexts().isEmpty(); }));
        QVERIFY(tab.findChild<QLabel *>(QStringLiteral("noActivity"))->isVisible());
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestAIAccess)
#include "tst_aiaccess.moc"
