#pragma once

#include "transforms/userscript.h"

#include <QComboBox>

// Stands in for the transforms' own reference picker until it lands: the user's JavaScript transforms
// ("★ " and the name), then the built-in transforms under their category titles, less the three that make
// a new value whatever the input. Choosing a row tells the transform id; a stored id that matches no row
// shows no choice and is never corrected.
class TransformPickerStandIn : public QComboBox
{
    Q_OBJECT
public:
    explicit TransformPickerStandIn(const QList<UserScript> &scripts, QWidget *parent = nullptr);

    void setScripts(const QList<UserScript> &scripts);
    void setSelection(const QString &transformId);
    QString selection() const;

Q_SIGNALS:
    void selectionChosen(const QString &transformId);

private:
    void fill();

    QList<UserScript> m_scripts;
    QString m_selection;
};
