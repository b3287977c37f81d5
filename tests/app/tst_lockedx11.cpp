// The built application with its history locked, on a real X server and a private session bus, as someone
// who does not know the password meets it: the lock was switched on in the settings file while the app was
// not running, so the desktop search index still holds the clips; the desktop search gives none of them out,
// the Library's title names no view and no count, and Clear History in the Library's and the Settings
// window's menus brings the password prompt, not the question, so nothing can be cleared.
#include "appfromoutside.h"
#include "privatehome.h"
#include "snipvaletest.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

namespace {

const QString kProvider = QStringLiteral("org.snipvale.Snipvale.SearchProvider");

using AppFromOutside::run;

void key(const QString &keys)
{
    run({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

// A call to the app's desktop search provider, as a desktop shell makes it; gdbus prints the reply.
QString search(const QString &method, const QStringList &arguments)
{
    return QString::fromUtf8(
        run(QStringList{QStringLiteral("gdbus"), QStringLiteral("call"), QStringLiteral("--session"),
                        QStringLiteral("--dest"), kProvider, QStringLiteral("--object-path"),
                        QStringLiteral("/org/snipvale/Snipvale/SearchProvider"), QStringLiteral("--method"),
                        QStringLiteral("org.gnome.Shell.SearchProvider2.") + method} +
            arguments));
}

// The clip ids in a reply of GetInitialResultSet.
QStringList resultIds(const QString &reply)
{
    QStringList ids;
    for (const QString &part : reply.split(u'\'')) {
        if (part.size() == 36 && part.count(u'-') == 4)
            ids << part;
    }
    return ids;
}

QString clipboard()
{
    return QString::fromUtf8(run({QStringLiteral("xclip"), QStringLiteral("-selection"),
                                  QStringLiteral("clipboard"), QStringLiteral("-o")}));
}

struct Window
{
    QString id;
    QSize size;
};

// The visible windows found by xdotool search with these options, with their sizes.
QList<Window> windows(const QStringList &options)
{
    QList<Window> found;
    for (const QByteArray &line : run(QStringList{QStringLiteral("xdotool"), QStringLiteral("search"),
                                                  QStringLiteral("--onlyvisible")} +
                                      options)
                                      .split('\n')) {
        const QString id = QString::fromLatin1(line.trimmed());
        if (id.isEmpty())
            continue;
        QSize size;
        for (const QByteArray &value : run({QStringLiteral("xdotool"), QStringLiteral("getwindowgeometry"),
                                            QStringLiteral("--shell"), id})
                                           .split('\n')) {
            if (value.startsWith("WIDTH="))
                size.setWidth(value.mid(6).toInt());
            else if (value.startsWith("HEIGHT="))
                size.setHeight(value.mid(7).toInt());
        }
        found << Window{id, size};
    }
    return found;
}

QList<Window> windows(const QString &title)
{
    return windows({QStringLiteral("--name"), title});
}

QString windowName(const QString &id)
{
    return QString::fromUtf8(run({QStringLiteral("xdotool"), QStringLiteral("getwindowname"), id}).trimmed());
}

// The one visible window titled exactly "Snipvale" that is not the Library (the password prompt or, where
// the lock fails, the question), or empty while there is none.
QString dialogBesides(const QString &library)
{
    for (const Window &w : windows(QStringLiteral("^Snipvale$"))) {
        if (w.id != library)
            return w.id;
    }
    return {};
}

QString activeWindow()
{
    return QString::fromLatin1(run({QStringLiteral("xdotool"), QStringLiteral("getactivewindow")}).trimmed());
}

} // namespace

class TestLockedX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcess m_app;
    AppFromOutside::Copier m_copier;
    QStringList m_indexed; // the ids the desktop search gave while the lock was off
    QString m_library;
    QString m_prompt;

    QString config() const
    {
        return m_home.filePath(QStringLiteral(".config/snipvale/com.quillmark.snipvale.json"));
    }
    QString store() const
    {
        return m_home.filePath(QStringLiteral(".local/share/snipvale/SnipvaleData.sqlite"));
    }
    void writeSettings(const QJsonObject &values)
    {
        QDir().mkpath(QFileInfo(config()).absolutePath());
        QFile file(config());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(values).toJson());
    }
    QJsonObject readSettings()
    {
        QFile file(config());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }
    qint64 storedClips() { return AppFromOutside::storedClips(store()); }
    void copy(const QByteArray &text) { m_copier.copy(text); }
    void startApp()
    {
        m_app.setProcessEnvironment(privateHomeEnvironment(m_home.path()));
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
        QVERIFY(m_app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(store()), 20000);
        // Answering the desktop search, and watching the clipboard with its hot keys grabbed.
        QTRY_VERIFY_WITH_TIMEOUT(search(QStringLiteral("GetInitialResultSet"), {QStringLiteral("['x']")})
                                     .startsWith(QStringLiteral("(")),
                                 20000);
        QTest::qWait(1500);
    }
    void stopApp()
    {
        ::kill(pid_t(m_app.processId()), SIGTERM);
        QVERIFY(m_app.waitForFinished(20000));
        QCOMPARE(m_app.exitCode(), 0);
    }
    // The Library: the app's one large window other than Settings.
    QString libraryWindow()
    {
        for (const Window &w : windows({QStringLiteral("--pid"), QString::number(m_app.processId())})) {
            if (w.size.width() >= 900 && windowName(w.id) != QLatin1String("Snipvale Settings"))
                return w.id;
        }
        return {};
    }
    // Dismisses the password prompt that is up, and waits until it is gone.
    void cancelPrompt()
    {
        key(QStringLiteral("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(dialogBesides(m_library).isEmpty(), 10000);
    }
    // Chooses Clear History… in the File menu of the window in front: the fourth item.
    void chooseClearHistory(const QString &window)
    {
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, 10000);
        key(QStringLiteral("alt+f"));
        QTest::qWait(500);
        key(QStringLiteral("Down"));
        key(QStringLiteral("Down"));
        key(QStringLiteral("Down"));
        key(QStringLiteral("Return"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        writeSettings({{QStringLiteral("onboarded"), true}});
        startApp();
        copy("alpha secret");
        copy("beta secret");
        copy("gamma secret");
        QTRY_COMPARE_WITH_TIMEOUT(storedClips(), 3, 10000);
        // While no lock is on, the desktop search finds them.
        QTRY_COMPARE_WITH_TIMEOUT((m_indexed = resultIds(search(QStringLiteral("GetInitialResultSet"),
                                                                {QStringLiteral("['secret']")})))
                                      .size(),
                                  3, 10000);
        stopApp();

        // The history lock switched on in the settings file, not through its section.
        QJsonObject settings = readSettings();
        settings.insert(QStringLiteral("lockHistory"), true);
        writeSettings(settings);
        startApp();
    }

    void desktopSearchGivesNothing()
    {
        const QString ids = QStringLiteral("['%1']").arg(m_indexed.join(QStringLiteral("', '")));
        QCOMPARE(search(QStringLiteral("GetInitialResultSet"), {QStringLiteral("['secret']")}).trimmed(),
                 QStringLiteral("(@as [],)"));
        QCOMPARE(
            search(QStringLiteral("GetSubsearchResultSet"), {ids, QStringLiteral("['secret']")}).trimmed(),
            QStringLiteral("(@as [],)"));
        QCOMPARE(search(QStringLiteral("GetResultMetas"), {ids}).trimmed(), QStringLiteral("(@aa{sv} [],)"));

        // Opening a result copies nothing.
        copy("on the clipboard before");
        search(QStringLiteral("ActivateResult"),
               {m_indexed.first(), QStringLiteral("['secret']"), QStringLiteral("0")});
        QTest::qWait(1500);
        QCOMPARE(clipboard(), QStringLiteral("on the clipboard before"));
        // Not even a prompt: the result was never given out.
        const bool prompted = !dialogBesides(QString()).isEmpty();
        if (prompted)
            cancelPrompt();
        QVERIFY(!prompted);
    }

    void libraryTitleNamesNothing()
    {
        key(QStringLiteral("super+alt+l"));
        // The Library is the app's large window; a quarter of a second later the password prompt is over it.
        QTRY_VERIFY_WITH_TIMEOUT(!(m_library = libraryWindow()).isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!(m_prompt = dialogBesides(m_library)).isEmpty(), 10000);
        cancelPrompt();
        QCOMPARE(windowName(m_library), QStringLiteral("Snipvale"));
        QVERIFY(windows(QStringLiteral("clip")).isEmpty());
    }

    // From the Library, and from the Settings window, which has no cover of its own while only the history
    // is locked.
    void clearHistoryAsksForThePassword_data()
    {
        QTest::addColumn<bool>("fromSettings");
        QTest::newRow("Library") << false;
        QTest::newRow("Settings") << true;
    }
    void clearHistoryAsksForThePassword()
    {
        QFETCH(bool, fromSettings);
        QVERIFY(!m_library.isEmpty());
        QString window = m_library;
        if (fromSettings) {
            key(QStringLiteral("alt+super+comma"));
            QTRY_VERIFY_WITH_TIMEOUT(windows(QStringLiteral("^Snipvale Settings$")).size() == 1, 10000);
            window = windows(QStringLiteral("^Snipvale Settings$")).first().id;
        }
        const qint64 before = storedClips();
        chooseClearHistory(window);
        // The password prompt (the same window as the cover's), not the question.
        QString came;
        QTRY_VERIFY_WITH_TIMEOUT(!(came = dialogBesides(m_library)).isEmpty(), 10000);
        cancelPrompt();
        QCOMPARE(came, m_prompt);
        QTest::qWait(1500);
        QVERIFY(dialogBesides(m_library).isEmpty());
        QCOMPARE(storedClips(), before);
    }

    void cleanupTestCase()
    {
        if (m_app.state() == QProcess::Running) {
            ::kill(pid_t(m_app.processId()), SIGTERM);
            m_app.waitForFinished(15000);
        }
    }
};

SNIPVALE_TEST_MAIN(TestLockedX11)
#include "tst_lockedx11.moc"
