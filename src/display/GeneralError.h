#pragma once

#include <QString>
#include <functional>

// The program's general error handler: errors that end a start-up run or a key command land
// here and are shown in a message box. Tests replace the sink so that nothing blocks.
void reportGeneralError(const QString& message);

using GeneralErrorSink = std::function<void(const QString& message)>;
// Installs `sink` (an empty function restores the message box); returns the previous one.
GeneralErrorSink setGeneralErrorSink(GeneralErrorSink sink);
