/*
 * Paints the icon in code, once per size, so each size gets its own rendering instead of a scaled
 * one.
 */
#include "framework/window/PluginIcon.h"

#include <QPainter>
#include <algorithm>
#include <QPixmap>

namespace fw {

namespace {

QPixmap drawnAt(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Measures are in sixteenths of the size: at 32 pixels a unit is 2, and the body starts at (2,
    // 4) and is 28 by 24.
    const qreal unit = size / 16.0;
    const QRectF body(unit, 2 * unit, 14 * unit, 12 * unit);
    painter.setPen(QPen(QColor(90, 90, 90), std::max(1.0, unit)));
    painter.setBrush(QColor(205, 210, 215));
    painter.drawRoundedRect(body, 2 * unit, 2 * unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 120, 60));
    // The two rows sit one unit inside the body, at 3 to 5 and 11 to 13 units from the top.
    for (const qreal top : {body.top() + unit, body.bottom() - 3 * unit})
        for (int i = 0; i < 4; ++i)
            painter.drawRect(QRectF(body.left() + unit + i * 3 * unit, top, 2.4 * unit, 2 * unit));
    painter.setBrush(QColor(31, 78, 121));
    painter.drawEllipse(body.center(), 2 * unit, 2 * unit);
    return pixmap;
}

} // namespace

QIcon pluginIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(drawnAt(size));
    return icon;
}

} // namespace fw
