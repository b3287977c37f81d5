#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QTextStream(stderr) << "Snipvale needs an X11 display: DISPLAY is not set.\n";
        return 1;
    }
    QCoreApplication app(argc, argv);
    return 0;
}
