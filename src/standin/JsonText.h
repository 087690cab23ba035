#pragma once

#include <QJsonValue>
#include <QString>

// Compact JSON text of single values, which QJsonDocument alone cannot write.
namespace JsonText {

QString compact(const QJsonValue& value);
// A JSON string literal, quotes included.
QString quoted(const QString& text);

} // namespace JsonText
