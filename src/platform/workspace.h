#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// An application as the desktop reports it. The "bundle id" is the desktop-file id ("org.gnome.gedit"),
// the one name under which the ignore list, the source of a clip and the app icons know an application.
struct RunningApp
{
    QString name; // localized display name; may be empty
    QString bundleId; // may be empty when the window names no desktop file
    qint64 pid = 0;
    bool regular = true; // an ordinary windowed application, not a background or panel helper
    // The window's WM_CLASS: instance and class name. The only name of an app without a desktop entry.
    QStringList windowClass;

    friend bool operator==(const RunningApp &, const RunningApp &) = default;
};

// The desktop around us: which application is in front, which run, and what they look like. Main thread.
class Workspace : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Workspace() override = default;

    // The application whose window has the focus (possibly this one), or nothing when no window has it.
    virtual std::optional<RunningApp> frontmostApp() const = 0;
    // The running applications in the desktop's own order.
    virtual QList<RunningApp> runningApps() const = 0;
    // The icon of the installed application with this id; a null image when the id is empty or unknown.
    virtual QImage appIcon(const QString &bundleId) const = 0;
    // The display name of the installed application with this id; empty when no installed app has it.
    virtual QString appDisplayName(const QString &bundleId) const = 0;
    // The id of the application file a user picked from disk; empty when it is no readable application.
    virtual QString bundleIdForAppFile(const QString &path) const = 0;
    // Where a picker of installed applications starts.
    virtual QString applicationsFolder() const = 0;

Q_SIGNALS:
    // An application was started; lookups that found nothing before may now find it.
    void appLaunched(const RunningApp &app);
};
