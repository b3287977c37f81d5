#pragma once

#include "model/accentpalette.h"
#include "model/appearancemode.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QStringList>

#include <optional>

// The one settings record that follows the user between machines. Its JSON form is fixed: twenty members,
// each decoded on its own so that one bad member never costs the others.
struct SyncedPrefs
{
    qint64 historyLimit = 5000;
    qint64 retentionDays = 0;
    bool ignoreConcealed = true;
    bool detectSensitive = true;
    bool maskSensitive = true;
    qint64 sensitiveTTLMinutes = 0;
    bool stripTracking = false;
    bool ocrImages = true;
    bool fetchLinkTitles = true;
    bool captureImages = true;
    bool captureFiles = true;
    bool bumpOnUse = true;
    QStringList ignoredBundleIDs = defaultIgnoredBundleIDs();
    // The rule lists travel in their own coded form; the rules engine reads and writes them.
    QJsonArray rules;
    QJsonArray rulesV2;
    bool rulesMigrated = false;
    QStringList favoriteTransforms = defaultFavoriteTransforms();
    AppearanceMode appearance = AppearanceMode::System;
    AccentPalette accent = AccentPalette::Vale;
    QDateTime modified = distantPast();

    static QStringList defaultIgnoredBundleIDs();
    static QStringList defaultFavoriteTransforms();
    // The date of a record that was never changed: it loses against any stamped copy.
    static QDateTime distantPast();
    static bool isDistantPast(const QDateTime &date) { return !(date > distantPast()); }

    // Stored values are kept as they came (a settings picker shows an odd value as unselected); these are
    // the values arithmetic may use: never negative, never large enough to overflow a date computation.
    qint64 effectiveHistoryLimit() const;
    qint64 effectiveRetentionDays() const;
    qint64 effectiveSensitiveTTLMinutes() const;
    // The count rule's limit; nothing when the stored limit is negative, which only a damaged or foreign
    // record holds: such a limit keeps every clip rather than none.
    std::optional<qint64> countRuleLimit() const;

    QByteArray encode() const;
    // Nothing when the top level is not a JSON object.
    static std::optional<SyncedPrefs> decode(const QByteArray &json);

    bool operator==(const SyncedPrefs &other) const = default;
};

// Seconds since 1 January 2001 UTC, the reference date of the record's "modified" number.
double secondsSinceReferenceDate(const QDateTime &date);
QDateTime dateFromReferenceSeconds(double seconds);
