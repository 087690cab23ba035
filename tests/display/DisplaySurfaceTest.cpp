// The drawing surface on its own, as a preview uses it: no window, link or timers around it.
#include "DisplaySurface.h"

#include "PictureBox.h"
#include "TTransparentRichEdit.h"

#include <QImage>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
// Four lines with two result columns, 4 and 8 characters wide, and a heading with one entry. That
// single entry is why the layout has a heading size of 1 while it has two columns.
DisplayLook twoColumns()
{
    DisplayLook look;
    look.background = QColor(0x0B, 0x16, 0x30);
    look.bandColor = QColor(0x17, 0x29, 0x5A);
    look.lines = 4;
    look.fieldCount = 2;
    look.columnFormats = QStringLiteral(
        R"({"1":{"schriftname":"DejaVu Sans","schriftgroesse":"30","farbe":"#FFD24A","fett":"true","ausrichtung":"rechts","anzahlzeichen":"4"},)"
        R"("2":{"schriftname":"DejaVu Sans","schriftgroesse":"30","farbe":"#FFFFFF","fett":"false","ausrichtung":"links","anzahlzeichen":"8"}})");
    look.withHeading = true;
    look.headingFormat = QStringLiteral(
        R"({"1":{"schriftname":"DejaVu Sans","schriftgroesse":"14","farbe":"#FF7A1A","fett":"true","text":"Nr."}})");
    return look;
}
} // namespace

TEST(DisplaySurfaceTest, DrawsSampleLinesWithoutTheWindow)
{
    DisplaySurface surface;
    surface.resize(800, 400);
    surface.applyLook(twoColumns());
    // applyLook parses the JSON formats into the layout straight away, without any resize or show.
    const ListLayout& layout = surface.lineList().layout();
    EXPECT_EQ(layout.lineLimit, 4);
    EXPECT_EQ(layout.columns.size(), 2);
    EXPECT_EQ(layout.heading.size(), 1);
    // A 400 px high surface ends at row 399, because QRect's bottom is y + height - 1.
    EXPECT_EQ(surface.anz->geometry().bottom(), 399);
    EXPECT_GT(surface.anz->y(), 0); // below the heading

    // Five lines into a four-line limit leave 5, 4, 3, 2 with the newest first. The empty line
    // then pushes out 2 and takes the top. Cells are tab-separated, so the text starts with the
    // empty block, followed by "\t5\t".
    for (int i = 1; i <= 5; ++i)
        surface.writeLine({QString::number(i), QStringLiteral("Läuferin %1").arg(i)});
    surface.insertEmptyLine();
    ASSERT_EQ(surface.lineList().lines().size(), 4u);
    EXPECT_TRUE(surface.lineList().lines().front().isEmpty());
    EXPECT_EQ(surface.lineList().lines()[1].cells.front(), QStringLiteral("5"));
    EXPECT_TRUE(surface.anz->document()->toPlainText().startsWith(QStringLiteral("\n\t5\t")));

    // A new size lays out again, with the same look (resize events come to shown widgets).
    surface.show();
    // After show, the resize re-lays out the surface and clears the lines, as the empty list
    // checked below confirms.
    surface.resize(600, 300);
    EXPECT_EQ(surface.anz->geometry().bottom(), 299);
    EXPECT_TRUE(surface.lineList().lines().empty());
}

// With a logo set, the surface starts on the logo. The first line switches to the list with the
// faint logo prepared at opacity 60, and showLogo(true) brings the logo back and hides the
// heading.
TEST(DisplaySurfaceTest, LogoTakesOverAndGivesBack)
{
    DisplayLook look = twoColumns();
    look.logo = QImage(40, 20, QImage::Format_ARGB32);
    look.logo.fill(Qt::red);
    look.faintLogoOpacity = 60;
    DisplaySurface surface;
    surface.resize(400, 200);
    surface.applyLook(look);
    surface.show();
    EXPECT_TRUE(surface.lineList().logoShown());
    EXPECT_TRUE(surface.img_logo->isVisible());
    surface.writeLine({QStringLiteral("1"), QStringLiteral("A")});
    EXPECT_FALSE(surface.lineList().logoShown());
    EXPECT_TRUE(surface.anz->isVisible());
    EXPECT_TRUE(surface.img_logo_trans->hasPicture());
    surface.showLogo(true);
    EXPECT_TRUE(surface.img_logo->isVisible());
    EXPECT_FALSE(surface.anz_ueberschrift->isVisible());
}
