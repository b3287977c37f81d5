#pragma once

#include "capture/hotkeycombo.h"

#include <QWidget>

#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QPushButton;
class QToolButton;

// The control that sets, changes, clears or resets one global shortcut. A click on the key cap starts
// recording; while recording every key press of the application comes here and goes no further: Escape
// cancels, Delete clears, Return alone restores the fallback, a valid combination is taken, and anything
// else beeps and shows the hint. It writes only through its binding.
class HotKeyRecorder : public QWidget
{
    Q_OBJECT
public:
    struct Binding
    {
        std::function<std::optional<HotKeyCombo>()> read;
        std::function<void(const std::optional<HotKeyCombo> &)> write;
    };

    HotKeyRecorder(Binding binding, std::optional<HotKeyCombo> fallback, QWidget *parent = nullptr);
    ~HotKeyRecorder() override;

    bool isRecording() const { return m_recording; }
    bool isRejected() const { return m_rejected; }
    // The key cap's text now.
    QString keyCapText() const;

    // The label a key press gets ("↩", "⇥", "Space", "F1", arrows; otherwise its character upper-cased).
    static QString keyLabel(int qtKey, const QString &text);

    // The accent colour of the interface; the palette's highlight until the theme sets one.
    static void setAccentColorProvider(std::function<QColor()> provider);

public Q_SLOTS:
    // Reads the bound value again (the owner calls it when the value changed elsewhere).
    void refresh();
    void startRecording();
    void stopRecording();

Q_SIGNALS:
    // A key press while recording was refused (after the beep).
    void rejectedKey();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void handleKey(QKeyEvent *event);
    void assign(const std::optional<HotKeyCombo> &combo);
    void reject();

    Binding m_binding;
    std::optional<HotKeyCombo> m_fallback;
    bool m_recording = false;
    bool m_monitorInstalled = false;
    bool m_rejected = false;
    QLabel *m_hint;
    QPushButton *m_keyCap;
    QToolButton *m_reset;
};
