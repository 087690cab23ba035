// From an edit in the configuration tool to the repainted preview: six formatted columns with a
// heading, a logo behind the lines at 1920 x 1080, scaled into the preview beside the pages.
// The edit alternates a column colour; the time covers reading the edits, the display's drawing,
// the scaling and the preview's repaint. The coalescing delay (LivePreview) comes on top.
#include "FormatTableModel.h"
#include "LivePreview.h"
#include "Percentile.h"
#include "PreviewPanel.h"
#include "Tf_root.h"

#include <GeneralError.h>
#include <Options.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
const char* const kSettings = R"INI([Optionen]
VollBild=ja
AnzahlZeilen=14
HintergrundFarbe=#0B1630
TransparenzLogo=60
ZweiteZeileFarbe=#17295A
InfoZeile=Startnr,Vorname&" "&Nachname,Verein,AK,Zeit,Platz
mitUeberschrift=ja
InfoZeileFormat={"1":{"schriftname":"PT Sans","schriftgroesse":"48","farbe":"#FFD24A","fett":"true","ausrichtung":"rechts","anzahlzeichen":"5"},"2":{"schriftname":"PT Sans","schriftgroesse":"48","farbe":"#FFFFFF","fett":"true","ausrichtung":"links","anzahlzeichen":"22"},"3":{"schriftname":"PT Sans Narrow","schriftgroesse":"40","farbe":"#A9C7FF","fett":"false","ausrichtung":"links","anzahlzeichen":"22"},"4":{"schriftname":"DejaVu Sans","schriftgroesse":"36","farbe":"#7CFC9A","fett":"false","ausrichtung":"mitte","anzahlzeichen":"6"},"5":{"schriftname":"PT Sans","schriftgroesse":"48","farbe":"#7CFC9A","fett":"true","ausrichtung":"rechts","anzahlzeichen":"8"},"6":{"schriftname":"PT Sans","schriftgroesse":"32","farbe":"#C0C0C0","fett":"false","ausrichtung":"rechts","anzahlzeichen":"4"}}
UeberschriftFormat={"1":{"schriftname":"PT Sans","schriftgroesse":"28","farbe":"#FF7A1A","fett":"true","text":"Nr."},"2":{"schriftname":"PT Sans","schriftgroesse":"28","farbe":"#FF7A1A","fett":"true","text":"Name"},"3":{"schriftname":"PT Sans","schriftgroesse":"28","farbe":"#FF7A1A","fett":"true","text":"Verein"}}
)INI";

void EditToRepaintedPreview(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Zielblick.ini")));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("settings file");
    file.write(kSettings);
    file.close();
    // The demo event's logo, with transparency.
    if (!QFile::copy(QStringLiteral(ZB_DEMO_LOGO), dir.filePath(QStringLiteral("logo.png"))))
        throw std::runtime_error("logo");
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(dir.path());
    setSettingsFilePath(file.fileName());
    setGeneralErrorSink([](const QString&) {});

    Tf_root window;
    window.ti_startTimer();
    window.show();
    QCoreApplication::processEvents();

    std::vector<double> runs;
    QElapsedTimer timer;
    int n = 0;
    for (auto _ : state) {
        timer.start();
        window.mt_spalten->setValue(1, QStringLiteral("farbe"),
                                    (++n % 2) ? QStringLiteral("#FF4040") : QStringLiteral("#FFFFFF"));
        window.livePreview->refresh();
        window.previewPanel->repaint();
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    state.counters["p50_ms"] = percentile(runs, 0.5);
    state.counters["p99_ms"] = percentile(runs, 0.99);
    state.counters["coalesce_ms"] = LivePreview::coalesceMilliseconds;
    QDir::setCurrent(previousFolder);
}
BENCHMARK(EditToRepaintedPreview)->Iterations(300)->Unit(benchmark::kMillisecond);
} // namespace
