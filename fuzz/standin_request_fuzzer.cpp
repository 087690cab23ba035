// Any bytes from a client, in two pieces, through the request reader and every method they name.
#include "DemoEvents.h"
#include "RequestReader.h"
#include "SimServer.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // QCoreApplication may exist only once per process, so it and the event list are static; a new
    // server for each input keeps state from carrying over between inputs.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static const QList<RaceEvent> events = demoEvents();

    SimConfig config;
    config.rate = 0;
    config.sesPassword = QStringLiteral("pw");
    config.seed = 1;
    SimServer server(events, config);
    server.clientConnected(1);

    RequestReader reader(4096);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The first byte picks a cut from 0 to size; for 10 bytes with data[0] = 25, 25 % 11 = 3 gives
    // pieces of 3 and 7 bytes, so requests split across two reads are reached.
    const qsizetype cut = size > 0 ? data[0] % (bytes.size() + 1) : 0;
    for (const QByteArray& piece : {bytes.left(cut), bytes.mid(cut)}) {
        for (const RequestReader::Item& item : reader.feed(piece)) {
            if (item.request)
                server.call(1, item.request->method, item.request->params);
        }
    }
    server.clientGone(1);
    // Delivers events the server posted during the calls before it is destroyed on return.
    QCoreApplication::processEvents();
    return 0;
}
