/*
 * infoKeyAction decides the action from the key code and the typed text. applyToNumber then gives
 * the new number, returning it unchanged for Query, Close and None.
 */
#include "StartNrInfoKeys.h"

#include <Qt>

InfoKeyAction infoKeyAction(int key, const QString& text)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return {InfoKeyAction::AppendDigit, QChar(u'0' + (key - Qt::Key_0))};
    switch (key) {
    case Qt::Key_Backspace:
        return {InfoKeyAction::RemoveLast, {}};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {InfoKeyAction::Query, {}};
    case Qt::Key_Escape:
        return {InfoKeyAction::Close, {}};
    // X and the slash key both empty the number; a slash typed through another key code is caught
    // by the text check below.
    case Qt::Key_X:
    case Qt::Key_Slash:
        return {InfoKeyAction::Clear, {}};
    default:
        break;
    }
    // Layouts where "/" is a shifted key may report another key code; the typed text decides.
    if (text == QLatin1String("/"))
        return {InfoKeyAction::Clear, {}};
    return {};
}

QString applyToNumber(const QString& number, const InfoKeyAction& action)
{
    switch (action.kind) {
    case InfoKeyAction::AppendDigit:
        // With six characters already typed, "123456" stays as it is when 7 is pressed.
        return number.size() < kMaxStartNumberLength ? number + action.digit : number;
    case InfoKeyAction::RemoveLast:
        // Clamping at 0 makes Backspace on an empty number give the empty number again.
        return number.left(number.size() - 1 < 0 ? 0 : number.size() - 1);
    case InfoKeyAction::Clear:
        return {};
    default:
        return number;
    }
}
