// A second process for the key-value store tests: writes one key into the shared file and exits.
#include "platform/linux/filekeyvaluestore.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    FileKeyValueStore store(args.at(1));
    store.setValue(args.at(2), args.at(3).toUtf8());
    return 0;
}
