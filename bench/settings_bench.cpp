// What a program start and a save of the configuration tool cost: every key read (or written)
// with its own cycle over the whole file, and a ten-column format text parsed.
#include "ColumnFormatText.h"
#include "LenientJson.h"
#include "Options.h"
#include "SettingsKeys.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QList<FormatRow> detectionRows(int columns)
{
    QList<FormatRow> rows;
    for (int i = 0; i < columns; ++i) {
        rows.append(
            {FormatMember::textMember("schriftname", "Myriad Pro"),
             FormatMember::textMember("schriftgroesse", "48"), FormatMember::textMember("farbe", "#FFD24A"),
             FormatMember::truthMember("fett", i % 2 == 0), FormatMember::textMember("ausrichtung", "links"),
             FormatMember::textMember("anzahlzeichen", QString::number(5 + i))});
    }
    return rows;
}

// A complete settings file as the tool leaves it, in a private folder.
class FilledSettings
{
public:
    FilledSettings()
    {
        setSettingsFilePath(m_dir.filePath("Zielblick.ini"));
        for (const KeyDefault& entry : toolKeys)
            WriteOption(entry.key, QString::fromUtf8(entry.toolDefault));
        WriteOption(Key::InfoZeileFormat, writeColumnFormatText(detectionRows(10)));
    }
    ~FilledSettings() { setSettingsFilePath(QString()); }

private:
    QTemporaryDir m_dir;
};

void BM_ReadEveryKey(benchmark::State& state)
{
    FilledSettings settings;
    for (auto _ : state) {
        for (const KeyDefault& entry : toolKeys)
            benchmark::DoNotOptimize(ReadOption(entry.key, QString()));
    }
}
BENCHMARK(BM_ReadEveryKey)->Unit(benchmark::kMicrosecond);

void BM_SaveEveryKey(benchmark::State& state)
{
    FilledSettings settings;
    for (auto _ : state) {
        for (const KeyDefault& entry : toolKeys)
            WriteOption(entry.key, QString::fromUtf8(entry.toolDefault));
    }
}
BENCHMARK(BM_SaveEveryKey)->Unit(benchmark::kMillisecond);

void BM_ParseTenColumnFormat(benchmark::State& state)
{
    const QString text = writeColumnFormatText(detectionRows(10));
    for (auto _ : state)
        benchmark::DoNotOptimize(parseLenientJson(text));
}
BENCHMARK(BM_ParseTenColumnFormat)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
