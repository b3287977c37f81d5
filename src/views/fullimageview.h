#pragma once

#include "model/clipitem.h"

#include <QImage>
#include <QWidget>

#include <optional>

// The large preview of an image clip: the thumbnail first, then a rendering of the whole picture within
// 2,600 pixels, made afresh each time the view comes on screen and never cached; the "photo" symbol while
// there is neither.
class FullImageView : public QWidget
{
    Q_OBJECT
public:
    explicit FullImageView(const ClipItem &item, QWidget *parent = nullptr);
    ~FullImageView() override;

    // Another clip starts over; the same clip keeps what it has.
    void setItem(const ClipItem &item);
    const ClipItem &item() const { return m_item; }

    // The picture on show: the large rendering, else the thumbnail, else the cached thumbnail.
    QImage shownPicture() const;
    bool hasFullPicture() const { return m_full.has_value(); }

    QSize sizeHint() const override { return QSize(320, 240); }

Q_SIGNALS:
    // The shown picture changed (the thumbnail or the large rendering arrived).
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void start();

    ClipItem m_item;
    std::optional<QImage> m_full;
    std::optional<QImage> m_thumb;
    // Moves with every start, so a late answer for an earlier clip or showing is dropped.
    quint64 m_run = 0;
    bool m_started = false;
};
