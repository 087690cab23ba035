/*
 * Tests ScreenSaverInhibitor and PointerHider. The inhibitor asks the session's screen saver
 * service to hold off while its window is shown. It lets go when the window is hidden or the
 * inhibitor is destroyed, and reports through a StatusSink. The hider blanks the pointer after
 * three seconds without movement while hiding is on. The inhibitor tests run against
 * FakeScreenSaver on a private dbus-daemon and are skipped when that daemon can't start.
 */
#include "FakeScreenSaver.h"
#include "PointerHider.h"
#include "ScreenSaverInhibitor.h"

#include <QApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A session bus of the test's own, so that nothing reaches the desktop of whoever runs it.
class PrivateBus
{
public:
    // With --print-address the daemon writes its address as its first line. If nothing arrives
    // within ten seconds, the address stays empty and isUp reports false.
    PrivateBus()
    {
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    // Named connections are closed before the daemon is killed, and waitForFinished reaps the
    // process.
    ~PrivateBus()
    {
        for (const QString& name : m_names)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    bool isUp() const { return !m_address.isEmpty(); }
    // Each name is remembered so the destructor can disconnect it.
    QDBusConnection connect(const QString& name)
    {
        m_names.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

struct Reports
{
    QStringList texts;
    // The sink records only the text and ignores the colour.
    StatusSink sink()
    {
        return [this](const QString& text, const QColor&) { texts.append(text); };
    }
};

TEST(ScreenSaverInhibitor, HoldsWhileShownAndLetsGoWhenHidden)
{
    PrivateBus bus;
    if (!bus.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    FakeScreenSaver service;
    QDBusConnection serviceSide = bus.connect(QStringLiteral("service"));
    ASSERT_TRUE(serviceSide.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &service,
                                           QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceSide.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));

    Reports reports;
    QWidget window;
    auto* inhibitor =
        new ScreenSaverInhibitor(window, reports.sink(), bus.connect(QStringLiteral("display")));
    window.show();
    // The hold is taken asynchronously, so the test polls. Exactly one report follows, saying the
    // screen saver is held off.
    QTRY_VERIFY(inhibitor->isHolding());
    EXPECT_EQ(service.held.size(), 1);
    EXPECT_EQ(service.applications, QStringList{QStringLiteral("Zielblick")});
    ASSERT_EQ(reports.texts.size(), 1);
    EXPECT_TRUE(reports.texts.first().contains(QStringLiteral("angehalten")));

    window.hide();
    // The inhibitor drops its own hold at once on hide. The service only sees the release later,
    // hence the polling below.
    EXPECT_FALSE(inhibitor->isHolding());
    QTRY_VERIFY(service.held.isEmpty());

    // Shown again after the configuration tool: held again, with a new cookie.
    window.show();
    QTRY_COMPARE(service.held.size(), 1);
    // Destroying the inhibitor while its window is shown also releases the hold.
    delete inhibitor; // the program ends
    QTRY_VERIFY(service.held.isEmpty());
}

TEST(ScreenSaverInhibitor, SaysOnceWhenNoServiceAnswers)
{
    PrivateBus bus;
    if (!bus.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    Reports reports;
    QWidget window;
    auto* inhibitor =
        new ScreenSaverInhibitor(window, reports.sink(), bus.connect(QStringLiteral("display")));
    window.show();
    // With no service registered on the private bus, the failure is reported once. Hiding and
    // showing again adds no second report.
    QTRY_COMPARE(reports.texts.size(), 1);
    EXPECT_EQ(reports.texts.first(), QStringLiteral("Bildschirmschoner und Energiesparen können nicht "
                                                    "angehalten werden (kein Bildschirmschoner-Dienst "
                                                    "in dieser Sitzung)"));
    window.hide();
    window.show();
    QTest::qWait(50); // a second answer would arrive within this; none may be reported
    EXPECT_EQ(reports.texts.size(), 1);
    EXPECT_FALSE(inhibitor->isHolding());
}

TEST(ScreenSaverInhibitor, WithoutSessionBus)
{
    Reports reports;
    QWidget window;
    // A connection that was never opened means the session has no bus. The report comes at once on
    // show, with no waiting.
    new ScreenSaverInhibitor(window, reports.sink(), QDBusConnection(QStringLiteral("no such bus")));
    window.show();
    ASSERT_EQ(reports.texts.size(), 1);
    EXPECT_TRUE(reports.texts.first().contains(QStringLiteral("keine D-Bus-Sitzung")));
}

// The hider shows a hidden pointer as an application-wide blank override cursor.
bool pointerBlank()
{
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BlankCursor;
}

TEST(PointerHider, FullScreenHidesAfterIdleAndShowsOnMovement)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PointerHider hider(window);

    // Turning hiding on blanks the pointer at once, before any idle time has passed.
    hider.setHiding(true);
    EXPECT_TRUE(pointerBlank());

    // Movement removes the override and starts the three-second idle timer again.
    QTest::mouseMove(window.windowHandle(), QPoint(100, 100));
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_TRUE(hider.idleTimer().isActive());
    EXPECT_EQ(hider.idleTimer().interval(), 3000);

    QMetaObject::invokeMethod(&hider.idleTimer(), "timeout"); // three seconds without movement
    EXPECT_TRUE(pointerBlank());

    // A window with a border keeps its pointer whatever the mouse does.
    hider.setHiding(false);
    // With hiding off, the override is removed, and later movement and timeouts leave the pointer
    // alone.
    EXPECT_FALSE(QApplication::overrideCursor());
    QTest::mouseMove(window.windowHandle(), QPoint(120, 120));
    QMetaObject::invokeMethod(&hider.idleTimer(), "timeout");
    EXPECT_FALSE(QApplication::overrideCursor());
}

} // namespace
