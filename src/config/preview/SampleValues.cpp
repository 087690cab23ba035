#include "SampleValues.h"

#include "Expression.h"

#include <QHash>
#include <array>

namespace SampleValues {
namespace {

struct Person
{
    const char* startNr;
    const char* vorname;
    const char* nachname;
    const char* verein;
    const char* ak;
    const char* nation;
    const char* zeit;
    const char* geschlecht;
    const char* jahrgang;
    const char* platz;
};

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
        {"startnr", 0},     {"startnummer", 0}, {"bib", 0},        {"vorname", 1}, {"firstname", 1},
        {"nachname", 2},    {"lastname", 2},    {"name", 3},       {"flname", 3},  {"fullname", 3},
        {"verein", 4},      {"club", 4},        {"team", 4},       {"ak", 5},      {"altersklasse", 5},
        {"agegroup", 5},    {"nation", 6},      {"land", 6},       {"zeit", 7},    {"time", 7},
        {"endzeit", 7},     {"nettozeit", 7},   {"geschlecht", 8}, {"gender", 8},  {"jahrgang", 9},
        {"yearofbirth", 9}, {"platz", 10},      {"rang", 10},      {"rank", 10},
    };
    const auto found = names.constFind(field.trimmed().toLower());
    if (found == names.cend())
        return std::nullopt;
    switch (*found) {
    case 0:
        return QString::fromUtf8(p.startNr);
    case 1:
        return QString::fromUtf8(p.vorname);
    case 2:
        return QString::fromUtf8(p.nachname);
    case 3:
        return QString::fromUtf8(p.vorname) + u' ' + QString::fromUtf8(p.nachname);
    case 4:
        return QString::fromUtf8(p.verein);
    case 5:
        return QString::fromUtf8(p.ak);
    case 6:
        return QString::fromUtf8(p.nation);
    case 7:
        return QString::fromUtf8(p.zeit);
    case 8:
        return QString::fromUtf8(p.geschlecht);
    case 9:
        return QString::fromUtf8(p.jahrgang);
    default:
        return QString::fromUtf8(p.platz);
    }
}

const Person& person(int index)
{
    const int n = int(people.size());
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
    const QString value = formula->evaluate([&](const QString& field) {
        namesField = true;
        const std::optional<QString> known = fieldValue(field, p);
        knowsField = knowsField || known.has_value();
        return known.value_or(QString());
    });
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
