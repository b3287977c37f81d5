#pragma once

#include "model/clipitem.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class LockManager;
class PanelModel;
class QLabel;
class QScrollArea;

// The content of one clip at full size, as the preview card shows it: text and code whole, a picture, the
// files; a sensitive clip stays covered while sensitive clips are locked and comes out as soon as they are
// unlocked.
class PanelClipPreview : public QWidget
{
    Q_OBJECT
public:
    PanelClipPreview(const ClipItem &item, LockManager *lock, QWidget *parent = nullptr);
    ~PanelClipPreview() override;

    bool isMasked() const { return m_masked; }

private:
    void rebuild();

    ClipItem m_item;
    QPointer<LockManager> m_lock;
    bool m_masked = false;
    bool m_built = false;
};

// The preview of the selected clip over the whole panel: a dimmed backdrop (a click on it closes the
// preview) and a card of at most 760 wide, 24 in from the panel's edges, with the clip's source, a hint how
// to close it and the clip's content. Opening it on a sensitive clip while sensitive clips are locked asks
// for the password once per clip shown.
class PanelPreviewCard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxCardWidth = 760;
    static constexpr int kInset = 24;

    PanelPreviewCard(PanelModel *model, LockManager *lock, QWidget *parent = nullptr);
    ~PanelPreviewCard() override;

    // Shows the clip (or hides the card with none); a new clip id asks for the unlock again when due.
    void setClip(const std::optional<ClipItem> &clip);
    std::optional<ClipItem> clip() const { return m_clip; }
    QWidget *card() const { return m_card; }
    QString titleText() const;
    PanelClipPreview *preview() const { return m_preview; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    void unlockSensitivePreview();

    PanelModel *m_model;
    QPointer<LockManager> m_lock;
    std::optional<ClipItem> m_clip;
    QWidget *m_card;
    QLabel *m_badge;
    QLabel *m_title;
    QScrollArea *m_body;
    PanelClipPreview *m_preview = nullptr;
};
