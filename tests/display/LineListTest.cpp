// The line list as data against what the display's rich-text list really shows, driven through
// the window with trigger texts as the timing application sends them.
#include "LineList.h"

#include "GeneralError.h"
#include "TTransparentRichEdit.h"
#include "Tf_anz.h"

#include <Options.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
const char* const kSettings =
    "[Optionen]\r\n"
    "AnzahlZeilen=3\r\n"
    "TimeoutleereZeile=5\r\n"
    "TransparenzLogo=80\r\n"
    "HintergrundFarbe=#101010\r\n"
    "ZweiteZeileFarbe=#0000FF\r\n"
    "InfoZeile=StartNr,Name\r\n"
    "mitUeberschrift=ja\r\n"
    R"(UeberschriftFormat={"1":{"schriftname":"DejaVu Sans","schriftgroesse":"20","farbe":"#FF0000","fett":"true","text":"Nr."},)"
    R"("2":{"schriftname":"DejaVu Sans","schriftgroesse":"20","farbe":"#FF0000","fett":"false","text":"Name"}})"
    "\r\n"
    R"(InfoZeileFormat={"1":{"schriftname":"DejaVu Sans","schriftgroesse":"40","farbe":"#FFFFFF","fett":"true","ausrichtung":"rechts","anzahlzeichen":"3"},)"
    R"("2":{"schriftname":"DejaVu Sans","schriftgroesse":"40","farbe":"#FFFF00","fett":"false","ausrichtung":"links","anzahlzeichen":"6"}})"
    "\r\n";

QString triggerText(int result, const QString& number, const QString& name)
{
    return QStringLiteral("<Value expr=\"InsertResult\">%1</Value>\r\n<Value expr=\"StartNr\">%2</Value>\r\n"
                          "<Value expr=\"Name\">%3</Value>")
        .arg(result)
        .arg(number, name);
}

// The lines the rich-text list holds, top first: the texts between the tabs, and whether the
// first run stands on the band colour.
std::vector<ListLine> shownLines(Tf_anz& window)
{
    std::vector<ListLine> lines;
    const QTextDocument* doc = window.anz->document();
    const int count = window.rows().lineCount();
    QTextBlock block = doc->firstBlock();
    for (int i = 0; i < count; ++i, block = block.next()) {
        ListLine line;
        line.cells = block.text().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (!line.cells.isEmpty()) {
            const QTextCharFormat first = block.begin().fragment().charFormat();
            line.band = first.hasProperty(QTextFormat::BackgroundBrush);
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<ListLine> listed(Tf_anz& window)
{
    const auto& lines = window.lineList().lines();
    return {lines.begin(), lines.end()};
}

class DisplayLineListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("Zielblick.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kSettings);
        file.close();
        QImage logo(200, 100, QImage::Format_ARGB32);
        logo.fill(QColor(255, 122, 26));
        ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("logo.png"))));
        setSettingsFilePath(file.fileName());
        previousSink = setGeneralErrorSink([](const QString&) {});

        window = std::make_unique<Tf_anz>();
        window->ti_start->stop();
        window->setLogoFolder(dir.path());
        window->setOfflineTranslator([](const QString& text) { return text; });
        window->ti_startTimer();
    }
    void TearDown() override { setGeneralErrorSink(previousSink); }

    void trigger(int result, const QString& number, const QString& name)
    {
        window->ZielblickTrigger(&window->CVApp, TCVTriggerEvent(triggerText(result, number, name)));
    }

    QTemporaryDir dir;
    GeneralErrorSink previousSink;
    std::unique_ptr<Tf_anz> window;
};
} // namespace

TEST_F(DisplayLineListTest, LayoutIsTheWindowsGeometryAndLook)
{
    const ListLayout& layout = window->lineList().layout();
    EXPECT_EQ(layout.screen, window->size());
    EXPECT_EQ(layout.listArea, window->anz->geometry());
    EXPECT_EQ(layout.headingArea, window->anz_ueberschrift->geometry());
    EXPECT_EQ(layout.lineLimit, 3);
    EXPECT_GT(layout.lineHeight, 0);
    EXPECT_EQ(layout.background, QColor(0x10, 0x10, 0x10));
    EXPECT_EQ(layout.bandColor, QColor(0, 0, 255));
    EXPECT_EQ(layout.logoFile, dir.filePath(QStringLiteral("logo.png")));
    EXPECT_EQ(layout.faintLogoOpacity, 80);
    ASSERT_EQ(layout.columns.size(), 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(layout.columns[k].widthPixels, window->SpaltenFormate.find(k + 1)->maxbreitepixel);
        EXPECT_LE(layout.columns[k].points, 40);
    }
    EXPECT_EQ(layout.columns[0].align, CellLook::Align::Right);
    EXPECT_EQ(layout.columns[1].color, QColor(255, 255, 0));
    EXPECT_FALSE(layout.columns[1].bold);
    // Right column 1 ends at its stop; column 2 starts after it.
    EXPECT_GT(layout.columns[0].tabPixels, 0);
    EXPECT_GT(layout.columns[1].tabPixels, layout.columns[0].tabPixels);
    ASSERT_EQ(layout.heading.size(), 2);
    EXPECT_EQ(layout.heading[0].text, QStringLiteral("Nr."));
    EXPECT_EQ(layout.heading[1].look.tabPixels, layout.columns[1].tabPixels);
    EXPECT_TRUE(window->lineList().logoShown());
}

TEST_F(DisplayLineListTest, LinesEqualTheShownListThroughEveryStep)
{
    const auto same = [&] { EXPECT_EQ(listed(*window), shownLines(*window)); };
    trigger(1, QStringLiteral("17"), QStringLiteral("Ann"));
    EXPECT_FALSE(window->lineList().logoShown());
    same();
    trigger(2, QStringLiteral("18"), QStringLiteral("Maximiliane Mustermann"));
    same();
    ASSERT_EQ(listed(*window).front().cells.size(), 2);
    EXPECT_TRUE(listed(*window).front().cells[1].endsWith(QStringLiteral("...")));
    EXPECT_TRUE(listed(*window).front().band);

    window->ti_leerezeileTimer();
    same();
    EXPECT_TRUE(listed(*window).front().isEmpty());
    trigger(3, QStringLiteral("19"), QStringLiteral("Cleo"));
    trigger(4, QStringLiteral("1234"), QStringLiteral("Dora"));
    same();
    const std::vector<ListLine> lines = listed(*window);
    ASSERT_EQ(lines.size(), 3u); // the limit
    EXPECT_TRUE(lines[0].cells.front().endsWith(QStringLiteral("...")));
    EXPECT_TRUE(lines[0].band);
    EXPECT_FALSE(lines[1].band);
    EXPECT_TRUE(lines[2].isEmpty());

    window->ti_logoTimer();
    EXPECT_TRUE(window->lineList().logoShown());
    window->resize(window->width() - 40, window->height() - 40); // lays out again, empty
    EXPECT_TRUE(listed(*window).empty());
    same();
}
