/*
 * Records one shortcut from the keyboard and shows the one that is set. startRecording puts an
 * event filter on the whole application; eventFilter hands key presses to handleKey, which ends in
 * assign, reject or a plain stop. The value is not cached here: assign writes through the binding
 * and refresh reads it back, so the cap, the hint and the reset button follow from the binding and
 * the state flags. The filter must not outlast a recording, so stopping, hiding and destruction
 * each take it away.
 */
#include "capture/ui/hotkeyrecorder.h"

#include "platform/hotkeys.h"
#include "platform/virtualkeys.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// Shared by all recorders and empty until setAccentColorProvider is called. It is asked at each
// paint of a recording cap, so a changed accent shows at the next paint.
std::function<QColor()> g_accent;

QColor accentColor(const QWidget *widget)
{
    if (g_accent)
        return g_accent();
    return widget->palette().color(QPalette::Highlight);
}

// The key cap: a rounded plate, tinted with the accent while recording.
class KeyCap : public QPushButton
{
public:
    KeyCap(HotKeyRecorder *recorder, QWidget *parent)
        : QPushButton(parent)
        , m_recorder(recorder)
    {
        setFlat(true);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        // Combinations read left to right in every language.
        setLayoutDirection(Qt::LeftToRight);
        QFont f = font();
        f.setWeight(QFont::Medium);
        setFont(f);
    }

    // The fixed size policy makes this the cap's real size. Short texts share a minimum: one 90 px
    // wide still gives 130 + 20 = 150, while one of 170 gives 190.
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        const int textWidth = std::max(130, fm.horizontalAdvance(text()));
        return {textWidth + 20, fm.height() + 10};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // A painter starts in the application's direction, not the widget's: right to left, a combination
        // ending in a mark ("Alt+Super+,") would move the mark to the front.
        p.setLayoutDirection(layoutDirection());
        p.setRenderHint(QPainter::Antialiasing);
        const bool recording = m_recorder->isRecording();
        // Inset by half of the 1.5 px outline, so the stroke along this path stays inside the
        // widget.
        const QRectF plate = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        QPainterPath path;
        path.addRoundedRect(plate, 8, 8);
        QColor fill = recording ? accentColor(this) : palette().color(QPalette::WindowText);
        fill.setAlphaF(recording ? 0.18 : 0.07);
        p.fillPath(path, fill);
        if (recording) {
            p.setPen(QPen(accentColor(this), 1.5));
            p.drawPath(path);
        }
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    HotKeyRecorder *m_recorder;
};

// Translates Qt's modifiers into the mask a HotKeyCombo takes: Ctrl+Shift becomes Control | Shift,
// and Meta becomes Command. Other flags, such as the keypad one, are dropped.
quint32 carbonModifiers(Qt::KeyboardModifiers modifiers)
{
    quint32 mask = 0;
    if (modifiers & Qt::MetaModifier)
        mask |= HotKeys::Command;
    if (modifiers & Qt::ShiftModifier)
        mask |= HotKeys::Shift;
    if (modifiers & Qt::AltModifier)
        mask |= HotKeys::Option;
    if (modifiers & Qt::ControlModifier)
        mask |= HotKeys::Control;
    return mask;
}

// Lets handleKey pass over the Ctrl that comes first in Ctrl+K, which would otherwise be judged as
// a combination by itself.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

} // namespace

// Both binding functions may be empty: refresh then shows no shortcut and assign writes nothing.
// Without a fallback the reset button stays hidden.
HotKeyRecorder::HotKeyRecorder(Binding binding, std::optional<HotKeyCombo> fallback, QWidget *parent)
    : QWidget(parent)
    , m_binding(std::move(binding))
    , m_fallback(std::move(fallback))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    m_hint = new QLabel(tr("Add Ctrl or Alt (or Shift+Super)"), this);
    m_hint->setObjectName(QStringLiteral("hint"));
    QFont caption = m_hint->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    m_hint->setFont(caption);
    QPalette hintPalette = m_hint->palette();
    hintPalette.setColor(QPalette::WindowText, QColor(255, 149, 0));
    m_hint->setPalette(hintPalette);
    row->addWidget(m_hint, 0, Qt::AlignVCenter);

    m_keyCap = new KeyCap(this, this);
    m_keyCap->setObjectName(QStringLiteral("keyCap"));
    // While recording, the filter takes key presses before the button can, so Space on a focused
    // cap reaches handleKey and not this toggle.
    connect(m_keyCap, &QPushButton::clicked, this, [this] {
        if (m_recording)
            stopRecording();
        else
            startRecording();
    });
    row->addWidget(m_keyCap, 0, Qt::AlignVCenter);

    m_reset = new QToolButton(this);
    m_reset->setObjectName(QStringLiteral("reset"));
    m_reset->setAutoRaise(true);
    m_reset->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-undo"), style()->standardIcon(QStyle::SP_BrowserReload)));
    m_reset->setToolTip(tr("Reset to default"));
    m_reset->setAccessibleName(tr("Reset to default"));
    connect(m_reset, &QToolButton::clicked, this, [this] {
        assign(m_fallback);
        stopRecording();
    });
    row->addWidget(m_reset, 0, Qt::AlignVCenter);

    refresh();
}

HotKeyRecorder::~HotKeyRecorder()
{
    if (m_monitorInstalled)
        qApp->removeEventFilter(this);
}

void HotKeyRecorder::setAccentColorProvider(std::function<QColor()> provider)
{
    g_accent = std::move(provider);
}

QString HotKeyRecorder::keyCapText() const
{
    return m_keyCap->text();
}

// The geometry update is needed because the cap's size hint depends on its text. Reset shows only
// when there is a fallback and the bound value differs from it, which includes a cleared shortcut.
void HotKeyRecorder::refresh()
{
    const auto combo = m_binding.read ? m_binding.read() : std::nullopt;
    if (m_recording)
        m_keyCap->setText(tr("Press shortcut…"));
    else
        m_keyCap->setText(combo ? combo->display() : tr("Not set"));
    m_keyCap->updateGeometry();
    m_keyCap->update();
    m_hint->setVisible(m_rejected);
    m_reset->setVisible(m_fallback.has_value() && combo != m_fallback);
}

void HotKeyRecorder::startRecording()
{
    if (m_recording)
        return;
    m_recording = true;
    m_rejected = false;
    // Installed on the application object, so keys meant for other widgets arrive here too. The
    // flag keeps installation and removal paired.
    if (!m_monitorInstalled) {
        qApp->installEventFilter(this);
        m_monitorInstalled = true;
    }
    refresh();
}

void HotKeyRecorder::stopRecording()
{
    m_recording = false;
    if (m_monitorInstalled) {
        qApp->removeEventFilter(this);
        m_monitorInstalled = false;
    }
    refresh();
}

void HotKeyRecorder::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A hidden recorder that kept its filter would go on swallowing the application's keys.
    if (m_recording)
        stopRecording();
}

bool HotKeyRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_recording)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken here, so no menu or window shortcut sees the key while recording.
        event->accept();
        return true;
    case QEvent::KeyPress:
        handleKey(static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::KeyRelease:
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

QString HotKeyRecorder::keyLabel(int qtKey, const QString &text)
{
    switch (qtKey) {
    case Qt::Key_Return:
        return QStringLiteral("↩");
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QStringLiteral("⇥");
    case Qt::Key_Space:
        return QStringLiteral("Space");
    case Qt::Key_Left:
        return QStringLiteral("←");
    case Qt::Key_Right:
        return QStringLiteral("→");
    case Qt::Key_Down:
        return QStringLiteral("↓");
    case Qt::Key_Up:
        return QStringLiteral("↑");
    default:
        break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return QStringLiteral("F") + QString::number(qtKey - Qt::Key_F1 + 1);
    // Control and Alt bend the text of a key; Qt's key value is its plain character.
    if (qtKey > 0x20 && qtKey < 0x100)
        return QString(QChar(qtKey)).toUpper();
    // Letters beyond Latin-1 get their label here: a typed "ж" gives "Ж". Control characters are
    // not printable and fall through to the question mark.
    if (!text.isEmpty() && text.at(0).isPrint())
        return text.toUpper();
    return QStringLiteral("?");
}

// Tests the reserved keys before any combination. Escape, Backspace and Delete act whatever
// modifiers are held, so they cannot be recorded; Return and Enter are reserved only on their own,
// so Ctrl+Return goes on to the combination check.
void HotKeyRecorder::handleKey(QKeyEvent *event)
{
    const int key = event->key();
    if (isModifierKey(key) || key == 0 || key == Qt::Key_unknown)
        return; // a modifier on its own is no key press yet
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (key == Qt::Key_Escape) {
        stopRecording();
        return;
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        assign(std::nullopt);
        stopRecording();
        return;
    }
    const bool plain = !(mods &
                         (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && plain) {
        if (m_fallback)
            assign(m_fallback);
        stopRecording();
        return;
    }
    const quint32 mask = carbonModifiers(mods);
    const auto keyCode = VirtualKeys::fromQtKey(key, mods & Qt::KeypadModifier);
    // Recording stays on after a refusal, so another key can be tried at once.
    if (!keyCode || !HotKeyCombo::isValid(*keyCode, mask)) {
        reject();
        return;
    }
    // The recording flag is still set during assign, so the cap keeps its prompt; the refresh in
    // stopRecording then shows the new combination.
    assign(HotKeyCombo{*keyCode, mask, keyLabel(key, event->text())});
    stopRecording();
}

void HotKeyRecorder::reject()
{
    QApplication::beep();
    m_rejected = true;
    refresh();
    Q_EMIT rejectedKey();
}

// Passing nullopt clears the shortcut. The cap shows what the binding returns afterwards, not
// combo itself, so whatever the owner really stored is what appears.
void HotKeyRecorder::assign(const std::optional<HotKeyCombo> &combo)
{
    if (m_binding.write)
        m_binding.write(combo);
    refresh();
}
