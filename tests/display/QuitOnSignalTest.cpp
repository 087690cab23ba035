#include "QuitOnSignal.h"

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

// A display stopped by the system ends its event loop the normal way, so that it closes its link
// and reports its counters; a signal that would kill it outright would lose both.
TEST(QuitOnSignal, TerminationEndsTheEventLoopNormally)
{
    quitOnTerminationSignals();
    quitOnTerminationSignals(); // a second call changes nothing
    for (const int sig : {SIGTERM, SIGINT}) {
        QTimer::singleShot(0, [sig] { std::raise(sig); });
        QTimer failsafe;
        failsafe.setSingleShot(true);
        QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        failsafe.start(10000);
        EXPECT_EQ(QCoreApplication::exec(), 0) << sig;
    }
}
