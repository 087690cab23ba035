/*
 * Maps the "Bildschirm" number to a connected QScreen and builds the tool's list of choices. The
 * pure helpers screenIndexFor, screenChoices and missingScreenText work on numbers and ScreenInfo
 * values. The remaining functions read the running QGuiApplication's screens.
 */
#include "ScreenChoice.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QString sizeText(QSize pixels)
{
    return QStringLiteral("%1 × %2").arg(pixels.width()).arg(pixels.height());
}

ScreenInfo infoOf(const QScreen* screen)
{
    if (!screen)
        return {};
    // Turns the logical geometry into device pixels; for example 1280 × 720 at ratio 1.5 gives
    // 1920 × 1080.
    return {screen->name(), (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize()};
}

} // namespace

int screenIndexFor(qint32 number, int connectedCount)
{
    // With 2 screens connected, 2 gives index 1, while 3, 0 or -1 give -1, the primary screen.
    if (number < 1 || number > connectedCount)
        return -1;
    return number - 1;
}

QString missingScreenText(qint32 number)
{
    return QStringLiteral("Bildschirm %1 ist nicht angeschlossen, die Anzeige nutzt den Hauptbildschirm")
        .arg(number);
}

QList<ScreenChoiceEntry> screenChoices(const QList<ScreenInfo>& connected, const ScreenInfo& primary,
                                       qint32 stored)
{
    QList<ScreenChoiceEntry> entries;
    entries.append({0, QStringLiteral("0: Hauptbildschirm (%1)").arg(sizeText(primary.pixels))});
    for (qsizetype i = 0; i < connected.size(); ++i) {
        const ScreenInfo& screen = connected.at(i);
        // A screen without a name gets no name and no space, as in "1: (1920 × 1080)".
        const QString name = screen.name.isEmpty() ? QString() : screen.name + QLatin1Char(' ');
        entries.append(
            {qint32(i + 1), QStringLiteral("%1: %2(%3)").arg(i + 1).arg(name, sizeText(screen.pixels))});
    }
    // With 2 screens connected, a stored 3 adds "3: nicht angeschlossen"; 0 and negative numbers
    // add nothing.
    if (stored > connected.size())
        entries.append({stored, QStringLiteral("%1: nicht angeschlossen").arg(stored)});
    return entries;
}

QList<ScreenInfo> connectedScreens()
{
    QList<ScreenInfo> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(infoOf(screen));
    return screens;
}

ScreenInfo primaryScreenInfo()
{
    return infoOf(QGuiApplication::primaryScreen());
}

ScreenPick chooseScreen(qint32 number)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int index = screenIndexFor(number, int(screens.size()));
    if (index >= 0)
        return {screens.at(index), QString()};
    // Only a positive number that is not connected yields a problem text; 0 or less quietly means
    // the primary screen.
    return {QGuiApplication::primaryScreen(), number > 0 ? missingScreenText(number) : QString()};
}
