// The browser view's HTTP side: the code, the fixed routes and requests it must refuse.
#include "AccessCode.h"
#include "SampleList.h"
#include "WebTestSupport.h"
#include "WebView.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sixteen letters and digits with a capital first. The route cases build near misses from it: all
// lower case, one character short, one character extra.
const QString kCode = QStringLiteral("Abcdefgh12345678");

// Members are built in declaration order, so list exists before view takes its address and view is
// destroyed before list. Each test gets a fresh temporary folder, logo, list and listening view.
class WebServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The logo is a 40×20 red PNG written into the temporary folder. The logo test compares
        // the served bytes with this file.
        ListLayout layout = sampleLayout();
        QImage logo(40, 20, QImage::Format_ARGB32);
        logo.fill(Qt::red);
        logoFile = dir.filePath(QStringLiteral("logo.png"));
        logo.save(logoFile);
        layout.logoFile = logoFile;
        list.setLayout(layout);
        // Port 0 lets the system pick a free port, read back through view.port(). A fatal failure
        // in SetUp skips the test body, so no test runs against a view that is not listening.
        ASSERT_TRUE(view.listen(0, QHostAddress::LocalHost));
    }

    QTemporaryDir dir;
    QString logoFile;
    LineList list;
    WebView view{&list, kCode};
};

// A target in which CODE stands for the real code, and the status that target must get.
struct RouteCase
{
    const char* target;
    int status;
};

TEST_F(WebServerTest, AnswersOnlyTheFixedRoutesAndOnlyWithTheCode)
{
    const QByteArray code = kCode.toLatin1();
    // Five exact routes with the right code answer 200. Any missing or inexact code answers 403
    // whatever the path, even for a traversal path. With the right code, any other path answers
    // 404: traversal in plain or percent-encoded form, a font index out of range, negative or
    // zero-padded, a known file under another name, or a doubled slash.
    const RouteCase cases[] = {
        {"/?code=CODE", 200},
        {"/app.js?code=CODE", 200},
        {"/style.css?code=CODE", 200},
        {"/logo?code=CODE", 200},
        {"/fonts/0?code=CODE", 200},
        {"/", 403},
        {"/?code=", 403},
        {"/?code=abcdefgh12345678", 403},
        {"/?code=CODEx", 403},
        {"/?code=Abcdefgh1234567", 403},
        {"/app.js", 403},
        {"/fonts/0", 403},
        {"/../../etc/passwd", 403},
        {"/fonts/99?code=CODE", 404},
        {"/fonts/-1?code=CODE", 404},
        {"/fonts/00?code=CODE", 404},
        {"/fonts/../../../../etc/passwd?code=CODE", 404},
        {"/%2e%2e/%2e%2e/etc/passwd?code=CODE", 404},
        {"/..%2f..%2fetc%2fpasswd?code=CODE", 404},
        {"/index.html?code=CODE", 404},
        {"/web/app.js?code=CODE", 404},
        {"//etc/passwd?code=CODE", 404},
        {"/logo.png?code=CODE", 404},
    };
    for (const RouteCase& c : cases) {
        // replace works in place on the copy, so "/?code=CODEx" becomes the real code followed by
        // x.
        const QByteArray target = QByteArray(c.target).replace("CODE", code);
        // Streaming the raw target names the failing case in the test output.
        EXPECT_EQ(rawGet(view.port(), target).status, c.status) << c.target;
    }
}

TEST_F(WebServerTest, RefusalsSayNothingMore)
{
    // The route exists, so only the code makes this a refusal.
    const RawReply reply = rawGet(view.port(), "/app.js?code=wrong");
    EXPECT_EQ(reply.status, 403);
    // The fixed word gives no hint whether the path or the code was wrong.
    EXPECT_EQ(reply.body, "forbidden");
}

TEST_F(WebServerTest, RefusesALiveLinkWithoutTheCodeBeforeTheHandshake)
{
    // A missing and a wrong code are both tried. A refused upgrade must get a 403 answer instead
    // of 101 Switching Protocols, so no live link is ever opened.
    for (const QByteArray& target : {QByteArray("/live"), QByteArray("/live?code=wrong")}) {
        const RawReply reply =
            rawRequest(view.port(), "GET " + target +
                                        " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                        "Connection: Upgrade\r\nSec-WebSocket-Key: "
                                        "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        EXPECT_EQ(reply.status, 403) << target.constData();
    }
}

TEST_F(WebServerTest, AnswersHeadWithoutABody)
{
    // A body after a HEAD answer would be read as the next answer on the connection.
    const RawReply reply =
        rawRequest(view.port(), "HEAD /?code=" + kCode.toLatin1() +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, QByteArray());
}

TEST_F(WebServerTest, ChangesNothingAndRefusesOtherMethods)
{
    const QByteArray target = "/?code=" + kCode.toLatin1();
    // Each method carries a two-byte body with a matching Content-Length. The target is a valid
    // page with the right code, so the 405 comes from the method alone.
    for (const char* method : {"POST", "PUT", "DELETE"}) {
        const RawReply reply = rawRequest(view.port(), QByteArray(method) + " " + target +
                                                           " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: "
                                                           "close\r\nContent-Length: 2\r\n\r\nab");
        EXPECT_EQ(reply.status, 405) << method;
    }
}

TEST_F(WebServerTest, ThePageCarriesTheCodeToItsFilesAndNoMarkupFromTheList)
{
    // The line's name, wrapped in tags, must not appear in the page: list text reaches browsers
    // only through the live link, never in the HTML.
    list.insertLine(sampleLine(7, QStringLiteral("<b>Eva</b>")));
    const RawReply reply = rawGet(view.port(), "/?code=" + kCode.toLatin1());
    // Every file route answers 403 without the code, so the page must add it to its own file
    // links.
    EXPECT_TRUE(reply.body.contains("app.js?code=" + kCode.toLatin1()));
    EXPECT_FALSE(reply.body.contains("Eva"));
}

TEST_F(WebServerTest, ServesTheLogoFileOfTheLayout)
{
    QFile file(logoFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The body must equal the file byte for byte.
    EXPECT_EQ(rawGet(view.port(), "/logo?code=" + kCode.toLatin1()).body, file.readAll());
}

TEST_F(WebServerTest, RefusesOversizedAndMalformedRequests)
{
    const QByteArray target = "/?code=" + kCode.toLatin1();
    // A single header line of 200 KiB.
    const QByteArray oversized = "GET " + target +
                                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Fill: " + QByteArray(200 * 1024, 'x') +
                                 "\r\n\r\n";
    // A GET that declares and then sends a 300000-byte body.
    const QByteArray hugeBody = "GET " + target +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 300000\r\n\r\n" +
                                QByteArray(300000, 'x');
    // Two more requests are tried: bytes that are not HTTP, and a request line with no target or
    // version. A server that just closes gives status 0, which also passes.
    for (const QByteArray& request :
         {oversized, hugeBody, QByteArray("\x16\x03\x01 not http\r\n\r\n"), QByteArray("GET\r\n\r\n")})
        EXPECT_NE(rawRequest(view.port(), request).status, 200) << request.left(40).constData();
    // And the server still answers afterwards.
    EXPECT_EQ(rawGet(view.port(), target).status, 200);
}

// Two calls must differ. The first must be 16 characters long and pass the same check that stored
// codes face.
TEST(AccessCodeTest, MadeCodesAreLongRandomLettersAndDigits)
{
    const QString a = makeAccessCode();
    const QString b = makeAccessCode();
    EXPECT_EQ(a.size(), 16);
    EXPECT_TRUE(isUsableAccessCode(a));
    EXPECT_NE(a, b);
}

TEST(AccessCodeTest, StoredCodesMustBeLongAndPlain)
{
    // Twelve characters is enough and eleven is not. A space, query characters such as & and =, or
    // a non-ASCII letter each make a code unusable.
    const std::pair<const char*, bool> cases[] = {
        {"Abcdefgh1234", true},    {"Abcdefgh123", false},       {"", false},
        {"Abcdefgh 12345", false}, {"Abcdefgh12345&x=1", false}, {"Äbcdefgh12345", false},
    };
    for (const auto& [code, usable] : cases)
        EXPECT_EQ(isUsableAccessCode(QString::fromUtf8(code)), usable) << code;
}

// A prefix and an extension both fail, and two empty strings do not match either.
TEST(AccessCodeTest, MatchesOnlyTheWholeCode)
{
    EXPECT_TRUE(accessCodeMatches(kCode, kCode));
    EXPECT_FALSE(accessCodeMatches(kCode.left(15), kCode));
    EXPECT_FALSE(accessCodeMatches(kCode + u'x', kCode));
    EXPECT_FALSE(accessCodeMatches(QString(), QString()));
}

} // namespace
