#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QWebSocket>
#include <memory>

// Debian's chromium in headless mode, driven over the DevTools protocol on the loopback
// address: open a page, run script in it, take a screenshot. Each instance has its own
// profile folder and ends its browser when it goes.
class HeadlessBrowser
{
public:
    HeadlessBrowser();
    ~HeadlessBrowser();

    // False (with the reason in error()) when chromium could not be started or linked.
    bool start(const QSize& window = QSize(1920, 1080));
    QString error() const { return m_error; }

    bool navigate(const QString& url);
    // Evaluates the expression in the page (promises awaited) and gives back its value.
    QJsonValue evaluate(const QString& expression);
    // Runs the expression until it is true, up to the time limit.
    bool waitFor(const QString& expression, int timeoutMs = 10000);
    void setViewport(const QSize& size, bool mobile = false);
    // Transparent page background in screenshots, for pages that draw none.
    void setTransparentBackground();
    QByteArray screenshotPng();

private:
    QJsonObject call(const QString& method, const QJsonObject& params = {}, bool onPage = true);

    QTemporaryDir m_profile;
    QProcess m_process;
    QWebSocket m_socket;
    QString m_session;
    QString m_error;
    int m_nextId = 1;
    QHash<int, QJsonObject> m_answers;
};
