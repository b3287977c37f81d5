#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

namespace ViewPaint {
struct Colors;
}

// A colour clip: a rounded swatch filled with the colour its text names (grey when it names none), with
// the text trimmed below it in one monospaced line.
class ColorSwatch : public QWidget
{
    Q_OBJECT
public:
    ColorSwatch(const QString &text, bool large, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // The colour shown for a text.
    static QColor swatchColor(const QString &text);
    static qreal minimumSwatchHeight(bool large) { return large ? 140 : 60; }
    static void paint(QPainter *painter, const QRectF &rect, const QString &text, bool large,
                      const ViewPaint::Colors &colors);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    bool m_large;
};
