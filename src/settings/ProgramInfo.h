#pragma once

#include <QString>
#include <optional>

// The release every program reports with --version.
QString zielblickVersion();

// --help and --version for the display and the tool, answered before any window system is needed:
// prints what the program does and which settings file it uses, and returns the exit code. Any
// other argument is left alone, as the programs take none.
struct ProgramText
{
    const char* name;
    const char* purpose;
};
std::optional<int> answerInfoOptions(int argc, char** argv, const ProgramText& program);
