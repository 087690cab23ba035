#include "CVError.h"
#include "GeneralError.h"
#include "Options.h"
#include "PanelsStandIn.h"
#include "RowList.h"
#include "StartNrInfoHost.h"
#include "TCVApplication.h"
#include "TTransparentRichEdit.h"
#include "TempSettingsFile.h"
#include "Tf_anz.h"
#include "Tf_text.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

// The display, the info window and the stand-in together: detections injected at the stand-in
// end up as lines, typed start numbers as participant details.
namespace {

// Settings shared by every test. The top line has four tab-separated columns and start-number info
// is on with four fields, of which only fields 1 and 2 get their own format. Field 2 says "wahr",
// which the tests expect to give normal weight. The two EF values are both 2, so only detections
// injected with 2 as second value become lines.
const char kSettings[] =
    "[Optionen]\r\n"
    "VollBild=nein\r\n"
    "AnzahlZeilen=8\r\n"
    "TimeoutleereZeile=0\r\n"
    "TimeoutLogo=0\r\n"
    "InfoZeile=Startnr,Name,Verein,Zeit\r\n"
    "InfoZeileFormat={\"1\":{\"schriftname\":\"Tahoma\",\"schriftgroesse\":\"20\",\"farbe\":\"#FFFFFF\","
    "\"fett\":\"true\",\"ausrichtung\":\"links\",\"anzahlzeichen\":\"4\"},\"2\":{\"schriftname\":\"Tahoma\","
    "\"schriftgroesse\":\"20\",\"farbe\":\"#FFFFFF\",\"fett\":\"false\",\"ausrichtung\":\"links\","
    "\"anzahlzeichen\":\"24\"},\"3\":{\"schriftname\":\"Tahoma\",\"schriftgroesse\":\"20\",\"farbe\":"
    "\"#FFFFFF\",\"fett\":\"false\",\"ausrichtung\":\"links\",\"anzahlzeichen\":\"24\"},\"4\":{"
    "\"schriftname\":"
    "\"Tahoma\",\"schriftgroesse\":\"20\",\"farbe\":\"#FFFFFF\",\"fett\":\"false\",\"ausrichtung\":"
    "\"rechts\","
    "\"anzahlzeichen\":\"10\"}}\r\n"
    "mitUeberschrift=nein\r\n"
    "mitStartNrInfo=ja\r\n"
    "SNRInfoFelder=Startnr,Name,Verein,AK\r\n"
    "SNRInfoFelderFormat={\"1\":{\"schriftname\":\"Tahoma\",\"schriftgroesse\":\"50\",\"farbe\":\"#00FF00\","
    "\"fett\":\"true\"},\"2\":{\"schriftname\":\"Tahoma\",\"schriftgroesse\":\"30\",\"farbe\":\"#FFFFFF\","
    "\"fett\":\"wahr\"}}\r\n"
    "erstesEF=2\r\n"
    "letztesEF=2\r\n";

class EndToEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standIn = new PanelsStandIn;
        QString error;
        s_ready = s_standIn->start(ZB_BIN_DIR, panelsDemoEventFile(), &error);
        if (!s_ready)
            s_error = error;
    }
    static void TearDownTestSuite()
    {
        delete s_standIn;
        s_standIn = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_ready) << s_error.toStdString();
        ASSERT_TRUE(m_dir.isValid());
        // The settings are written before the display is created and started below.
        ASSERT_TRUE(m_dir.setBytes(kSettings));
        // The previous sink is kept and restored in TearDown, so the lambda, which captures this
        // fixture, is not called after the fixture is gone.
        m_previousSink = setGeneralErrorSink([this](const QString& message) { m_generalErrors << message; });

        m_display = std::make_unique<Tf_anz>();
        m_display->setLogoFolder(m_dir.folder());
        m_display->ti_startTimer();
        // Start-up must not have reported any general error.
        ASSERT_TRUE(m_generalErrors.isEmpty()) << m_generalErrors.join('\n').toStdString();
        ASSERT_TRUE(m_display->isVisible());
        // Tests type into the info window only after its start timer has stopped running.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_display->infoWindow().ti_start->isActive(); }));
    }

    void TearDown() override
    {
        // The display is destroyed while the collecting sink is still installed, so errors raised
        // during its destruction still land in m_generalErrors.
        m_display.reset();
        setGeneralErrorSink(m_previousSink);
    }

    // The values of the top line, in column order.
    QStringList topLine() const
    {
        // The first block of the display's document is the top line. Columns are separated by
        // tabs, and the empty pieces that padding tabs leave are dropped, so the result compares
        // as e.g. {"7", "Berg, Anna", "TV Nord", "0:41:07"} whatever the number of tabs.
        QStringList values = m_display->anz->document()->firstBlock().text().split(u'\t');
        values.removeAll(QString());
        return values;
    }

    bool waitForLines(int lines)
    {
        // True as soon as at least `lines` lines are counted, false if that does not happen within
        // qWaitFor's default timeout.
        return QTest::qWaitFor([&] { return m_display->rows().lineCount() >= lines; });
    }

    Tf_text& info() { return m_display->infoWindow(); }

    void typeInInfo(const QString& digits)
    {
        // Each character must be a digit: '3' gives Qt::Key_0 + 3, which is Qt::Key_3.
        for (QChar d : digits)
            QTest::keyClick(&info(), Qt::Key(Qt::Key_0 + (d.unicode() - u'0')));
    }

    void queryFromDisplay(const QString& number)
    {
        // The first digit goes through the display's key handler, which opens the info window with
        // it. The remaining digits are typed into that window, and the whole number, e.g. "4711",
        // must be in the entry before Return sends the query.
        m_display->FormKeyUp(Qt::Key(Qt::Key_0 + (number.at(0).unicode() - u'0')));
        typeInInfo(number.mid(1));
        ASSERT_EQ(info().e_startnr->text(), number);
        QTest::keyClick(&info(), Qt::Key_Return);
    }

    QStringList infoLines() const
    {
        // One entry per non-empty line of the result area.
        QStringList lines = m_display->infoWindow().re_anz->toPlainText().split(u'\n');
        lines.removeAll(QString());
        return lines;
    }

    // Shared by all tests; created in SetUpTestSuite and deleted in TearDownTestSuite.
    static PanelsStandIn* s_standIn;
    static bool s_ready;
    static QString s_error;
    // Temporary folder holding this test's settings file; it also serves as the display's logo
    // folder.
    TempSettingsFile m_dir;
    GeneralErrorSink m_previousSink;
    QStringList m_generalErrors;
    std::unique_ptr<Tf_anz> m_display;
};

PanelsStandIn* EndToEndTest::s_standIn = nullptr;
bool EndToEndTest::s_ready = false;
QString EndToEndTest::s_error;

TEST_F(EndToEndTest, InjectedDetectionBecomesTheTopLine)
{
    EXPECT_EQ(s_standIn->call("Sim.Triggers").toInt(), 1);
    s_standIn->call("Sim.Inject", {12, 2});
    ASSERT_TRUE(waitForLines(1));
    // Start number 7 was injected last, yet it must be the first block, so newer lines go on top.
    s_standIn->call("Sim.Inject", {7, 2});
    ASSERT_TRUE(waitForLines(2));
    EXPECT_EQ(topLine(), (QStringList{"7", "Berg, Anna", "TV Nord", "0:41:07"}));
}

TEST_F(EndToEndTest, TextWithQuotedGreaterThanAndEntitiesArrivesDecoded)
{
    // The quoted ">" inside the second expr attribute must not end the tag. Values must come out
    // decoded: &amp;, &gt;, &quot; and &apos; are replaced, "&AMP;lt;" ends up as "<", and
    // "&uuml;" stays as written.
    s_standIn->call("Sim.InjectText", {"<Value expr=\"InsertResult\">2</Value>\r\n"
                                       "<Value expr=\"[Startnr]&amp;&quot;>&quot;\">99&gt;</Value>\r\n"
                                       "<Value expr=\"Name\">&AMP;lt;Ute &amp; Co&gt; &uuml;</Value>\r\n"
                                       "<Value expr=\"Verein\">&quot;Lauf&apos;treff&quot;</Value>\r\n"
                                       "<Value expr=\"Zeit\">1:02:03</Value>"});
    ASSERT_TRUE(waitForLines(1));
    EXPECT_EQ(topLine(), (QStringList{"99>", "<Ute & Co> &uuml;", "\"Lauf'treff\"", "1:02:03"}));
}

TEST_F(EndToEndTest, DetectionOutsideTheResultRangeWritesNothing)
{
    s_standIn->call("Sim.Inject", {7, 1}); // the start, below "erstesEF"
    s_standIn->call("Sim.Inject", {12, 2});
    ASSERT_TRUE(waitForLines(1));
    // The short extra wait gives the first detection time to arrive late, so a count of 1 shows
    // that it was dropped rather than delayed.
    QTest::qWait(50);
    EXPECT_EQ(m_display->rows().lineCount(), 1);
    EXPECT_EQ(topLine().value(0), "12");
}

TEST_F(EndToEndTest, TypedStartNumberShowsTheParticipant)
{
    queryFromDisplay("7");
    EXPECT_TRUE(info().isVisible());
    EXPECT_EQ(infoLines(), (QStringList{"7", "Berg, Anna", "TV Nord", "W35"}));
    // A successful query empties the entry. In the failing case further down, the number stays.
    EXPECT_EQ(info().e_startnr->text(), "");

    // Field 1 and 2 in their own format ("wahr" is not bold there), 3 and 4 in the standard one.
    const auto charsOf = [&](int line) {
        // Character format of the first fragment of block `line`, i.e. of that field's first
        // characters.
        return info().re_anz->document()->findBlockByNumber(line).begin().fragment().charFormat();
    };
    EXPECT_EQ(charsOf(0).fontPointSize(), 50);
    EXPECT_EQ(charsOf(0).foreground().color(), QColor(0, 255, 0));
    EXPECT_EQ(charsOf(0).fontWeight(), QFont::Bold);
    EXPECT_EQ(charsOf(1).fontWeight(), QFont::Normal);
    // Field 3 has no format of its own, so it takes the standard one: size 36, red, family "myriad
    // pro".
    EXPECT_EQ(charsOf(2).fontPointSize(), 36);
    EXPECT_EQ(charsOf(2).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(charsOf(2).fontFamilies().toStringList(), QStringList{"myriad pro"});
}

TEST_F(EndToEndTest, TypedNumberIsLookedUpInAnotherField)
{
    // With a field name set, the typed number is looked up in that field. 4711 there must lead to
    // the participant shown as Berg, Anna.
    m_display->StartNrInFeld = "Transponder";
    queryFromDisplay("4711");
    EXPECT_EQ(infoLines().value(1), "Berg, Anna");
}

TEST_F(EndToEndTest, UnknownStartNumberIsReported)
{
    queryFromDisplay("999");
    EXPECT_EQ(info().re_anz->toPlainText(), "999 gibt es nicht");
    m_display->StartNrInFeld = "Transponder";
    queryFromDisplay("999"); // not found there either: the typed number is asked for
    EXPECT_EQ(info().re_anz->toPlainText(), "999 gibt es nicht");
}

// The query fails at the timing application: a message box, the number stays for another try.
class FailingFieldsHost : public StartNrInfoHost
{
public:
    explicit FailingFieldsHost(Tf_anz& display) : m_display(display) {}
    void status(const QString&, const QColor&) override {}
    QString startNrInFeld() const override { return {}; }
    bool hasBorder() const override { return true; }
    QColor displayBackground() const override { return Qt::black; }
    clsLanguageWeb& languageObject() override { return m_display.languageObject(); }
    TCVApplication& cvApp() override { return m_display.CVApp; }
    // The unclosed quote in the translated field list is what makes the query fail.
    QString translateFields(const QString&) override { return "Name,\"unclosed"; }

private:
    Tf_anz& m_display;
};

TEST_F(EndToEndTest, FailedQueryGoesToTheGeneralErrorHandler)
{
    // A second info window built on the failing host; it borrows the display's application and
    // language objects.
    FailingFieldsHost host(*m_display);
    Tf_text window(host);
    window.ti_startTimer();
    window.startNumberEntry(u'7');
    QTest::keyClick(&window, Qt::Key_Return);
    // Exactly one message must reach the sink installed in SetUp.
    EXPECT_EQ(m_generalErrors.size(), 1);
    EXPECT_EQ(window.e_startnr->text(), "7");
}

TEST_F(EndToEndTest, ConfigToolMissingStartsUpAgainWithOneTrigger)
{
    // The tool path does not exist. Alt+E hides the display, which must come back on its own. The
    // trigger count must still be 1, so starting up again added no second trigger, and detections
    // must still become lines.
    m_display->setConfigToolProgram(m_dir.filePath("no-such-tool"));
    m_display->FormKeyDown(Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_display->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_display->isVisible(); }));
    EXPECT_EQ(s_standIn->call("Sim.Triggers").toInt(), 1);
    s_standIn->call("Sim.Inject", {7, 2});
    ASSERT_TRUE(waitForLines(1));
    EXPECT_EQ(topLine().value(0), "7");
}

} // namespace
