#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The automation link's framing: UTF-8 JSON, one object per line.
//   request  {"id": 7, "method": "File.ListEvents", "params": [...]}
//   answer   {"id": 7, "result": ...}  or  {"id": 7, "error": "text"}
//   event    {"event": "OnTrigger", "EventText": "..."}   (no id)
struct WireMessage
{
    enum class Kind { Request, Result, Error, Event };
    Kind kind = Kind::Event;
    qint64 id = 0;
    QString method;    // Request
    QJsonArray params; // Request
    QJsonValue result; // Result
    QString error;     // Error
    QString event;     // Event: its name
    QJsonObject body;  // the whole object, for event fields such as "EventText"
};

QByteArray encodeRequest(qint64 id, const QString& method, const QJsonArray& params);
QByteArray encodeResult(qint64 id, const QJsonValue& result);
QByteArray encodeError(qint64 id, const QString& message);
QByteArray encodeEvent(const QString& name, const QJsonObject& fields = {});

// One line without its "\n". nullopt (and a reason in `error`) for anything that is not one of
// the four message shapes.
std::optional<WireMessage> parseWireLine(const QByteArray& line, QString* error = nullptr);

// Longest line either side accepts; a peer that sends more is cut off.
constexpr qsizetype kMaxWireLineBytes = 16 * 1024 * 1024;
