/*
 * Appends the server's counters to a file as timestamped lines. update compares detections and
 * sent with the last written values and writes only when one of them moved, or when forced; the
 * remembered values change only after a complete write, so a failed write is tried again on the
 * next call.
 */
#include "StatsFile.h"

#include "SimServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

StatsFile::StatsFile(QString path, const SimServer& server) : m_path(std::move(path)), m_server(server) {}

QString StatsFile::line(qint64 pid, qint64 detections, qint64 sent, qint64 multi)
{
    return QStringLiteral("%1 pid=%2 detections=%3 sent=%4 multi=%5\n")
        .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs))
        .arg(pid)
        .arg(detections)
        .arg(sent)
        .arg(multi);
}

bool StatsFile::update(bool force, QString* error)
{
    const qint64 detections = m_server.detectionCount();
    const qint64 sent = m_server.sentCount();
    // The stored values start at -1, so even an unforced first call writes.
    if (!force && detections == m_lastDetections && sent == m_lastSent)
        return true;
    QFile file(m_path);
    // One write of a whole line, so a reader never sees half of one even while this process dies.
    const QByteArray text =
        line(QCoreApplication::applicationPid(), detections, sent, m_server.multiTriggerDetections())
            .toUtf8();
    // Unbuffered, so the whole line goes out in one write; a short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) ||
        file.write(text) != text.size()) {
        *error = file.errorString();
        return false;
    }
    m_lastDetections = detections;
    m_lastSent = sent;
    return true;
}
