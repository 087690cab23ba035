// The display's side of the browser view: when it runs, the code it makes and keeps, and where
// that code may appear.
#include "WebViewHost.h"

#include "LineList.h"
#include "Options.h"
#include "SettingsKeys.h"
#include "TempSettingsFile.h"
#include "WebTestSupport.h"

#include <QLabel>
#include <QTcpServer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// One host run with its own settings file. The host is built with parent as its parent widget, and
// statuses collects every status text the host reports.
struct HostRun
{
    TempSettingsFile settings;
    QWidget parent;
    WebViewHost host{&parent};
    LineList list;
    QStringList statuses;

    void start(const QByteArray& options)
    {
        // The options go under the section header and are written before start, which the tests
        // show reading the port and code from the settings.
        settings.setBytes("[Optionen]\r\n" + options);
        host.start(&list, [this](const QString& text, const QColor&) { statuses.append(text); });
    }
};

quint16 freePort()
{
    // Binding port 0 yields a free port, which is released again when probe is destroyed. The port
    // is therefore only likely to still be free when the host binds it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

TEST(WebViewHostTest, StaysOffWithoutAPort)
{
    // An absent, empty, zero, non-numeric or above-65535 port keeps the host off and silent. The
    // stored code is left unchanged.
    for (const QByteArray& options : {QByteArray(), QByteArray("WebPort=\r\n"), QByteArray("WebPort=0\r\n"),
                                      QByteArray("WebPort=abc\r\n"), QByteArray("WebPort=70000\r\n")}) {
        HostRun run;
        run.start(options + "WebCode=Abcdefgh12345678\r\n");
        EXPECT_FALSE(run.host.running()) << options.constData();
        EXPECT_TRUE(run.statuses.isEmpty());
        EXPECT_EQ(ReadOption(Key::WebCode, {}), "Abcdefgh12345678"); // untouched
    }
}

TEST(WebViewHostTest, MakesAndStoresACodeWhenNoneIsUsable)
{
    // Empty, too short and space-holding codes are each replaced by a new one of at least twelve
    // characters. The new code is written back to the settings, shown in the address and accepted
    // by the server.
    for (const QByteArray& code : {QByteArray(), QByteArray("kurz"), QByteArray("mit Leerzeichen 12345")}) {
        HostRun run;
        const quint16 port = freePort();
        run.start("WebPort=" + QByteArray::number(port) + "\r\nWebCode=" + code + "\r\n");
        ASSERT_TRUE(run.host.running());
        const QString made = ReadOption(Key::WebCode, {});
        EXPECT_GE(made.size(), 12);
        EXPECT_NE(made.toUtf8(), code);
        // The address must end with the port and the newly made code, in the form a browser opens.
        EXPECT_TRUE(run.host.address().endsWith(QStringLiteral(":%1/?code=%2").arg(port).arg(made)));
        EXPECT_EQ(rawGet(port, "/?code=" + made.toLatin1()).status, 200);
        // The code is in the log panel's picture and the settings file, never in a status line.
        for (const QString& status : run.statuses)
            EXPECT_FALSE(status.contains(made)) << status.toStdString();
        EXPECT_FALSE(run.host.panel()->pixmap().isNull());
    }
}

TEST(WebViewHostTest, KeepsAStoredCode)
{
    HostRun run;
    const quint16 port = freePort();
    run.start("WebPort=" + QByteArray::number(port) + "\r\nWebCode=Gespeichert12345\r\n");
    ASSERT_TRUE(run.host.running());
    EXPECT_EQ(ReadOption(Key::WebCode, {}), "Gespeichert12345");
    EXPECT_EQ(rawGet(port, "/?code=Gespeichert12345").status, 200);
}

TEST(WebViewHostTest, SaysSoWhenThePortIsTaken)
{
    QTcpServer taken;
    // The port is already held before start, so the host must stay off and report exactly one
    // status line saying so.
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    HostRun run;
    run.start("WebPort=" + QByteArray::number(taken.serverPort()) + "\r\nWebCode=Abcdefgh12345678\r\n");
    EXPECT_FALSE(run.host.running());
    ASSERT_EQ(run.statuses.size(), 1);
    EXPECT_TRUE(run.statuses[0].contains(QStringLiteral("nicht verfügbar")));
}

} // namespace
