// Writing one detection line (repaint included) over the faint logo: on a 1920x1080 display with 20
// lines and six formatted columns, two of them cut, and on a 3840x2160 display with 40 lines and
// eight columns; and the whole start-up sequence without the link.
#include "Percentile.h"
#include "Tf_anz.h"

#include <Options.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <vector>

namespace {
const char* const kSettingsHead = R"INI([Optionen]
VollBild=ja
TimeoutleereZeile=0
TimeoutLogo=60
TransparenzLogo=60
HintergrundFarbe=#0B1630
ZweiteZeileFarbe=#17295A
mitUeberschrift=ja
UeberschriftFormat={"1":{"schriftname":"PT Sans","schriftgroesse":"28","farbe":"#FF7A1A","fett":"true","text":"Nr."},"2":{"schriftname":"PT Sans","schriftgroesse":"28","farbe":"#FF7A1A","fett":"true","text":"Name"}}
)INI";

const QStringList kFields{"Startnr", "Name", "Verein", "AK", "Zeit", "Platz", "Nation", "Rueckstand"};
const QStringList kFormats{
    R"("1":{"schriftname":"PT Sans","schriftgroesse":"48","farbe":"#FFD24A","fett":"true","ausrichtung":"rechts","anzahlzeichen":"5"})",
    R"("2":{"schriftname":"PT Sans","schriftgroesse":"48","farbe":"#FFFFFF","fett":"true","ausrichtung":"links","anzahlzeichen":"16"})",
    R"("3":{"schriftname":"PT Sans Narrow","schriftgroesse":"40","farbe":"#A9C7FF","fett":"false","ausrichtung":"links","anzahlzeichen":"14"})",
    R"("4":{"schriftname":"DejaVu Sans","schriftgroesse":"36","farbe":"#7CFC9A","fett":"false","ausrichtung":"mitte","anzahlzeichen":"6"})",
    R"("5":{"schriftname":"PT Sans","schriftgroesse":"48","farbe":"#7CFC9A","fett":"true","ausrichtung":"rechts","anzahlzeichen":"8"})",
    R"("6":{"schriftname":"PT Sans","schriftgroesse":"32","farbe":"#C0C0C0","fett":"false","ausrichtung":"rechts","anzahlzeichen":"4"})",
    R"("7":{"schriftname":"DejaVu Sans","schriftgroesse":"32","farbe":"#FFFFFF","fett":"false","ausrichtung":"mitte","anzahlzeichen":"4"})",
    R"("8":{"schriftname":"PT Sans","schriftgroesse":"40","farbe":"#FF9C9C","fett":"false","ausrichtung":"rechts","anzahlzeichen":"8"})"};
const QStringList kValues{QStringLiteral("1234"),
                          QStringLiteral("Maximiliane Mustermann-Lüdenscheidt"),
                          QStringLiteral("Leichtathletikgemeinschaft Oberes Donautal"),
                          QStringLiteral("W45"),
                          QStringLiteral("1:23:45"),
                          QStringLiteral("17"),
                          QStringLiteral("GER"),
                          QStringLiteral("+12:34")};

QByteArray settingsText(int rows, int columns)
{
    return QByteArray(kSettingsHead) + "AnzahlZeilen=" + QByteArray::number(rows) +
           "\nInfoZeile=" + kFields.mid(0, columns).join(u',').toUtf8() + "\nInfoZeileFormat={" +
           kFormats.mid(0, columns).join(u',').toUtf8() + "}\n";
}

double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<Tf_anz> window;

    Fixture(int rows, int columns)
    {
        QFile file(dir.filePath(QStringLiteral("Zielblick.ini")));
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("settings file");
        file.write(settingsText(rows, columns));
        file.close();
        // A logo, so that the faint logo is painted behind the rows as at an event.
        QImage logo(900, 450, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        QPainter painter(&logo);
        painter.setBrush(QColor(255, 122, 26));
        painter.drawEllipse(logo.rect().adjusted(20, 20, -20, -20));
        painter.end();
        if (!logo.save(dir.filePath(QStringLiteral("logo.png"))))
            throw std::runtime_error("logo");
        setSettingsFilePath(file.fileName());
        window = std::make_unique<Tf_anz>();
        window->ti_start->stop();
        window->setLogoFolder(dir.path());
        window->setOfflineTranslator([](const QString& text) { return text; });
    }
};

// Arguments: width, height, lines, columns.
void InsertRowWithRepaint(benchmark::State& state)
{
    const int columns = int(state.range(3));
    Fixture f(int(state.range(2)), columns);
    f.window->ti_startTimer();
    // Larger than the offscreen screen; lays out again for this size.
    f.window->setGeometry(0, 0, int(state.range(0)), int(state.range(1)));
    QCoreApplication::processEvents();
    const QStringList values = kValues.mid(0, columns);
    // Per line: writing it into the list, then painting the whole window synchronously (the
    // window as it is shown). Both parts are reported, since they have different remedies.
    std::vector<double> perLine, writing, painting, cpuPerLine;
    QElapsedTimer timer;
    for (auto _ : state) {
        const double cpuBefore = threadCpuMilliseconds();
        timer.start();
        f.window->InsertRow(values);
        const double written = double(timer.nsecsElapsed()) / 1e6;
        timer.start();
        f.window->repaint();
        const double painted = double(timer.nsecsElapsed()) / 1e6;
        writing.push_back(written);
        painting.push_back(painted);
        perLine.push_back(written + painted);
        cpuPerLine.push_back(threadCpuMilliseconds() - cpuBefore);
    }
    state.counters["median_ms"] = percentile(perLine, 0.5);
    state.counters["p99_ms"] = percentile(perLine, 0.99);
    // The same in CPU time of this thread: on a shared machine the wall clock also counts waiting.
    state.counters["cpu_p99_ms"] = percentile(cpuPerLine, 0.99);
    state.counters["write_median_ms"] = percentile(writing, 0.5);
    state.counters["paint_median_ms"] = percentile(painting, 0.5);
    state.counters["fitted_pt"] = f.window->fittedSize();
}
BENCHMARK(InsertRowWithRepaint)
    ->Args({1920, 1080, 20, 6})
    ->Args({3840, 2160, 40, 8})
    ->Iterations(2000)
    ->Unit(benchmark::kMillisecond);

void StartupWithoutLink(benchmark::State& state)
{
    Fixture f(20, 6);
    std::vector<double> runs;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        f.window->ti_startTimer();
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    state.counters["median_ms"] = percentile(runs, 0.5);
}
BENCHMARK(StartupWithoutLink)->Iterations(30)->Unit(benchmark::kMillisecond);
} // namespace
