/*
 * Runs the lenient JSON reader over the JSONTestSuite parsing files: every y_ file must parse,
 * while the n_ and i_ files only have to be read without crashing, with more than half of them
 * refused.
 */
#include "LenientJson.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QStringList suiteFiles(const QString& prefix)
{
    QDir dir(QStringLiteral(ZB_JSON_SUITE_DIR "/test_parsing"));
    // Files are picked by name prefix and sorted by name, so failures are reported in a stable
    // order.
    return dir.entryList({prefix + QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

std::optional<JsonValue> parseSuiteFile(const QString& name)
{
    QFile file(QStringLiteral(ZB_JSON_SUITE_DIR "/test_parsing/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file that cannot be opened counts as not parsed: it fails the y_ test and counts as
    // refused in the other.
    return parseLenientJson(QString::fromUtf8(file.readAll()));
}

} // namespace

TEST(JsonTestSuite, AcceptsEveryValidDocument)
{
    const QStringList files = suiteFiles(QStringLiteral("y_"));
    ASSERT_FALSE(files.isEmpty()) << "JSONTestSuite not found at " ZB_JSON_SUITE_DIR;
    for (const QString& name : files)
        EXPECT_TRUE(parseSuiteFile(name).has_value()) << name.toStdString();
}

TEST(JsonTestSuite, SurvivesInvalidAndUndecidedDocuments)
{
    const QStringList files = suiteFiles(QStringLiteral("n_")) + suiteFiles(QStringLiteral("i_"));
    ASSERT_FALSE(files.isEmpty()) << "JSONTestSuite not found at " ZB_JSON_SUITE_DIR;
    int rejected = 0;
    for (const QString& name : files) {
        if (!parseSuiteFile(name).has_value())
            ++rejected;
    }
    // Reaching this line is the point; most invalid documents should also be refused.
    EXPECT_GT(rejected, files.size() / 2);
}
