#pragma once

#include <QObject>

#include <functional>

class Clock;
class KeySynth;
class Pasteboard;
struct ClipItem;

// Puts a stored clip, or a plain text, back on the clipboard in the representations other applications
// expect, and records every write as our own so that the capture skips it. A sensitive write carries the
// concealed markers and is wiped 90 s later unless something else was copied meanwhile. Main thread.
class PasteboardWriter : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kConcealedClearMs = 90'000;

    PasteboardWriter(Pasteboard *board, KeySynth *keys, Clock *clock, QObject *parent = nullptr);
    ~PasteboardWriter() override;

    static PasteboardWriter *shared();
    static void setShared(PasteboardWriter *writer);

    // Called after every write with the board's new change count; the monitor's markOwnChange by default.
    void setOwnChangeRecorder(std::function<void()> record) { m_recordOwnChange = std::move(record); }

    void writeClip(const ClipItem &clip, bool plainTextOnly);
    void writePlainString(const QString &text, bool concealed);
    // The 90 s wipe: empties the clipboard when nothing was copied since the count was taken.
    void clearIfUnchanged(qint64 changeCount);
    // Ctrl+V into the window the user was in; Ctrl+Shift+V when that is a terminal.
    void postPasteKeystroke();

    Pasteboard *pasteboard() const { return m_board; }

private:
    void finishWrite(bool concealed);

    Pasteboard *m_board;
    KeySynth *m_keys;
    Clock *m_clock;
    std::function<void()> m_recordOwnChange;
};
