/*
 * Tests FieldNames::translateFieldText, which rewrites German field names in a comma-separated
 * field list to their English names and leaves the rest of the text exactly as written.
 */
#include "FieldNames.h"

#include <gtest/gtest.h>

TEST(FieldNames, TranslatesGermanNamesAndKeepsEverythingElse)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"InsertResult,Startnr,Vorname,Nachname", "InsertResult,Bib,FirstName,LastName"},
        {"STARTNR,startnr,StartNr,Bib", "Bib,Bib,Bib,Bib"},
        {"Name, Verein,AK,Geschlecht,Nation,Zeit", "FullName, Club,AgeGroup,Gender,Nation,Time"},
        {"Ergebnis,EF,Jahrgang", "ResultName,ResultName,YearOfBirth"},
        {"BIB,FLNAME,Unbekannt,,", "BIB,FLNAME,Unbekannt,,"},
        {"Startnr,\"Team \"&&[Verein]", "Bib,\"Team \"&&[Club]"},
        {"\"Verein, Zeit\"&[ Zeit ]", "\"Verein, Zeit\"&[ Time ]"},
        {"\"a\\\"Verein\"&Vorname", "\"a\\\"Verein\"&FirstName"},
        {"[Verein", "[Verein"},
        {"", ""},
    };
    // Matching ignores letter case, and several German names can map to one English name. Quoted
    // literals, escaped quotes, unknown names, empty entries and an unclosed bracket pass through
    // unchanged; a bracketed name keeps its blanks.
    for (const auto& c : cases)
        EXPECT_EQ(FieldNames::translateFieldText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}
