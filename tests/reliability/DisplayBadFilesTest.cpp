// The display's reads on settings files that are broken, huge or oddly encoded: the main window
// starts up and writes lines, the info window prepares itself to its end, and the connection
// settings read as values or defaults.
#include "BadSettingsFiles.h"
#include "CVError.h"
#include "GeneralError.h"
#include "Options.h"
#include "ProtectedPassword.h"
#include "RowList.h"
#include "SettingsKeys.h"
#include "StartNrInfoHost.h"
#include "TCVApplication.h"
#include "TempSettingsFile.h"
#include "Tf_anz.h"
#include "Tf_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cctype>
#include <gtest/gtest.h>

namespace {

// The display window as far as the info window's set-up needs it; the timing application is not
// asked.
class OfflineHost : public StartNrInfoHost
{
public:
    // Only the first 200 characters of each message are kept, so a huge value in a message does
    // not swell the failure output.
    void status(const QString& text, const QColor&) override { messages << text.left(200); }
    QString startNrInFeld() const override { return {}; }
    bool hasBorder() const override { return false; }
    QColor displayBackground() const override { return Qt::black; }
    // Throws if reached, so the info window's set-up in this test must get by without the language
    // object.
    clsLanguageWeb& languageObject() override { throw CVError("not in this test"); }
    TCVApplication& cvApp() override { return app; }
    QString translateFields(const QString& text) override { return text; }

    QStringList messages;
    TCVApplication app;
};

class DisplayBadFiles : public ::testing::TestWithParam<BadSettingsFile>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Routes general errors into `errors` for the length of one test; TearDown puts the
        // previous sink back.
        m_previousSink = setGeneralErrorSink([this](const QString& message) { errors << message.left(200); });
        ASSERT_TRUE(m_dir.setBytes(GetParam().bytes));
    }
    void TearDown() override { setGeneralErrorSink(m_previousSink); }

    QStringList errors;

private:
    TempSettingsFile m_dir;
    GeneralErrorSink m_previousSink;
};

TEST_P(DisplayBadFiles, InfoWindowAndConnectionSettingsRead)
{
    OfflineHost host;
    Tf_text window(host);
    // Runs the start step at once; its last status message must report that the info window
    // started.
    window.ti_startTimer();
    EXPECT_EQ(errors, QStringList());
    ASSERT_FALSE(host.messages.isEmpty());
    EXPECT_EQ(host.messages.last(), QStringLiteral("... StartnummernInfo gestartet"));

    // What the connection reads: host, online mode, customer, passwords.
    EXPECT_EQ(ReadOption(Key::CVHost, QStringLiteral("127.0.0.1")), GetParam().cvHost);
    // AnzahlZeilen is compared as a number, so the default text "20" matches the default 20 passed
    // here.
    EXPECT_EQ(ReadOptionInt(Key::AnzahlZeilen, 20), GetParam().anzahlZeilen.toInt());
    // Passwords have no expected value per case; reading them only must not throw, whatever the
    // file holds.
    EXPECT_NO_THROW(ReadPasswordOption(Key::CVKDPasswort));
    EXPECT_NO_THROW(ReadPasswordOption(Key::CVVAPasswort));
}

TEST_P(DisplayBadFiles, MainWindowStartsUpAndWritesLines)
{
    QTemporaryDir logoFolder;
    Tf_anz window;
    // The window's own start timer is stopped, so the start step runs once, from the explicit call
    // below, after the logo folder and translator are set.
    window.ti_start->stop();
    window.setLogoFolder(logoFolder.path());
    window.setOfflineTranslator([](const QString& text) { return text; });
    window.ti_startTimer();
    EXPECT_EQ(errors, QStringList());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.m_debug->toPlainText().contains(QStringLiteral("-> ... Anzeige gestartet")));
    // However broken the row count in the file, the layout must leave room for at least two lines
    // and a fitted size of at least one.
    EXPECT_GE(window.rows().lineLimit(), 2);
    EXPECT_GE(window.fittedSize(), 1);
    window.InsertRow({QStringLiteral("42"), QStringLiteral("Erika Mustermann")});
    EXPECT_EQ(window.rows().lineCount(), 1);
}

// Names each instance after its case with everything but ASCII letters and digits dropped, as
// GoogleTest parameter names allow only letters, digits and underscores; "UTF-16 LE with mark"
// becomes UTF16LEwithmark.
INSTANTIATE_TEST_SUITE_P(Files, DisplayBadFiles, ::testing::ValuesIn(badSettingsFiles()),
                         [](const ::testing::TestParamInfo<BadSettingsFile>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             }
                             return name;
                         });

} // namespace
