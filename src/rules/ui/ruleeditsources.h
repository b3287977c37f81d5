#pragma once

#include "library/appentry.h"
#include "model/userscript.h"

#include <QObject>
#include <QStringList>

// Where the rules page finds what its editors look up: the apps of the library statistics, the user's
// transforms and the names of the boards. Tells when any of them changed.
class RuleEditSources : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~RuleEditSources() override;

    virtual QList<AppEntry> apps() const = 0;
    virtual QList<UserScript> scripts() const = 0;
    virtual QStringList boards() const = 0;

    // The statistics and the clip service of the application, followed as they publish.
    static RuleEditSources *shared();

Q_SIGNALS:
    void changed();
};
