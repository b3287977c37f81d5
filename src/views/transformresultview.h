#pragma once

#include "model/clipitem.h"
#include "views/transformoutcome.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPlainTextEdit;
class QPushButton;

// The text one transform run gave, with the three ways to use it: copy it, keep it as a new clip, or put it
// in place of the source clip's text. Only the display is shortened; every action uses the whole result.
// Copy Result and Replace end with close (the picker closes itself); Save as Clip leaves the view open.
// The window title is the transform's name.
class TransformResultView : public QWidget
{
    Q_OBJECT
public:
    TransformResultView(const TransformOutcome &outcome, const std::optional<ClipItem> &item,
                        std::function<void()> close, QWidget *parent = nullptr);
    ~TransformResultView() override;

    const TransformOutcome &outcome() const { return m_outcome; }
    // What the result box shows for a result text.
    static QString displayText(const QString &text);

    QPlainTextEdit *resultBox() const { return m_box; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *saveButton() const { return m_save; }
    // Null without a source clip.
    QPushButton *replaceButton() const { return m_replace; }

    void copyResult();
    void saveAsClip();
    void replace();

private:
    // The source clip as it is stored now, so that a flag changed meanwhile counts; the clip handed in when
    // it is gone.
    std::optional<ClipItem> currentItem() const;

    TransformOutcome m_outcome;
    std::optional<ClipItem> m_item;
    std::function<void()> m_close;
    QPlainTextEdit *m_box;
    QPushButton *m_copy;
    QPushButton *m_save;
    QPushButton *m_replace = nullptr;
};
