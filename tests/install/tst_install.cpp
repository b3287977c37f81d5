// What `cmake --install` puts on a machine, installed into a folder of the test's own: the desktop entry
// and the metainfo pass their checkers, the PAM service authenticates through a stand-in module, the shell
// finds the search provider by its own file rules, and the symbolic icon is one colour, also in the tray.
#include "snipvalewidgettest.h"

#include "app/singleinstance.h"
#include "app/statusmenucontroller.h"
#include "platform/linux/pamownerauth.h"
#include "platform/linux/passwordprompt.h"
#include "platform/linux/searchprovider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <security/pam_appl.h>

#include <cstdio>
#include <optional>
#include <utility>

namespace {

using KeyFile = QMap<QString, QMap<QString, QString>>;

// The groups and keys of a desktop-style key file, as GLib reads them (comments and blank lines skipped).
KeyFile readKeyFile(const QString &path)
{
    KeyFile groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return groups;
    QString group;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            groups[group];
        } else if (const qsizetype at = line.indexOf(u'='); at > 0 && !group.isEmpty()) {
            groups[group][line.left(at).trimmed()] = line.mid(at + 1).trimmed();
        }
    }
    return groups;
}

struct Run
{
    int exitCode = -1;
    QByteArray output;
};

Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env = {})
{
    QProcess process;
    if (!env.isEmpty())
        process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll()};
}

// Answers each prompt with the next password of its list; an empty list cancels.
class ListPrompt final : public PasswordPrompt
{
public:
    QList<QByteArray> passwords;
    QStringList logins;

    void open(const QString &, const QString &loginName, Handlers handlers) override
    {
        logins << loginName;
        m_handlers = std::move(handlers);
        answer();
    }
    void setChecking(bool) override { }
    void showFailure(const QStringList &) override { answer(); }
    void close() override { m_handlers = {}; }

private:
    void answer()
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this] {
                if (passwords.isEmpty()) {
                    if (m_handlers.cancelled)
                        m_handlers.cancelled();
                } else if (m_handlers.submitted) {
                    m_handlers.submitted(passwords.takeFirst());
                }
            },
            Qt::QueuedConnection);
    }
    Handlers m_handlers;
};

int pamConversation(int count, const pam_message **, pam_response **responses, void *)
{
    *responses = static_cast<pam_response *>(calloc(size_t(count), sizeof(pam_response)));
    return *responses ? PAM_SUCCESS : PAM_BUF_ERR;
}

// Whether every covered pixel of the picture has the same colour; the colour in *found.
bool oneColour(const QImage &picture, QColor *found, int *covered)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    std::optional<QRgb> colour;
    *covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Edges keep too little of the colour to tell it after rounding.
            if (qAlpha(pixel) < 96)
                continue;
            ++*covered;
            const QRgb rgb = pixel | 0xff000000u;
            if (!colour)
                colour = rgb;
            else if (qAbs(qRed(rgb) - qRed(*colour)) > 3 || qAbs(qGreen(rgb) - qGreen(*colour)) > 3 ||
                     qAbs(qBlue(rgb) - qBlue(*colour)) > 3)
                return false;
        }
    }
    if (colour)
        *found = QColor::fromRgb(*colour);
    return bool(colour);
}

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The two stacks the installed service includes, made of the stand-in module: "vale-42" is the password
// of user, and every account is in good standing.
bool writeStandInStacks(const QString &folder, const QString &user)
{
    const QByteArray module = SNIPVALE_PAM_MODULE;
    return writeFile(folder + QStringLiteral("/common-auth"),
                     "auth required " + module + " password=vale-42 user=" + user.toUtf8() + '\n') &&
        writeFile(folder + QStringLiteral("/common-account"), "account required " + module + '\n');
}

// In a private mount namespace whose /etc/pam.d holds the installed service and the stand-in stacks: the
// app's own check, exactly as installed, answering the prompts with the given passwords. Prints the outcome.
int checkAsInstalled(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ListPrompt prompt;
    for (int i = 2; i < argc; ++i)
        prompt.passwords << QByteArray(argv[i]);
    PamOwnerAuth auth(&prompt);
    int outcome = -1;
    auth.evaluate(QStringLiteral("unlock"), nullptr, [&](OwnerAuth::Result result) {
        outcome = int(result.outcome);
        app.quit();
    });
    app.exec();
    std::printf("%d\n", outcome);
    return 0;
}

const char *const kCheckAsInstalled = "--check-as-installed";

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_prefix; // the installed prefix inside m_root
    const QString m_appId = SingleInstance::kService;

    QString installed(const QString &relative) const { return m_prefix + u'/' + relative; }
    QString share(const QString &relative) const { return installed(QStringLiteral("share/") + relative); }
    // The installed executable as the installed files name it (the real path, without the test's root).
    QString executableName() const { return QStringLiteral(SNIPVALE_INSTALL_PREFIX "/bin/snipvale"); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), m_root.path());
        const Run install = run(QStringLiteral(SNIPVALE_CMAKE_COMMAND),
                                {QStringLiteral("--install"), QStringLiteral(SNIPVALE_BUILD_DIR)}, env);
        QVERIFY2(install.exitCode == 0, install.output.constData());
        m_prefix = m_root.path() + QStringLiteral(SNIPVALE_INSTALL_PREFIX);
    }

    void everythingIsInstalled()
    {
        const QStringList files{
            QStringLiteral("bin/snipvale"),
            QStringLiteral("share/applications/") + m_appId + QStringLiteral(".desktop"),
            QStringLiteral("share/icons/hicolor/scalable/apps/snipvale.svg"),
            QStringLiteral("share/icons/hicolor/symbolic/apps/snipvale-symbolic.svg"),
            QStringLiteral("share/metainfo/") + m_appId + QStringLiteral(".metainfo.xml"),
            QStringLiteral("share/gnome-shell/search-providers/") + m_appId +
                QStringLiteral(".search-provider.ini"),
            QStringLiteral("share/dbus-1/services/") + m_appId + QStringLiteral(".service"),
            QStringLiteral("share/dbus-1/services/") + SearchProvider::kService + QStringLiteral(".service"),
            QStringLiteral("share/doc/snipvale/copyright"),
            QStringLiteral("share/doc/snipvale/changelog.gz"),
            QStringLiteral("share/man/man1/snipvale.1.gz"),
        };
        for (const QString &file : files)
            QVERIFY2(QFileInfo::exists(installed(file)), qPrintable(file));
        QVERIFY(QFileInfo(installed(QStringLiteral("bin/snipvale"))).isExecutable());
        QVERIFY(QFileInfo::exists(m_root.filePath(QStringLiteral("etc/pam.d/snipvale"))));
    }

    void desktopEntry()
    {
        const QString entry = share(QStringLiteral("applications/") + m_appId + QStringLiteral(".desktop"));
        const Run validate = run(QStringLiteral("desktop-file-validate"), {entry});
        QVERIFY2(validate.exitCode == 0, validate.output.constData());
        const auto keys = readKeyFile(entry).value(QStringLiteral("Desktop Entry"));
        QCOMPARE(keys.value(QStringLiteral("Exec")), executableName());
        QCOMPARE(keys.value(QStringLiteral("Icon")), QStringLiteral("snipvale"));
        // Activated on the bus by its file name, which is the name the running instance owns; the bus
        // starts the app from the service file of that name when none runs.
        QCOMPARE(keys.value(QStringLiteral("DBusActivatable")), QStringLiteral("true"));
        const auto service = readKeyFile(share(QStringLiteral("dbus-1/services/") + m_appId +
                                               QStringLiteral(".service")))
                                 .value(QStringLiteral("D-BUS Service"));
        QCOMPARE(service.value(QStringLiteral("Name")), m_appId);
        QCOMPARE(service.value(QStringLiteral("Exec")), executableName());
    }

    void metainfo()
    {
        const QString file = share(QStringLiteral("metainfo/") + m_appId + QStringLiteral(".metainfo.xml"));
        const Run validate = run(QStringLiteral("appstreamcli"),
                                 {QStringLiteral("validate"), QStringLiteral("--no-net"), file});
        QVERIFY2(validate.exitCode == 0, validate.output.constData());

        QFile xml(file);
        QVERIFY(xml.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&xml);
        QString id, launchable, newestRelease;
        QStringList screenshots;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto name = reader.name();
            if (name == u"id")
                id = reader.readElementText();
            else if (name == u"launchable")
                launchable = reader.readElementText();
            else if (name == u"image")
                screenshots << reader.readElementText();
            else if (name == u"release" && newestRelease.isEmpty())
                newestRelease = reader.attributes().value(QStringLiteral("version")).toString();
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(id, m_appId);
        QCOMPARE(launchable, m_appId + QStringLiteral(".desktop"));
        // Releases are listed newest first; this version must be among them.
        QCOMPARE(newestRelease, QStringLiteral(SNIPVALE_VERSION));
        // Each screenshot is named by its path on the web site, the same as in the source tree.
        QVERIFY(!screenshots.isEmpty());
        for (const QString &address : screenshots) {
            QVERIFY2(address.startsWith(QStringLiteral("https://")), qPrintable(address));
            const QString path = address.section(u'/', 3);
            QVERIFY2(QFileInfo::exists(QStringLiteral(SNIPVALE_SOURCE_DIR "/resources/") + path),
                     qPrintable(path));
        }
    }

    void pamService_data()
    {
        QTest::addColumn<QList<QByteArray>>("typed");
        QTest::addColumn<int>("outcome");
        QTest::newRow("right") << QList<QByteArray>{"vale-42"} << int(OwnerAuth::Outcome::Success);
        QTest::newRow("wrong, then right")
            << QList<QByteArray>{"vale-41", "vale-42"} << int(OwnerAuth::Outcome::Success);
        QTest::newRow("wrong three times")
            << QList<QByteArray>{"a", "b", "c"} << int(OwnerAuth::Outcome::Failed);
    }

    void pamService()
    {
        QFETCH(QList<QByteArray>, typed);
        QFETCH(int, outcome);
        // The installed service, with the stand-in module behind the two stacks it includes. Debian's
        // "@include" and, in this Linux-PAM, every relative include read /etc/pam.d whatever folder the
        // service came from, so the test reads each "@include" as Linux-PAM's own include of the stand-in
        // stack of that name, which takes a path.
        QFile service(m_root.filePath(QStringLiteral("etc/pam.d/snipvale")));
        QVERIFY(service.open(QIODevice::ReadOnly));
        QByteArrayList directives;
        for (const QByteArray &line : service.readAll().split('\n')) {
            if (!line.trimmed().isEmpty() && !line.trimmed().startsWith('#'))
                directives << line.simplified();
        }
        QCOMPARE(directives, (QByteArrayList{"@include common-auth", "@include common-account"}));
        QTemporaryDir conf;
        QByteArray translated;
        for (const QByteArray &directive : directives) {
            const QByteArray stack = QFile::encodeName(conf.filePath(QString::fromUtf8(directive.mid(9))));
            for (const char *type : {"auth", "account", "password", "session"})
                translated += type + QByteArray(" include ") + stack + '\n';
        }
        QVERIFY(writeFile(conf.filePath(QStringLiteral("snipvale")), translated));
        ListPrompt prompt;
        PamOwnerAuth auth(&prompt, conf.path());
        QVERIFY(writeStandInStacks(conf.path(), auth.loginName()));

        prompt.passwords = typed;
        std::optional<OwnerAuth::Result> result;
        auth.evaluate(QStringLiteral("unlock"), nullptr, [&](OwnerAuth::Result r) { result = r; });
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 20000);
        QCOMPARE(int(result->outcome), outcome);
        QCOMPARE(prompt.logins.value(0), auth.loginName());

        // The account stack is included too.
        const pam_conv conv{&pamConversation, nullptr};
        pam_handle_t *handle = nullptr;
        QCOMPARE(pam_start_confdir("snipvale", auth.loginName().toUtf8().constData(), &conv,
                                   conf.path().toUtf8().constData(), &handle),
                 PAM_SUCCESS);
        const int account = pam_acct_mgmt(handle, 0);
        pam_end(handle, account);
        QCOMPARE(account, PAM_SUCCESS);
    }

    void pamServiceAsInstalled_data() { pamService_data(); }

    // Debian's own "@include", read from /etc/pam.d: the check runs in a mount namespace of its own where
    // that folder is the test's, so the machine's stays untouched.
    void pamServiceAsInstalled()
    {
        QFETCH(QList<QByteArray>, typed);
        QFETCH(int, outcome);
        QTemporaryDir etc;
        QVERIFY(QFile::copy(m_root.filePath(QStringLiteral("etc/pam.d/snipvale")),
                            etc.filePath(QStringLiteral("snipvale"))));
        // The namespace maps the test's user to root.
        QVERIFY(writeStandInStacks(etc.path(), QStringLiteral("root")));
        QStringList arguments{QStringLiteral("--user"),
                              QStringLiteral("--map-root-user"),
                              QStringLiteral("--mount"),
                              QStringLiteral("sh"),
                              QStringLiteral("-c"),
                              QStringLiteral("mount --bind \"$0\" /etc/pam.d && exec \"$@\""),
                              etc.path(),
                              QCoreApplication::applicationFilePath(),
                              QString::fromLatin1(kCheckAsInstalled)};
        for (const QByteArray &password : typed)
            arguments << QString::fromUtf8(password);
        QProcess check;
        check.start(QStringLiteral("unshare"), arguments);
        QVERIFY(check.waitForFinished(60000));
        const QByteArray printed = check.readAllStandardOutput().trimmed();
        const QByteArray errors = check.readAllStandardError();
        // Containers may forbid namespaces; then only the check through the folder above stands.
        if (check.exitCode() != 0 && errors.startsWith("unshare:"))
            QSKIP(errors.constData());
        QVERIFY2(check.exitCode() == 0, errors.constData());
        QCOMPARE(printed.split('\n').last().toInt(), outcome);
    }

    // GNOME Shell's rules: every *.ini in <data dir>/gnome-shell/search-providers, its group "Shell Search
    // Provider"; the app its DesktopId names must exist in the data dirs' applications and be shown; the
    // bus name, object path and interface version are the provider's; the session bus can start it.
    void searchProviderFoundByShellRules()
    {
        const QStringList dataDirs{m_prefix + QStringLiteral("/share")};
        QStringList found;
        for (const QString &dir : dataDirs) {
            QDir providers(dir + QStringLiteral("/gnome-shell/search-providers"));
            for (const QString &name : providers.entryList({QStringLiteral("*.ini")}, QDir::Files)) {
                const auto keys =
                    readKeyFile(providers.filePath(name)).value(QStringLiteral("Shell Search Provider"));
                if (keys.isEmpty())
                    continue;
                QString desktop;
                for (const QString &data : dataDirs) {
                    if (QFileInfo::exists(data + QStringLiteral("/applications/") +
                                          keys.value(QStringLiteral("DesktopId"))))
                        desktop = data + QStringLiteral("/applications/") +
                            keys.value(QStringLiteral("DesktopId"));
                }
                QVERIFY2(!desktop.isEmpty(), qPrintable(keys.value(QStringLiteral("DesktopId"))));
                const auto entry = readKeyFile(desktop).value(QStringLiteral("Desktop Entry"));
                QVERIFY(entry.value(QStringLiteral("NoDisplay")) != QStringLiteral("true"));
                QVERIFY(entry.value(QStringLiteral("Hidden")) != QStringLiteral("true"));
                QVERIFY(!entry.contains(QStringLiteral("OnlyShowIn")));
                QCOMPARE(keys.value(QStringLiteral("BusName")), SearchProvider::kService);
                QCOMPARE(keys.value(QStringLiteral("ObjectPath")), SearchProvider::kPath);
                QCOMPARE(keys.value(QStringLiteral("Version")), QStringLiteral("2"));
                QVERIFY(keys.value(QStringLiteral("DefaultDisabled")) != QStringLiteral("true"));
                found << keys.value(QStringLiteral("BusName"));
            }
        }
        QCOMPARE(found, QStringList{SearchProvider::kService});
        const QMetaObject &meta = SearchProvider::staticMetaObject;
        QCOMPARE(QString::fromLatin1(meta.classInfo(meta.indexOfClassInfo("D-Bus Interface")).value()),
                 QStringLiteral("org.gnome.Shell.SearchProvider2"));
        const auto service = readKeyFile(share(QStringLiteral("dbus-1/services/") + SearchProvider::kService +
                                               QStringLiteral(".service")))
                                 .value(QStringLiteral("D-BUS Service"));
        QCOMPARE(service.value(QStringLiteral("Name")), SearchProvider::kService);
        QCOMPARE(service.value(QStringLiteral("Exec")), executableName());
    }

    void symbolicIconIsOneColour()
    {
        const QString file = share(QStringLiteral("icons/hicolor/symbolic/apps/snipvale-symbolic.svg"));
        // Desktops recolour a symbolic icon by filling its shapes: nothing may be drawn by a stroke.
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        QVERIFY(!text.contains("stroke"));
        QVERIFY(!text.contains("Gradient"));
        QSvgRenderer renderer(file);
        QVERIFY(renderer.isValid());
        QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter);
        painter.end();
        QColor colour;
        int covered = 0;
        QVERIFY(oneColour(picture, &colour, &covered));
        QVERIFY2(covered > 64 * 64 / 10, "the mark covers a fair part of its square");
    }

    void trayTakesTheSymbolicIcon()
    {
        const QStringList searchPaths = QIcon::themeSearchPaths();
        // Installed: the tray may load it by name; every pixmap is the asked colour.
        const QString theme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("hicolor"));
        QIcon::setThemeSearchPaths({share(QStringLiteral("icons")), QStringLiteral("/usr/share/icons")});
        const QIcon icon = StatusMenuController::markIcon(QColor(200, 30, 40));
        QCOMPARE(icon.name(), QStringLiteral("snipvale-symbolic"));
        for (const int size : {16, 22, 48}) {
            QColor colour;
            int covered = 0;
            QVERIFY(oneColour(icon.pixmap(size).toImage(), &colour, &covered));
            // Equal but for the rounding of the edges' premultiplied colour.
            QVERIFY2(qAbs(colour.red() - 200) + qAbs(colour.green() - 30) + qAbs(colour.blue() - 40) <= 3,
                     qPrintable(colour.name()));
        }
        // Not installed: no name the tray could not find, the same pictures.
        QIcon::setThemeSearchPaths({});
        const QIcon unnamed = StatusMenuController::markIcon(Qt::white);
        QVERIFY(unnamed.name().isEmpty());
        QVERIFY(!unnamed.pixmap(22).isNull());
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(theme);
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], kCheckAsInstalled) == 0)
        return checkAsInstalled(argc, argv);
    SNIPVALE_TEST_RUN(QApplication, TestInstall)
}
#include "tst_install.moc"
