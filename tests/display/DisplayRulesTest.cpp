/*
 * Checks the display's pure helper rules on their own, with no window or timer: pixel-to-point
 * rounding, column width text, bottom band arithmetic, row count truncation, the logo time-out
 * rule, status stamps and key mapping. Each test passes fixed inputs to one free function and
 * compares the result, so a change to any rule shows up here before any window test runs.
 */
#include "KeyCommands.h"
#include "LayoutArithmetic.h"
#include "StatusText.h"
#include "TimeoutRule.h"

#include <gtest/gtest.h>

TEST(LayoutArithmetic, PixelsToPointsRoundsThreeQuartersOfAPixel)
{
    // 100 px -> 74.4999975 pt; 2 px -> 0.9999975; 0 px -> -0.5000025.
    const std::pair<int, int> cases[] = {{100, 74}, {2, 1}, {0, -1}, {1, 0}, {134, 100}, {38, 28}};
    for (const auto& [pixels, points] : cases)
        EXPECT_EQ(PixelsToPoints(pixels), points) << pixels;
}

// Only the low eight bits count: 300 & 0xFF is 44, giving 44 x's. A trailing space is always
// added, so 0 yields a lone space.
TEST(LayoutArithmetic, ColumnWidthTextUsesLowEightBits)
{
    EXPECT_EQ(ColumnWidthText(0), QStringLiteral(" "));
    EXPECT_EQ(ColumnWidthText(5), QStringLiteral("xxxxx "));
    EXPECT_EQ(ColumnWidthText(300), QString(44, QLatin1Char('x')) + QLatin1Char(' '));
}

// The half difference truncates: (25 - 19) / 2 is 3, and (19 - 24) / 2 is -2.5, which becomes -2.
TEST(LayoutArithmetic, BottomBandOfTheDesign)
{
    EXPECT_EQ(bottomBandHeight(19, 25, 13), 43);
    EXPECT_EQ(logoHalfDifference(25, 19), 3);
    EXPECT_EQ(logoHalfDifference(19, 24), -2); // toward zero
    // 1080 - 43 = 1037 px for 12 rows: 86 px per row, about 65 points at 96 dpi.
    EXPECT_EQ(estimatedFontPoints(1037, 12, 96.0), 65);
}

// 300 - 256 leaves 44, and 256 wraps to 0, so a large setting can give a count of zero.
TEST(LayoutArithmetic, RowCountKeepsLowEightBits)
{
    EXPECT_EQ(rowCountFromSetting(300), 44);
    EXPECT_EQ(rowCountFromSetting(12), 12);
    EXPECT_EQ(rowCountFromSetting(256), 0);
}

TEST(TimeoutRule, EmptyLinesDecideTheLogoTimeout)
{
    struct Case
    {
        qint32 logo, empty;
        quint8 rows;
        qint32 expectedLogo;
    };
    // With an empty-line interval of 0 the configured value is kept. In the case 12 x 5 = 60, the
    // product equals the configured 60, so that case cannot tell replacing from keeping.
    const Case cases[] = {
        {60, 5, 20, 100}, // rows x interval replaces the configured logo time-out
        {0, 5, 20, 0},    // a logo time-out of 0 stays off
        {-3, 5, 20, -3},  // so does a negative one
        {120, 0, 12, 120}, {60, 5, 12, 60}, {30, 0, 44, 30},
    };
    for (const Case& c : cases) {
        // The empty-line interval always passes through the rule unchanged.
        const Timeouts t = applyTimeoutRule({c.logo, c.empty}, c.rows);
        EXPECT_EQ(t.logo, c.expectedLogo) << c.logo << " " << c.empty;
        EXPECT_EQ(t.emptyLine, c.empty);
    }
    EXPECT_EQ(timeoutMilliseconds(120), 120000);
    // Multiplying by 1000 would overflow an int here, so the largest int comes back instead.
    EXPECT_EQ(timeoutMilliseconds(2147483647), 2147483647); // kept within the timer's range
}

// The stamp is zero-padded to hh:mm:ss.zzz and ends in a space. The label adds one more space, the
// log line adds "-> ", and an invalid time gives an empty stamp.
TEST(StatusText, StampLabelAndLogLine)
{
    const QString stamp = StatusTimeStamp(QTime(14, 3, 7, 500));
    EXPECT_EQ(stamp, QStringLiteral("14:03:07.500 "));
    EXPECT_EQ(statusLabelText(stamp, QStringLiteral("abc")), QStringLiteral("14:03:07.500  abc"));
    EXPECT_EQ(statusLogLine(stamp, QStringLiteral("abc")), QStringLiteral("14:03:07.500 -> abc"));
    EXPECT_EQ(StatusTimeStamp(QTime(8, 5, 9, 42)), QStringLiteral("08:05:09.042 "));
    EXPECT_EQ(StatusTimeStamp(QTime()), QString());
}

// Any extra modifier beside Alt, or a key with no mapping, gives None.
TEST(KeyCommands, OnlyExactlyAltActsOnKeyDown)
{
    EXPECT_EQ(keyDownCommand(Qt::Key_D, Qt::AltModifier), KeyDownCommand::ToggleLog);
    EXPECT_EQ(keyDownCommand(Qt::Key_T, Qt::AltModifier), KeyDownCommand::TestLine);
    EXPECT_EQ(keyDownCommand(Qt::Key_E, Qt::AltModifier), KeyDownCommand::OpenConfigTool);
    EXPECT_EQ(keyDownCommand(Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier), KeyDownCommand::None);
    EXPECT_EQ(keyDownCommand(Qt::Key_D, Qt::AltModifier | Qt::ControlModifier), KeyDownCommand::None);
    EXPECT_EQ(keyDownCommand(Qt::Key_D, Qt::NoModifier), KeyDownCommand::None);
    EXPECT_EQ(keyDownCommand(Qt::Key_X, Qt::AltModifier), KeyDownCommand::None);
}

// The second argument says whether the info window is in use. Digits come back as their character,
// Escape closes the window, and other keys do nothing.
TEST(KeyCommands, DigitsAndEscapeOnlyWithTheInfoWindow)
{
    EXPECT_EQ(keyUpCommand(Qt::Key_7, false).kind, KeyUpCommand::Kind::None);
    EXPECT_EQ(keyUpCommand(Qt::Key_Escape, false).kind, KeyUpCommand::Kind::None);
    const KeyUpCommand seven = keyUpCommand(Qt::Key_7, true);
    EXPECT_EQ(seven.kind, KeyUpCommand::Kind::Digit);
    EXPECT_EQ(seven.digit, QLatin1Char('7'));
    EXPECT_EQ(keyUpCommand(Qt::Key_0, true).digit, QLatin1Char('0'));
    EXPECT_EQ(keyUpCommand(Qt::Key_Escape, true).kind, KeyUpCommand::Kind::CloseInfo);
    EXPECT_EQ(keyUpCommand(Qt::Key_A, true).kind, KeyUpCommand::Kind::None);
}
