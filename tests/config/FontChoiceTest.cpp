/*
 * Tests the font and size choices of the format panels against what the display will use. Each
 * window is built from a settings file written by the fixture, and its timer is started so the
 * panels are filled before they are read. The first test covers a stored font that is not
 * installed, the second a font picked from a list entry that names its foundry, and the last one
 * covers plainFamilyName on its own.
 */
#include "FontSizeCombo.h"
#include "FormatPanel.h"
#include "FormatTables.h"
#include "PanelGrid.h"
#include "SettingsFileFixture.h"
#include "Tf_root.h"

#include <FontNames.h>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QTest>
#include <memory>

// The fonts of the format panels: what is offered for a stored font, and what is stored for a
// picked one, is what the display will find.
namespace {

class FontChoice : public SettingsFileFixture
{
protected:
    // Starting the timer by hand loads the settings and fills the panels, which the tests read
    // right afterwards.
    std::unique_ptr<Tf_root> openWindow()
    {
        auto window = std::make_unique<Tf_root>();
        window->ti_startTimer();
        return window;
    }
};

// Collects the size texts in list order, so two lists compare equal only when their order matches
// too.
QStringList sizesOffered(const FontSizeCombo& combo)
{
    QStringList sizes;
    for (int i = 0; i < combo.count(); ++i)
        sizes << combo.itemText(i);
    return sizes;
}

} // namespace

TEST_F(FontChoice, FontNotInstalledOffersTheSizesOfItsStandIn)
{
    // A single column whose stored font is not expected to be installed, with the size 33.
    writeIni("InfoZeileFormat={\"1\":{\"schriftname\":\"Myriad Pro\",\"schriftgroesse\":\"33\"}}\r\n"
             "InfoZeile=Startnr\r\n");
    auto w = openWindow();
    // The test only makes sense when the font really is missing, so it stops here otherwise.
    ASSERT_FALSE(QFontDatabase::hasFamily(QStringLiteral("Myriad Pro")));
    const FontSizeCombo& sizes = *w->dbcg_spalten->panel(0)->sizeCombo();
    EXPECT_EQ(w->dbcg_spalten->panel(0)->fontCombo()->currentText(), QStringLiteral("Myriad Pro"));
    EXPECT_EQ(sizes.currentText(), QStringLiteral("33"));
    EXPECT_FALSE(sizesOffered(sizes).isEmpty());
    QStringList standIn;
    // The sizes offered must be those of the family used in its place, as familyInUse reports,
    // while the font list still shows the stored name and the size 33 is kept.
    for (int points : QFontDatabase::pointSizes(familyInUse(QStringLiteral("Myriad Pro"))))
        standIn << QString::number(points);
    EXPECT_EQ(sizesOffered(sizes), standIn);
}

TEST_F(FontChoice, FontPickedWithItsFoundryIsStoredByFamily)
{
    writeIni("InfoZeile=Startnr\r\n");
    auto w = openWindow();
    QFontComboBox& fonts = *w->dbcg_spalten->panel(0)->fontCombo();
    // Where two foundries offer a family, the list names both; this machine may have none.
    fonts.addItem(QStringLiteral("DejaVu Sans [PfEd]"));
    // Selects the entry before the added one, so the Down key lands on the added entry through the
    // keyboard, as a user's pick would.
    fonts.setCurrentIndex(fonts.count() - 2);
    fonts.setFocus();
    QTest::keyClick(&fonts, Qt::Key_Down);
    ASSERT_EQ(fonts.currentText(), QStringLiteral("DejaVu Sans [PfEd]"));
    // The stored name drops the bracketed foundry, so it names a family the display can find.
    EXPECT_EQ(w->mt_spalten->text(0, Field::schriftname), QStringLiteral("DejaVu Sans"));
}

TEST(FontNames, FoundryIsLeftOff)
{
    const struct
    {
        const char* listed;
        const char* family;
    } cases[] = {{"Nimbus Roman [urw]", "Nimbus Roman"},
                 {"Nimbus Roman [URW]  ", "Nimbus Roman"},
                 {"PT Sans", "PT Sans"},
                 {"Fira [Code] Sans", "Fira [Code] Sans"},
                 {"[urw]", "[urw]"},
                 {"", ""}};
    // The cases show the rule: only a bracketed part at the end is dropped, trailing spaces with
    // it; brackets in the middle stay; a name that is nothing but brackets, or empty, stays as it
    // is.
    for (const auto& c : cases)
        EXPECT_EQ(plainFamilyName(QString::fromUtf8(c.listed)), QString::fromUtf8(c.family)) << c.listed;
}
