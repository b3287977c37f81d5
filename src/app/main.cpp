#include "app/unixsignalwatcher.h"
#include "model/defaults.h"
#include "model/legacyimport.h"
#include "model/modelcontainer.h"
#include "model/settingsstore.h"
#include "model/syncmonitor.h"
#include "model/viewprefssync.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>

namespace {

void tellUser(const QString &text)
{
    QTextStream(stderr) << text << '\n';
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Snipvale"), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QTextStream(stderr) << "Snipvale needs an X11 display: DISPLAY is not set.\n";
        return 1;
    }
    QCoreApplication::setApplicationName(QStringLiteral("snipvale"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Snipvale"));
    QGuiApplication::setDesktopFileName(QStringLiteral("snipvale"));

    // Before anything reads the settings.
    LegacyImport::migrateLegacyPrefs(Defaults::standard());

    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, &app, &QCoreApplication::quit);

    auto store = makeModelContainer();
    SettingsStore *settings = SettingsStore::shared();
    ViewPrefsSync::shared()->start();
    SyncMonitor::shared();

    if (!Defaults::standard()->loadError().isEmpty())
        tellUser(Defaults::standard()->loadError());
    if (!storeIsKept()) {
        tellUser(QCoreApplication::translate("Snipvale", "Snipvale couldn't open its clip store, so nothing you copy "
                                                         "now is kept after Snipvale quits.\n\n%1")
                     .arg(localStoreError()));
    }

    QObject::connect(&app, &QCoreApplication::aboutToQuit, [settings] {
        settings->flushPendingPersist();
        Defaults::standard()->sync();
    });
    return app.exec();
}
