#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QStringList>

// chronovis-sim as the peer of a test: started here (so the test can read its output and kill
// it) or found running, driven through its control methods on a connection of its own.
class StandIn
{
public:
    static QString program();

    // Starts the stand-in with `arguments` and waits until it answers.
    explicit StandIn(const QStringList& arguments = {QStringLiteral("--rate"), QStringLiteral("0")});
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    void kill();
    QByteArray errorOutput() const;

    // A control call to whatever stand-in answers at the socket; never starts one.
    static QJsonValue control(const QString& method, const QJsonArray& params = {});
    // Every recorded call of `method`, as its parameter list.
    static QList<QJsonArray> calls(const QString& method);
    // Ends whatever stand-in answers (one a client started detached included).
    static void quitRunning();

private:
    QProcess m_process;
    QString m_errorFile;
};
