#pragma once

#include <QColor>
#include <QIconEngine>
#include <QString>

// A one-colour icon that the desktop can recolour. It carries the icon theme's name of the picture
// (only when the theme has it), so a tray that loads icons by name, such as a StatusNotifierItem host, draws
// it in its panel's colour; every pixmap asked of it is the picture in the given colour, for trays and
// menus that show what they are given.
class SymbolicIconEngine final : public QIconEngine
{
public:
    // svgPath: the picture (any colours; only its coverage counts); themeName: its name in the icon theme.
    SymbolicIconEngine(const QString &svgPath, const QString &themeName, const QColor &color);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString iconName() override;
    QString key() const override;

    // The icon with this engine.
    static QIcon icon(const QString &svgPath, const QString &themeName, const QColor &color);

private:
    QString m_svgPath;
    QString m_themeName;
    QColor m_color;
};
