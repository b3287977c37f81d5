#pragma once

#include "model/clipitem.h"
#include "views/roundedpanel.h"

#include <QList>
#include <QPair>

class QCheckBox;
class QVBoxLayout;

// A clip's facts, one labelled row each, and the switch that marks it sensitive. Switching the mark off
// shows the clip's content, so it first asks the app lock; refused, the switch springs back.
class ClipInfoGrid : public RoundedPanel
{
    Q_OBJECT
public:
    explicit ClipInfoGrid(QWidget *parent = nullptr);
    ~ClipInfoGrid() override;

    // The rows above the switch: label and value, in order, only those the clip has.
    static QList<QPair<QString, QString>> facts(const ClipItem &clip);

    void setClip(const ClipItem &clip);
    QList<QPair<QString, QString>> shownFacts() const { return m_facts; }
    QCheckBox *sensitiveSwitch() const { return m_switch; }

    // The switch's action: marks the clip, or after the lock's confirmation unmarks it.
    void setSensitive(bool sensitive);

private:
    void rebuild();
    void apply(bool sensitive);

    ClipItem m_clip;
    QList<QPair<QString, QString>> m_facts;
    QVBoxLayout *m_rows;
    QWidget *m_factsWidget = nullptr;
    QCheckBox *m_switch;
};
