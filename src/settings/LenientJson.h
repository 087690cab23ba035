#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>

// The JSON reader for the column-format texts and the timing application's answers.
// Beyond RFC 8259 it accepts members (and array items) that follow one another without a
// separating comma; member names are looked up without regard to the case of A-Z.
// Member order is kept as written.
class JsonValue
{
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Type type() const { return m_type; }
    bool isObject() const { return m_type == Type::Object; }
    bool isArray() const { return m_type == Type::Array; }
    bool isString() const { return m_type == Type::String; }

    bool boolValue() const { return m_bool; }
    // Numbers keep their source text (e.g. "12", "-3.5e2"); numberValue() converts it.
    const QString& numberText() const { return m_text; }
    double numberValue() const;
    const QString& stringValue() const { return m_text; }

    const QList<JsonValue>& items() const { return m_items; }
    const QList<std::pair<QString, JsonValue>>& members() const { return m_members; }
    // First member whose name equals `name` when A-Z are folded; nullptr when there is none.
    const JsonValue* member(QStringView name) const;

    static JsonValue makeNull();
    static JsonValue makeBool(bool b);
    static JsonValue makeNumber(const QString& text);
    static JsonValue makeString(const QString& s);
    static JsonValue makeArray(QList<JsonValue> items);
    static JsonValue makeObject(QList<std::pair<QString, JsonValue>> members);

private:
    Type m_type = Type::Null;
    bool m_bool = false;
    QString m_text;
    QList<JsonValue> m_items;
    QList<std::pair<QString, JsonValue>> m_members;
};

struct JsonParseError
{
    qsizetype position = 0; // offset in UTF-16 code units
    QString message;
};

// Parses one JSON value (surrounding white space allowed, nothing else after it).
// Never throws; returns nullopt and fills `error` (when given) on bad input.
std::optional<JsonValue> parseLenientJson(QStringView text, JsonParseError* error = nullptr);
