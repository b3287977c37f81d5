#pragma once

#include "model/clipitem.h"
#include "views/previewpictures.h"

#include <QWidget>

#include <memory>

class QPainter;
class QPlainTextEdit;
class QStackedLayout;

namespace ViewPaint {
struct Colors;
}

// What a clip contains, chosen by its kind, or the mask of a sensitive clip that must stay hidden. Small in
// cards (drawn), large in the detail view (the large text is a read-only text view). It only shows: it
// never copies, opens or unlocks. It follows the settings and the app lock, so a change of "maskSensitive"
// or a lock or unlock shows at once.
class ClipPreview : public QWidget
{
    Q_OBJECT
public:
    static constexpr qsizetype kSmallTextLimit = 2000;
    static constexpr qsizetype kLargeTextLimit = 200000;
    static constexpr int kSmallTextLines = 8;
    static constexpr int kSmallCodeLines = 9;

    enum class Mask { None, Hidden, Locked };

    ClipPreview(const ClipItem &item, bool large, bool reveal, QWidget *parent = nullptr);
    ~ClipPreview() override;

    void setItem(const ClipItem &item);
    const ClipItem &item() const { return m_item; }
    void setReveal(bool reveal);
    bool reveal() const { return m_reveal; }
    bool isLarge() const { return m_large; }

    // The mask now on show (None when the content is).
    Mask mask() const;
    // The read-only text view of a large text or code clip; null for other kinds and while masked.
    QPlainTextEdit *textView() const;
    // The child view showing the content in the large presentation (text view, link, swatch, picture,
    // files), or null.
    QWidget *contentView() const;

    // A sensitive clip is masked while sensitive clips are locked, or while maskSensitive is on and the
    // host has not revealed it; reveal never lifts the lock's mask.
    static Mask maskFor(bool sensitive, bool sensitiveLocked, bool maskSensitive, bool reveal);
    // The same, from the shared settings and lock.
    static Mask maskFor(const ClipItem &item, bool reveal);
    static QString maskText(Mask mask);
    // A text within the presentation's limit: whole up to the limit in UTF-8 bytes, else its first
    // characters up to the limit followed by "…" (a text short in characters stays whole).
    static QString limitedText(const QString &text, bool large);

    // The small presentation drawn into rect.
    static void paintSmall(QPainter *painter, const QRectF &rect, const ClipItem &item, Mask mask,
                           const PreviewPictures &pictures, const ViewPaint::Colors &colors);
    static void paintMask(QPainter *painter, const QRectF &rect, Mask mask, const ViewPaint::Colors &colors);
    // The e-mail and phone preview, the same in both presentations.
    static void paintContact(QPainter *painter, const QRectF &rect, const ClipItem &item,
                             const ViewPaint::Colors &colors);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    QWidget *pageForKind();

    ClipItem m_item;
    bool m_large;
    bool m_reveal;
    std::shared_ptr<PreviewPictureState> m_state;
    // Large presentation: one page per kind of content, made when first needed.
    QStackedLayout *m_pages = nullptr;
    QWidget *m_painted = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPlainTextEdit *m_code = nullptr;
    class LinkPreviewView *m_link = nullptr;
    class ColorSwatch *m_swatch = nullptr;
    class FullImageView *m_image = nullptr;
    class FileClipPreview *m_files = nullptr;
};
