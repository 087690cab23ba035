// Lenient JSON reader: any text. A document it accepts, written back as plain JSON, must read
// back to the same value.
#include "ColumnFormatText.h"
#include "LenientJson.h"

#include <cstdlib>

namespace {

// Writes a JsonValue as compact standard JSON, recursing into arrays and objects; numbers are
// written as numberText returns them, so the check below compares spelling as well as value.
QString written(const JsonValue& value)
{
    switch (value.type()) {
    case JsonValue::Type::Null:
        return QStringLiteral("null");
    case JsonValue::Type::Bool:
        return value.boolValue() ? QStringLiteral("true") : QStringLiteral("false");
    case JsonValue::Type::Number:
        return value.numberText();
    case JsonValue::Type::String:
        return jsonQuoted(value.stringValue());
    case JsonValue::Type::Array: {
        QStringList items;
        for (const JsonValue& item : value.items())
            items.append(written(item));
        return u'[' + items.join(u',') + u']';
    }
    case JsonValue::Type::Object: {
        QStringList members;
        // Members are written in the order members() yields them, so the two writings compared
        // below match only if that order is stable across a parse.
        for (const auto& [name, member] : value.members())
            members.append(jsonQuoted(name) + u':' + written(member));
        return u'{' + members.join(u',') + u'}';
    }
    }
    return QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    JsonParseError error;
    const std::optional<JsonValue> value = parseLenientJson(text, &error);
    if (!value) {
        // A rejected text must still give a non-empty message and a position from 0 to text.size()
        // inclusive; for the 3-character text "[1," an error at the end may be 3.
        if (error.position < 0 || error.position > text.size() || error.message.isEmpty())
            std::abort();
        return 0;
    }
    const QString once = written(*value);
    const std::optional<JsonValue> again = parseLenientJson(once);
    // Rather than comparing values, the accepted value is written, parsed again and written again;
    // both writings must be equal.
    if (!again || written(*again) != once)
        std::abort();
    if (value->isObject()) {
        for (const auto& [name, member] : value->members()) {
            // For each listed name, member() must find a member; with a repeated name this checks
            // only that some member is found.
            if (value->member(name) == nullptr)
                std::abort();
        }
    }
    return 0;
}
