/*
 * Tests Expression, which parses a field formula once and evaluates it against a lookup function
 * that maps field names to text.
 */
#include "Expression.h"

#include <gtest/gtest.h>

namespace {

// Gives fixed values for three names; every other name, Unknown included, gives an empty string.
QString lookup(const QString& field)
{
    if (field == QLatin1String("Bib"))
        return QStringLiteral("17");
    if (field == QLatin1String("Club"))
        return QStringLiteral("TSV Süd");
    if (field == QLatin1String("Long Name"))
        return QStringLiteral("x");
    return {};
}

} // namespace

TEST(Expression, EvaluatesFieldsLiteralsAndJoins)
{
    const struct
    {
        const char* expr;
        const char* value;
    } cases[] = {
        {"Bib", "17"},
        {"[Club]", "TSV Süd"},
        {"[ Long Name ]", "x"},
        {"\"Team \"&&[Club]", "Team TSV Süd"},
        {"Bib & \"/\" & Club", "17/TSV Süd"},
        {"\"say \\\"hi\\\"\"", "say \"hi\""},
        {"\"back\\slash\\n\"", "back\\slash\\n"},
        {"Unknown", ""},
        {"Unknown&\"!\"", "!"},
        {"  ", ""},
    };
    for (const auto& c : cases) {
        QString error;
        const auto e = Expression::parse(QString::fromUtf8(c.expr), &error);
        ASSERT_TRUE(e) << c.expr << ": " << error.toStdString();
        EXPECT_EQ(e->evaluate(lookup), QString::fromUtf8(c.value)) << c.expr;
    }
}

TEST(Expression, RejectsWhatIsNoFormula)
{
    // Refused: an unclosed quote or bracket, two operands with no join, a join missing an operand
    // on either side, a stray closing bracket, and three ampersands.
    for (const char* bad : {"\"open", "[Club", "Bib Club", "Bib &", "& Bib", "Bib]", "Bib&&&Club"}) {
        QString error;
        EXPECT_FALSE(Expression::parse(QString::fromUtf8(bad), &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}
