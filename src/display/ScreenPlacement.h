#pragma once

#include <initializer_list>

class QScreen;
class QWidget;

// Puts top-level windows on a screen; the first one also covers it, visible others move over.
void placeOnScreen(std::initializer_list<QWidget*> windows, QScreen* screen);

// Shows the display window: full-screen state without a border, a normal window with one.
void showOnScreen(QWidget& window, bool fullScreen);
