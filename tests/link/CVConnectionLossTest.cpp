#include "CVConnection.h"
#include "FakeServer.h"
#include "PrivateRuntimeDir.h"
#include "RecordingView.h"
#include "TCVApplication.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A timing application that is linked, then goes away in the middle of the event search, as one
// killed by the operator during start-up would.
FakeServer::Reply dyingDuringSearch()
{
    return [](const WireMessage& request) -> QByteArrayList {
        if (request.method == QLatin1String("File.ListEvents"))
            return {FakeServer::kCloseLine};
        if (request.method == QLatin1String("SES.ConnectionState"))
            return {encodeResult(request.id, 1)};
        return {encodeResult(request.id, QJsonValue())};
    };
}

} // namespace

// The failing run names the cause; the loss event that follows it must not cover that cause with
// "verloren", and the retry is scheduled once.
TEST(CVConnectionLoss, LinkLostDuringTheRunIsReportedOnceWithItsCause)
{
    PrivateRuntimeDir runtimeDir;
    FakeServer server(dyingDuringSearch());
    TCVApplication app;
    app.setServerProgram(QStringLiteral("/nonexistent/chronovis-sim"));
    app.setCallTimeoutMs(5000);
    RecordingView view;
    CVConnection connection(app, view);
    connection.setSearchPauseMs(0);
    int brokeEvents = 0;
    QObject::connect(&app, &TCVApplication::OnConnectionBroke, [&](QObject*) {
        ++brokeEvents;
        connection.CVAppConnectionBroke();
    });
    LinkSettings settings;
    settings.connectionName = QStringLiteral("Zielblick");
    settings.triggerExpression = QStringLiteral("InsertResult");

    connection.connectCV(settings);
    ASSERT_TRUE(QTest::qWaitFor([&] { return brokeEvents == 1; }, 5000));
    QTest::qWait(50);

    ASSERT_FALSE(view.lines.isEmpty());
    EXPECT_TRUE(view.lines.last().text.startsWith(QStringLiteral("keine Verbindung zum CVServer! ")))
        << view.lines.last().text.toStdString();
    EXPECT_EQ(view.lines.last().color, QColor(0xFF, 0x00, 0x00));
    EXPECT_FALSE(view.texts().contains(QStringLiteral("Verbindung zum CVServer verloren!!!")));
    EXPECT_EQ(view.squares, QList<QColor>{QColor(0xFF, 0x00, 0x00)});
    EXPECT_TRUE(connection.ti_reconnectCV().isActive());

    // A loss after a run that ended without losing the link is reported as before.
    view.clear();
    connection.CVAppConnectionBroke();
    EXPECT_EQ(view.texts(), QStringList{QStringLiteral("Verbindung zum CVServer verloren!!!")});
}
