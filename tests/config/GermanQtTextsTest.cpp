/*
 * Checks that Qt's own dialogs and file messages come out in German once installGermanQtTexts has
 * run. The window is built after that call, as in the program, and its texts are collected from
 * the title, labels and buttons.
 */
#include "SettingsFileFixture.h"
#include "Tf_root.h"

#include <GermanQtTexts.h>
#include <QColorDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <memory>

// Qt's own dialogs and messages in the tool speak German like the rest of it.
namespace {

class GermanQtTexts : public SettingsFileFixture
{
protected:
    std::unique_ptr<Tf_root> openWindow()
    {
        EXPECT_TRUE(installGermanQtTexts()); // as the program does before its window exists
        auto window = std::make_unique<Tf_root>();
        window->ti_startTimer();
        return window;
    }

    static QStringList textsOf(const QWidget& widget)
    {
        // The window title comes first, then every label and button under the widget.
        QStringList texts{widget.windowTitle()};
        for (const QLabel* label : widget.findChildren<QLabel*>())
            texts << label->text().remove(u'&');
        for (const QPushButton* button : widget.findChildren<QPushButton*>())
            texts << button->text().remove(u'&');
        return texts;
    }
};

} // namespace

TEST_F(GermanQtTexts, ColourDialogSpeaksGerman)
{
    auto w = openWindow();
    const QStringList texts = textsOf(*w->colordialog);
    for (const char* german : {"Grundfarben", "Abbrechen", "Benutzerdefinierte Farben"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(german))) << german << "\n"
                                                               << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Cancel")));
}

TEST_F(GermanQtTexts, FailedSaveExplainsInGerman)
{
    // A folder named like the settings file makes the save fail, and its error message can be
    // checked.
    QDir(path({})).mkdir(QStringLiteral("ordner.ini"));
    setSettingsFilePath(path(QStringLiteral("ordner.ini")));
    auto w = openWindow();
    // Ending the tool saves the settings; the failure arrives in the fixture's errors list.
    w->b_endeClick();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Verzeichnis"))) << errors[0].toStdString();
    EXPECT_FALSE(errors[0].contains(QStringLiteral("directory"))) << errors[0].toStdString();
}
