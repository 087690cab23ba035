/*
 * Buffers incoming bytes, cuts them into lines and turns each line into a request or an error
 * answer. Between feed calls it keeps the unfinished tail, how much of that tail has been searched
 * for a newline, and whether the limit was broken. Once it has failed, feed returns nothing more.
 */
#include "RequestReader.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray errorLine(const QJsonValue& id, const QString& message)
{
    return QJsonDocument(QJsonObject{{"id", id}, {"error", message}}).toJson(QJsonDocument::Compact) + '\n';
}

// The id of a line that is a JSON object with a whole-number id, so that even a malformed
// request gets its answer and the caller does not wait for nothing; null otherwise.
QJsonValue idOf(const QByteArray& line)
{
    const QJsonValue id = QJsonDocument::fromJson(line).object().value("id");
    // Keeps only a whole-number id: 3 is kept, while 3.5 or a string id gives null.
    if (id.isDouble() && id.toDouble() == double(id.toInteger()))
        return id.toInteger();
    return QJsonValue::Null;
}

} // namespace

QList<RequestReader::Item> RequestReader::feed(const QByteArray& bytes)
{
    QList<Item> items;
    if (m_failed)
        return items;
    m_buffer.append(bytes);
    qsizetype start = 0;
    for (;;) {
        // The search starts after bytes already known to hold no newline, so a long line arriving
        // in small pieces is not rescanned from its start each time.
        const qsizetype end = m_buffer.indexOf('\n', qMax(start, m_scanned));
        if (end < 0)
            break;
        // A complete line over the limit fails the connection just like an unfinished one; lines
        // read earlier in the same call still produce their items.
        if (end - start > m_maxLineBytes) {
            m_failed = true;
            break;
        }
        QByteArray line = m_buffer.mid(start, end - start);
        start = end + 1;
        if (line.trimmed().isEmpty())
            continue;
        items.append(readLine(std::move(line)));
    }
    if (!m_failed) {
        // Drops the consumed lines; what remains is an unfinished line that has been fully
        // scanned.
        m_buffer.remove(0, start);
        m_scanned = m_buffer.size();
        // An unfinished line already over the limit fails at once, without waiting for its
        // newline.
        m_failed = m_buffer.size() > m_maxLineBytes;
    }
    if (m_failed) {
        m_buffer.clear();
        m_scanned = 0;
        items.append({std::nullopt, errorLine(QJsonValue::Null, QStringLiteral("Anfrage länger als %1 Bytes: "
                                                                               "Verbindung wird getrennt")
                                                                    .arg(m_maxLineBytes))});
    }
    return items;
}

RequestReader::Item RequestReader::readLine(QByteArray line) const
{
    // Drops a CR before the LF, so lines ending in CR LF are read the same way.
    if (line.endsWith('\r'))
        line.chop(1);
    QString why;
    auto message = parseWireLine(line, &why);
    if (!message)
        return {std::nullopt, errorLine(idOf(line), QStringLiteral("ungültige Anfrage: ") + why)};
    // A message of any other kind is answered with an error, which keeps the line's id when it has
    // one.
    if (message->kind != WireMessage::Kind::Request)
        return {std::nullopt,
                errorLine(idOf(line), QStringLiteral("ungültige Anfrage: keine Methode angegeben"))};
    return {std::move(message), {}};
}
