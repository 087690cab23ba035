// The live link: snapshots, every change in order to every viewer, and viewers it must drop.
#include "ListMirror.h"
#include "SampleList.h"
#include "WebTestSupport.h"
#include "WebView.h"

#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A code of its own, differing from the HTTP tests' code.
const QString kCode = QStringLiteral("Zyxwvuts98765432");

// One browser stand-in: keeps the list as the page would, and every inserted line in order.
struct Viewer
{
    // open connects the handlers before opening, so no message can arrive unhandled.
    QWebSocket socket;
    ListMirror mirror;
    // gap becomes true when any message does not apply to the mirror, and stays true.
    bool gap = false;
    bool closed = false;
    QWebSocketProtocol::CloseCode closeCode = QWebSocketProtocol::CloseCodeNormal;

    void open(quint16 port, const QString& target)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { gap = gap || !mirror.applyText(text); });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] {
            closed = true;
            // The close code is read inside the disconnect handler, while the socket still holds
            // it.
            closeCode = socket.closeCode();
        });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(target)));
    }
};

// The cells of every line in list order, the same form that mirror.lines() gives for comparison.
QList<QStringList> linesOf(const LineList& list)
{
    QList<QStringList> lines;
    for (const ListLine& line : list.lines())
        lines.append(line.cells);
    return lines;
}

class WebViewersTest : public ::testing::Test
{
protected:
    // The view is made here and not in the fixture, so each test can pass its own limits.
    void start(const WebLimits& limits = {})
    {
        list.setLayout(sampleLayout(20));
        view = std::make_unique<WebView>(&list, kCode, limits);
        ASSERT_TRUE(view->listen(0, QHostAddress::LocalHost));
    }

    Viewer* addViewer(const QString& target = QStringLiteral("/live?code=") + kCode)
    {
        viewers.push_back(std::make_unique<Viewer>());
        viewers.back()->open(view->port(), target);
        return viewers.back().get();
    }

    void write(int number, const QString& name)
    {
        // Even numbers pass true as the third argument. trimToLimit follows every insert, so old
        // lines drop out as new ones come, and the viewers must follow those removals too.
        list.insertLine(sampleLine(number, name, number % 2 == 0));
        list.trimToLimit();
    }

    LineList list;
    std::unique_ptr<WebView> view;
    std::vector<std::unique_ptr<Viewer>> viewers;
};

TEST_F(WebViewersTest, RefusesWrongCodesAndPathsBeforeSendingAnything)
{
    start();
    // Missing code, wrong code, lower-cased code, wrong path with the right code, and the page
    // path: none of these may become a live link.
    const QString targets[] = {QStringLiteral("/live"), QStringLiteral("/live?code=wrong"),
                               QStringLiteral("/live?code=") + kCode.toLower(),
                               QStringLiteral("/other?code=") + kCode, QStringLiteral("/?code=") + kCode};
    for (const QString& target : targets)
        addViewer(target);
    // A line is written after the links are tried, so a viewer let in by mistake would receive
    // something.
    write(1, QStringLiteral("Eva"));
    for (const auto& viewer : viewers) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return viewer->closed; }, 5000));
        EXPECT_FALSE(viewer->mirror.hasSnapshot());
    }
    EXPECT_EQ(view->viewerCount(), 0);
}

TEST_F(WebViewersTest, ALateViewerGetsTheWholeListAtOnce)
{
    start();
    for (int i = 1; i <= 10; ++i)
        write(i, QStringLiteral("Läufer %1").arg(i));
    list.setLogoShown(true);
    Viewer* late = addViewer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return late->mirror.hasSnapshot(); }, 5000));
    EXPECT_EQ(late->mirror.lines(), linesOf(list));
    EXPECT_EQ(late->mirror.lines().size(), 10);
    EXPECT_TRUE(late->mirror.logoShown());
}

TEST_F(WebViewersTest, SixtyFourViewersEachGetEveryLineInOrder)
{
    start();
    for (int i = 0; i < 64; ++i)
        addViewer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewerCount() == 64; }, 10000));
    // With 64 viewers linked, this 65th one must be closed, and the check at the end shows it
    // never got a snapshot.
    Viewer* extra = addViewer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return extra->closed; }, 5000));

    QList<QString> names;
    // 300 lines, with the logo toggled every 50: hidden at 50, 150 and 250, shown at 100, 200 and
    // 300.
    for (int i = 1; i <= 300; ++i) {
        names.append(QStringLiteral("Läufer %1").arg(i));
        write(i, names.last());
        if (i % 50 == 0)
            list.setLogoShown(i % 100 == 0);
    }
    // An empty last line checks that mirrors handle a line with no cells.
    list.insertLine(ListLine{}); // an empty line
    list.trimToLimit();
    for (int v = 0; v < 64; ++v) {
        Viewer* viewer = viewers[v].get();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // A viewer is caught up when its sequence equals the first viewer's, it has seen
                // at least 300 inserts, and its lines equal the list.
                return viewer->mirror.sequence() == viewers[0]->mirror.sequence() &&
                       viewer->mirror.inserted().size() >= 300 && viewer->mirror.lines() == linesOf(list);
            },
            10000))
            << "viewer " << v;
        EXPECT_FALSE(viewer->gap);
        QList<QString> insertedNames;
        // The second cell of each of the first 300 inserted lines is the name. They must match the
        // write order exactly, so no insert was lost, doubled or reordered.
        for (const QStringList& cells : viewer->mirror.inserted().mid(0, 300))
            insertedNames.append(cells.value(1));
        EXPECT_EQ(insertedNames, names);
    }
    EXPECT_FALSE(extra->mirror.hasSnapshot());
}

TEST_F(WebViewersTest, AStalledViewerIsDroppedAndTheOthersGoOn)
{
    WebLimits limits;
    // A 256 KiB queue limit lets a viewer that does not read be found after a few hundred long
    // lines.
    limits.maxQueuedBytes = 256 * 1024;
    start(limits);
    Viewer* healthy = addViewer();

    // A viewer that completes the handshake and then reads nothing more.
    QTcpSocket stalled;
    // Small read buffers on both the socket and the system side make the stalled link fill
    // quickly. This socket is never read from after the handshake.
    stalled.setReadBufferSize(4096);
    stalled.connectToHost(QHostAddress::LocalHost, view->port());
    ASSERT_TRUE(stalled.waitForConnected(5000));
    stalled.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    stalled.write("GET /live?code=" + kCode.toLatin1() +
                  " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    // Two viewers now: the healthy one and the stalled one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewerCount() == 2; }, 5000));

    int dropped = 0;
    QObject::connect(view.get(), &WebView::viewerDropped, [&] { ++dropped; });
    // Each 2000-character name makes every change large, so the stalled viewer's queue passes its
    // limit well before 20000 lines. The loop stops at the first drop.
    const QString longName(2000, u'x');
    for (int i = 1; i <= 20000 && dropped == 0; ++i) {
        write(i, longName + QString::number(i));
        QCoreApplication::processEvents();
        // The healthy viewer reads in this thread too: give it the time a browser would have,
        // or it falls behind lines written far faster than any race makes them.
        if (i % 20 == 0) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return dropped > 0 || healthy->mirror.lines() == linesOf(list); }, 10000));
        }
    }
    // Exactly one drop, and it is the stalled link: the healthy viewer must still end with the
    // whole list and no gap.
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return healthy->mirror.lines() == linesOf(list); }, 10000));
    EXPECT_FALSE(healthy->gap);
    EXPECT_EQ(view->viewerCount(), 1);
}

TEST_F(WebViewersTest, AViewerSendingOversizedFramesIsDropped)
{
    start();
    Viewer* healthy = addViewer();
    Viewer* noisy = addViewer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return noisy->mirror.hasSnapshot(); }, 5000));
    // A 64 KiB text frame from the viewer side gets that link closed.
    noisy->socket.sendTextMessage(QString(64 * 1024, u'x'));
    EXPECT_TRUE(QTest::qWaitFor([&] { return noisy->closed; }, 5000));
    // After the drop, changes must still reach the healthy viewer.
    write(1, QStringLiteral("Eva"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return healthy->mirror.lines() == linesOf(list); }, 5000));
    EXPECT_EQ(view->viewerCount(), 1);
}

TEST_F(WebViewersTest, ViewersAndPageLoadsThatComeAndGoNeverUseUpTheConnections)
{
    // Phones sleep and wake, browsers reload: over a race day far more links come and go than
    // may be open at once.
    WebLimits limits;
    // Only four connections are allowed, yet each of the twelve rounds opens a live link and then
    // a page request. The limit is reached only if closed links are never freed.
    limits.maxConnections = 4;
    start(limits);
    for (int round = 0; round < 12; ++round) {
        Viewer* viewer = addViewer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->mirror.hasSnapshot(); }, 5000)) << "round " << round;
        viewer->socket.close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewerCount() == 0; }, 5000));
        const RawReply page =
            rawRequest(view->port(), "GET /?code=" + kCode.toLatin1() + " HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_EQ(page.status, 200) << "round " << round;
    }
}

} // namespace
