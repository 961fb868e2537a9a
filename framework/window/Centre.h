#pragma once
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace fw {

// Moves a window so that it stands in the middle of the primary screen.
inline void centreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->move(area.x() + (area.width() - window->width()) / 2, area.y() + (area.height() - window->height()) / 2);
}

} // namespace fw
