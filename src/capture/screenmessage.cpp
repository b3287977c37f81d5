/*
 * Runs one on-screen message through two single-shot timers: showHUD() starts the hide timer, its
 * timeout begins the fade, and the end of the fade timer marks the message as gone. The text and
 * symbol stay stored afterwards.
 */
#include "capture/screenmessage.h"

#include "platform/clock.h"
#include "platform/platformlayers.h"

namespace {
ScreenMessage *g_shared = nullptr;
}

ScreenMessage::ScreenMessage(Clock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock ? clock : Clock::system())
{
    m_hide = m_clock->createTimer(this);
    m_hide->setSingleShot(true);
    m_fade = m_clock->createTimer(this);
    m_fade->setSingleShot(true);
    connect(m_hide, &ClockTimer::timeout, this, [this] {
        if (m_presenter)
            m_presenter->fadeOut(kFadeMs);
        m_fade->start(kFadeMs);
    });
    connect(m_fade, &ClockTimer::timeout, this, [this] {
        m_visible = false;
        Q_EMIT visibleChanged(false);
    });
}

ScreenMessage::~ScreenMessage()
{
    if (g_shared == this)
        g_shared = nullptr;
}

ScreenMessage *ScreenMessage::shared()
{
    if (!g_shared)
        g_shared = new ScreenMessage(PlatformLayers::clock());
    return g_shared;
}

void ScreenMessage::setShared(ScreenMessage *message)
{
    g_shared = message;
}

void ScreenMessage::showHUD(const QString &text, const QString &symbol)
{
    m_text = text;
    m_symbol = symbol;
    if (m_presenter)
        m_presenter->present(text, symbol);
    // A message arriving mid-fade must cancel the fade timer, or the old timeout would mark it
    // hidden: shown at 1700 ms, it would count as gone at 1900 ms.
    m_fade->stop();
    m_hide->start(kShowMs);
    // m_visible stays true during the fade, so a replacement then emits shown but not
    // visibleChanged.
    const bool wasVisible = m_visible;
    m_visible = true;
    Q_EMIT shown(text, symbol);
    if (!wasVisible)
        Q_EMIT visibleChanged(true);
}

void showHUD(const QString &text, const QString &symbol)
{
    ScreenMessage::shared()->showHUD(text, symbol);
}
