/*
 * Reads one JSON value with a recursive-descent Parser that walks a view of the text with a single
 * position and records the first error. parseValue chooses by the next character: objects and
 * arrays go to methods that call parseValue again with the nesting depth, while strings, numbers
 * and literals are read in place. Every method returns nullopt on failure, and its callers pass
 * that up unchanged. JsonValue holds the result as a type tag plus the one field that type uses,
 * built only by the make functions.
 */
#include "LenientJson.h"

#include <QLocale>

namespace {

// Deep enough for any real document, shallow enough that the recursion cannot exhaust the stack.
constexpr int MaxNesting = 512;

// Folds only A-Z, so "Name" matches "NAME" but an accented letter matches only itself; strings of
// different length never match.
bool sameAsciiCaseless(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z')
            y += 'a' - 'A';
        if (x != y)
            return false;
    }
    return true;
}

class Parser
{
public:
    explicit Parser(QStringView text) : m_text(text) {}

    std::optional<JsonValue> parseDocument()
    {
        skipWhitespace();
        std::optional<JsonValue> value = parseValue(0);
        if (!value)
            return std::nullopt;
        skipWhitespace();
        // Anything but white space after the value fails, so "1 2" at the top level is an error
        // even though items inside arrays need no commas.
        if (m_pos != m_text.size())
            return fail(QStringLiteral("Unerwartete Zeichen nach dem Ende"));
        return value;
    }

    JsonParseError error() const { return m_error; }

private:
    // Only the first message is kept, so a later fail cannot overwrite the position of the first.
    // A message reads, e.g., "Unerwartetes Zeichen an Position 5".
    std::nullopt_t fail(const QString& message)
    {
        // The position goes into the text too: callers often show only the message.
        if (m_error.message.isEmpty())
            m_error = JsonParseError{m_pos, QStringLiteral("%1 an Position %2").arg(message).arg(m_pos)};
        return std::nullopt;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // At the end peek gives 0, which matches no character a caller looks for, so checks on the
    // next character need no separate end test.
    char16_t peek() const { return atEnd() ? 0 : m_text.at(m_pos).unicode(); }

    void skipWhitespace()
    {
        while (!atEnd()) {
            const char16_t c = peek();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            ++m_pos;
        }
    }

    // Each opening bracket raises the depth by one: in "[[1]]" the outer array gets depth 1 and
    // the inner one depth 2, so the 513th nested bracket fails.
    std::optional<JsonValue> parseValue(int depth)
    {
        if (atEnd())
            return fail(QStringLiteral("Unerwartetes Ende"));
        switch (peek()) {
        case '{':
            return parseObject(depth + 1);
        case '[':
            return parseArray(depth + 1);
        case '"': {
            std::optional<QString> s = parseString();
            if (!s)
                return std::nullopt;
            return JsonValue::makeString(*s);
        }
        case 't':
            return parseLiteral(u"true", JsonValue::makeBool(true));
        case 'f':
            return parseLiteral(u"false", JsonValue::makeBool(false));
        case 'n':
            return parseLiteral(u"null", JsonValue::makeNull());
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                return parseNumber();
            return fail(QStringLiteral("Unerwartetes Zeichen"));
        }
    }

    std::optional<JsonValue> parseLiteral(QStringView word, JsonValue value)
    {
        // A word matches only as a whole token, so "nullx" fails, and the reported position then
        // lies after the word.
        if (m_text.mid(m_pos).startsWith(word)) {
            m_pos += word.size();
            if (atTokenEnd())
                return value;
        }
        return fail(QStringLiteral("Unbekanntes Wort"));
    }

    // A number or word must end where a token ends: "012" or "truex" are not two values.
    bool atTokenEnd() const
    {
        const char16_t c = peek();
        return !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
                 c == '+' || c == '-' || c == '_');
    }

    bool skipDigits()
    {
        const qsizetype start = m_pos;
        while (peek() >= '0' && peek() <= '9')
            ++m_pos;
        return m_pos > start;
    }

    // Follows JSON's number grammar: a single 0 or digits without a leading zero, an optional
    // fraction with at least one digit, and an optional exponent with an optional sign. "-3.5e2"
    // passes. "1." fails after the point, and "012" fails at the token-end check, since a digit
    // follows the 0.
    std::optional<JsonValue> parseNumber()
    {
        const qsizetype start = m_pos;
        if (peek() == '-')
            ++m_pos;
        if (peek() == '0') {
            ++m_pos;
        } else if (!skipDigits()) {
            return fail(QStringLiteral("Ziffer erwartet"));
        }
        if (peek() == '.') {
            ++m_pos;
            if (!skipDigits())
                return fail(QStringLiteral("Ziffer nach dem Dezimalpunkt erwartet"));
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_pos;
            if (peek() == '+' || peek() == '-')
                ++m_pos;
            if (!skipDigits())
                return fail(QStringLiteral("Ziffer im Exponenten erwartet"));
        }
        if (!atTokenEnd())
            return fail(QStringLiteral("Ungültige Zahl"));
        // The text is kept as written; numberValue converts it on demand.
        return JsonValue::makeNumber(m_text.mid(start, m_pos - start).toString());
    }

    std::optional<char16_t> parseHex4()
    {
        // With fewer than four code units left, or a non-hex digit, the result is nullopt and the
        // position is unchanged, so the error points at the first digit.
        if (m_text.size() - m_pos < 4)
            return std::nullopt;
        char16_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char16_t c = m_text.at(m_pos + i).unicode();
            int digit = 0;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return std::nullopt;
            value = char16_t(value * 16 + digit);
        }
        m_pos += 4;
        return value;
    }

    std::optional<QString> parseString()
    {
        ++m_pos; // opening quote
        QString result;
        while (true) {
            if (atEnd())
                return fail(QStringLiteral("Zeichenkette nicht abgeschlossen"));
            const char16_t c = peek();
            if (c == '"') {
                ++m_pos;
                return result;
            }
            // Raw control characters below 0x20 must be escaped as in standard JSON, so a literal
            // tab inside quotes fails.
            if (c < 0x20)
                return fail(QStringLiteral("Steuerzeichen in Zeichenkette"));
            if (c != '\\') {
                result.append(QChar(c));
                ++m_pos;
                continue;
            }
            ++m_pos;
            if (atEnd())
                return fail(QStringLiteral("Zeichenkette nicht abgeschlossen"));
            const char16_t escaped = peek();
            ++m_pos;
            switch (escaped) {
            case '"':
                result.append(u'"');
                break;
            case '\\':
                result.append(u'\\');
                break;
            case '/':
                result.append(u'/');
                break;
            case 'b':
                result.append(u'\b');
                break;
            case 'f':
                result.append(u'\f');
                break;
            case 'n':
                result.append(u'\n');
                break;
            case 'r':
                result.append(u'\r');
                break;
            case 't':
                result.append(u'\t');
                break;
            case 'u': {
                // Surrogate pairs arrive as two escapes; each code unit is kept as it is, so a
                // pair becomes its character and a lone half stays a lone half.
                std::optional<char16_t> unit = parseHex4();
                if (!unit)
                    return fail(QStringLiteral("Vier Hexadezimalziffern nach \\u erwartet"));
                result.append(QChar(*unit));
                break;
            }
            default:
                // Steps back so the reported position is that of the unknown escape letter.
                --m_pos;
                return fail(QStringLiteral("Unbekannte Escape-Sequenz"));
            }
        }
    }

    // Commas between members (and items) are optional; a comma with nothing after it is not.
    // Returns false at the closing bracket.
    bool nextEntry(char16_t close, bool first)
    {
        // `{"a":1 "b":2}` is read as two members, while `[1,]` and `[1,,2]` fail here. A comma
        // before the first entry is left for parseValue to reject. False means either the closing
        // bracket or a failure, and callers tell the two apart by m_error.
        skipWhitespace();
        if (peek() == close)
            return false;
        if (!first && peek() == ',') {
            ++m_pos;
            skipWhitespace();
            if (peek() == close || peek() == ',') {
                fail(QStringLiteral("Eintrag nach dem Komma erwartet"));
                return false;
            }
        }
        return true;
    }

    std::optional<JsonValue> parseObject(int depth)
    {
        if (depth > MaxNesting)
            return fail(QStringLiteral("Zu tief verschachtelt"));
        ++m_pos; // {
        QList<std::pair<QString, JsonValue>> members;
        for (bool first = true;; first = false) {
            if (!nextEntry('}', first))
                break;
            // The name must be a quoted string; at the end of the text the message says the object
            // is unclosed instead.
            if (peek() != '"')
                return fail(atEnd() ? QStringLiteral("Objekt nicht abgeschlossen")
                                    : QStringLiteral("Name eines Elements erwartet"));
            std::optional<QString> name = parseString();
            if (!name)
                return std::nullopt;
            skipWhitespace();
            if (peek() != ':')
                return fail(QStringLiteral("\":\" erwartet"));
            ++m_pos;
            skipWhitespace();
            std::optional<JsonValue> value = parseValue(depth);
            if (!value)
                return std::nullopt;
            // Repeated names are all kept in order; member() finds only the first.
            members.append({std::move(*name), std::move(*value)});
        }
        // Needed because nextEntry returns false both at '}' and after a failed comma check.
        if (!m_error.message.isEmpty())
            return std::nullopt;
        ++m_pos; // }
        return JsonValue::makeObject(std::move(members));
    }

    std::optional<JsonValue> parseArray(int depth)
    {
        if (depth > MaxNesting)
            return fail(QStringLiteral("Zu tief verschachtelt"));
        ++m_pos; // [
        QList<JsonValue> items;
        for (bool first = true;; first = false) {
            if (!nextEntry(']', first))
                break;
            std::optional<JsonValue> value = parseValue(depth);
            if (!value)
                return std::nullopt;
            items.append(std::move(*value));
        }
        if (!m_error.message.isEmpty())
            return std::nullopt;
        ++m_pos; // ]
        return JsonValue::makeArray(std::move(items));
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    JsonParseError m_error;
};

} // namespace

// The C locale reads '.' as the decimal point whatever the user's locale; text it cannot read
// gives 0.
double JsonValue::numberValue() const
{
    return QLocale::c().toDouble(m_text);
}

const JsonValue* JsonValue::member(QStringView name) const
{
    // A linear scan in member order, so with repeated names the first one wins.
    for (const auto& [memberName, value] : m_members) {
        if (sameAsciiCaseless(memberName, name))
            return &value;
    }
    return nullptr;
}

// makeNull is the default-constructed value. Each factory sets the type tag and only the field its
// type uses, leaving the others at their defaults.
JsonValue JsonValue::makeNull()
{
    return JsonValue();
}

JsonValue JsonValue::makeBool(bool b)
{
    JsonValue v;
    v.m_type = Type::Bool;
    v.m_bool = b;
    return v;
}

JsonValue JsonValue::makeNumber(const QString& text)
{
    JsonValue v;
    v.m_type = Type::Number;
    v.m_text = text;
    return v;
}

JsonValue JsonValue::makeString(const QString& s)
{
    JsonValue v;
    v.m_type = Type::String;
    v.m_text = s;
    return v;
}

JsonValue JsonValue::makeArray(QList<JsonValue> items)
{
    JsonValue v;
    v.m_type = Type::Array;
    v.m_items = std::move(items);
    return v;
}

JsonValue JsonValue::makeObject(QList<std::pair<QString, JsonValue>> members)
{
    JsonValue v;
    v.m_type = Type::Object;
    v.m_members = std::move(members);
    return v;
}

std::optional<JsonValue> parseLenientJson(QStringView text, JsonParseError* error)
{
    Parser parser(text);
    std::optional<JsonValue> value = parser.parseDocument();
    // `error` is written only on failure; a successful parse leaves it as the caller set it.
    if (!value && error)
        *error = parser.error();
    return value;
}
