/*
 * Reads the looks of the start-number info window from two lenient-JSON texts, and turns field
 * values into display text. parse folds each text to lower case and keeps it only if it is an
 * object. readStandardFormat then takes the default look from the first member of the standard
 * part, and readFieldFormat lays one per-field member, taken by position, over a previous look.
 * Reading a member throws MemberError; readLook catches it, so callers only receive a message.
 */
#include "StartNrInfoFormat.h"

#include "ColumnFormatText.h"
#include "Options.h"

#include <QRegularExpression>

namespace {

// Reading stops at the first bad value; the message names the member so that the operator can
// find it in the settings.
struct MemberError
{
    QString message;
};

// A string gives its value and a number gives its source text, so "farbe": 255 and "farbe": "255"
// read the same. Any other type, a missing member or a non-object throws.
QString memberText(const JsonValue& object, const QString& name)
{
    if (!object.isObject())
        throw MemberError{QStringLiteral("Format ist kein JSON-Objekt")};
    const JsonValue* value = object.member(name);
    if (!value)
        throw MemberError{QStringLiteral("\"%1\" fehlt").arg(name)};
    if (value->type() == JsonValue::Type::String || value->type() == JsonValue::Type::Number)
        return value->type() == JsonValue::Type::String ? value->stringValue() : value->numberText();
    throw MemberError{QStringLiteral("\"%1\" ist kein Text").arg(name)};
}

int memberInt(const JsonValue& object, const QString& name)
{
    // The text is trimmed before parsing, so " 12 " gives 12.
    const QString text = memberText(object, name);
    if (const std::optional<qint32> n = parseDecimalInt(text.trimmed()))
        return *n;
    throw MemberError{QStringLiteral("\"%1\" ist keine gültige Ganzzahl (%2)").arg(text, name)};
}

} // namespace

InfoFormats InfoFormats::parse(const QString& textStandard, const QString& fieldFormats)
{
    const auto objectOf = [](const QString& text) -> std::optional<JsonValue> {
        // Lowering the whole text lets member names match in any case, and lowers the values too,
        // such as font names.
        std::optional<JsonValue> value = parseLenientJson(text.toLower());
        if (value && value->isObject())
            return value;
        return std::nullopt;
    };
    return {objectOf(textStandard), objectOf(fieldFormats)};
}

bool isFormatBoldWord(const QString& text)
{
    const QString word = text.toLower();
    return word == QLatin1String("ja") || word == QLatin1String("true") || word == QLatin1String("1");
}

namespace {

// Font, size, colour, bold in this order into `format`; at the first bad value the rest keeps
// what `format` held, and `error` says why.
void readLook(const JsonValue& value, const std::optional<QString>& fontName, const QString& sizeKey,
              InfoFieldFormat& format, QString* error)
{
    try {
        // Each member is stored as soon as it is read. A throw at "farbe" therefore keeps the font
        // and size just set, and leaves colour and bold as they were.
        format.fontName = fontName ? *fontName : memberText(value, QStringLiteral("schriftname"));
        format.size = memberInt(value, sizeKey);
        format.color = HexTextToColor(memberText(value, QStringLiteral("farbe")));
        format.bold = isFormatBoldWord(memberText(value, QStringLiteral("fett")));
    } catch (const MemberError& e) {
        if (error)
            *error = e.message;
    }
}

} // namespace

InfoFieldFormat readStandardFormat(const std::optional<JsonValue>& standard, QString* error)
{
    InfoFieldFormat format;
    if (!standard || standard->members().isEmpty())
        return format;
    // The member name itself is the font, passed in as fontName, so "schriftname" is not read for
    // the standard format.
    const auto& [name, value] = standard->members().first();
    readLook(value, name, QStringLiteral("groesse"), format, error);
    return format;
}

std::optional<InfoFieldFormat> readFieldFormat(const std::optional<JsonValue>& perField, qsizetype index,
                                               const InfoFieldFormat& previous, QString* error)
{
    if (!perField || index < 0 || index >= perField->members().size())
        return std::nullopt;
    InfoFieldFormat format = previous;
    readLook(perField->members().at(index).second, std::nullopt, QStringLiteral("schriftgroesse"), format,
             error);
    return format;
}

QString withLineBreaks(QString text)
{
    // The pattern is a literal backslash followed by n or N. A text holding a, backslash, n, b
    // becomes a, CR LF, b.
    static const QRegularExpression backslashN(QStringLiteral("\\\\[nN]"));
    return text.replace(backslashN, QStringLiteral("\r\n"));
}

namespace {

// Writes nested values in JSON form: strings quoted and null as "null". Booleans and numbers go to
// jsonValueText, and arrays and objects recurse here, so [1,"a",null] is written as [1,"a",null].
QString compactJson(const JsonValue& value)
{
    switch (value.type()) {
    case JsonValue::Type::Null:
        return QStringLiteral("null");
    case JsonValue::Type::String:
        return jsonQuoted(value.stringValue());
    case JsonValue::Type::Array: {
        QStringList parts;
        for (const JsonValue& item : value.items())
            parts << compactJson(item);
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case JsonValue::Type::Object: {
        QStringList parts;
        for (const auto& [name, item] : value.members())
            parts << jsonQuoted(name) + QLatin1Char(':') + compactJson(item);
        return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    default:
        return jsonValueText(value);
    }
}

} // namespace

// Only the top level differs from compactJson: a string comes without quotes and null as an empty
// text, while inside an array or object both keep their JSON form.
QString jsonValueText(const JsonValue& value)
{
    switch (value.type()) {
    case JsonValue::Type::Null:
        return {};
    case JsonValue::Type::Bool:
        return value.boolValue() ? QStringLiteral("true") : QStringLiteral("false");
    case JsonValue::Type::Number:
        return value.numberText();
    case JsonValue::Type::String:
        return value.stringValue();
    default:
        return compactJson(value);
    }
}
