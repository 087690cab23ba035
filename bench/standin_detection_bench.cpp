// One detection into trigger events, encoded for the wire, as the simulation produces them.
#include "DemoEvents.h"
#include "SimServer.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Each iteration feeds one detection to the server with range(0) triggers registered, so Arg 1 and
// Arg 4 compare one registered trigger with four.
void detections(benchmark::State& state)
{
    SimConfig config;
    config.rate = 0;
    // A fixed seed makes every run draw the same sequence.
    config.seed = 1;
    SimServer server(demoEvents(), config);
    server.call(1, "Application.ConnectSES", {"localhost"});
    server.call(1, "Application.OpenFileByGUID", {"{5B0F3C1E-7A42-4D8E-9C61-2E7D4A1B9F03}", ""});
    for (int i = 0; i < state.range(0); ++i)
        server.call(1, "Triggers.AddTrigger",
                    {0, 0, 0, "InsertResult,Bib,FullName,Club,AgeGroup,\"(\"&Nation&\")\",Time", ""});
    qint64 bytes = 0;
    // Adds up the size of every encoded line the server emits, for any client, so
    // SetBytesProcessed reports wire bytes.
    QObject::connect(&server, &SimServer::eventForClient,
                     [&bytes](ClientId, const QByteArray& line) { bytes += line.size(); });
    const RaceEvent& event = *server.openEvent();
    qsizetype next = 0;
    for (auto _ : state) {
        // Participants are taken in turn and result numbers run from 1 to results.size(); with 5
        // participants and 3 results, next 0..4 gives results 1,2,3,1,2.
        server.detect(event.participants[next], 1 + int(next % event.results.size()));
        next = (next + 1) % event.participants.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(bytes);
}

} // namespace

BENCHMARK(detections)->Arg(1)->Arg(4);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
