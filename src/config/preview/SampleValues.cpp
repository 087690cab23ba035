/*
 * Supplies made-up participant values for the preview. Each field-list item is parsed as an
 * expression and evaluated, with field names looked up in a fixed table of four people. person()
 * wraps any index, negative ones included, onto that table. lines() builds one row per index and
 * uses the fallback where an item has no value; participant() pairs each item with its value, or
 * with its own text.
 */
#include "SampleValues.h"

#include "Expression.h"

#include <QHash>
#include <array>

namespace SampleValues {
namespace {

// What each made-up participant has; the full name is made of first and last name.
enum Value { StartNr, Vorname, Nachname, Verein, Ak, Nation, Zeit, Geschlecht, Jahrgang, Platz, ValueCount };
// Marks the full-name entry in the lookup table; it is one past the last array index, so it never
// indexes a Person.
constexpr int kFullName = ValueCount;

using Person = std::array<const char*, ValueCount>;

constexpr std::array<Person, 4> people{{
    {"1047", "Maximilian", "Schneider-Hohenberg", "LG Schwarzwald-Baar Triathlon", "M35", "GER", "1:23:45.6",
     "M", "1988", "1"},
    {"312", "Anna-Lena", "Müller", "TSV Oberammergau 1863 e.V.", "W30", "AUT", "1:24:02.1", "W", "1993", "2"},
    {"2088", "Jean-Philippe", "Dubois-Lefèvre", "Club Athlétique Strasbourg", "M40", "FRA", "1:24:17.9", "M",
     "1982", "3"},
    {"7", "Lena", "Ott", "SC Zürich", "WHK", "SUI", "1:25:00.0", "W", "2001", "4"},
}};

// The names an operator writes for each value (compared in lower case), the timing
// application's own names included.
std::optional<QString> fieldValue(const QString& field, const Person& p)
{
    static const QHash<QString, int> names{
        {"startnr", StartNr},
        {"startnummer", StartNr},
        {"bib", StartNr},
        {"vorname", Vorname},
        {"firstname", Vorname},
        {"nachname", Nachname},
        {"lastname", Nachname},
        {"name", kFullName},
        {"flname", kFullName},
        {"fullname", kFullName},
        {"verein", Verein},
        {"club", Verein},
        {"team", Verein},
        {"ak", Ak},
        {"altersklasse", Ak},
        {"agegroup", Ak},
        {"nation", Nation},
        {"land", Nation},
        {"zeit", Zeit},
        {"time", Zeit},
        {"endzeit", Zeit},
        {"nettozeit", Zeit},
        {"geschlecht", Geschlecht},
        {"gender", Geschlecht},
        {"jahrgang", Jahrgang},
        {"yearofbirth", Jahrgang},
        {"platz", Platz},
        {"rang", Platz},
        {"rank", Platz},
    };
    // The lookup trims and lower-cases the name, so " StartNr " matches "startnr".
    const auto found = names.constFind(field.trimmed().toLower());
    if (found == names.cend())
        return std::nullopt;
    if (*found == kFullName)
        return QString::fromUtf8(p[Vorname]) + u' ' + QString::fromUtf8(p[Nachname]);
    return QString::fromUtf8(p[size_t(*found)]);
}

const Person& person(int index)
{
    const int n = int(people.size());
    // The double modulo keeps negative indexes in range: index -1 with 4 people gives ((-1 % 4) +
    // 4) % 4 = 3.
    return people[size_t(((index % n) + n) % n)];
}

} // namespace

int participantCount()
{
    return int(people.size());
}

std::optional<QString> valueOf(const QString& item, int index)
{
    const std::optional<Expression> formula = Expression::parse(item);
    if (!formula)
        return std::nullopt;
    const Person& p = person(index);
    bool namesField = false;
    bool knowsField = false;
    // The callback records whether any field was named and whether any of them was known; unknown
    // fields evaluate as empty strings.
    const QString value = formula->evaluate([&](const QString& field) {
        namesField = true;
        const std::optional<QString> known = fieldValue(field, p);
        knowsField = knowsField || known.has_value();
        return known.value_or(QString());
    });
    // Only a formula whose every named field is unknown is rejected; a literal-only formula, or
    // one with at least one known field, keeps its value.
    if (namesField && !knowsField)
        return std::nullopt;
    return value;
}

QList<QStringList> lines(const QStringList& items, const QStringList& fallback, int count)
{
    QList<QStringList> result;
    for (int line = 0; line < count; ++line) {
        QStringList values;
        for (qsizetype i = 0; i < items.size(); ++i)
            values.append(valueOf(items[i], line).value_or(fallback.value(i)));
        result.append(values);
    }
    return result;
}

QList<QPair<QString, QString>> participant(const QStringList& items, int index)
{
    QList<QPair<QString, QString>> fields;
    for (const QString& item : items)
        fields.append({item, valueOf(item, index).value_or(item)});
    return fields;
}

} // namespace SampleValues
