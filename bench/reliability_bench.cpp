// How long the programs take to read a huge settings file: the reads of the display's start-up
// and the configuration tool's whole load, on the 10 MB line and the file of 100 000 keys.
#include "BadSettingsFiles.h"
#include "ConfigMessages.h"
#include "Options.h"
#include "SettingsKeys.h"
#include "Tf_root.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Writes the named bad file into a private folder and points the settings store at it.
class HugeFile
{
public:
    explicit HugeFile(const char* name)
    {
        setSettingsFilePath(m_dir.filePath(QStringLiteral("Zielblick.ini")));
        for (const BadSettingsFile& file : badSettingsFiles()) {
            if (qstrcmp(file.name, name) == 0) {
                QFile out(settingsFilePath());
                out.open(QIODevice::WriteOnly);
                out.write(file.bytes);
                out.flush();
                // A file that arrived some time ago, as at a real start-up.
                out.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                QFileDevice::FileModificationTime);
            }
        }
    }
    ~HugeFile() { setSettingsFilePath(QString()); }

private:
    QTemporaryDir m_dir;
};

const char* const Files[] = {"UTF-8", "one 10 MB line", "100 000 keys"};

// The display reads about twenty keys at start-up, each read a whole file cycle.
void BM_DisplayStartupReads(benchmark::State& state)
{
    HugeFile file(Files[state.range(0)]);
    state.SetLabel(Files[state.range(0)]);
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i)
            benchmark::DoNotOptimize(ReadOption(toolKeys[i].key, QString()));
    }
}
BENCHMARK(BM_DisplayStartupReads)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ToolLoad(benchmark::State& state)
{
    HugeFile file(Files[state.range(0)]);
    state.SetLabel(Files[state.range(0)]);
    const ConfigErrorSink previous = setConfigErrorSink([](const QString&) {});
    for (auto _ : state) {
        Tf_root window;
        window.ti_startTimer();
    }
    setConfigErrorSink(previous);
}
BENCHMARK(BM_ToolLoad)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
