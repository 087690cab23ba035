/*
 * Drives a headless chromium over one DevTools WebSocket. start launches it with a private profile
 * and a system-chosen debugging port, reads the socket address from the profile, links, then opens
 * a page target and attaches to it in flattened mode. Every other method goes through call, which
 * numbers a request, sends it and spins the event loop until the receive handler has stored the
 * answer with that number. Page commands carry the session id set by start, so start must succeed
 * first.
 */
#include "HeadlessBrowser.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

namespace {
constexpr int kCallTimeoutMs = 20000;
}

HeadlessBrowser::HeadlessBrowser()
{
    // Only answers carry the id of their request, so only they are kept; event messages have none
    // and are dropped.
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.contains(QStringLiteral("id")))
            m_answers.insert(message.value(QStringLiteral("id")).toInt(), message);
    });
}

HeadlessBrowser::~HeadlessBrowser()
{
    m_socket.close();
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool HeadlessBrowser::start(const QSize& window)
{
    m_process.setProgram(QStringLiteral("/usr/bin/chromium"));
    m_process.setArguments(
        {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
         QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
         QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
         QStringLiteral("--disable-sync"), QStringLiteral("--hide-scrollbars"),
         QStringLiteral("--remote-debugging-address=127.0.0.1"), QStringLiteral("--remote-debugging-port=0"),
         QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height()),
         QStringLiteral("--user-data-dir=") + m_profile.path(), QStringLiteral("about:blank")});
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start();
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("chromium did not start: ") + m_process.errorString();
        return false;
    }
    // Chromium writes its port and browser path into the profile once it listens.
    const QString portFile = QDir(m_profile.path()).filePath(QStringLiteral("DevToolsActivePort"));
    QList<QByteArray> lines;
    (void)QTest::qWaitFor(
        [&] {
            QFile file(portFile);
            if (file.open(QIODevice::ReadOnly))
                lines = file.readAll().split('\n');
            return lines.size() >= 2 && !lines[1].isEmpty();
        },
        20000);
    if (lines.size() < 2) {
        m_error = QStringLiteral("chromium wrote no DevToolsActivePort");
        return false;
    }
    m_socket.open(
        QUrl(QStringLiteral("ws://127.0.0.1:%1%2")
                 .arg(QString::fromLatin1(lines[0].trimmed()), QString::fromLatin1(lines[1].trimmed()))));
    if (!QTest::qWaitFor([&] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 10000)) {
        m_error = QStringLiteral("no DevTools link: ") + m_socket.errorString();
        return false;
    }
    // Sent without a session, since none exists yet. The flatten option makes later page commands
    // travel on this same socket, tagged with sessionId.
    const QJsonObject target = call(QStringLiteral("Target.createTarget"), {{"url", "about:blank"}}, false)
                                   .value("result")
                                   .toObject();
    const QJsonObject attached = call(QStringLiteral("Target.attachToTarget"),
                                      {{"targetId", target.value("targetId")}, {"flatten", true}}, false)
                                     .value("result")
                                     .toObject();
    m_session = attached.value(QStringLiteral("sessionId")).toString();
    // A failed create or attach leaves empty results, so both failures show up here as an empty
    // session id.
    if (m_session.isEmpty()) {
        m_error = QStringLiteral("no page session");
        return false;
    }
    call(QStringLiteral("Page.enable"));
    setViewport(window);
    return true;
}

QJsonObject HeadlessBrowser::call(const QString& method, const QJsonObject& params, bool onPage)
{
    // Ids count up from 1 for each instance, so each answer can be matched to its request in
    // m_answers.
    const int id = m_nextId++;
    QJsonObject message{{"id", id}, {"method", method}, {"params", params}};
    if (onPage)
        message.insert(QStringLiteral("sessionId"), m_session);
    m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    (void)QTest::qWaitFor([&] { return m_answers.contains(id); }, kCallTimeoutMs);
    // After 20 s without an answer, take returns an empty object, which callers then read as
    // missing fields.
    return m_answers.take(id);
}

bool HeadlessBrowser::navigate(const QString& url)
{
    const QJsonObject answer = call(QStringLiteral("Page.navigate"), {{"url", url}});
    // Only an explicit error fails here. The load itself is checked by waiting for readyState
    // complete, up to the default 10 s.
    if (answer.contains(QStringLiteral("error")))
        return false;
    return waitFor(QStringLiteral("document.readyState === 'complete'"));
}

QJsonValue HeadlessBrowser::evaluate(const QString& expression)
{
    const QJsonObject answer =
        call(QStringLiteral("Runtime.evaluate"),
             {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
    // Runtime.evaluate nests the value as result.result.value. returnByValue makes it plain JSON,
    // and a missing value comes back undefined, which toBool reads as false.
    return answer.value("result").toObject().value("result").toObject().value("value");
}

bool HeadlessBrowser::waitFor(const QString& expression, int timeoutMs)
{
    // Each poll is a full call, so one slow evaluation can itself wait up to kCallTimeoutMs.
    return QTest::qWaitFor([&] { return evaluate(expression).toBool(); }, timeoutMs);
}

void HeadlessBrowser::setViewport(const QSize& size, bool mobile)
{
    // A scale factor of 1 keeps screenshot pixels equal to the given size.
    call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
         {{"width", size.width()}, {"height", size.height()}, {"deviceScaleFactor", 1}, {"mobile", mobile}});
}

void HeadlessBrowser::setTransparentBackground()
{
    call(QStringLiteral("Emulation.setDefaultBackgroundColorOverride"),
         {{"color", QJsonObject{{"r", 0}, {"g", 0}, {"b", 0}, {"a", 0}}}});
}

QByteArray HeadlessBrowser::screenshotPng()
{
    const QJsonObject answer = call(QStringLiteral("Page.captureScreenshot"), {{"format", "png"}});
    // Chromium sends the PNG as base64 in result.data; with no answer the result is an empty
    // array.
    return QByteArray::fromBase64(answer.value("result").toObject().value("data").toString().toLatin1());
}
