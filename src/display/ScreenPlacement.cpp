#include "ScreenPlacement.h"

#include <QScreen>
#include <QWidget>

void placeOnScreen(std::initializer_list<QWidget*> windows, QScreen* screen)
{
    if (!screen)
        return;
    const QRect area = screen->geometry();
    for (QWidget* window : windows) {
        const bool moveOver = window->isVisible() && window->screen() != screen;
        window->setScreen(screen);
        // A window already up (the start-up wordmark) moves over, centred as it was shown.
        if (moveOver)
            window->move(area.x() + (area.width() - window->width()) / 2,
                         area.y() + (area.height() - window->height()) / 2);
    }
    // Set before the layout runs, so that the fitting uses this screen's size and density.
    if (windows.size() > 0)
        (*windows.begin())->setGeometry(area);
}

void showOnScreen(QWidget& window, bool fullScreen)
{
    Qt::WindowStates state = window.windowState();
    state.setFlag(Qt::WindowFullScreen, fullScreen);
    window.setWindowState(state);
    window.show();
}
