/*
 * Converts members of one parsed lenient-JSON entry into text, integers and truth values. Each
 * reader uses requireMember, which throws FormatValueError when the entry is no object or the
 * member is absent. A member of the wrong kind also throws, naming the member in quotes so status
 * messages point at it. foldAsciiLower changes A–Z only.
 */
#include "FormatValues.h"

#include <Options.h>

namespace {
QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}
} // namespace

const JsonValue& requireMember(const JsonValue& row, const QString& name)
{
    if (!row.isObject())
        throw FormatValueError(QStringLiteral("Eintrag ist kein Objekt"));
    const JsonValue* value = row.member(name);
    if (!value)
        throw FormatValueError(quoted(name) + QStringLiteral(" fehlt"));
    return *value;
}

QString textMember(const JsonValue& row, const QString& name)
{
    const JsonValue& value = requireMember(row, name);
    switch (value.type()) {
    case JsonValue::Type::String:
        return value.stringValue();
    case JsonValue::Type::Number:
        // A number is given as its source text, so 36 yields "36".
        return value.numberText();
    default:
        throw FormatValueError(quoted(name) + QStringLiteral(" ist kein Text"));
    }
}

qint32 integerMember(const JsonValue& row, const QString& name)
{
    const JsonValue& value = requireMember(row, name);
    QString text;
    if (value.type() == JsonValue::Type::String)
        text = value.stringValue();
    else if (value.type() == JsonValue::Type::Number)
        text = value.numberText();
    else
        throw FormatValueError(quoted(name) + QStringLiteral(" ist keine ganze Zahl"));
    // Strings and numbers both go through the same decimal parse, so "36" and 36 read alike.
    if (const auto number = parseDecimalInt(text))
        return *number;
    throw FormatValueError(quoted(name) + QStringLiteral(" ist keine ganze Zahl: ") + quoted(text));
}

bool truthMember(const JsonValue& row, const QString& name)
{
    const JsonValue& value = requireMember(row, name);
    if (value.type() == JsonValue::Type::Bool)
        return value.boolValue();
    QString text;
    if (value.type() == JsonValue::Type::Number)
        text = value.numberText();
    else if (value.type() == JsonValue::Type::String)
        text = value.stringValue();
    else
        throw FormatValueError(quoted(name) + QStringLiteral(" ist kein Wahrheitswert"));
    // The texts "TRUE" and "True" are accepted as well.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Decimal texts such as "1" or "0" decide by non-zero.
    if (const auto number = parseDecimalInt(text))
        return *number != 0;
    // A number whose text is no decimal integer is judged by its value, non-zero meaning yes.
    if (value.type() == JsonValue::Type::Number)
        return value.numberValue() != 0.0;
    throw FormatValueError(quoted(name) + QStringLiteral(" ist kein Wahrheitswert: ") + quoted(text));
}

QString foldAsciiLower(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return folded;
}
