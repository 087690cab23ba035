#pragma once

#include <QTest>
#include <gtest/gtest.h>

// Runs the event loop until a == b (at most 5 s), then checks it as a GoogleTest expectation.
// (QTRY_COMPARE reports to QTest, which GoogleTest does not see.)
#define EXPECT_EVENTUALLY_EQ(a, b)                                                                           \
    do {                                                                                                     \
        (void)QTest::qWaitFor([&] { return (a) == (b); }, 5000);                                             \
        EXPECT_EQ(a, b);                                                                                     \
    } while (false)
