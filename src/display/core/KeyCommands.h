#pragma once

#include <QChar>
#include <Qt>

// What a key on the display window asks for. Key-down commands need exactly Alt held;
// key-up commands (start-number entry) only work with the info window in use.
enum class KeyDownCommand { None, ToggleLog, TestLine, OpenConfigTool };
KeyDownCommand keyDownCommand(int key, Qt::KeyboardModifiers modifiers);

struct KeyUpCommand
{
    enum class Kind { None, Digit, CloseInfo };
    Kind kind = Kind::None;
    QChar digit; // for Digit: '0'..'9', from the main row or the keypad
};
KeyUpCommand keyUpCommand(int key, bool mitStartNrInfo);
