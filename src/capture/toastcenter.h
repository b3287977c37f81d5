#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>

#include <optional>

class Clock;
class ClockTimer;
class Workspace;

// The one short message line inside the application's windows. A new toast replaces the one on show at
// once and restarts the wait: 1.7 s, or 3.2 s for an error. Main thread.
class ToastCenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ messageText NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(bool isError READ isError NOTIFY changed)
public:
    static constexpr qint64 kShowMs = 1700;
    static constexpr qint64 kErrorShowMs = 3200;

    explicit ToastCenter(Clock *clock, QObject *parent = nullptr);
    ~ToastCenter() override;

    static ToastCenter *shared();
    static void setShared(ToastCenter *center);

    void showToast(const QString &message, const QString &symbol, bool isError);

    // None while hidden.
    std::optional<QString> message() const { return m_message; }
    QString messageText() const { return m_message.value_or(QString()); }
    QString symbol() const { return m_symbol; }
    bool isError() const { return m_isError; }

Q_SIGNALS:
    void changed();

private:
    Clock *m_clock;
    ClockTimer *m_hide = nullptr;
    std::optional<QString> m_message;
    QString m_symbol = QStringLiteral("checkmark.circle.fill");
    bool m_isError = false;
};

// "now" for dates less than 45 s ago (and future ones), otherwise an abbreviated relative time ("5 min ago").
QString relativeDateText(const QDateTime &date, const QDateTime &now);

// An application's icon and a colour taken from it, by bundle id; both cached for the life of the process,
// except that unknown ids are asked again once any application has been launched. Main thread.
QImage appIcon(const QString &bundleId);
std::optional<QColor> appIconColor(const QString &bundleId);
// The colour of an icon as appIconColor works it out; none when no pixel is opaque enough.
std::optional<QColor> iconColor(const QImage &icon);
// Drops the cached unknowns, as a launch does; for tests that change the workspace.
void resetAppIconCache(Workspace *workspace);
