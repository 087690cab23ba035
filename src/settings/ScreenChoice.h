#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QScreen;

// Setting "Bildschirm": empty or 0 is the primary screen, 1, 2, ... a connected screen in the
// order the system lists them.

struct ScreenInfo
{
    QString name;
    QSize pixels; // device pixels, as the operator knows the screen
};

// Index into the connected screens for a setting; -1 means the primary screen.
int screenIndexFor(qint32 number, int connectedCount);

// The status text when the chosen screen is not connected.
QString missingScreenText(qint32 number);

// The tool's choices, "0: Hauptbildschirm (1920 × 1080)" and one per connected screen; a stored
// number whose screen is not connected now is offered too, so saving keeps it.
struct ScreenChoiceEntry
{
    qint32 number;
    QString text;
};
QList<ScreenChoiceEntry> screenChoices(const QList<ScreenInfo>& connected, const ScreenInfo& primary,
                                       qint32 stored);

// The screens of the running application.
QList<ScreenInfo> connectedScreens();
ScreenInfo primaryScreenInfo();

struct ScreenPick
{
    QScreen* screen = nullptr; // null only without any screen
    QString problem;           // empty unless the chosen screen is missing
};
ScreenPick chooseScreen(qint32 number);
