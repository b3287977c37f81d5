/*
 * Runs an MCP client under Node against this program's AI access, first with the server inside the
 * test process, then with the built application as the server. Both tests follow the same path:
 * store the settings, bring the server up, put text on the clipboard with xclip, start client.mjs,
 * and read its one JSON answer from standard output. The client launches the executable it is
 * given with --mcp, so a request passes from Node through the bridge to the server. Both tests
 * share the clipboard, the socket path and the SDK work folder, so they can't run side by side.
 */
#include "snipvaletest.h"

#include "clipfixture.h"

#include "mcp/aiaccess.h"
#include "mcp/mcpbridge.h"
#include "mcp/mcpservice.h"
#include "mcp/mcpsocketserver.h"
#include "platform/fake/fakeintentservice.h"
#include "platform/linux/procpeercheck.h"
#include "platform/propertylistjson.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

// The official TypeScript MCP SDK as the client: it starts this executable in bridge mode over stdio, as
// an AI app starts the bridge, against AI access served here on the real X11 clipboard's history.
class TestSdkClient : public QObject
{
    Q_OBJECT

    static bool finish(QProcess &process, int timeoutMs)
    {
        // Pumps this process's event loop between short waits. A plain waitForFinished(timeoutMs)
        // would block the loop for the whole wait, and work that the child depends on could not
        // run here.
        QDeadlineTimer deadline(timeoutMs);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            process.waitForFinished(10);
        }
        // True means only that the process has ended; a crash or a failed start also leaves it
        // NotRunning. Callers therefore check waitForStarted() first and, where it matters, the
        // exit code afterwards.
        return process.state() == QProcess::NotRunning;
    }

    // The SDK, installed from the pinned lock file into a test-only folder of the build.
    QString installSdk()
    {
        const QString source = QStringLiteral(SDK_CLIENT_SOURCE);
        const QString work = QStringLiteral(SDK_CLIENT_WORK);
        QDir().mkpath(work);
        // QFile::copy() refuses to overwrite, so each target is removed first and an edited
        // client.mjs reaches the work folder on every run.
        for (const char *name : {"package.json", "package-lock.json", "client.mjs"}) {
            const QString target = work + QLatin1Char('/') + QLatin1String(name);
            QFile::remove(target);
            if (!QFile::copy(source + QLatin1Char('/') + QLatin1String(name), target))
                return QStringLiteral("cannot copy ") + QLatin1String(name);
        }
        // This one file stands for a finished install and saves running npm again. Deleting
        // node_modules from the work folder makes the next run install afresh.
        if (QFile::exists(work + QStringLiteral("/node_modules/@modelcontextprotocol/sdk/package.json")))
            return {};
        QProcess npm;
        npm.setWorkingDirectory(work);
        // npm ci installs exactly what the lock file lists and fails if package.json disagrees
        // with it.
        npm.start(QStringLiteral("npm"), {"ci", "--no-audit", "--no-fund", "--loglevel=error"});
        if (!npm.waitForStarted() || !finish(npm, 240000) || npm.exitCode() != 0)
            return QStringLiteral("npm ci failed: ") + QString::fromLocal8Bit(npm.readAllStandardError());
        // An empty string means success; both tests turn other text into the reason for a skip, so
        // a machine that can't install the packages does not report a failure.
        return {};
    }

private Q_SLOTS:
    void sdkListsToolsAndReadsTheLatestCopy()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("npm")).isEmpty())
            QSKIP("node and npm are not installed");
        const QString failure = installSdk();
        if (!failure.isEmpty())
            QSKIP(qPrintable(failure));

        ClipFixture f;
        // Both settings must be stored before applyEnabledSetting() is called, since the server is
        // expected to be running right after that call.
        f.defaults->setValue(MCPService::kEnabledKey, true);
        f.defaults->setValue(MCPService::kAskKey, false);
        ProcPeerCheck peers;
        // The client passes the bridge no socket path, only --mcp, so the service has to listen at
        // the standard one.
        MCPService mcp(f.defaults.get(), &f.clock, &peers, MCPSocketServer::socketPath());
        FakeIntentService intents;
        installAIAccess(f.service.get(), &mcp, &intents, &f.clock);
        mcp.applyEnabledSetting();
        QVERIFY2(mcp.isRunning(), qPrintable(mcp.lastError()));

        // A copy in another program; what the clipboard then holds goes through the ingest as a capture.
        const QString copied = QStringLiteral("copied with xclip for the SDK");
        QProcess xclip;
        // xclip leaves a background process behind to serve the selection, and that process
        // inherits these descriptors. With the null device it holds no pipe of this test open.
        xclip.setStandardOutputFile(QProcess::nullDevice());
        xclip.setStandardErrorFile(QProcess::nullDevice());
        xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard"});
        QVERIFY(xclip.waitForStarted());
        xclip.write(copied.toUtf8());
        // xclip reads its input up to end of file, so without this it would not take the selection
        // and finish() would time out.
        xclip.closeWriteChannel();
        QVERIFY(finish(xclip, 10000));
        // The end of the xclip process does not prove that Qt already sees the new selection,
        // hence the polling.
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), copied, 10000);
        CapturedClip clip;
        clip.text = QGuiApplication::clipboard()->text();
        clip.sourceApp = QStringLiteral("xclip");
        QVERIFY(awaitFuture(f.service->ingest(clip)).has_value());

        QProcess node;
        node.setWorkingDirectory(QStringLiteral(SDK_CLIENT_WORK));
        // The executable handed over is this test itself; main() recognises the bridge arguments
        // in the second instance, while the first keeps serving from inside finish().
        node.start(
            QStringLiteral("node"),
            {QStringLiteral("client.mjs"), QCoreApplication::applicationFilePath(), QStringLiteral("--mcp")});
        QVERIFY(node.waitForStarted());
        QVERIFY(finish(node, 60000));
        const QByteArray err = node.readAllStandardError();
        QVERIFY2(node.exitCode() == 0, err.constData());
        const QJsonObject answer = QJsonDocument::fromJson(node.readAllStandardOutput().trimmed()).object();

        QStringList tools;
        for (const QJsonValue &v : answer[QStringLiteral("tools")].toArray())
            tools << v.toString();
        // Sorted so that the order in which the server lists its tools doesn't matter. A new or
        // renamed tool must be entered here, and the count in the other test adjusted.
        tools.sort();
        QCOMPARE(tools,
                 (QStringList{"get_clip", "get_latest_clip", "list_clips", "overview", "search_clips"}));

        const QJsonObject latest = answer[QStringLiteral("latest")].toObject();
        QVERIFY2(!latest[QStringLiteral("isError")].toBool(), QJsonDocument(latest).toJson().constData());
        // The tool result carries its payload as JSON text inside the first content entry, so it
        // is parsed a second time. A missing level yields an empty string, which fails the
        // comparisons below.
        const QJsonObject payload =
            QJsonDocument::fromJson(
                latest[QStringLiteral("content")][0][QStringLiteral("text")].toString().toUtf8())
                .object();
        QCOMPARE(payload[QStringLiteral("clip")][QStringLiteral("text")].toString(), copied);
        QCOMPARE(payload[QStringLiteral("clip")][QStringLiteral("source_app")].toString(),
                 QStringLiteral("xclip"));
        // Stops the server while the fixture, the peer check and the intent service are still
        // alive.
        mcp.stop();
    }

    // The same client against the real application: started with AI access on, it captures a copy made
    // with xclip, and the SDK reaches it through `snipvale --mcp`.
    void sdkReadsTheRunningApplication()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("npm")).isEmpty())
            QSKIP("node and npm are not installed");
        const QString failure = installSdk();
        if (!failure.isEmpty())
            QSKIP(qPrintable(failure));

        // The application reads its settings from the real config folder of this test's HOME.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/snipvale");
        QDir().mkpath(config);
        {
            // The block closes the file, and so flushes it, before the application starts and
            // reads it.
            QFile settings(config + QStringLiteral("/com.quillmark.snipvale.json"));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write(PropertyListJson::encodeDictionary({{MCPService::kEnabledKey, true},
                                                               {MCPService::kAskKey, false},
                                                               {QStringLiteral("onboarded"), true}}));
        }
        const QString executable = QStringLiteral(SNIPVALE_EXECUTABLE);
        const QString socket = MCPSocketServer::socketPath();
        // The socket file serves as the sign of readiness below, so one left by an earlier run, or
        // by the first test, must not be there.
        QFile::remove(socket);
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(executable, {});
        QVERIFY(app.waitForStarted());
        // A failed check returns from the function at once; the guard still ends the application
        // then. It is declared after app, so it runs before the QProcess is destroyed.
        auto stopApp = qScopeGuard([&] {
            app.terminate();
            finish(app, 10000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 20000);

        // Differs from the first test's text, which may still be on the clipboard and must not
        // pass for this copy.
        const QString copied = QStringLiteral("copied for the running app");
        QProcess xclip;
        xclip.setStandardOutputFile(QProcess::nullDevice());
        xclip.setStandardErrorFile(QProcess::nullDevice());
        xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard"});
        QVERIFY(xclip.waitForStarted());
        xclip.write(copied.toUtf8());
        xclip.closeWriteChannel();
        QVERIFY(finish(xclip, 10000));

        // The capture takes a poll interval or so; ask until the copy is the latest clip.
        QString latestText;
        // Checked only between rounds, so a client run that has begun may go past the 30 seconds.
        QDeadlineTimer deadline(30000);
        while (latestText != copied && !deadline.hasExpired()) {
            QProcess node;
            node.setWorkingDirectory(QStringLiteral(SDK_CLIENT_WORK));
            node.start(QStringLiteral("node"),
                       {QStringLiteral("client.mjs"), executable, QStringLiteral("--mcp")});
            QVERIFY(node.waitForStarted());
            QVERIFY(finish(node, 60000));
            QVERIFY2(node.exitCode() == 0, node.readAllStandardError().constData());
            const QJsonObject answer =
                QJsonDocument::fromJson(node.readAllStandardOutput().trimmed()).object();
            QCOMPARE(answer[QStringLiteral("tools")].toArray().size(), 5);
            const QJsonObject latest = answer[QStringLiteral("latest")].toObject();
            const QJsonObject payload =
                QJsonDocument::fromJson(
                    latest[QStringLiteral("content")][0][QStringLiteral("text")].toString().toUtf8())
                    .object();
            // An answer without a clip gives an empty string here and simply leads to another
            // round.
            latestText = payload[QStringLiteral("clip")][QStringLiteral("text")].toString();
            if (latestText != copied)
                QTest::qWait(500);
        }
        QCOMPARE(latestText, copied);
    }
};

int main(int argc, char *argv[])
{
    // Started by the SDK as the bridge, before anything else, as the application's own entry does.
    if (wantsMcpBridge(argc, argv))
        runMcpBridge();
    // The clipboard needs a QGuiApplication; a QCoreApplication would not do.
    SNIPVALE_TEST_RUN(QGuiApplication, TestSdkClient)
}

#include "tst_sdkclient.moc"
