#pragma once

class QWidget;

// The display as a program: its title for message boxes (window titles stay exactly as each
// window sets them), Qt's own texts in German, and a normal end on SIGTERM and SIGINT. Call once,
// after the application object exists.
void setUpDisplayApplication();

// The display runs unattended, so it ends only when its main window is closed (by the operator
// or the window system) or on a termination signal. Qt would otherwise end it whenever the last
// visible window closes: the info window closed after Alt+E hid the main window, the logo window
// or an error box during start-up.
void endWithMainWindowOnly(QWidget& mainWindow);
