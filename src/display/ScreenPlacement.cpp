#include "ScreenPlacement.h"

#include <QScreen>
#include <QWidget>

void placeOnScreen(std::initializer_list<QWidget*> windows, QScreen* screen)
{
    if (!screen)
        return;
    for (QWidget* window : windows)
        window->setScreen(screen);
    // Set before the layout runs, so that the fitting uses this screen's size and density.
    if (windows.size() > 0)
        (*windows.begin())->setGeometry(screen->geometry());
}

void showOnScreen(QWidget& window, bool fullScreen)
{
    Qt::WindowStates state = window.windowState();
    state.setFlag(Qt::WindowFullScreen, fullScreen);
    window.setWindowState(state);
    window.show();
}
