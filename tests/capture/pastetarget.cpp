// The other application of the X11 tests. Without arguments: one line edit that reports every change of
// its text on standard output, one line each. With "--offer type=value …": puts those representations on
// the clipboard at once, as one copy, and serves them until it is killed.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--offer")) {
        auto *mime = new QMimeData;
        for (const QString &pair : args.mid(2)) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            mime->setData(pair.left(eq), pair.mid(eq + 1).toUtf8());
        }
        QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
        QTextStream(stdout) << "offered" << Qt::endl;
        return app.exec();
    }
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("snipvale-paste-target"));
    QObject::connect(&edit, &QLineEdit::textChanged, [](const QString &text) {
        QTextStream out(stdout);
        out << text << Qt::endl;
    });
    edit.resize(300, 40);
    edit.show();
    QTextStream(stdout) << "ready " << edit.winId() << Qt::endl;
    return app.exec();
}
