/*
 * Turns the settings record into compact JSON and back, and gives the limited values that
 * arithmetic may use. decode starts from a record of defaults and asks a typed reader for most
 * members; a reader answers nothing for a missing or wrongly typed value, and the default then
 * stays. encode writes the same member names, so the two must change together. Time stamps travel
 * as seconds from a fixed date, and a record without a usable one keeps the distant past.
 */
#include "model/syncedprefs.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Built at run time with the other statics. A static SyncedPrefs in another source file could be
// constructed earlier and read this date too soon, since its default stamp is computed from it.
const QDateTime kReferenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
// The distant past is 1 January of year 1, as seconds since the reference date.
constexpr double kDistantPastSeconds = -63114076800.0;

constexpr qint64 kMaxCount = 1'000'000'000;
constexpr qint64 kMaxDays = 3'650'000;

std::optional<qint64> readInteger(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // 9.2e18 lies just below the largest qint64, about 9.223e18, so the cast below is defined.
    // 5000 passes and so does -1; 5000.5 does not.
    if (!std::isfinite(d) || d != std::floor(d) || d < -9.2e18 || d > 9.2e18)
        return std::nullopt;
    // Qt keeps integers exactly; toInteger reads them without a round trip through double.
    return v.toInteger(qint64(d));
}

std::optional<bool> readBool(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

// All or nothing: ["trim", 3] reads as no list and the default stays, while [] is a valid empty
// list, so a list the user emptied does not fill up again.
std::optional<QStringList> readStrings(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &item : v.toArray()) {
        if (!item.isString())
            return std::nullopt;
        list << item.toString();
    }
    return list;
}

std::optional<QJsonArray> readObjects(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray())
        return std::nullopt;
    const QJsonArray array = v.toArray();
    for (const QJsonValue &item : array) {
        if (!item.isObject())
            return std::nullopt;
    }
    return array;
}

QJsonArray stringArray(const QStringList &list)
{
    QJsonArray array;
    for (const QString &s : list)
        array.append(s);
    return array;
}

} // namespace

double secondsSinceReferenceDate(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch() - kReferenceDate.toMSecsSinceEpoch()) / 1000.0;
}

// Rounds, because most millisecond fractions are not exact in binary: cutting off could lose a
// millisecond, and a record read back would then seem older than its own copy. The caller must
// keep the seconds within what a date can hold, as decode does.
QDateTime dateFromReferenceSeconds(double seconds)
{
    return kReferenceDate.addMSecs(qint64(std::llround(seconds * 1000.0)));
}

QDateTime SyncedPrefs::distantPast()
{
    return dateFromReferenceSeconds(kDistantPastSeconds);
}

// These are only starting values: encode writes the whole list, so an entry added here does not
// reach a user whose record was saved before.
QStringList SyncedPrefs::defaultIgnoredBundleIDs()
{
    return {
        QStringLiteral("com.1password.1password"),
        QStringLiteral("com.agilebits.onepassword7"),
        QStringLiteral("com.agilebits.onepassword-osx"),
        QStringLiteral("com.1password.1password7"),
        QStringLiteral("com.bitwarden.desktop"),
        QStringLiteral("com.dashlane.dashlane"),
        QStringLiteral("com.lastpass.lastpass"),
        QStringLiteral("org.keepassxc.keepassxc"),
        QStringLiteral("com.apple.keychainaccess"),
        QStringLiteral("com.apple.Passwords"),
        QStringLiteral("in.sinew.Enpass-Desktop"),
        QStringLiteral("com.nordsec.nordpass"),
        // The same password managers under their desktop-file ids on Linux.
        QStringLiteral("org.keepassxc.KeePassXC"),
        QStringLiteral("keepassxc"),
        QStringLiteral("1password"),
        QStringLiteral("bitwarden"),
        QStringLiteral("enpass"),
        QStringLiteral("nordpass"),
        QStringLiteral("org.gnome.seahorse.Application"),
        QStringLiteral("org.gnome.World.Secrets"),
        QStringLiteral("keepass2"),
    };
}

QStringList SyncedPrefs::defaultFavoriteTransforms()
{
    return {QStringLiteral("trim"), QStringLiteral("upper"), QStringLiteral("lower"),
            QStringLiteral("json-pretty"), QStringLiteral("strip-tracking")};
}

qint64 SyncedPrefs::effectiveHistoryLimit() const
{
    return std::clamp<qint64>(historyLimit, 0, kMaxCount);
}

// A stored -1 gives nothing here, 0 gives 0, and 2,000,000,000 gives 1,000,000,000.
// effectiveHistoryLimit alone turns -1 into 0, so the sign has to be tested first.
std::optional<qint64> SyncedPrefs::countRuleLimit() const
{
    if (historyLimit < 0)
        return std::nullopt;
    return effectiveHistoryLimit();
}

qint64 SyncedPrefs::effectiveRetentionDays() const
{
    return std::clamp<qint64>(retentionDays, 0, kMaxDays);
}

qint64 SyncedPrefs::effectiveSensitiveTTLMinutes() const
{
    // The upper bound is 3,650,000 * 24 * 60 = 5,256,000,000 minutes, which needs 64 bits but is
    // far from overflowing them even when turned into milliseconds.
    return std::clamp<qint64>(sensitiveTTLMinutes, 0, kMaxDays * 24 * 60);
}

QByteArray SyncedPrefs::encode() const
{
    QJsonObject o;
    o.insert(QLatin1String("historyLimit"), historyLimit);
    o.insert(QLatin1String("retentionDays"), retentionDays);
    o.insert(QLatin1String("ignoreConcealed"), ignoreConcealed);
    o.insert(QLatin1String("detectSensitive"), detectSensitive);
    o.insert(QLatin1String("maskSensitive"), maskSensitive);
    o.insert(QLatin1String("sensitiveTTLMinutes"), sensitiveTTLMinutes);
    o.insert(QLatin1String("stripTracking"), stripTracking);
    o.insert(QLatin1String("ocrImages"), ocrImages);
    o.insert(QLatin1String("fetchLinkTitles"), fetchLinkTitles);
    o.insert(QLatin1String("captureImages"), captureImages);
    o.insert(QLatin1String("captureFiles"), captureFiles);
    o.insert(QLatin1String("bumpOnUse"), bumpOnUse);
    o.insert(QLatin1String("ignoredBundleIDs"), stringArray(ignoredBundleIDs));
    o.insert(QLatin1String("rules"), rules);
    o.insert(QLatin1String("rulesV2"), rulesV2);
    o.insert(QLatin1String("rulesMigrated"), rulesMigrated);
    o.insert(QLatin1String("favoriteTransforms"), stringArray(favoriteTransforms));
    // Stored as text, so the enum can be reordered without changing what a saved record means.
    o.insert(QLatin1String("appearance"), AppearanceModes::raw(appearance));
    o.insert(QLatin1String("accent"), AccentPalettes::raw(accent));
    o.insert(QLatin1String("modified"), secondsSinceReferenceDate(modified));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<SyncedPrefs> SyncedPrefs::decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    SyncedPrefs p;
    // With {"retentionDays":"30","historyLimit":200} the quoted number is refused and
    // retentionDays stays 0, while historyLimit becomes 200.
    p.historyLimit = readInteger(o, "historyLimit").value_or(p.historyLimit);
    p.retentionDays = readInteger(o, "retentionDays").value_or(p.retentionDays);
    p.ignoreConcealed = readBool(o, "ignoreConcealed").value_or(p.ignoreConcealed);
    p.detectSensitive = readBool(o, "detectSensitive").value_or(p.detectSensitive);
    p.maskSensitive = readBool(o, "maskSensitive").value_or(p.maskSensitive);
    p.sensitiveTTLMinutes = readInteger(o, "sensitiveTTLMinutes").value_or(p.sensitiveTTLMinutes);
    p.stripTracking = readBool(o, "stripTracking").value_or(p.stripTracking);
    p.ocrImages = readBool(o, "ocrImages").value_or(p.ocrImages);
    p.fetchLinkTitles = readBool(o, "fetchLinkTitles").value_or(p.fetchLinkTitles);
    p.captureImages = readBool(o, "captureImages").value_or(p.captureImages);
    p.captureFiles = readBool(o, "captureFiles").value_or(p.captureFiles);
    p.bumpOnUse = readBool(o, "bumpOnUse").value_or(p.bumpOnUse);
    p.ignoredBundleIDs = readStrings(o, "ignoredBundleIDs").value_or(p.ignoredBundleIDs);
    p.rules = readObjects(o, "rules").value_or(p.rules);
    p.rulesV2 = readObjects(o, "rulesV2").value_or(p.rulesV2);
    p.rulesMigrated = readBool(o, "rulesMigrated").value_or(p.rulesMigrated);
    p.favoriteTransforms = readStrings(o, "favoriteTransforms").value_or(p.favoriteTransforms);
    // A text that fromRaw does not know gives System, which is also the member's default in the
    // header; change both together.
    if (const QJsonValue v = o.value(QLatin1String("appearance")); v.isString())
        p.appearance = AppearanceModes::fromRaw(v.toString()).value_or(AppearanceMode::System);
    if (const QJsonValue v = o.value(QLatin1String("accent")); v.isString())
        p.accent = AccentPalettes::fromRaw(v.toString()).value_or(AccentPalette::Vale);
    if (const QJsonValue v = o.value(QLatin1String("modified"));
        v.isDouble() && std::isfinite(v.toDouble())) {
        // Outside the years a date can hold, the stamp is as good as missing.
        const double seconds = v.toDouble();
        // 2.5e11 seconds after the reference date is about the year 9923. A refused stamp leaves
        // the distant past, so the record yields to any stamped copy.
        if (seconds >= kDistantPastSeconds && seconds <= 2.5e11)
            p.modified = dateFromReferenceSeconds(seconds);
    }
    return p;
}
