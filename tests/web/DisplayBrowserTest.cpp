// The real display with the stand-in, and the page in headless chromium: what the screen shows
// reaches the browser, late browsers catch up, and the page relinks when the display restarts.
#include "GeneralError.h"
#include "HeadlessBrowser.h"
#include "Options.h"
#include "PanelsStandIn.h"
#include "RowList.h"
#include "Tf_anz.h"
#include "WebViewHost.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The access code that every page address sends, also written as WebCode into the settings file,
// so the display and the browser use the same one.
const QByteArray kCode = "DisplayBrowser12";

// Settings file body with CRLF line ends; SetUp appends WebPort and WebCode for each test. The
// heading texts Nr., Name, Verein and Zeit are what the first test reads back joined into one
// string.
const char kSettings[] =
    "[Optionen]\r\n"
    "VollBild=nein\r\n"
    "AnzahlZeilen=12\r\n"
    "TimeoutleereZeile=0\r\n"
    "TimeoutLogo=0\r\n"
    "HintergrundFarbe=#0B1630\r\n"
    "ZweiteZeileFarbe=#17295A\r\n"
    "InfoZeile=Startnr,Name,Verein,Zeit\r\n"
    "InfoZeileFormat={\"1\":{\"schriftname\":\"Myriad Pro\",\"schriftgroesse\":\"40\",\"farbe\":\"#FFD24A\","
    "\"fett\":\"true\",\"ausrichtung\":\"rechts\",\"anzahlzeichen\":\"5\"},\"2\":{\"schriftname\":\"Myriad "
    "Pro\","
    "\"schriftgroesse\":\"40\",\"farbe\":\"#FFFFFF\",\"fett\":\"true\",\"ausrichtung\":\"links\","
    "\"anzahlzeichen\":\"20\"},\"3\":{\"schriftname\":\"Tahoma\",\"schriftgroesse\":\"32\",\"farbe\":"
    "\"#A9C7FF\",\"fett\":\"false\",\"ausrichtung\":\"links\",\"anzahlzeichen\":\"16\"},\"4\":{"
    "\"schriftname\":"
    "\"Myriad Pro\",\"schriftgroesse\":\"40\",\"farbe\":\"#7CFC9A\",\"fett\":\"true\",\"ausrichtung\":"
    "\"rechts\",\"anzahlzeichen\":\"8\"}}\r\n"
    "mitUeberschrift=ja\r\n"
    "UeberschriftFormat={\"1\":{\"schriftname\":\"Myriad "
    "Pro\",\"schriftgroesse\":\"24\",\"farbe\":\"#FF7A1A\","
    "\"fett\":\"true\",\"text\":\"Nr.\"},\"2\":{\"schriftname\":\"Myriad Pro\",\"schriftgroesse\":\"24\","
    "\"farbe\":\"#FF7A1A\",\"fett\":\"true\",\"text\":\"Name\"},\"3\":{\"schriftname\":\"Myriad Pro\","
    "\"schriftgroesse\":\"24\",\"farbe\":\"#FF7A1A\",\"fett\":\"true\",\"text\":\"Verein\"},\"4\":{"
    "\"schriftname\":\"Myriad Pro\",\"schriftgroesse\":\"24\",\"farbe\":\"#FF7A1A\",\"fett\":\"true\","
    "\"text\":\"Zeit\"}}\r\n"
    "mitStartNrInfo=nein\r\n"
    "erstesEF=2\r\n"
    "letztesEF=2\r\n";

// Listens on port 0 so the system picks a free loopback port. The probe closes when it goes out of
// scope, which leaves the port free for the display.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Builds one array per .line element holding the text of each .cell. This is the same shape
// displayLines produces, so the two compare directly as JSON arrays.
QString linesScript()
{
    return QStringLiteral("Array.from(document.querySelectorAll('#lines .line')).map("
                          "l => Array.from(l.querySelectorAll('.cell')).map(c => c.textContent))");
}

class DisplayBrowserTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standIn = new PanelsStandIn;
        s_ready = s_standIn->start(ZB_BIN_DIR, panelsDemoEventFile(20), &s_error);
    }
    static void TearDownTestSuite()
    {
        delete s_standIn;
        s_standIn = nullptr;
    }

    // The settings file is written and registered, and the error sink installed, before
    // startDisplay runs; startDisplay asserts that m_errors is still empty.
    void SetUp() override
    {
        ASSERT_TRUE(s_ready) << s_error.toStdString();
        m_port = freePort();
        QFile file(m_dir.filePath(QStringLiteral("Zielblick.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kSettings + QByteArray("WebPort=") + QByteArray::number(m_port) + "\r\nWebCode=" + kCode +
                   "\r\n");
        file.close();
        setSettingsFilePath(file.fileName());
        m_previousSink = setGeneralErrorSink([this](const QString& message) { m_errors << message; });
        startDisplay();
        ASSERT_TRUE(browser.start()) << browser.error().toStdString();
    }

    // The display is destroyed first, while this test's sink and settings path are still set. Then
    // both are put back as they were before SetUp.
    void TearDown() override
    {
        m_display.reset();
        setGeneralErrorSink(m_previousSink);
        setSettingsFilePath({});
    }

    void startDisplay()
    {
        m_display = std::make_unique<Tf_anz>();
        m_display->setLogoFolder(m_dir.path());
        m_display->resize(1280, 720);
        m_display->ti_startTimer();
        ASSERT_TRUE(m_errors.isEmpty()) << m_errors.join('\n').toStdString();
        ASSERT_TRUE(m_display->webView().running());
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/?code=%2").arg(m_port).arg(kCode); }

    // Injects count detections with bibs from firstBib upward, then waits until the display shows
    // them. The target is capped at 12, the AnzahlZeilen value in kSettings: with 10 lines before
    // and 5 injected, it waits for 12, not 15.
    void inject(int count, int firstBib = 100)
    {
        const int before = m_display->rows().lineCount();
        for (int i = 0; i < count; ++i)
            s_standIn->call(QStringLiteral("Sim.Inject"), {firstBib + i, 2});
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return m_display->rows().lineCount() >= std::min(12, before + count); }));
    }

    QJsonArray displayLines()
    {
        QJsonArray lines;
        for (const ListLine& line : m_display->lineList().lines())
            lines.append(QJsonArray::fromStringList(line.cells));
        return lines;
    }

    // Polls for up to 10 s until the page's cell texts equal the display's line list exactly, line
    // for line.
    bool pageShowsDisplay()
    {
        return QTest::qWaitFor([&] { return browser.evaluate(linesScript()).toArray() == displayLines(); },
                               10000);
    }

    // Shared by all tests of the suite; created in SetUpTestSuite and deleted in
    // TearDownTestSuite.
    static PanelsStandIn* s_standIn;
    static bool s_ready;
    static QString s_error;
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    GeneralErrorSink m_previousSink;
    QStringList m_errors;
    std::unique_ptr<Tf_anz> m_display;
    HeadlessBrowser browser;
};

PanelsStandIn* DisplayBrowserTest::s_standIn = nullptr;
bool DisplayBrowserTest::s_ready = false;
QString DisplayBrowserTest::s_error;

TEST_F(DisplayBrowserTest, ThePageShowsTheDetectionsAsTheScreenDoes)
{
    ASSERT_TRUE(browser.navigate(address()));
    // Waits until the page is linked, so the detections are injected while the page is already
    // open and connected.
    ASSERT_TRUE(browser.waitFor(QStringLiteral("window.zielblick && window.zielblick.linked")));
    s_standIn->call(QStringLiteral("Sim.Inject"), {12, 2}); // club "LG <Süd> & Co"
    inject(5);
    ASSERT_TRUE(pageShowsDisplay());
    // The bib 12 detection was injected before the five others, so its line is the last one on the
    // page.
    const QJsonArray top = browser.evaluate(linesScript()).toArray().last().toArray();
    EXPECT_EQ(top.at(2).toString(), QStringLiteral("LG <Süd> & Co")); // as text, not markup
    // Counts elements named b or Süd inside the list; zero means the club text stayed text.
    EXPECT_EQ(
        browser.evaluate(QStringLiteral("document.querySelectorAll('#lines b, #lines Süd').length")).toInt(),
        0);
    // The heading is the four UeberschriftFormat texts in order, which textContent joins without
    // separators.
    EXPECT_EQ(browser.evaluate(QStringLiteral("document.querySelector('#heading').textContent")).toString(),
              QStringLiteral("Nr.NameVereinZeit"));

    // Pictures of both, to look at side by side.
    const QString shots = qEnvironmentVariable("ZB_WEB_SHOT_DIR");
    // Pictures are taken only when ZB_WEB_SHOT_DIR is set; otherwise the test ends with the checks
    // above.
    if (!shots.isEmpty()) {
        browser.setViewport(QSize(1280, 720));
        (void)browser.waitFor(QStringLiteral("document.fonts.ready.then(() => true)"));
        QFile page(QDir(shots).filePath(QStringLiteral("web-beside-page.png")));
        if (page.open(QIODevice::WriteOnly))
            page.write(browser.screenshotPng());
        m_display->grab().save(QDir(shots).filePath(QStringLiteral("web-beside-display.png")));
        m_display->FormKeyDown(Qt::Key_D, Qt::AltModifier); // the log with the address and QR code
        m_display->grab().save(QDir(shots).filePath(QStringLiteral("web-log.png")));
        m_display->FormKeyDown(Qt::Key_D, Qt::AltModifier);
    }
}

TEST_F(DisplayBrowserTest, ABrowserOpenedAfterTenDetectionsShowsAllTen)
{
    inject(10);
    // All ten fit within the 12-line setting, so none are dropped before the browser opens.
    ASSERT_EQ(m_display->lineList().lines().size(), 10u);
    // The page is opened only after the detections, so it saw none of them arrive.
    ASSERT_TRUE(browser.navigate(address()));
    EXPECT_TRUE(pageShowsDisplay());
}

TEST_F(DisplayBrowserTest, ThePageRelinksAfterTheDisplayRestarts)
{
    inject(2);
    ASSERT_TRUE(browser.navigate(address()));
    ASSERT_TRUE(pageShowsDisplay());
    // Destroying the display ends its side of the link; the page must notice this and clear
    // window.zielblick.linked.
    m_display.reset();
    ASSERT_TRUE(browser.waitFor(QStringLiteral("!window.zielblick.linked")));
    // The settings path still points at this test's file, with the same WebPort and WebCode, so
    // the page's address stays the same.
    startDisplay();
    // Bibs from 110 keep these detections apart from the two earlier ones at 100 and 101.
    inject(3, 110);
    // Allows up to 20 s, twice the default, because the page must find the restarted display on
    // its own.
    ASSERT_TRUE(browser.waitFor(QStringLiteral("window.zielblick.linked"), 20000));
    EXPECT_TRUE(pageShowsDisplay());
}

} // namespace
