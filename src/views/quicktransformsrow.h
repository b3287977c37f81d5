#pragma once

#include "model/clipitem.h"
#include "model/usertransform.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QScrollArea;

// The favourite transforms as one-click chips under a clip's detail: each copies the clip's text
// transformed, through the same road as every other transform of a clip (the lock's confirmation, the
// result on the clipboard, a toast). "More…" at the end asks for the whole transform picker.
class QuickTransformsRow : public QWidget
{
    Q_OBJECT
public:
    struct Chip
    {
        QString id;
        QString title;
        QString symbol;
        bool operator==(const Chip &other) const = default;
    };

    explicit QuickTransformsRow(QWidget *parent = nullptr);
    ~QuickTransformsRow() override;

    // The favourites that name a built-in or one of the user's transforms ("user:" and the id text, exactly),
    // in stored order; the others give no chip and stay stored.
    static QList<Chip> chips(const QStringList &favorites, const QList<UserTransform> &transforms);

    void setClip(const ClipItem &clip);
    void setUserTransforms(const QList<UserTransform> &transforms);

    QList<Chip> shownChips() const { return m_chips; }
    QList<QAbstractButton *> chipButtons() const { return m_buttons; }
    QAbstractButton *moreButton() const { return m_more; }

Q_SIGNALS:
    void moreRequested();

private:
    void rebuild();

    ClipItem m_clip;
    QList<UserTransform> m_transforms;
    QList<Chip> m_chips;
    QList<QAbstractButton *> m_buttons;
    QScrollArea *m_scroll;
    QHBoxLayout *m_row;
    QAbstractButton *m_more;
};
