#pragma once

#include "model/clipitem.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class LockManager;
class ClipPreview;
class PanelModel;
class QLabel;
class QScrollArea;

// Where the previewed clip came from, on the kind's colour when the app has no icon.
class PreviewBadge : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewBadge(QWidget *parent = nullptr);
    void setItem(const ClipItem &item);
    const ClipItem &item() const { return m_item; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ClipItem m_item;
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
    ClipPreview *preview() const { return m_preview; }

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
    PreviewBadge *m_badge;
    QLabel *m_title;
    QScrollArea *m_body;
    ClipPreview *m_preview = nullptr;
};
