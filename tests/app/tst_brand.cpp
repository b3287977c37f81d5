// The mark's geometry and drawing, the application icon made from it, the symbol table, and the desktop
// entry written for the applications menu.
#include "snipvalewidgettest.h"

#include "app/desktopentry.h"
#include "capture/ui/symbolicon.h"
#include "style/symbols.h"
#include "style/valemark.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

class TestBrand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leaves()
    {
        const QList<ValeMark::Leaf> &leaves = ValeMark::leaves();
        QCOMPARE(leaves.size(), 25);
        // The first pair sits at t = 0.15 and 0.18, on either side of the stem.
        QCOMPARE(leaves[0].base, ValeMark::stemPoint(0.15));
        QCOMPARE(leaves[1].base, ValeMark::stemPoint(0.18));
        QVERIFY(std::abs(leaves[0].angle - 2.509) < 1e-3);
        QVERIFY(std::abs(leaves[1].angle - 0.516) < 1e-3);
        QVERIFY(std::abs(leaves[0].length - 0.118) < 1e-3);
        // The last pair has the shortest leaves (the sine term is zero there).
        QVERIFY(std::abs(leaves[22].length - 0.05) < 1e-12);
        QVERIFY(std::abs(leaves[23].length - 0.05) < 1e-12);
        const ValeMark::Leaf &tip = leaves.last();
        QCOMPARE(tip.length, 0.075);
        QCOMPARE(tip.width, 0.024);
        // The tip leaf's base and angle are the stem's at 0.985.
        QVERIFY((tip.base - ValeMark::stemPoint(0.985)).manhattanLength() < 1e-9);
        QVERIFY(std::abs(tip.angle - ValeMark::stemAngle(0.985)) < 1e-9);
    }

    void nonSquareRectangle()
    {
        const QRectF rect(10, 20, 200, 50);
        const QPainterPath stem = ValeMark::stemPath(rect);
        QCOMPARE(stem.elementAt(0).x, 10 + 200 * 0.3);
        QCOMPARE(stem.elementAt(0).y, 20 + 50 * 0.1);
        QCOMPARE(stem.currentPosition(), QPointF(10 + 200 * 0.76, 20 + 50 * 0.79));
        QCOMPARE(ValeMark::lineWidth(rect), 0.026 * 200);
    }

    void drawingLeavesThePainterAsItWas()
    {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const QPen pen(Qt::red, 3, Qt::DashLine, Qt::SquareCap);
        const QBrush brush(Qt::blue);
        painter.setPen(pen);
        painter.setBrush(brush);
        ValeMark::draw(&painter, Qt::black, QRectF(0.5, 0.5, 63, 63));
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), brush);
        painter.end();
        // Something was drawn, in the one colour.
        int inked = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (qAlpha(image.pixel(x, y)) > 0) {
                    ++inked;
                    QCOMPARE(qRed(image.pixel(x, y)) + qGreen(image.pixel(x, y)) + qBlue(image.pixel(x, y)),
                             0);
                }
        QVERIFY(inked > 100);
    }

    void appIconIsMadeFromTheMark()
    {
        QFile file(qEnvironmentVariable("SNIPVALE_SOURCE_DIR") +
                   QStringLiteral("/resources/icons/snipvale.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), ValeMark::appIconSvg());
        QVERIFY(!QIcon(QStringLiteral(":/icons/snipvale.svg")).pixmap(64, 64).isNull());
        QFile symbolic(qEnvironmentVariable("SNIPVALE_SOURCE_DIR") +
                       QStringLiteral("/resources/icons/snipvale-symbolic.svg"));
        QVERIFY(symbolic.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(symbolic.readAll()), ValeMark::symbolicIconSvg());
    }

    void everySymbolHasABreezeIcon()
    {
        // Test mode hides the system's data folders, where the desktop finds its icon themes.
        QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
        QIcon::setThemeName(QStringLiteral("breeze"));
        const QStringList symbols = Symbols::knownSymbols();
        for (const char *name : {"text.alignleft",
                                 "textformat",
                                 "link",
                                 "photo",
                                 "doc.fill",
                                 "paintpalette.fill",
                                 "chevron.left.forwardslash.chevron.right",
                                 "envelope.fill",
                                 "phone.fill",
                                 "pin.fill",
                                 "pause.circle",
                                 "square.stack.3d.up.fill",
                                 "keyboard",
                                 "menubar.rectangle",
                                 "exclamationmark.triangle",
                                 "checkmark.seal.fill",
                                 "hand.raised.fill",
                                 "info.circle",
                                 "textformat.size.smaller",
                                 "textformat.size.larger",
                                 "checkmark.circle.fill"})
            QVERIFY2(symbols.contains(QLatin1StringView(name)), name);
        QStringList missing;
        for (const QString &symbol : symbols) {
            if (!QIcon::hasThemeIcon(Symbols::iconName(symbol)))
                missing << symbol + QStringLiteral(" → ") + Symbols::iconName(symbol);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
        // Inked in one colour, a full-colour icon turns into a plain disc or square: every symbol keeps a
        // shape of lines and holes.
        QStringList blobs;
        for (const QString &symbol : symbols) {
            const QImage shape = Symbols::tinted(symbol, Qt::black, 16).toImage().convertToFormat(QImage::Format_ARGB32);
            int covered = 0;
            for (int y = 0; y < shape.height(); ++y) {
                for (int x = 0; x < shape.width(); ++x)
                    covered += qAlpha(shape.pixel(x, y)) > 128 ? 1 : 0;
            }
            if (covered > shape.width() * shape.height() * 6 / 10)
                blobs << symbol + QStringLiteral(" → ") + Symbols::iconName(symbol);
        }
        QVERIFY2(blobs.isEmpty(), qPrintable(blobs.join(u'\n')));
        // Unknown names get the dot; the capture views' function is the same table.
        QVERIFY(!Symbols::icon(QStringLiteral("no.such.symbol"), Qt::red).isNull());
        QCOMPARE(symbolIcon(QStringLiteral("tray"), Qt::red).name(),
                 Symbols::icon(QStringLiteral("tray"), Qt::red).name());
    }

    void desktopEntry()
    {
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral("data"));
        const QString exe = QStringLiteral("/opt/Snip vale/bin/snipvale");
        DesktopEntry::Outcome first = DesktopEntry::installIfNeeded(exe, data,
                                                                    {home.filePath(QStringLiteral("sys"))});
        QVERIFY(first.wroteEntry && first.wroteIcon);
        QFile entry(DesktopEntry::entryPath(data));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        entry.close();
        QVERIFY(text.contains("Exec=\"/opt/Snip vale/bin/snipvale\"\n"));
        QVERIFY(text.contains("Icon=snipvale\n"));
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {DesktopEntry::entryPath(data)});
        QVERIFY2(validate.waitForFinished(10000), "desktop-file-validate is missing (scripts/install-deps)");
        QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());

        // Nothing changes while it starts this executable, even with the user's own edits.
        QVERIFY(entry.open(QIODevice::Append));
        entry.write("X-Edited=true\n");
        entry.close();
        DesktopEntry::Outcome again = DesktopEntry::installIfNeeded(exe, data, {});
        QVERIFY(!again.wroteEntry && !again.wroteIcon);
        // Moved elsewhere: the entry is stale and written anew.
        QVERIFY(
            DesktopEntry::installIfNeeded(QStringLiteral("/usr/local/bin/snipvale"), data, {}).wroteEntry);

        // Written by the app: no D-Bus activation without an installed service file, and marked as its own.
        QVERIFY(!text.contains("DBusActivatable"));
        QVERIFY(text.contains(QByteArray(DesktopEntry::kWrittenKey.toUtf8() + "=true\n")));
        QVERIFY(QFile::exists(DesktopEntry::symbolicIconPath(data)));

        // Installed system-wide: nothing is written for the user, and the entry written earlier, which
        // would start the old build, goes.
        const QString sys = home.filePath(QStringLiteral("sys"));
        QDir().mkpath(sys + QStringLiteral("/applications"));
        QFile system(sys + QStringLiteral("/applications/") + DesktopEntry::kFileName);
        QVERIFY(system.open(QIODevice::WriteOnly));
        system.close();
        const QString other = home.filePath(QStringLiteral("other"));
        DesktopEntry::Outcome skipped = DesktopEntry::installIfNeeded(exe, other, {sys});
        QVERIFY(skipped.installed && !skipped.wroteEntry);
        QVERIFY(!QFile::exists(DesktopEntry::entryPath(other)));
        DesktopEntry::Outcome cleaned = DesktopEntry::installIfNeeded(exe, data, {sys});
        QVERIFY(cleaned.installed && cleaned.removedStale && !cleaned.wroteEntry);
        QVERIFY(!QFile::exists(DesktopEntry::entryPath(data)));
    }

    void desktopEntryLeavesInstalledOnesAlone()
    {
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral("data"));
        const QString exe = QStringLiteral("/home/me/src/snipvale/build/release/snipvale");
        // Installed into the user's own folder (make install PREFIX=~/.local): never rewritten.
        QDir().mkpath(data + QStringLiteral("/applications"));
        QFile installed(DesktopEntry::entryPath(data));
        QVERIFY(installed.open(QIODevice::WriteOnly));
        installed.write(
            "[Desktop Entry]\nType=Application\nName=Snipvale\nExec=/home/me/.local/bin/snipvale\n");
        installed.close();
        // What earlier versions wrote under the old name is superseded either way.
        QFile old(DesktopEntry::oldEntryPath(data));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("[Desktop Entry]\nType=Application\nName=Snipvale\nExec=/tmp/old/build/snipvale\n");
        old.close();
        DesktopEntry::Outcome outcome = DesktopEntry::installIfNeeded(exe, data, {});
        QVERIFY(outcome.installed && outcome.removedStale && !outcome.wroteEntry);
        QVERIFY(!QFile::exists(DesktopEntry::oldEntryPath(data)));
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QVERIFY(installed.readAll().contains("Exec=/home/me/.local/bin/snipvale\n"));
        installed.close();

        // Another program's entry under the old name is not ours to remove.
        const QString fresh = home.filePath(QStringLiteral("fresh"));
        QDir().mkpath(fresh + QStringLiteral("/applications"));
        QFile foreign(DesktopEntry::oldEntryPath(fresh));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("[Desktop Entry]\nType=Application\nName=Snip Viewer\nExec=snipviewer\n");
        foreign.close();
        QVERIFY(DesktopEntry::installIfNeeded(exe, fresh, {}).wroteEntry);
        QVERIFY(QFile::exists(DesktopEntry::oldEntryPath(fresh)));
        QVERIFY(QFile::exists(DesktopEntry::entryPath(fresh)));

        // A path no entry can name safely is left out.
        QVERIFY(!DesktopEntry::installIfNeeded(QStringLiteral("/tmp/bad\nname"),
                                               home.filePath(QStringLiteral("bad")), {})
                     .wroteEntry);
    }

    void desktopEntryIsOnlyOursToChange()
    {
        // Whoever could change the entry would choose what the menu starts.
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral("data"));
        const mode_t umaskBefore = ::umask(0);
        const DesktopEntry::Outcome written = DesktopEntry::installIfNeeded(
            QStringLiteral("/usr/bin/snipvale"), data, {});
        // A stale entry that was open to everyone is replaced by one that is not.
        ::chmod(QFile::encodeName(DesktopEntry::entryPath(data)).constData(), 0666);
        const DesktopEntry::Outcome rewritten = DesktopEntry::installIfNeeded(
            QStringLiteral("/usr/local/bin/snipvale"), data, {});
        ::umask(umaskBefore);
        QVERIFY(written.wroteEntry && written.wroteIcon && rewritten.wroteEntry);
        QCOMPARE(modeOf(DesktopEntry::entryPath(data)), mode_t(0644));
        QCOMPARE(modeOf(DesktopEntry::iconPath(data)), mode_t(0644));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestBrand)
#include "tst_brand.moc"
