#pragma once

#include <QChar>
#include <QString>

// What a key released in the start-number info window does.
struct InfoKeyAction
{
    enum Kind { None, AppendDigit, RemoveLast, Query, Close, Clear };
    Kind kind = None;
    QChar digit; // for AppendDigit

    bool operator==(const InfoKeyAction&) const = default;
};

// `key` is a Qt::Key (keypad digits arrive as the same keys), `text` what the key typed.
// Digits (keypad or main row), Backspace, Enter/Return, Esc and X act as the window's hint and keys
// say; "/" (main row or keypad) also empties the number, as the hint "x oder / = leeren" promises.
InfoKeyAction infoKeyAction(int key, const QString& text);

// The number in e_startnr after `action`; at most six characters are kept from typing.
QString applyToNumber(const QString& number, const InfoKeyAction& action);

inline constexpr int kMaxStartNumberLength = 6;
