// The other application of the paste test: one line edit that reports every change of its text on
// standard output, one line each.
#include <QApplication>
#include <QLineEdit>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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
