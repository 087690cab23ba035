#pragma once

#include <QString>
#include <QStringList>

// The series of writes the configuration tool makes when it saves: every key it writes, in its
// order, through the same calls. Generation `generation` gives each key a value that differs from
// the one of the generation before, so a check can tell old from new.
namespace SaveSeries {

QString valueFor(const QString& key, int generation);

// Writes every key of `generation` into the current settings file; throws SettingsWriteError.
void write(int generation);

struct Verdict
{
    QStringList faults;    // empty when the file is sound
    int newKeys = 0;       // keys that already hold the new generation's value
    QStringList leftovers; // files beside the settings file that the save left behind
};

// Checks the file at `path` after a save from `generation - 1` to `generation` was cut off at any
// point: it reads as a settings file, its section is there, every key is there exactly once and
// holds either its old or its new value.
Verdict check(const QString& path, int generation);

} // namespace SaveSeries
