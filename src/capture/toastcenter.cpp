/*
 * Keeps the current toast and a timer that clears it, words the age of a date, and looks up
 * application icons with a colour derived from them. appIconColor() goes through appIcon(), which
 * asks the workspace and fills the icon cache; iconColor() then averages the pixels. Failed
 * lookups are cached too, and are dropped when the workspace reports a launch. The caches are
 * shared by the whole process without a lock.
 */
#include "capture/toastcenter.h"

#include "platform/clock.h"
#include "platform/platformlayers.h"
#include "platform/workspace.h"

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace {
ToastCenter *g_shared = nullptr;
}

ToastCenter::ToastCenter(Clock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock ? clock : Clock::system())
{
    m_hide = m_clock->createTimer(this);
    m_hide->setSingleShot(true);
    connect(m_hide, &ClockTimer::timeout, this, [this] {
        // Only the message is cleared; the symbol and error flag keep their last values.
        m_message.reset();
        Q_EMIT changed();
    });
}

ToastCenter::~ToastCenter()
{
    if (g_shared == this)
        g_shared = nullptr;
}

ToastCenter *ToastCenter::shared()
{
    if (!g_shared)
        g_shared = new ToastCenter(PlatformLayers::clock());
    return g_shared;
}

void ToastCenter::setShared(ToastCenter *center)
{
    g_shared = center;
}

void ToastCenter::showToast(const QString &message, const QString &symbol, bool isError)
{
    m_message = message;
    m_symbol = symbol;
    m_isError = isError;
    m_hide->stop();
    m_hide->start(isError ? kErrorShowMs : kShowMs);
    Q_EMIT changed();
}

QString relativeDateText(const QDateTime &date, const QDateTime &now)
{
    // Each count is worked out before its translate() call: lupdate hangs on a division or a template call
    // among translate()'s arguments.
    const qint64 seconds = date.secsTo(now);
    if (seconds < 45)
        return QCoreApplication::translate("ToastCenter", "now");
    const qint64 minutes = seconds / 60;
    if (minutes < 60) {
        // From 45 to 59 s the division gives 0, so 1 is shown.
        const int shown = int(std::max<qint64>(1, minutes));
        return QCoreApplication::translate("ToastCenter", "%Ln min ago", nullptr, shown);
    }
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return QCoreApplication::translate("ToastCenter", "%Ln hr ago", nullptr, int(hours));
    const qint64 days = hours / 24;
    if (days < 7)
        return QCoreApplication::translate("ToastCenter", "%Ln day ago", nullptr, int(days));
    const int weeks = int(days / 7);
    // Days are tested, not weeks: 29 days reads as 4 weeks and 30 days as 1 month.
    if (days < 30)
        return QCoreApplication::translate("ToastCenter", "%Ln wk ago", nullptr, weeks);
    const int months = int(days / 30);
    // Months count as 30 days, so 364 days gives 12 months and 365 days gives 1 year.
    if (days < 365)
        return QCoreApplication::translate("ToastCenter", "%Ln mo ago", nullptr, months);
    const int years = int(std::min<qint64>(days / 365, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("ToastCenter", "%Ln yr ago", nullptr, years);
}

namespace {

struct IconCaches
{
    QHash<QString, QImage> icons; // a null image: looked up, not found
    QHash<QString, std::optional<QColor>> colors;
    // Becomes null when the workspace is destroyed, so a new one is connected even at the same
    // address.
    QPointer<Workspace> observed;
};

IconCaches &caches()
{
    static IconCaches instance;
    return instance;
}

void dropUnknowns()
{
    IconCaches &c = caches();
    c.icons.removeIf([](const auto &it) { return it.value().isNull(); });
    c.colors.removeIf([](const auto &it) { return !it.value().has_value(); });
}

} // namespace

QImage appIcon(const QString &bundleId)
{
    if (bundleId.isEmpty())
        return {};
    IconCaches &c = caches();
    // A null image found here is an answer as well, and spares a repeated lookup.
    if (const auto it = c.icons.constFind(bundleId); it != c.icons.cend())
        return *it;
    Workspace *workspace = PlatformLayers::workspace();
    if (workspace && c.observed != workspace) {
        c.observed = workspace;
        QObject::connect(workspace, &Workspace::appLaunched, workspace, [] { dropUnknowns(); });
    }
    const QImage icon = workspace ? workspace->appIcon(bundleId) : QImage();
    c.icons.insert(bundleId, icon);
    return icon;
}

std::optional<QColor> iconColor(const QImage &icon)
{
    if (icon.isNull())
        return std::nullopt;
    QImage small(24, 24, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, which would show through wherever the icon is
    // transparent.
    small.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&small);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, 24, 24), icon);
    }
    double r = 0, g = 0, b = 0, total = 0;
    for (int x = 0; x < 24; ++x) {
        for (int y = 0; y < 24; ++y) {
            const QColor pixel = small.pixelColor(x, y);
            if (pixel.alphaF() < 0.5)
                continue;
            const double saturation = pixel.hsvSaturationF();
            // Vivid pixels dominate: at full opacity, saturation 1 weighs 1.15 and grey 0.15. The
            // constant keeps a purely grey icon from having a total of zero.
            const double weight = pixel.alphaF() * (saturation * saturation + 0.15);
            r += pixel.redF() * weight;
            g += pixel.greenF() * weight;
            b += pixel.blueF() * weight;
            total += weight;
        }
    }
    if (total <= 0)
        return std::nullopt;
    const QColor average = QColor::fromRgbF(float(r / total), float(g / total), float(b / total));
    float hue, saturation, value;
    average.getHsvF(&hue, &saturation, &value);
    // Greys have no hue and report -1. With 0 in its place, pure white ends as hue 0, saturation
    // 0.25 and value 0.78 after the clamps.
    if (hue < 0)
        hue = 0;
    return QColor::fromHsvF(hue, std::clamp(saturation, 0.25f, 1.0f), std::clamp(value, 0.4f, 0.78f));
}

std::optional<QColor> appIconColor(const QString &bundleId)
{
    if (bundleId.isEmpty())
        return std::nullopt;
    IconCaches &c = caches();
    if (const auto it = c.colors.constFind(bundleId); it != c.colors.cend())
        return *it;
    const std::optional<QColor> color = iconColor(appIcon(bundleId));
    c.colors.insert(bundleId, color);
    return color;
}

void resetAppIconCache(Workspace *)
{
    // Found icons go as well. observed is kept, so the next lookup does not connect to the same
    // workspace twice.
    caches().icons.clear();
    caches().colors.clear();
}
