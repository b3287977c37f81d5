#pragma once

#include <QObject>
#include <QString>

class Clock;
class ClockTimer;

// The floating message near the bottom of the screen under the mouse, visible whichever application is in
// front. This object keeps the timing (1.6 s fully visible, then a 0.3 s fade); the window that draws it
// is a Presenter that the application shell installs. Without one, messages are kept but not drawn.
class ScreenMessage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
public:
    static constexpr qint64 kShowMs = 1600;
    static constexpr qint64 kFadeMs = 300;

    class Presenter
    {
    public:
        virtual ~Presenter() = default;
        virtual void present(const QString &text, const QString &symbol) = 0;
        // Begins the fade; the presenter hides itself when it is done.
        virtual void fadeOut(qint64 durationMs) = 0;
    };

    explicit ScreenMessage(Clock *clock, QObject *parent = nullptr);
    ~ScreenMessage() override;

    static ScreenMessage *shared();
    static void setShared(ScreenMessage *message);

    // Not owned; must outlive this object or be unset first.
    void setPresenter(Presenter *presenter) { m_presenter = presenter; }

    // Replaces whatever is on show and starts the 1.6 s wait afresh. Main thread.
    void showHUD(const QString &text, const QString &symbol);

    bool isVisible() const { return m_visible; }
    QString text() const { return m_text; }
    QString symbol() const { return m_symbol; }

Q_SIGNALS:
    void visibleChanged(bool visible);
    void shown(const QString &text, const QString &symbol);

private:
    Clock *m_clock;
    ClockTimer *m_hide = nullptr;
    ClockTimer *m_fade = nullptr;
    Presenter *m_presenter = nullptr;
    QString m_text;
    QString m_symbol;
    bool m_visible = false;
};

// The shorthand the capture, the Clip Queue and the import use.
void showHUD(const QString &text, const QString &symbol);
