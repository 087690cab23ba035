// Linked viewers for the soak and the benchmarks: N WebSocket viewers keep the list as the page
// does; with --churn some are dropped and relinked at random. On SIGTERM or SIGINT every viewer
// is compared with a fresh snapshot of the display's list.
//   web_viewers --url ws://127.0.0.1:PORT/live?code=CODE --viewers N [--churn SECONDS] [--seed S]
// Prints one line "web_viewers: viewers=N relinks=R gaps=G mismatches=M" and exits 0 when every
// viewer's list equals the display's.
#include "ListMirror.h"
#include "QuitOnSignal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebSocket>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// When any viewer last heard from the display.
QElapsedTimer sinceLastMessage;

struct LinkedViewer
{
    std::unique_ptr<QWebSocket> socket;
    ListMirror mirror;
    int gaps = 0;

    void open(const QUrl& url)
    {
        mirror = ListMirror();
        if (socket) {
            // Not destroyed here: this may run in one of the old socket's own signals.
            QWebSocket* old = socket.release();
            old->disconnect();
            old->abort();
            old->deleteLater();
        }
        socket = std::make_unique<QWebSocket>();
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived, [this](const QString& text) {
            sinceLastMessage.start();
            if (!mirror.applyText(text)) {
                ++gaps; // as the page does: relink for a fresh snapshot
                socket->close();
            }
        });
        QWebSocket* raw = socket.get();
        QObject::connect(raw, &QWebSocket::disconnected, raw, [this, raw, url] {
            // The display went away or dropped us: link again after a moment, as the page does.
            QTimer::singleShot(500, raw, [this, url] { open(url); });
        });
        socket->open(url);
    }
};

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("url"), QStringLiteral("live link address"), QStringLiteral("url")});
    parser.addOption(
        {QStringLiteral("viewers"), QStringLiteral("number of viewers"), QStringLiteral("n"), "64"});
    parser.addOption({QStringLiteral("churn"),
                      QStringLiteral("mean seconds between random relinks (0: none)"), QStringLiteral("s"),
                      "0"});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("random seed"), QStringLiteral("n"), "1"});
    parser.process(app);
    const QUrl url(parser.value(QStringLiteral("url")));
    const int count = parser.value(QStringLiteral("viewers")).toInt();
    const double churn = parser.value(QStringLiteral("churn")).toDouble();
    QRandomGenerator random(parser.value(QStringLiteral("seed")).toUInt());
    if (!url.isValid() || count < 1) {
        std::fprintf(stderr, "web_viewers: --url and --viewers are needed\n");
        return 2;
    }

    std::vector<std::unique_ptr<LinkedViewer>> viewers;
    for (int i = 0; i < count; ++i) {
        viewers.push_back(std::make_unique<LinkedViewer>());
        viewers.back()->open(url);
    }
    int relinks = 0;
    QTimer churnTimer;
    if (churn > 0) {
        QObject::connect(&churnTimer, &QTimer::timeout, [&] {
            LinkedViewer& v = *viewers[random.bounded(count)];
            v.socket->close(); // relinks by itself
            ++relinks;
            churnTimer.start(int(random.bounded(2.0 * churn) * 1000));
        });
        churnTimer.start(int(churn * 1000));
    }
    // Says once when every viewer has its first snapshot, for callers that wait for that.
    QTimer linkedCheck;
    QObject::connect(&linkedCheck, &QTimer::timeout, [&] {
        for (const auto& v : viewers)
            if (!v->mirror.hasSnapshot())
                return;
        std::printf("web_viewers: linked %d\n", count);
        std::fflush(stdout);
        linkedCheck.stop();
    });
    linkedCheck.start(20);
    quitOnTerminationSignals();
    app.exec();
    churnTimer.stop();

    // The display sends the last changes a moment after making them: let them arrive before the
    // first viewer stops listening.
    sinceLastMessage.start();
    waitUntil([&] { return sinceLastMessage.elapsed() > 500; }, 15000);
    // The display's list as it is now, from a viewer of its own. The first viewer makes room for
    // it (the display takes at most 64) and keeps the list it has.
    viewers.front()->socket->disconnect();
    viewers.front()->socket->abort();
    LinkedViewer reference;
    reference.open(url);
    waitUntil([&] { return reference.mirror.hasSnapshot(); }, 10000);
    auto settled = [&] {
        for (const auto& v : viewers)
            if (v->mirror.lines() != reference.mirror.lines() ||
                v->mirror.logoShown() != reference.mirror.logoShown())
                return false;
        return true;
    };
    waitUntil(settled, 15000);
    int mismatches = reference.mirror.hasSnapshot() ? 0 : count;
    int gaps = 0;
    for (const auto& v : viewers) {
        gaps += v->gaps;
        if (v->mirror.lines() != reference.mirror.lines())
            ++mismatches;
    }
    std::printf("web_viewers: viewers=%d relinks=%d gaps=%d mismatches=%d lines=%d\n", count, relinks, gaps,
                mismatches, int(reference.mirror.lines().size()));
    return mismatches == 0 ? 0 : 1;
}
