#pragma once

#include <LenientJson.h>
#include <QString>
#include <stdexcept>

// Reading the members of one entry of a column-format text. Each reader throws
// FormatValueError with a readable message when the member is missing or does not convert.
class FormatValueError : public std::runtime_error
{
public:
    explicit FormatValueError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

const JsonValue& requireMember(const JsonValue& row, const QString& name);
// A string, or the source text of a number.
QString textMember(const JsonValue& row, const QString& name);
// A JSON integer, or a text holding a decimal integer.
qint32 integerMember(const JsonValue& row, const QString& name);
// true/false, the texts "true"/"false" in any case, or a number (non-zero is yes).
bool truthMember(const JsonValue& row, const QString& name);

// ASCII A-Z to lower case, nothing else touched.
QString foldAsciiLower(const QString& text);
