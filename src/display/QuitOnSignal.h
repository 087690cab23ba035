#pragma once

// SIGTERM and SIGINT end the event loop the normal way (QCoreApplication::quit), so a display
// stopped by the system or a supervisor closes its link and reports its counters like one
// closed by hand. Call once, after the application object exists.
void quitOnTerminationSignals();
