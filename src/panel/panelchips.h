#pragma once

#include "library/appentry.h"
#include "library/libraryfilter.h"
#include "library/statssnapshot.h"
#include "model/pinboard.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QList>
#include <QScrollArea>

class PanelModel;
class QHBoxLayout;

namespace PanelChips {

// At most this many source apps get a chip.
constexpr int kTopApps = 7;

// The filters of the chips that Tab steps through, in chip order: all, pinned, each board, each kind group
// that has clips, screenshots when there are any. The app chips are not among them.
QList<LibraryFilter> chipFilters(const QList<Pinboard> &boards, const StatsSnapshot &stats);
// The first seven apps of the statistics.
QList<AppEntry> topApps(const StatsSnapshot &stats);

} // namespace PanelChips

// One filter chip: a capsule with a symbol and a title, filled with its colour while selected; or, for a
// source app, the app's icon alone.
class PanelChip : public QAbstractButton
{
    Q_OBJECT
public:
    // A titled chip.
    PanelChip(const QString &title, const QString &symbol, const QColor &color, QWidget *parent = nullptr);
    // An app chip: the app's icon (a null image draws the generic app symbol).
    PanelChip(const QImage &appIcon, QWidget *parent = nullptr);
    ~PanelChip() override;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QColor color() const { return m_color; }
    QString title() const { return m_title; }
    QString symbol() const { return m_symbol; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QString m_symbol;
    QColor m_color;
    QImage m_appIcon;
    bool m_app = false;
    bool m_selected = false;
};

// The strip of filter chips in the panel's header: All, Pinned, one per board, the new-board button, one per
// kind group with clips, Screenshots, and up to seven source apps. It follows the boards, the statistics and
// the model's filter. Pressing a chip sets the filter; an app chip pressed again goes back to all clips.
// When the chips do not fit, the end that hides some fades out under an arrow that pages on, the wheel
// (either way) runs the strip along, and the chip of the filter in force is kept in view.
class PanelChipStrip : public QScrollArea
{
    Q_OBJECT
public:
    enum class Towards { Start, End };

    explicit PanelChipStrip(PanelModel *model, QWidget *parent = nullptr);
    ~PanelChipStrip() override;

    // Rebuilds the chips; called when the boards or the statistics change.
    void setSources(const QList<Pinboard> &boards, const StatsSnapshot &stats);
    QList<PanelChip *> chips() const { return m_chips; }
    // The filter each chip stands for, in strip order (the app chips included).
    QList<LibraryFilter> chipTargets() const { return m_targets; }
    QAbstractButton *newBoardButton() const { return m_newBoard; }
    int dividerCount() const { return m_dividers; }
    // The arrow over the end of the strip that hides chips; shown only while some lie that way.
    QAbstractButton *scrollButton(Towards towards) const
    {
        return towards == Towards::Start ? m_back : m_forward;
    }

Q_SIGNALS:
    void newBoardRequested();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void updateSelection();
    void addItem(QWidget *item);
    void addChip(PanelChip *chip, const LibraryFilter &filter, bool toggles);
    void addDivider();
    void placeScrollButtons();
    void updateScrollButtons();
    void page(Towards towards);

    PanelModel *m_model;
    QWidget *m_row;
    QHBoxLayout *m_layout;
    QList<Pinboard> m_boards;
    StatsSnapshot m_stats;
    QList<PanelChip *> m_chips;
    QList<LibraryFilter> m_targets;
    QAbstractButton *m_newBoard = nullptr;
    QAbstractButton *m_back;
    QAbstractButton *m_forward;
    int m_dividers = 0;
};
