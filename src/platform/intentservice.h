#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

// One input of an intent, as the desktop shows and checks it.
struct IntentParameter
{
    enum class Type {
        String,
        Integer,
    };

    QString name; // the key in the argument map
    QString title; // localized
    Type type = Type::String;
    QVariant defaultValue; // invalid: none; the caller must then pass a value
    std::optional<qint64> minimum; // integers only, inclusive
    std::optional<qint64> maximum;
};

// An action the application offers to the desktop's automation (scripts, launchers, voice).
struct IntentDescription
{
    enum class ResultType {
        None,
        String,
        StringList,
    };

    QString id; // "LatestClipIntent"
    QString title; // localized
    QString parameterSummary; // localized; may be empty
    QList<IntentParameter> parameters;
    ResultType resultType = ResultType::None;
    bool requiresAuthentication = true; // runs only while the session is unlocked

    // The arguments the handler gets: defaults filled in, types converted, ranges checked. Nothing, with a
    // user-readable reason in error, when a value is missing or cannot be taken; unknown keys are dropped.
    std::optional<QVariantMap> resolveArguments(const QVariantMap &given, QString *error = nullptr) const;
};

// The answer of an intent: a value of its result type, or a refusal whose message the caller shows.
struct IntentResult
{
    QVariant value;
    QString errorMessage; // non-empty: the intent refused
    bool isError() const { return !errorMessage.isEmpty(); }
};

// A ready-made entry point for an intent, offered with phrases and a short title.
struct AppShortcut
{
    QString intentId;
    QStringList phrases; // each holds %1 where the application's name goes when spoken or shown
    QString shortTitle;
    QString symbol;
};

// Publishes the application's intents to the desktop and routes calls to them. Main thread; a handler runs
// on the main thread and answers through its reply, at once or later, exactly once.
class IntentService : public QObject
{
    Q_OBJECT
public:
    using Reply = std::function<void(const IntentResult &)>;
    using Handler = std::function<void(const QVariantMap &arguments, Reply reply)>;

    using QObject::QObject;
    ~IntentService() override = default;

    // Offers the intent; a second registration of the same id replaces the first. Calls reach the handler
    // only with arguments that passed IntentDescription::resolveArguments. False when it cannot be offered.
    virtual bool registerIntent(const IntentDescription &description, Handler handler) = 0;
    virtual void unregisterIntent(const QString &id) = 0;
    // Replaces the list of ready-made shortcuts; each names a registered intent.
    virtual void setShortcuts(const QList<AppShortcut> &shortcuts) = 0;
};
