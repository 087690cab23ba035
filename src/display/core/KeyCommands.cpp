/*
 * Maps a key on the display window to a command: key-down combinations count only with Alt alone,
 * and key-up digits and Escape count only while the start-number info is in use.
 */
#include "KeyCommands.h"

KeyDownCommand keyDownCommand(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag says where a key sits, not which modifier is held.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::AltModifier)
        return KeyDownCommand::None;
    switch (key) {
    case Qt::Key_D:
        return KeyDownCommand::ToggleLog;
    case Qt::Key_T:
        return KeyDownCommand::TestLine;
    case Qt::Key_E:
        return KeyDownCommand::OpenConfigTool;
    default:
        return KeyDownCommand::None;
    }
}

KeyUpCommand keyUpCommand(int key, bool mitStartNrInfo)
{
    if (!mitStartNrInfo)
        return {};
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return {KeyUpCommand::Kind::Digit, QChar(u'0' + (key - Qt::Key_0))};
    if (key == Qt::Key_Escape)
        return {KeyUpCommand::Kind::CloseInfo, {}};
    return {};
}
