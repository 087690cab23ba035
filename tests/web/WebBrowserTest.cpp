// The page in a real browser (headless Debian chromium) against the browser view.
#include "HeadlessBrowser.h"
#include "SampleList.h"
#include "WebView.h"

#include <QJsonArray>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The access code the view is built with, sent by every address; the 403 test uses other values.
const QString kCode = QStringLiteral("Browser123456789");

QString linesScript()
{
    return QStringLiteral("Array.from(document.querySelectorAll('#lines .line')).map("
                          "l => Array.from(l.querySelectorAll('.cell')).map(c => c.textContent))");
}

// Takes the second cell of each line; a line without cells gives an empty string.
QStringList namesIn(const QJsonValue& lines)
{
    QStringList names;
    for (const QJsonValue& line : lines.toArray())
        names.append(line.toArray().at(1).toString());
    return names;
}

class WebBrowserTest : public ::testing::Test
{
protected:
    // The list gets its 20-line layout before the view is made on it.
    void SetUp() override
    {
        list.setLayout(sampleLayout(20));
        startView(0);
        ASSERT_TRUE(browser.start()) << browser.error().toStdString();
    }

    // Port 0 lets the system choose. RelinksAfterTheDisplayRestarts passes the old port so the
    // view comes back at the same address.
    void startView(quint16 port)
    {
        view = std::make_unique<WebView>(&list, kCode);
        ASSERT_TRUE(view->listen(port, QHostAddress::LocalHost));
    }

    QString address(const QString& query = QStringLiteral("?code=") + kCode) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(view->port()).arg(query);
    }

    // Even numbers are written with a band, so 2 and 4 are the banded lines in the first test.
    void write(int number, const QString& name)
    {
        list.insertLine(sampleLine(number, name, number % 2 == 0));
        list.trimToLimit();
    }

    // The fetch runs inside the page, so the path resolves against the page's own origin and only
    // the status is read.
    int fetchStatus(const QString& path)
    {
        return browser.evaluate(QStringLiteral("fetch('%1').then(r => r.status)").arg(path)).toInt();
    }

    LineList list;
    std::unique_ptr<WebView> view;
    HeadlessBrowser browser;
};

TEST_F(WebBrowserTest, ShowsTheLinesNewestFirstInTheirFormats)
{
    ASSERT_TRUE(browser.navigate(address()));
    // Linking before the writes means the lines reach the page while it is already open.
    ASSERT_TRUE(browser.waitFor(QStringLiteral("window.zielblick && window.zielblick.linked")));
    for (int i = 1; i <= 5; ++i)
        write(i, QStringLiteral("Läufer %1").arg(i));
    // The empty line is inserted last, so it is the newest and comes first on the page.
    list.insertLine(ListLine{});
    ASSERT_TRUE(browser.waitFor(QStringLiteral("document.querySelectorAll('#lines .line').length === 6")));

    const QJsonArray lines = browser.evaluate(linesScript()).toArray();
    EXPECT_TRUE(lines.at(0).toArray().isEmpty()); // the empty line on top
    EXPECT_EQ(lines.at(1).toArray(), QJsonArray({"5", "Läufer 5", "0:05:07"}));
    EXPECT_EQ(namesIn(browser.evaluate(linesScript())).mid(1),
              QStringList({"Läufer 5", "Läufer 4", "Läufer 3", "Läufer 2", "Läufer 1"}));

    // Each column's look, as the layout gives it.
    const QString style = QStringLiteral("(() => { const c = document.querySelectorAll('#lines .line')[1]"
                                         ".querySelectorAll('.cell')[%1]; const s = getComputedStyle(c);"
                                         " return [s.color, s.fontWeight, s.textAlign, s.fontSize]; })()");
    // Font sizes are layout points at 4/3 px each, so 30 pt gives 40px and 28 pt gives 37.3333px.
    // Bold shows as weight 700.
    EXPECT_EQ(browser.evaluate(style.arg(0)).toArray(),
              QJsonArray({"rgb(255, 255, 0)", "700", "center", "40px"}));
    EXPECT_EQ(browser.evaluate(style.arg(1)).toArray(),
              QJsonArray({"rgb(255, 255, 255)", "400", "left", "40px"}));
    EXPECT_EQ(browser.evaluate(style.arg(2)).toArray(),
              QJsonArray({"rgb(0, 255, 0)", "400", "right", "37.3333px"}));
    // Bands on the lines written with them, none on the others.
    EXPECT_EQ(browser
                  .evaluate(QStringLiteral("Array.from(document.querySelectorAll('#lines .line'))"
                                           ".map(l => !!l.querySelector('.band'))"))
                  .toArray(),
              QJsonArray({false, false, true, false, true, false}));
    // The heading and the served fonts.
    EXPECT_EQ(browser.evaluate(QStringLiteral("document.querySelector('#heading').textContent")).toString(),
              QStringLiteral("Nr.Name"));
    // Passes only once every font the page declares has loaded, which means all the served font
    // files were found.
    EXPECT_TRUE(browser.waitFor(QStringLiteral("document.fonts.ready.then(() => Array.from(document.fonts)"
                                               ".every(f => f.status === 'loaded'))")));
}

TEST_F(WebBrowserTest, ShowsMarkupFromTheTimingApplicationAsText)
{
    // The name holds elements and an error handler that would change the title if the text were
    // parsed as markup.
    const QString name = QStringLiteral("<img src=x onerror=\"document.title='hacked'\"><b>Eva</b> & \"Co\"");
    write(1, name);
    ASSERT_TRUE(browser.navigate(address()));
    ASSERT_TRUE(browser.waitFor(QStringLiteral("document.querySelectorAll('#lines .line').length === 1")));
    EXPECT_EQ(namesIn(browser.evaluate(linesScript())), QStringList{name});
    EXPECT_EQ(
        browser.evaluate(QStringLiteral("document.querySelectorAll('#lines img, #lines b').length")).toInt(),
        0);
    // The title is unchanged, so the handler never ran.
    EXPECT_NE(browser.evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("hacked"));
}

TEST_F(WebBrowserTest, ABrowserOpenedAfterTenDetectionsShowsAllTen)
{
    QStringList names;
    for (int i = 1; i <= 10; ++i) {
        write(i, QStringLiteral("Läufer %1").arg(i));
        names.prepend(QStringLiteral("Läufer %1").arg(i));
    }
    // The page opens only after all ten writes. Prepending built the expected newest-first order,
    // Läufer 10 down to Läufer 1, and ten is below the 20-line limit, so none is trimmed.
    ASSERT_TRUE(browser.navigate(address()));
    ASSERT_TRUE(browser.waitFor(QStringLiteral("document.querySelectorAll('#lines .line').length === 10")));
    EXPECT_EQ(namesIn(browser.evaluate(linesScript())), names);
}

TEST_F(WebBrowserTest, RelinksAfterTheDisplayRestarts)
{
    write(1, QStringLiteral("vorher"));
    ASSERT_TRUE(browser.navigate(address()));
    ASSERT_TRUE(browser.waitFor(QStringLiteral("window.zielblick.linked")));
    // Kept so the restarted view listens on the address the page already has.
    const quint16 port = view->port();

    view.reset();
    ASSERT_TRUE(browser.waitFor(QStringLiteral("!window.zielblick.linked")));
    // The status element is shown while the link is down.
    EXPECT_EQ(browser.evaluate(QStringLiteral("getComputedStyle(document.getElementById('status')).display"))
                  .toString(),
              QStringLiteral("block"));

    // Written while no view exists; the expected names show that the page still gets this line
    // after relinking.
    write(2, QStringLiteral("während"));
    startView(port);
    ASSERT_TRUE(browser.waitFor(QStringLiteral("window.zielblick.linked"), 20000));
    write(3, QStringLiteral("nachher"));
    EXPECT_TRUE(browser.waitFor(QStringLiteral("document.querySelectorAll('#lines .line').length === 3")));
    EXPECT_EQ(namesIn(browser.evaluate(linesScript())), QStringList({"nachher", "während", "vorher"}));
    // The status element is hidden again once the page is linked.
    EXPECT_EQ(browser.evaluate(QStringLiteral("getComputedStyle(document.getElementById('status')).display"))
                  .toString(),
              QStringLiteral("none"));
}

TEST_F(WebBrowserTest, WrongOrMissingCodeGets403AndNothingElse)
{
    // QString() gives an address with no query at all. navigate still succeeds because a 403 page
    // loads.
    for (const QString& query : {QStringLiteral("?code=wrong"), QString()}) {
        ASSERT_TRUE(browser.navigate(address(query)));
        EXPECT_EQ(fetchStatus(QStringLiteral("/") + query), 403);
        EXPECT_EQ(browser.evaluate(QStringLiteral("document.body.innerText")).toString(),
                  QStringLiteral("forbidden"));
        // No window.zielblick means the page script never ran.
        EXPECT_FALSE(browser.evaluate(QStringLiteral("!!window.zielblick")).toBool());
    }
}

TEST_F(WebBrowserTest, PathsThatTryToLeaveThePageFilesGet404)
{
    ASSERT_TRUE(browser.navigate(address()));
    const QString code = QStringLiteral("?code=") + kCode;
    // Percent-encoded dots and slashes, and even /index.html, all get 404 despite the right code.
    for (const QString& path : {QStringLiteral("/fonts/..%2f..%2f..%2fetc%2fpasswd"),
                                QStringLiteral("/%2e%2e/%2e%2e/etc/passwd"), QStringLiteral("/..%2fapp.js"),
                                QStringLiteral("/fonts/%2fetc%2fpasswd"), QStringLiteral("/index.html")})
        EXPECT_EQ(fetchStatus(path + code), 404) << path.toStdString();
    // app.js with the same code gets 200, so the 404s come from the paths and not from the code.
    EXPECT_EQ(fetchStatus(QStringLiteral("/app.js") + code), 200);
}

TEST_F(WebBrowserTest, OverlayShowsTheLinesOnlyOnATransparentPage)
{
    write(1, QStringLiteral("Eva"));
    write(2, QStringLiteral("Jan"));
    ASSERT_TRUE(browser.navigate(address(QStringLiteral("?code=") + kCode + QStringLiteral("&overlay=1"))));
    ASSERT_TRUE(browser.waitFor(QStringLiteral("document.querySelectorAll('#lines .line').length === 2")));
    // Both the root element and the body stay fully transparent.
    EXPECT_EQ(browser
                  .evaluate(QStringLiteral("[document.documentElement, document.body].map(e => "
                                           "getComputedStyle(e).backgroundColor).join()"))
                  .toString(),
              QStringLiteral("rgba(0, 0, 0, 0),rgba(0, 0, 0, 0)"));
    EXPECT_EQ(browser.evaluate(QStringLiteral("document.querySelectorAll('.band').length")).toInt(), 0);
    // The heading keeps its place but is hidden.
    EXPECT_EQ(
        browser.evaluate(QStringLiteral("getComputedStyle(document.getElementById('heading')).visibility"))
            .toString(),
        QStringLiteral("hidden"));
}

} // namespace
