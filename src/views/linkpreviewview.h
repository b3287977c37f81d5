#pragma once

#include "model/clipitem.h"
#include "views/previewpictures.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPainter;

namespace ViewPaint {
struct Colors;
}

// A link clip with what the link preview has fetched so far: the page's title, the link itself, the site's
// host and icon, and the page's hero picture. Cards draw it small; the detail view shows it large, with the
// link selectable.
class LinkPreviewView : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal kSmallHero = 76;

    LinkPreviewView(const ClipItem &item, bool large, QWidget *parent = nullptr);
    ~LinkPreviewView() override;

    void setItem(const ClipItem &item);
    const ClipItem &item() const { return m_item; }
    PreviewPictures pictures();

    // The host text under the link: the host with every "www." removed, or empty.
    static QString hostText(const ClipItem &item);
    static QColor linkColor(const ViewPaint::Colors &colors);
    static void paintSmall(QPainter *painter, const QRectF &rect, const ClipItem &item,
                           const PreviewPictures &pictures, const ViewPaint::Colors &colors);
    // The icon, or the "globe" symbol, and the host text.
    static void paintHostRow(QPainter *painter, const QRectF &rect, const ClipItem &item, const QImage &icon,
                             const ViewPaint::Colors &colors);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    ClipItem m_item;
    bool m_large;
    std::shared_ptr<PreviewPictureState> m_state;
    // Large presentation only.
    class LinkHeroPicture *m_hero = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_link = nullptr;
    class LinkHostRow *m_host = nullptr;
};
