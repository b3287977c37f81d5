/*
 * Looks for a newer release in an RSS feed and reports the outcome to a presenter and through
 * signals; it does not download the release. A check starts in begin, on request or from the timer
 * armed by start, and its network reply is kept in m_reply while it runs. A complete body goes
 * through evaluate, which parses it and picks the highest eligible version, while time-outs,
 * cancellation and refused redirects go through abortCheck. Both ways end in finish, which stops
 * the deadline, records the time and notifies. Handlers compare their reply with m_reply so that
 * an abandoned request cannot report a result.
 */
#include "platform/linux/feedupdater.h"

#include "platform/clock.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QXmlStreamReader>

#include <cmath>

namespace {

const QString kAutomaticChecks = QStringLiteral("updates.automaticChecks");
const QString kAutomaticDownloads = QStringLiteral("updates.automaticDownloads");
const QString kLastCheck = QStringLiteral("updates.lastCheck");
constexpr int kMaxRedirects = 5;

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1StringView("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// A piece of a version: either all digits or free of digits, as the flag tells.
struct Token
{
    bool number = false;
    QString text;
};

// Runs of digits and of other characters; dots, dashes, underscores, plus signs and spaces only separate.
QList<Token> tokens(const QString &version)
{
    // “2.0b1” becomes 2, 0, b, 1: a change between digits and other characters starts a new token
    // even without a separator.
    QList<Token> out;
    for (const QChar c : version) {
        const bool separator = c == u'.' || c == u'-' || c == u'_' || c == u'+' || c.isSpace();
        if (separator) {
            // Without this boundary, “1.2” would run together into the single number 12.
            out.append(Token{false, QString()}); // a boundary; empty tokens are dropped below
            continue;
        }
        const bool digit = c >= u'0' && c <= u'9';
        if (out.isEmpty() || out.last().text.isEmpty() || out.last().number != digit)
            out.append(Token{digit, QString()});
        out.last().text += c;
    }
    out.removeIf([](const Token &t) { return t.text.isEmpty(); });
    return out;
}

// Compares digit strings without converting them, so a number of any length cannot overflow. With
// leading zeros gone, the longer one is larger: “010” becomes “10” and beats “9”. One digit is
// kept, so “000” equals “0”.
int compareNumbers(QString a, QString b)
{
    while (a.size() > 1 && a.startsWith(u'0'))
        a.remove(0, 1);
    while (b.size() > 1 && b.startsWith(u'0'))
        b.remove(0, 1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

FeedUpdater::FeedUpdater(Options options, QObject *parent)
    : Updater(parent)
    , m_options(std::move(options))
    , m_network(new QNetworkAccessManager(this))
{
    // A caller may supply its own clock; both timers and the recorded check time then follow it.
    if (!m_options.clock)
        m_options.clock = Clock::system();
    m_deadline = m_options.clock->createTimer(this);
    m_deadline->setSingleShot(true);
    // Started once per request, so redirects and a slow body share the same time limit.
    connect(m_deadline, &ClockTimer::timeout, this,
            [this] { abortCheck(Outcome::Failed, tr("The update server did not answer in time.")); });
}

FeedUpdater::~FeedUpdater()
{
    if (m_reply)
        m_reply->abort();
}

QVariant FeedUpdater::setting(const QString &key) const
{
    // Without a reader callback, values come from a map that lasts only as long as this object.
    return m_options.readSetting ? m_options.readSetting(key) : m_ownSettings.value(key);
}

void FeedUpdater::setSetting(const QString &key, const QVariant &value)
{
    if (m_options.writeSetting)
        m_options.writeSetting(key, value);
    else
        m_ownSettings.insert(key, value);
}

void FeedUpdater::start()
{
    // A second call would otherwise create a second timer and double the schedule.
    if (m_started)
        return;
    m_started = true;
    // The starting value that setChecking compares with, so that only real changes are signalled.
    m_lastCanCheck = canCheckForUpdates();
    m_schedule = m_options.clock->createTimer(this);
    m_schedule->setSingleShot(true);
    connect(m_schedule, &ClockTimer::timeout, this, &FeedUpdater::scheduleTick);
    m_schedule->start(kFirstScheduledCheckMs);
}

void FeedUpdater::scheduleTick()
{
    // The timer is single-shot, so it is armed again before the early returns; otherwise one
    // skipped tick would end the schedule.
    m_schedule->start(kScheduleTickMs);
    if (!automaticallyChecksForUpdates() || isChecking() || !feedConfigured())
        return;
    const QDateTime last = lastUpdateCheckDate();
    // Ticks only ask whether a check is due. The interval counts from the stored date, so it
    // carries over a restart when the settings do.
    if (!last.isValid() || last.msecsTo(m_options.clock->now()) >= kCheckIntervalMs)
        checkForUpdatesInBackground();
}

bool FeedUpdater::feedConfigured() const
{
    // The address is asked for afresh on each call, so it may change while the program runs. With
    // no callback the URL is empty and counts as not configured.
    const QUrl url(m_feedUrl ? m_feedUrl() : QString());
    return url.isValid() && !url.host().isEmpty();
}

bool FeedUpdater::canCheckForUpdates() const
{
    return feedConfigured() && !isChecking();
}

bool FeedUpdater::switchSetting(const QString &key) const
{
    const QVariant v = setting(key);
    // Only a stored boolean true switches something on; a missing value or one of another type
    // reads as off.
    return v.metaType().id() == QMetaType::Bool && v.toBool();
}

bool FeedUpdater::setSwitchSetting(const QString &key, bool on)
{
    // Reports whether anything changed, so the setters signal only real changes. Switching off a
    // setting that was never stored writes nothing.
    if (switchSetting(key) == on)
        return false;
    setSetting(key, on);
    return true;
}

bool FeedUpdater::automaticallyChecksForUpdates() const
{
    return switchSetting(kAutomaticChecks);
}

void FeedUpdater::setAutomaticallyChecksForUpdates(bool on)
{
    if (setSwitchSetting(kAutomaticChecks, on))
        Q_EMIT automaticallyChecksForUpdatesChanged(on);
}

bool FeedUpdater::automaticallyDownloadsUpdates() const
{
    return switchSetting(kAutomaticDownloads);
}

void FeedUpdater::setAutomaticallyDownloadsUpdates(bool on)
{
    if (setSwitchSetting(kAutomaticDownloads, on))
        Q_EMIT automaticallyDownloadsUpdatesChanged(on);
}

QDateTime FeedUpdater::lastUpdateCheckDate() const
{
    bool ok = false;
    const double seconds = setting(kLastCheck).toDouble(&ok);
    // An invalid date stands for “never checked” and makes scheduleTick check at its next turn.
    // NaN needs the isfinite test because it would pass the comparison with zero.
    if (!ok || !std::isfinite(seconds) || seconds <= 0)
        return {};
    // Stored as seconds with a fraction: 1.5 becomes 1500 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000), Qt::UTC);
}

void FeedUpdater::checkForUpdates()
{
    begin(true);
}

void FeedUpdater::checkForUpdatesInBackground()
{
    begin(false);
}

void FeedUpdater::cancelCheck()
{
    abortCheck(Outcome::Cancelled, QString());
}

void FeedUpdater::abortCheck(Outcome outcome, const QString &message)
{
    // With no request running nothing is reported, so cancelling twice is harmless.
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    // Cleared first: aborting finishes the reply at once, and that finish is not a result.
    m_reply = nullptr;
    reply->abort();
    // Deleted later because this can run inside a signal of that same reply.
    reply->deleteLater();
    finish(outcome, message);
}

// The rule for the feed's own address and for each redirect target: https without user name or
// password, or plain http to this machine when the options allow it.
bool FeedUpdater::isAcceptableUrl(const QUrl &url) const
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1StringView("https"))
        return true;
    return m_options.allowLoopbackHttp && scheme == QLatin1StringView("http") && isLoopback(url.host());
}

void FeedUpdater::setChecking(bool checking)
{
    // The argument plays no part: the state is worked out anew, and the signal is sent only when
    // it differs from the last one announced.
    Q_UNUSED(checking)
    const bool can = canCheckForUpdates();
    if (can != m_lastCanCheck) {
        m_lastCanCheck = can;
        Q_EMIT canCheckForUpdatesChanged(can);
    }
}

void FeedUpdater::begin(bool userInitiated)
{
    if (isChecking()) {
        // A check the user asks for while a quiet one runs shows its progress and result.
        if (userInitiated && !m_userInitiated) {
            // finish reads this flag, so the running check now also shows the user an error or an
            // “up to date” answer.
            m_userInitiated = true;
            if (m_presenter)
                m_presenter->showProgress([this] { cancelCheck(); });
        }
        return;
    }
    m_userInitiated = userInitiated;
    if (!feedConfigured()) {
        finish(Outcome::Failed, tr("Updates are not set up for this copy of Snipvale."));
        return;
    }
    const QUrl url(m_feedUrl());
    if (!isAcceptableUrl(url)) {
        finish(Outcome::Failed, tr("The update feed's address is not a secure (https) address."));
        return;
    }

    QNetworkRequest request(url);
    // Qt holds a redirect under this policy until redirectAllowed is emitted, which gives the
    // handler below the chance to check the target first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // A cached copy could hide a release that has since been published.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Snipvale/%1").arg(m_options.runningVersion));
    m_body.clear();
    QNetworkReply *reply = m_network->get(request);
    // Set before setChecking, which works out the new state, and before the handlers below compare
    // against it.
    m_reply = reply;
    setChecking(true);
    if (m_userInitiated && m_presenter)
        m_presenter->showProgress([this] { cancelCheck(); });
    m_deadline->start(m_options.deadlineMs);

    // Does nothing once the check has ended, so several failures of one reply give a single
    // result.
    const auto fail = [this, reply](const QString &message) {
        if (m_reply == reply)
            abortCheck(Outcome::Failed, message);
    };
    connect(reply, &QNetworkReply::redirected, this, [this, reply, fail](const QUrl &target) {
        if (isAcceptableUrl(target))
            Q_EMIT reply->redirectAllowed();
        else
            fail(tr("The update feed moved to an address that is not secure."));
    });
    // Refuses an oversized feed by its declared length before the body is read. The header may be
    // absent, so the bytes are counted as well.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, fail] {
        bool ok = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && length > m_options.maxBytes)
            fail(tr("The update feed is larger than 1 MiB."));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, fail] {
        if (m_reply != reply)
            return;
        // Reads at most one byte past the limit: with a limit of 100 and 90 bytes held, up to 11
        // are taken. The extra byte tells a feed of exactly 100 bytes from a larger one.
        m_body += reply->read(m_options.maxBytes + 1 - m_body.size());
        if (m_body.size() > m_options.maxBytes)
            fail(tr("The update feed is larger than 1 MiB."));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (m_reply != reply)
            return;
        // Cleared before any outcome is reported, so a cancel from a handler finds nothing to
        // abort.
        m_reply = nullptr;
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Tested before the network error because Qt reports a 404 as an error too, and the status
        // says more.
        if (status > 0 && status != 200) {
            finish(Outcome::Failed, tr("The update server answered with status %1.").arg(status));
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            finish(Outcome::Failed, tr("The update feed could not be loaded: %1").arg(reply->errorString()));
            return;
        }
        // Catches a reply that finished without an error but carries no HTTP status, which reads
        // as 0.
        if (status != 200) {
            finish(Outcome::Failed, tr("The update server answered with status %1.").arg(status));
            return;
        }
        // Takes what is still buffered, under the same limit as before.
        m_body += reply->read(m_options.maxBytes + 1 - m_body.size());
        if (m_body.size() > m_options.maxBytes) {
            finish(Outcome::Failed, tr("The update feed is larger than 1 MiB."));
            return;
        }
        evaluate(m_body);
    });
}

void FeedUpdater::evaluate(const QByteArray &body)
{
    QString error;
    const std::optional<QList<AppcastItem>> items = parseFeed(body, &error);
    if (!items) {
        finish(Outcome::Failed, tr("The update feed could not be read: %1").arg(error));
        return;
    }
    // Without a channel callback the set is empty, and only items that name no channel are
    // considered.
    const QSet<QString> allowed = m_channels ? m_channels() : QSet<QString>();
    std::optional<AppcastItem> best;
    bool insecureOnly = false;
    for (const AppcastItem &item : *items) {
        if (!item.channel.isEmpty() && !allowed.contains(item.channel))
            continue;
        // The running version itself and older ones are no update.
        if (compareVersions(item.version, m_options.runningVersion) <= 0)
            continue;
        if (item.link.scheme().toLower() != QLatin1StringView("https") || item.link.host().isEmpty()) {
            // Matters only when no item qualifies, since best is tested first. Running 1.0, a feed
            // with 1.2 over http and 1.1 over https offers 1.1.
            insecureOnly = insecureOnly || !best;
            continue;
        }
        // Strictly greater, so of two items with equal versions the earlier one in the feed is
        // kept.
        if (!best || compareVersions(item.version, best->version) > 0)
            best = item;
    }
    if (best) {
        finish(Outcome::UpdateFound, best->displayVersion, best);
        return;
    }
    if (insecureOnly) {
        finish(Outcome::Failed,
               tr("The update feed offers a download page that is not a secure (https) address."));
        return;
    }
    finish(Outcome::UpToDate, QString());
}

void FeedUpdater::finish(Outcome outcome, const QString &message, const std::optional<AppcastItem> &item)
{
    m_deadline->stop();
    // Saved and reset before the presenter and the signals run, so the flag does not leak into a
    // check started from one of them.
    const bool user = m_userInitiated;
    m_userInitiated = false;
    // A failed check counts too, so the schedule waits a full interval before the next try; a
    // cancelled one leaves the date alone.
    if (outcome != Outcome::Cancelled && feedConfigured())
        setSetting(kLastCheck, double(m_options.clock->now().toMSecsSinceEpoch()) / 1000.0);
    setChecking(false);
    if (m_presenter) {
        m_presenter->hideProgress();
        // A found update is shown even after a quiet check, while “up to date” and errors appear
        // only when the user asked.
        switch (outcome) {
        case Outcome::UpdateFound:
            m_presenter->showUpdateAvailable(*item, m_options.runningVersion);
            break;
        case Outcome::UpToDate:
            if (user)
                m_presenter->showUpToDate(m_options.runningVersion);
            break;
        case Outcome::Failed:
            if (user)
                m_presenter->showError(message);
            break;
        case Outcome::Cancelled:
            break;
        }
    }
    Q_EMIT checkFinished(outcome, message);
    // A cancelled check sends only the first signal. The second carries a text only for failures,
    // quiet ones included.
    if (outcome != Outcome::Cancelled)
        Q_EMIT updateCycleFinished(user, outcome == Outcome::Failed ? message : QString());
}

// An empty list means a readable feed without usable items; no list at all means that the feed
// could not be read.
std::optional<QList<AppcastItem>> FeedUpdater::parseFeed(const QByteArray &xml, QString *error)
{
    const auto fail = [error](const QString &message) -> std::optional<QList<AppcastItem>> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    QXmlStreamReader reader(xml);
    QList<AppcastItem> items;
    bool sawRoot = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Refusing these outright keeps entity definitions from expanding a small feed into a huge
        // text.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return fail(QObject::tr("a feed may not declare a document type or entities."));
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (!sawRoot) {
            if (reader.name() != QLatin1StringView("rss"))
                return fail(QObject::tr("it is not an RSS feed."));
            sawRoot = true;
            continue;
        }
        // Other elements are entered rather than skipped, so items are found below the channel
        // element that encloses them.
        if (reader.name() != QLatin1StringView("item"))
            continue;
        AppcastItem item;
        QString shortVersion;
        while (reader.readNextStartElement()) {
            const QStringView name = reader.name();
            if (name == QLatin1StringView("enclosure")) {
                const QXmlStreamAttributes attributes = reader.attributes();
                // Attributes fill only fields that are still empty, while child elements overwrite
                // them, so a non-empty element wins in either order. Names are compared without
                // their namespace prefix.
                for (const QXmlStreamAttribute &a : attributes) {
                    if (a.name() == QLatin1StringView("version") && item.version.isEmpty())
                        item.version = a.value().toString().trimmed();
                    else if (a.name() == QLatin1StringView("shortVersionString") && shortVersion.isEmpty())
                        shortVersion = a.value().toString().trimmed();
                    else if (a.name() == QLatin1StringView("url") && item.link.isEmpty())
                        item.link = QUrl(a.value().toString().trimmed(), QUrl::StrictMode);
                }
                // Moves past the enclosure's end so that the loop goes on with its next sibling.
                reader.skipCurrentElement();
                continue;
            }
            const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            if (name == QLatin1StringView("title"))
                item.title = text;
            else if (name == QLatin1StringView("link"))
                item.link = QUrl(text, QUrl::StrictMode);
            else if (name == QLatin1StringView("description"))
                item.notes = text;
            else if (name == QLatin1StringView("version"))
                item.version = text;
            else if (name == QLatin1StringView("shortVersionString"))
                shortVersion = text;
            else if (name == QLatin1StringView("channel"))
                item.channel = text;
        }
        // Drops the half-read item; the error is reported after the loop.
        if (reader.hasError())
            break;
        // Each version stands in for the other. Version 412 with short version 2.1 compares as 412
        // and shows 2.1; with only 2.1 given, both are 2.1.
        if (item.version.isEmpty())
            item.version = shortVersion;
        item.displayVersion = shortVersion.isEmpty() ? item.version : shortVersion;
        // A release without a version cannot be compared, so it is never offered.
        if (!item.version.isEmpty())
            items.append(item);
    }
    if (reader.hasError())
        return fail(reader.errorString());
    if (!sawRoot)
        return fail(QObject::tr("it is not an RSS feed."));
    return items;
}

// Negative, zero or positive as a is older than, equal to or newer than b. “1.10” beats “1.9”
// because 10 and 9 compare as numbers, and “1-0” equals “1.0” because separators are dropped.
int FeedUpdater::compareVersions(const QString &a, const QString &b)
{
    const QList<Token> x = tokens(a), y = tokens(b);
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (x[i].number && y[i].number) {
            if (const int c = compareNumbers(x[i].text, y[i].text))
                return c;
        } else if (x[i].number != y[i].number) {
            return x[i].number ? 1 : -1; // 2.0.1 is newer than 2.0b1
        } else if (const int c = x[i].text.compare(y[i].text, Qt::CaseInsensitive)) {
            return c < 0 ? -1 : 1;
        }
    }
    // Reached when the shared tokens are all equal. “2.0” against “2.0.1” gives -1 because a
    // number follows; against “2.0b1” it gives 1 because a word does.
    if (x.size() == y.size())
        return 0;
    // What follows decides: more numbers make a later release, words ("beta") an earlier one.
    if (x.size() > y.size())
        return x[n].number ? 1 : -1;
    return y[n].number ? -1 : 1;
}
