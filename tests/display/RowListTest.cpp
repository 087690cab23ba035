#include "RowList.h"

#include "ColumnTabStops.h"
#include "FontFitting.h"
#include "HeadingLine.h"
#include "LayoutArithmetic.h"
#include "TTransparentRichEdit.h"
#include "TextCut.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
const QString kFont = QStringLiteral("DejaVu Sans");

SF format(int nr, QChar alignment, int chars, ColorRef color = 0x00FFFF, bool bold = false, int size = 20)
{
    SF f;
    f.nr = nr;
    f.schriftname = kFont;
    f.schriftgroesse = size;
    f.farbe = color;
    f.fett = bold;
    f.ausrichtung = alignment;
    f.anzahlzeichen = chars;
    return f;
}

struct TextRun
{
    QString text;
    QTextCharFormat format;
};

QList<TextRun> runsOf(const QTextBlock& block)
{
    QList<TextRun> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Split fragments so that each tab and each text is one entry.
        QString text = fragment.text();
        qsizetype start = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == QLatin1Char('\t')) {
                if (i > start)
                    runs.append({text.mid(start, i - start), fragment.charFormat()});
                if (i < text.size())
                    runs.append({QStringLiteral("\t"), fragment.charFormat()});
                start = i + 1;
            }
        }
    }
    return runs;
}

// A list of 1000 x 600 pixels with its tab stops computed as the layout does.
class RowListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        edit.resize(1000, 600);
        rows.setBaseFont(kFont);
        rows.setFittedSize(30);
        rows.setFormats(&formats);
    }
    void plan(int columns)
    {
        const ColumnTabPlan p =
            SetColumnTabStops(formats, columns, rows.fittedSize(), edit.width(), edit.viewport());
        stops = p.stops;
        rows.setTabStops(toDocumentTabs(p.stops));
        rows.setUnformattedLastWidth(p.unformattedLastWidth);
        rows.clear();
    }
    int advance(const SF& f, const QString& text) const
    {
        return QFontMetrics(columnFont(f.schriftname, std::min(f.schriftgroesse, rows.fittedSize()), f.fett),
                            edit.viewport())
            .horizontalAdvance(text);
    }

    TTransparentRichEdit edit;
    ColumnFormatList formats;
    RowList rows{edit};
    QList<TabStopPoints> stops;
};
} // namespace

TEST_F(RowListTest, TabStopsOfTwoColumnsRightThenLeft)
{
    formats.append(format(1, QLatin1Char('r'), 5));
    formats.append(format(2, QLatin1Char('l'), 8));
    plan(2);
    const int w1 = advance(formats[0], ColumnWidthText(5));
    const int t1 = PixelsToPoints(w1);
    ASSERT_EQ(stops.size(), 3);
    EXPECT_EQ(stops[0].points, t1);
    EXPECT_EQ(stops[0].type, QTextOption::RightTab);
    EXPECT_EQ(stops[1].points, t1 + 1);
    EXPECT_EQ(stops[1].type, QTextOption::LeftTab);
    EXPECT_EQ(stops[2].points, 1000 + 10);
    EXPECT_EQ(stops[2].type, QTextOption::RightTab);
    EXPECT_EQ(formats[0].maxbreitepixel, w1);
    EXPECT_EQ(formats[1].maxbreitepixel, advance(formats[1], ColumnWidthText(8)));
    // The document holds the positions in pixels.
    const auto tabs = edit.document()->firstBlock().blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_DOUBLE_EQ(tabs[0].position, t1 * 4.0 / 3.0);
}

TEST_F(RowListTest, MissingFormatsGetNoStopExceptTheLastColumn)
{
    formats.append(format(1, QLatin1Char('l'), 4));
    formats.append(format(3, QLatin1Char('m'), 6));
    plan(3);
    const int t1 = PixelsToPoints(advance(formats[0], ColumnWidthText(4)));
    const int t3 = PixelsToPoints(advance(formats[1], ColumnWidthText(6)));
    ASSERT_EQ(stops.size(), 3);
    EXPECT_EQ(stops[0].points, 1);
    EXPECT_EQ(stops[1].points, t1 + t3 / 2); // column 3 starts where column 1 ended
    EXPECT_EQ(stops[1].type, QTextOption::CenterTab);

    // Without a format for the last column it starts left-aligned after column 1 and may use
    // the rest of the line.
    formats.clear();
    formats.append(format(1, QLatin1Char('l'), 4));
    plan(2);
    ASSERT_EQ(stops.size(), 3);
    EXPECT_EQ(stops[1].points, t1 + 1);
    EXPECT_EQ(stops[1].type, QTextOption::LeftTab);
    rows.writeLine({QStringLiteral("1"), QStringLiteral("Zielankunft")});
    const QList<TextRun> runs = runsOf(edit.document()->firstBlock());
    ASSERT_EQ(runs.size(), 4); // "1", tab, text, final tab
    EXPECT_EQ(runs[2].text, QStringLiteral("Zielankunft"));
    EXPECT_EQ(runs[2].format.fontFamilies().toStringList(), QStringList{kFont});
    EXPECT_EQ(runs[2].format.fontPointSize(), 30);
    EXPECT_EQ(runs[2].format.fontWeight(), QFont::Bold);
}

TEST_F(RowListTest, UnknownAlignmentLetterIsLeft)
{
    formats.append(format(1, QLatin1Char('x'), 4));
    plan(1);
    EXPECT_EQ(stops[0].points, 1);
    EXPECT_EQ(stops[0].type, QTextOption::LeftTab);
    rows.writeLine({QStringLiteral("12")});
    EXPECT_EQ(edit.document()->firstBlock().text(), QStringLiteral("12\t"));
}

TEST_F(RowListTest, LineStructureRunsAndLeadingTab)
{
    formats.append(format(1, QLatin1Char('r'), 5, 0x0000FF, true, 20));
    formats.append(format(2, QLatin1Char('l'), 10, 0x00FF00, false, 80)); // larger than the fitted size
    plan(2);
    rows.writeLine({QStringLiteral("42"), QStringLiteral("Anna")});
    EXPECT_EQ(edit.document()->blockCount(), 1); // no break in an empty list
    const QList<TextRun> runs = runsOf(edit.document()->firstBlock());
    ASSERT_EQ(runs.size(), 5);
    EXPECT_EQ(runs[0].text, QStringLiteral("\t")); // column 1 is right-aligned: leading tab
    EXPECT_EQ(runs[1].text, QStringLiteral("42"));
    EXPECT_EQ(runs[1].format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(runs[1].format.fontWeight(), QFont::Bold);
    EXPECT_EQ(runs[1].format.fontPointSize(), 20);
    EXPECT_EQ(runs[2].text, QStringLiteral("\t"));
    EXPECT_EQ(runs[3].text, QStringLiteral("Anna"));
    EXPECT_EQ(runs[3].format.foreground().color(), QColor(0, 255, 0));
    EXPECT_EQ(runs[3].format.fontWeight(), QFont::Normal);
    EXPECT_EQ(runs[3].format.fontPointSize(), 30); // at most the fitted size
    EXPECT_EQ(runs[4].text, QStringLiteral("\t"));
    for (const TextRun& run : runs)
        EXPECT_EQ(run.format.background().style(), Qt::NoBrush); // white: no band

    // Left-aligned first column: no leading tab; a second line adds the break.
    formats[0].ausrichtung = QLatin1Char('l');
    rows.writeLine({QStringLiteral("7"), QStringLiteral("Ben")});
    ASSERT_EQ(edit.document()->blockCount(), 2);
    EXPECT_EQ(edit.document()->firstBlock().text(), QStringLiteral("7\tBen\t"));
    EXPECT_EQ(edit.document()->lastBlock().text(), QStringLiteral("\t42\tAnna\t"));
    // Every line keeps the column tab stops.
    EXPECT_EQ(edit.document()->firstBlock().blockFormat().tabPositions().size(), 3);
    EXPECT_EQ(edit.document()->lastBlock().blockFormat().tabPositions().size(), 3);
}

TEST_F(RowListTest, TrimsToTheLineLimitKeepingTheNewest)
{
    formats.append(format(1, QLatin1Char('l'), 5));
    plan(1);
    rows.setLineLimit(3);
    for (int i = 1; i <= 4; ++i) {
        rows.writeLine({QString::number(i)});
        rows.trimToLimit();
    }
    EXPECT_EQ(rows.lineCount(), 3);
    QStringList texts;
    for (QTextBlock b = edit.document()->firstBlock(); b.isValid(); b = b.next())
        texts.append(b.text());
    EXPECT_EQ(texts, (QStringList{"4\t", "3\t", "2\t", ""})); // the break above the deleted line stays
}

TEST_F(RowListTest, EmptyLinesCountAndTrailingEmptyParagraph)
{
    formats.append(format(1, QLatin1Char('l'), 5));
    plan(1);
    rows.setLineLimit(3);
    EXPECT_EQ(rows.lineCount(), 0);
    rows.InsertLineBreak(); // the empty-line timer on an empty list
    EXPECT_EQ(rows.lineCount(), 1);
    rows.writeLine({QStringLiteral("1")});
    EXPECT_EQ(rows.lineCount(), 2);
    for (int i = 0; i < 5; ++i) {
        rows.InsertLineBreak();
        rows.trimToLimit();
    }
    EXPECT_EQ(rows.lineCount(), 3);
    EXPECT_EQ(edit.document()->toPlainText(), QStringLiteral("\n\n\n")); // the row was pushed out
}

TEST_F(RowListTest, BandsAlternateAndCoverEveryRunAndTab)
{
    formats.append(format(1, QLatin1Char('m'), 5));
    formats.append(format(2, QLatin1Char('l'), 5));
    plan(2);
    rows.setSecondLineColor(QColor(255, 0, 0));
    rows.writeLine({QStringLiteral("1"), QStringLiteral("a")});
    rows.flipSecondLine();
    rows.writeLine({QStringLiteral("2"), QStringLiteral("b")});
    rows.flipSecondLine();
    for (const TextRun& run : runsOf(edit.document()->firstBlock()))
        EXPECT_EQ(run.format.background().color(), QColor(255, 0, 0)) << run.text.toStdString();
    for (const TextRun& run : runsOf(edit.document()->lastBlock()))
        EXPECT_EQ(run.format.background().style(), Qt::NoBrush);
    // After an empty line from the timer the next line has no band.
    rows.setSecondLine(false);
    rows.InsertLineBreak();
    rows.writeLine({QStringLiteral("3"), QStringLiteral("c")});
    for (const TextRun& run : runsOf(edit.document()->firstBlock()))
        EXPECT_EQ(run.format.background().style(), Qt::NoBrush);
}

TEST_F(RowListTest, CutsAtExactlyTheColumnWidth)
{
    formats.append(format(1, QLatin1Char('l'), 5));
    plan(1);
    const QString text = QStringLiteral("Mustermann-Lüdenscheid");
    const int exact = advance(formats[0], text);
    formats[0].maxbreitepixel = exact;
    rows.writeLine({text});
    EXPECT_EQ(runsOf(edit.document()->firstBlock())[0].text, text);

    formats[0].maxbreitepixel = exact - 1;
    rows.clear();
    rows.writeLine({text});
    const QString cut = runsOf(edit.document()->firstBlock())[0].text;
    EXPECT_TRUE(cut.endsWith(QStringLiteral("..."))) << cut.toStdString();
    EXPECT_LE(advance(formats[0], cut), exact - 1);
    EXPECT_TRUE(text.startsWith(cut.chopped(3)));
    // One more character would not fit.
    EXPECT_GT(advance(formats[0], text.left(cut.size() - 3 + 1) + QStringLiteral("...")), exact - 1);
}

TEST(TextCut, NothingLeftGivesTheEllipsisAlone)
{
    const QFontMetrics metrics(QFont(kFont, 20));
    EXPECT_EQ(cutToWidth(QStringLiteral("Langer Name"), metrics, 1), QStringLiteral("..."));
    EXPECT_EQ(cutToWidth(QString(), metrics, 0), QString());
    // A surrogate pair is never split.
    const QString emoji = QStringLiteral("ab\U0001F600\U0001F600");
    const QString cut =
        cutToWidth(emoji, metrics, metrics.horizontalAdvance(QStringLiteral("ab\U0001F600...")));
    EXPECT_FALSE(cut.chopped(3).back().isHighSurrogate());
}

// The cut is the one of taking characters off the end one at a time, at every width.
TEST(TextCut, SameCutAsTakingOneCharacterAtATime)
{
    const auto oneAtATime = [](const QString& text, const QFontMetrics& metrics, int width) {
        if (metrics.horizontalAdvance(text) <= width)
            return text;
        QString cut = text;
        while (!cut.isEmpty()) {
            const bool pair =
                cut.size() >= 2 && cut.back().isLowSurrogate() && cut.at(cut.size() - 2).isHighSurrogate();
            cut.chop(pair ? 2 : 1);
            if (metrics.horizontalAdvance(cut + QStringLiteral("...")) <= width)
                break;
        }
        return cut + QStringLiteral("...");
    };
    const QFontMetrics metrics(QFont(kFont, 23));
    const QStringList texts{QStringLiteral("Leichtathletikgemeinschaft Oberes Donautal"), QStringLiteral("W"),
                            QStringLiteral("ii WW ii WW"),
                            QStringLiteral("a\U0001F600b\U0001F600\U0001F600c"),
                            QStringLiteral("Ärzte Über Öl")};
    for (const QString& text : texts) {
        const int full = metrics.horizontalAdvance(text);
        for (int width = 0; width <= full + 1; ++width)
            ASSERT_EQ(cutToWidth(text, metrics, width), oneAtATime(text, metrics, width))
                << text.toStdString() << " at " << width;
    }
}

TEST(FontFitting, TheRowsFitAtTheFittedSizeAndNotOnePointMore)
{
    TTransparentRichEdit edit;
    edit.resize(800, 500);
    RowList rows(edit);
    rows.setBaseFont(QStringLiteral("DejaVu Sans"));
    rows.setLineLimit(7);
    const int fitted = fitFontSize(rows, edit, 60);
    EXPECT_EQ(rows.lineCount(), 0);
    EXPECT_LT(fitted, 60);
    EXPECT_GT(fitted, 1);
    rows.setFittedSize(fitted);
    rows.FillSampleLines();
    EXPECT_EQ(rows.lineCount(), 7);
    EXPECT_LE(MeasureTextHeight(edit).height(), 500);
    rows.setFittedSize(fitted + 1);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(fitted + 1);
    edit.document()->setDefaultFont(font);
    rows.FillSampleLines();
    EXPECT_GT(MeasureTextHeight(edit).height(), 500);
}

TEST(FontFitting, StopsAtOnePoint)
{
    TTransparentRichEdit edit;
    edit.resize(200, 3);
    RowList rows(edit);
    rows.setBaseFont(QStringLiteral("DejaVu Sans"));
    rows.setLineLimit(50);
    EXPECT_EQ(fitFontSize(rows, edit, 5), 1);
}

TEST(HeadingLine, FaultyMemberIsReportedAndOthersStay)
{
    TTransparentRichEdit heading;
    QStringList messages;
    const StatusSink sink = [&](const QString& text, const QColor&) { messages.append(text); };
    CopyTabStopsToHeading(heading, {QTextOption::Tab(10, QTextOption::RightTab)});
    FillHeading(
        heading,
        QStringLiteral(
            R"({"1":{"schriftname":"DejaVu Sans","schriftgroesse":"14","farbe":"#FF0000","fett":"true","text":"Nr"})"
            R"("2":{"schriftname":"DejaVu Sans","schriftgroesse":"14","farbe":"#FF0000","fett":"true"})"
            R"("3":{"Schriftname":"DejaVu Sans","schriftgroesse":"60","farbe":"#zz0000","fett":"false","TEXT":"Name"}})"),
        sink);
    EXPECT_EQ(heading.document()->toPlainText(), QStringLiteral("\tNr\tName"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("ÜberschriftText Fehler: ")));
    const QList<TextRun> runs = runsOf(heading.document()->firstBlock());
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(runs[1].format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(runs[3].format.fontPointSize(), 60);                         // not limited by the rows' size
    EXPECT_EQ(runs[3].format.foreground().color(), QColor(255, 255, 255)); // unreadable colour: white
    EXPECT_EQ(heading.document()->firstBlock().blockFormat().tabPositions().size(), 1);

    messages.clear();
    FillHeading(heading, QStringLiteral("{\"1\":"), sink);
    EXPECT_TRUE(heading.document()->toPlainText().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}
