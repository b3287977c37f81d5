// Texts for the catalogue check's own test: a placeholder, an accelerator and a plural.
#include <QObject>

class Sample : public QObject
{
    Q_OBJECT

public:
    QString texts(int n)
    {
        return tr("Delete “%1”?").arg(n) + tr("&Open") + tr("%n clips", nullptr, n) + tr("Settings") + tr("Quit");
    }
};
