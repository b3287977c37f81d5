#pragma once

#include <QLabel>

// A key or token as printed on a key cap: a short fixed text on a faint rounded plate, always read left to
// right.
class KeyChip : public QLabel
{
    Q_OBJECT
public:
    explicit KeyChip(const QString &keys, QWidget *parent = nullptr);
    ~KeyChip() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
