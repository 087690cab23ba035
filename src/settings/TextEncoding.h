#pragma once

#include <QByteArray>
#include <QString>

// How the settings file was stored, so that a write gives it back in the same form.
enum class TextEncoding {
    Utf8, // no byte-order mark; also what a new file gets
    Utf8Bom,
    Utf16LeBom,
    Utf16BeBom,
    Windows1252, // no mark and not valid UTF-8: the Windows ANSI code page of older files
};

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Recognises a UTF-8 / UTF-16 byte-order mark; without one, bytes with NULs in every other place
// are UTF-16 (given back with a mark on writing), valid UTF-8 is UTF-8 and anything else is
// Windows-1252 (every byte maps to a character there, so nothing is lost).
DecodedText decodeText(const QByteArray& bytes);

// The bytes of `text` in `encoding`, byte-order mark included. Windows-1252 cannot hold every
// character; such a text is written as UTF-8 with a mark instead and `encoding` tells so.
QByteArray encodeText(const QString& text, TextEncoding& encoding);
