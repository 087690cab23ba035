#pragma once

#include <QString>

// Starts the stand-in program detached from this process: no shell, no arguments, its input and
// output on the null device (a detached child would otherwise write into our terminal or log).
// Throws CVError with the system's reason when the program cannot be started.
void launchServerProgram(const QString& program);

// The stand-in beside this program's own executable.
QString defaultServerProgram();
