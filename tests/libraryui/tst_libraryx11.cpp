// The Library window of the built executable on a real X server, with xclip as the other application and
// xdotool as the user: the Library hot key opens it, a typed search narrows it after the pause, Space on a
// selected card opens the inspector, Ctrl+A and Delete in the empty search field stay there, Ctrl+A on the
// clips selects every clip, and Delete asks before the clips are gone from the store file; an app row's
// "Delete All Clips from …", confirmed, leaves none of that app's clips and the others kept, with the
// sidebar back on All Clips.
#include "appfromoutside.h"
#include "privatehome.h"
#include "snipvaletest.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <signal.h>

namespace {

using AppFromOutside::run;

// The id of the first visible window whose title matches, or empty.
QString window(const QString &title)
{
    return QString::fromLatin1(run({QStringLiteral("xdotool"), QStringLiteral("search"),
                                    QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title})
                                   .split('\n')
                                   .value(0)
                                   .trimmed());
}

// The window's client area on the screen; the mouse goes to its corner to learn where that is.
QRect geometry(const QString &id)
{
    QHash<QString, int> values;
    const auto read = [&values](const QByteArray &shell) {
        for (const QByteArray &line : shell.split('\n')) {
            const QList<QByteArray> parts = line.split('=');
            if (parts.size() == 2)
                values.insert(QString::fromLatin1(parts[0]), parts[1].toInt());
        }
    };
    read(
        run({QStringLiteral("xdotool"), QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id}));
    const int width = values.value(QStringLiteral("WIDTH"));
    const int height = values.value(QStringLiteral("HEIGHT"));
    run({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QStringLiteral("--window"), id,
         QStringLiteral("0"), QStringLiteral("0")});
    read(run({QStringLiteral("xdotool"), QStringLiteral("getmouselocation"), QStringLiteral("--shell")}));
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")), width, height);
}

void click(const QPoint &at, const QString &modifier = QString())
{
    if (!modifier.isEmpty())
        run({QStringLiteral("xdotool"), QStringLiteral("keydown"), modifier});
    run({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QString::number(at.x()),
         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
    if (!modifier.isEmpty())
        run({QStringLiteral("xdotool"), QStringLiteral("keyup"), modifier});
}

void key(const QString &keys)
{
    run({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

// The Library's title for a view showing count clips, as a pattern for xdotool.
QString titled(const QString &view, qint64 count)
{
    return QStringLiteral("^%1 — %2 %3( |$)")
        .arg(view)
        .arg(count)
        .arg(count == 1 ? QLatin1StringView("clip") : QLatin1StringView("clips"));
}

QImage screenArea(const QRect &rect)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage();
}

// The lowest band of lines that differ between two pictures of one area, as (first, last) line; (-1, -1)
// when they are alike.
std::pair<int, int> lowestChange(const QImage &a, const QImage &b)
{
    int last = -1;
    for (int y = std::min(a.height(), b.height()) - 1; y >= 0; --y) {
        bool differs = false;
        for (int x = 0; x < std::min(a.width(), b.width()) && !differs; ++x)
            differs = a.pixel(x, y) != b.pixel(x, y);
        if (differs && last < 0)
            last = y;
        if (!differs && last >= 0)
            return {y + 1, last};
    }
    return {last < 0 ? -1 : 0, last};
}

} // namespace

class TestLibraryX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcess m_app;
    AppFromOutside::Copier m_copier;

    QString store() const
    {
        return m_home.filePath(QStringLiteral(".local/share/snipvale/SnipvaleData.sqlite"));
    }

    qint64 storedClips(const QString &app = QString()) { return AppFromOutside::storedClips(store(), app); }

    // A window of ours that the app takes for another application: its class is the app's name.
    std::unique_ptr<QWindow> appWindow(const QString &name)
    {
        auto window = std::make_unique<QWindow>();
        window->setTitle(name);
        window->resize(240, 120);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        const QString id = QString::number(window->winId());
        run({QStringLiteral("xdotool"), QStringLiteral("set_window"), QStringLiteral("--classname"),
             name.toLower(), QStringLiteral("--class"), name, id});
        return window;
    }

    void copyFrom(QWindow *window, const QByteArray &text)
    {
        run({QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QStringLiteral("--sync"),
             QString::number(window->winId())});
        QTest::qWait(300);
        copy(text);
    }

    void copy(const QByteArray &text) { m_copier.copy(text); }

private Q_SLOTS:
    void initTestCase()
    {
        QProcessEnvironment env = privateHomeEnvironment(m_home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_app.setProcessEnvironment(env);
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
        QVERIFY(m_app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(store()), 15000);
        QTest::qWait(1500); // the monitor starts after the store
    }

    void libraryRoad()
    {
        copy("alpha one");
        copy("beta two");
        copy("gamma three");
        QTRY_COMPARE_WITH_TIMEOUT(storedClips(), 3, 10000);

        // The Library hot key (Super+Alt+L) opens it on All Clips.
        key(QStringLiteral("super+alt+l"));
        QTRY_VERIFY_WITH_TIMEOUT(!window(titled(QStringLiteral("All Clips"), 3)).isEmpty(), 15000);
        const QString library = window(titled(QStringLiteral("All Clips"), 3));
        run({QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QStringLiteral("--sync"), library});
        const QRect frame = geometry(library);

        // Typing in the search field narrows the list after the pause; the title follows.
        const QPoint search = frame.topLeft() + QPoint(230 + 120, 37);
        click(search);
        run({QStringLiteral("xdotool"), QStringLiteral("type"), QStringLiteral("beta")});
        QTRY_VERIFY_WITH_TIMEOUT(!window(titled(QStringLiteral("All Clips"), 1)).isEmpty(), 10000);
        key(QStringLiteral("ctrl+a"));
        key(QStringLiteral("BackSpace"));
        QTRY_VERIFY_WITH_TIMEOUT(!window(titled(QStringLiteral("All Clips"), 3)).isEmpty(), 10000);

        // Ctrl-click a card, then Space on the grid: the inspector column opens at the right.
        const QRect right(frame.right() - 300, frame.top() + 120, 280, 300);
        const QImage before = screenArea(right);
        click(frame.topLeft() + QPoint(230 + 120, 160), QStringLiteral("ctrl"));
        key(QStringLiteral("space"));
        QTRY_VERIFY_WITH_TIMEOUT(screenArea(right) != before, 5000);
        key(QStringLiteral("space"));

        // Ctrl+A and Delete in the empty search field stay in the field. On the clips Ctrl+A selects every
        // clip; Delete asks, and confirming empties the store file.
        click(search);
        key(QStringLiteral("ctrl+a"));
        key(QStringLiteral("Delete"));
        QTest::qWait(1500);
        QCOMPARE(storedClips(), 3);
        click(frame.topLeft() + QPoint(230 + 120, 160));
        key(QStringLiteral("ctrl+a"));
        QTest::qWait(500);
        key(QStringLiteral("Delete"));
        QTest::qWait(1500);
        QCOMPARE(storedClips(), 3);
        // Cancel is the default; Tab moves to the destructive button.
        key(QStringLiteral("shift+Tab"));
        key(QStringLiteral("space"));
        QTRY_COMPARE_WITH_TIMEOUT(storedClips(), 0, 10000);
    }

    void appRowDeletesOnlyThatApp()
    {
        const qint64 before = storedClips();
        QVERIFY(before >= 0);
        auto alpha = appWindow(QStringLiteral("Alphaapp"));
        auto beta = appWindow(QStringLiteral("Betaapp"));
        QVERIFY(alpha && beta);
        copyFrom(alpha.get(), "alpha's first");
        copyFrom(alpha.get(), "alpha's second");
        copyFrom(beta.get(), "beta's only");
        QTRY_COMPARE_WITH_TIMEOUT(storedClips(QStringLiteral("Alphaapp")), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(storedClips(QStringLiteral("Betaapp")), 1, 10000);
        const QString title = titled(QStringLiteral("All Clips"), before + 3);
        QTRY_VERIFY_WITH_TIMEOUT(!window(title).isEmpty(), 10000);
        alpha->hide();
        beta->hide();

        const QString library = window(title);
        run({QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QStringLiteral("--sync"), library});
        const QRect frame = geometry(library);
        QTest::qWait(2500); // the sidebar's counts follow the store at most every two seconds

        // Into the sidebar below its rows, then the app's row by typing its name: its row is the lowest
        // that changes.
        const QRect sidebar(frame.left(), frame.top() + 4, 190, frame.height() - 8);
        click(QPoint(sidebar.center().x(), sidebar.bottom() - 20));
        QTest::qWait(300);
        const QImage unchosen = screenArea(sidebar);
        run({QStringLiteral("xdotool"), QStringLiteral("type"), QStringLiteral("alphaapp")});
        QTRY_VERIFY_WITH_TIMEOUT(!window(titled(QStringLiteral("Alphaapp"), 2)).isEmpty(), 10000);
        QTest::qWait(300);
        const auto [top, bottom] = lowestChange(unchosen, screenArea(sidebar));
        QVERIFY(top >= 0);
        const QPoint row = sidebar.topLeft() + QPoint(60, (top + bottom) / 2);

        // Its menu has the one item; the question keeps Cancel as the default.
        run({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QString::number(row.x()),
             QString::number(row.y()), QStringLiteral("click"), QStringLiteral("3")});
        QTest::qWait(700);
        key(QStringLiteral("Down"));
        key(QStringLiteral("Return"));
        QTest::qWait(1000);
        QCOMPARE(storedClips(QStringLiteral("Alphaapp")), 2);
        key(QStringLiteral("shift+Tab"));
        key(QStringLiteral("space"));
        QTRY_COMPARE_WITH_TIMEOUT(storedClips(QStringLiteral("Alphaapp")), 0, 10000);
        QCOMPARE(storedClips(QStringLiteral("Betaapp")), 1);
        QCOMPARE(storedClips(), before + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!window(titled(QStringLiteral("All Clips"), before + 1)).isEmpty(), 10000);
    }

    void cleanupTestCase()
    {
        if (m_app.state() == QProcess::Running) {
            ::kill(pid_t(m_app.processId()), SIGTERM);
            m_app.waitForFinished(15000);
        }
    }
};

SNIPVALE_TEST_MAIN(TestLibraryX11)
#include "tst_libraryx11.moc"
