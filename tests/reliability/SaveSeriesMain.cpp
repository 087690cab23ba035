// Runs the configuration tool's save on a settings file, or checks a file after such a save was
// cut off. Driven by scripts/settings-faults and by the save-kill test.
//
//   settings_save_series write FILE GENERATION
//   settings_save_series check FILE GENERATION   prints "new=N leftovers=M", exit 1 on a fault
#include "Options.h"
#include "SaveSeries.h"
#include "SettingsError.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool numberOk = false;
    const int generation = args.size() == 4 ? args.at(3).toInt(&numberOk) : 0;
    if (!numberOk || (args.at(1) != QLatin1String("write") && args.at(1) != QLatin1String("check"))) {
        err << "usage: settings_save_series write|check FILE GENERATION\n";
        return 2;
    }
    setSettingsFilePath(args.at(2));

    if (args.at(1) == QLatin1String("write")) {
        try {
            SaveSeries::write(generation);
        } catch (const SettingsWriteError& error) {
            err << error.message() << '\n';
            return 1;
        }
        return 0;
    }

    const SaveSeries::Verdict verdict = SaveSeries::check(args.at(2), generation);
    out << "new=" << verdict.newKeys << " leftovers=" << verdict.leftovers.size() << '\n';
    for (const QString& fault : verdict.faults)
        out << "fault: " << fault << '\n';
    for (const QString& name : verdict.leftovers)
        out << "leftover: " << name << '\n';
    return verdict.faults.isEmpty() ? 0 : 1;
}
