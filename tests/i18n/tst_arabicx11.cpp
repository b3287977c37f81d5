// The application started in Arabic through its own language setting, on an English desktop, under Xvfb
// with openbox and trayer, read back from the screen as a user sees it: the Library and Settings have their
// menu bars at the right, the Library's grid and the panel put the newest clip at the right with its card
// whole, the tray menu has its icons at the right, and a shortcut's key cap still reads left to right.
#include "appfromoutside.h"
#include "privatehome.h"
#include "snipvaletest.h"
#include "x11programs.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace {

QString visibleWindow(const QString &title)
{
    return firstWindow(runProgram({"xdotool", "search", "--onlyvisible", "--name", title}));
}

QImage pictureOf(const QString &window, const QString &file)
{
    runProgram({"import", "-window", window, file});
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Where the pixels near a colour lie: their bounding box.
QRect areaOf(const QImage &image, QRgb wanted)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            if (std::abs(qRed(c) - qRed(wanted)) < 24 && std::abs(qGreen(c) - qGreen(wanted)) < 24 &&
                std::abs(qBlue(c) - qBlue(wanted)) < 24)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

bool isInk(QRgb c)
{
    return qGray(c) < 110;
}

// The columns of a band of rows that hold dark (text) pixels: first and last, or none.
std::optional<std::pair<int, int>> inkColumns(const QImage &image, int top, int bottom)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y) {
            if (isInk(image.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    if (first < 0)
        return std::nullopt;
    return std::make_pair(first, last);
}

// The menu bar's items stand at the right: its first inked column is past the middle.
void checkMenuBarAtTheRight(const QImage &window)
{
    // The menu bar is the first band of text below the top, a row of about twenty pixels.
    const std::optional<std::pair<int, int>> ink = inkColumns(window, 2, 22);
    QVERIFY(ink);
    QVERIFY2(ink->first > window.width() / 2,
             qPrintable(QStringLiteral("menu bar ink from %1 in %2").arg(ink->first).arg(window.width())));
    QVERIFY(ink->second > window.width() - 40);
}

// The key caps of the General page: plates of one flat grey, at least 120 pixels long; a cap reaches down
// as far as its plate goes beside the text.
QList<QRect> keyCaps(const QImage &image)
{
    QList<QRect> caps;
    const QRgb plate = qRgb(219, 219, 219);
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && image.pixel(x, y) == plate) {
                ++run;
                continue;
            }
            const int left = x - run;
            const int side = left + 6;
            const bool known = std::any_of(caps.cbegin(), caps.cend(),
                                           [&](const QRect &cap) { return cap.contains(side, y); });
            if (run >= 120 && !known) {
                int bottom = y;
                while (bottom + 1 < image.height() && image.pixel(side, bottom + 1) == plate)
                    ++bottom;
                if (bottom - y >= 16)
                    caps << QRect(left, y, run, bottom - y + 1);
            }
            run = 0;
        }
    }
    return caps;
}

QRect geometryOf(const QString &window)
{
    QHash<QByteArray, int> values;
    for (const QByteArray &line : runProgram({"xdotool", "getwindowgeometry", "--shell", window}).split('\n')) {
        const QList<QByteArray> kv = line.split('=');
        if (kv.size() == 2)
            values.insert(kv[0], kv[1].toInt());
    }
    return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
}

} // namespace

class TestArabicX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    QProcess m_tray;
    QProcess m_app;
    AppFromOutside::Copier m_copier;

    QString shot(const QString &name) const { return m_home.filePath(name + QStringLiteral(".png")); }

    // Presses the global keys of a window and waits for it to show, then for it to be drawn.
    void open(const QString &keys, const QString &title, QString *window)
    {
        runProgram({"xdotool", "key", "--clearmodifiers", keys});
        QTRY_VERIFY_WITH_TIMEOUT(!(*window = visibleWindow(title)).isEmpty(), 10000);
        QTest::qWait(1000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_env = privateHomeEnvironment(m_home.path());
        // The desktop speaks English; only the application's own setting asks for Arabic.
        desktopSpeaks(m_env, QStringLiteral("C.UTF-8"));
        QVERIFY(writeAppSettings(m_home.path(), R"({"onboarded": true, "AppleLanguages": ["ar"]})"));

        m_tray.start(QStringLiteral("trayer"),
                     {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
                      "--SetDockType", "true", "--expand", "false"});
        QVERIFY2(m_tray.waitForStarted(), "trayer is missing (scripts/install-deps)");
        m_app.setProcessEnvironment(m_env);
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
        QVERIFY(m_app.waitForStarted());
        const QString store = m_home.filePath(QStringLiteral(".local/share/snipvale/SnipvaleData.sqlite"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(store), 20000);
        QTest::qWait(1500); // the monitor polls from now on
        // Red first, blue last: blue is the newest clip.
        m_copier.copy("#ff0000");
        m_copier.copy("#0000ff");
        QTRY_COMPARE_WITH_TIMEOUT(AppFromOutside::storedClips(store), qint64(2), 10000);
    }

    void theLibraryRunsRightToLeft()
    {
        QString library;
        open(QStringLiteral("alt+super+l"), QStringLiteral("^كل القصاصات"), &library);
        if (QTest::currentTestFailed())
            return;
        const QImage window = pictureOf(library, shot(QStringLiteral("library")));
        QVERIFY(!window.isNull());
        checkMenuBarAtTheRight(window);
        const QRect red = areaOf(window, qRgb(255, 0, 0));
        const QRect blue = areaOf(window, qRgb(0, 0, 255));
        QVERIFY(red.width() > 40 && blue.width() > 40);
        QVERIFY2(blue.left() > red.right(), "the newest card stands at the right");
        runProgram({"xdotool", "windowclose", library});
    }

    void theSettingsRunRightToLeftAndKeyCapsReadLeftToRight()
    {
        QString settings;
        open(QStringLiteral("alt+super+comma"), QStringLiteral("^إعدادات"), &settings);
        if (QTest::currentTestFailed())
            return;
        const QImage window = pictureOf(settings, shot(QStringLiteral("settings")));
        QVERIFY(!window.isNull());
        checkMenuBarAtTheRight(window);
        // The General page's caps, top to bottom: the panel, Settings (Alt+Super+,), the Library.
        const QList<QRect> caps = keyCaps(window);
        QVERIFY2(caps.size() >= 3, qPrintable(QString::number(caps.size())));
        const QRect settingsCap = caps.at(1).adjusted(4, 2, -4, -2);
        const QImage cap = window.copy(settingsCap);
        // The glyphs as runs of inked columns; right to left reversed, the comma would come first.
        QList<QRect> glyphs;
        for (int x = 0; x < cap.width(); ++x) {
            QRect column;
            for (int y = 0; y < cap.height(); ++y) {
                if (isInk(cap.pixel(x, y)))
                    column |= QRect(x, y, 1, 1);
            }
            if (column.isNull())
                glyphs << QRect();
            else if (!glyphs.isEmpty() && !glyphs.last().isNull())
                glyphs.last() |= column;
            else
                glyphs << column;
        }
        glyphs.removeAll(QRect());
        QVERIFY(glyphs.size() >= 6);
        int top = cap.height(), bottom = 0;
        for (const QRect &glyph : std::as_const(glyphs)) {
            top = std::min(top, glyph.top());
            bottom = std::max(bottom, glyph.bottom());
        }
        const int middle = (top + bottom) / 2;
        const auto isComma = [&](const QRect &glyph) { return glyph.width() <= 4 && glyph.top() > middle; };
        QVERIFY2(isComma(glyphs.last()), "the comma comes last");
        QVERIFY2(!isComma(glyphs.first()), "the combination starts with a key name");
        runProgram({"xdotool", "windowclose", settings});
    }

    void thePanelPutsTheNewestCardWholeAtTheRight()
    {
        QString panel;
        open(QStringLiteral("shift+super+v"), QStringLiteral("^سجل الحافظة"), &panel);
        if (QTest::currentTestFailed())
            return;
        // A translucent window reads back empty: the screen shows what it draws.
        const QRect place = geometryOf(panel);
        const QImage window = pictureOf(QStringLiteral("root"), shot(QStringLiteral("panel"))).copy(place);
        QVERIFY(!window.isNull() && place.width() > 200);
        const QRect red = areaOf(window, qRgb(255, 0, 0));
        const QRect blue = areaOf(window, qRgb(0, 0, 255));
        QVERIFY(red.width() > 40 && blue.width() > 40);
        QVERIFY2(blue.left() > red.right(), "the newest card stands at the right");
        // Whole: as wide as the other swatch, and clear of the window's edge.
        QVERIFY2(std::abs(blue.width() - red.width()) <= 2,
                 qPrintable(QStringLiteral("%1 against %2").arg(blue.width()).arg(red.width())));
        QVERIFY(blue.right() < window.width() - 12);
        runProgram({"xdotool", "key", "Escape"});
        QTest::qWait(800);
    }

    void theTrayMenuHasItsIconsAtTheRight()
    {
        QString tray;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(tray = firstWindow(runProgram({"xdotool", "search", "--onlyvisible", "--class", "trayer"})))
                 .isEmpty(),
            10000);
        const QImage before = pictureOf(QStringLiteral("root"), shot(QStringLiteral("before")));
        const QPoint icon = geometryOf(tray).center();
        runProgram({"xdotool", "mousemove", QString::number(icon.x()), QString::number(icon.y()), "click", "1"});
        QTest::qWait(1200);
        const QImage after = pictureOf(QStringLiteral("root"), shot(QStringLiteral("menu")));
        runProgram({"xdotool", "key", "Escape"});
        QCOMPARE(after.size(), before.size());
        // The menu is what changed on the screen below the tray, at the top right.
        QRect menu;
        for (int y = 0; y < after.height() / 2; ++y) {
            for (int x = after.width() / 2; x < after.width(); ++x) {
                if (after.pixel(x, y) != before.pixel(x, y))
                    menu |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(menu.width() > 100 && menu.height() > 100);
        // Its symbols, the only saturated pixels: the side they stand on.
        qint64 sum = 0, count = 0;
        for (int y = menu.top(); y <= menu.bottom(); ++y) {
            for (int x = menu.left(); x <= menu.right(); ++x) {
                const QColor c = QColor::fromRgb(after.pixel(x, y));
                if (c.hsvSaturation() > 120 && c.value() > 80) {
                    sum += x - menu.left();
                    ++count;
                }
            }
        }
        QVERIFY(count > 20);
        QVERIFY2(sum / count > menu.width() * 3 / 4,
                 qPrintable(QStringLiteral("symbols at %1 of %2").arg(sum / count).arg(menu.width())));
    }

    void cleanupTestCase() { endPrograms({&m_app, &m_tray}); }
};

SNIPVALE_TEST_MAIN(TestArabicX11)
#include "tst_arabicx11.moc"
