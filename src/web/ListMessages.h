#pragma once

#include "LineList.h"

#include <QJsonObject>
#include <QList>

struct ServedFont;

// The messages a browser gets: one snapshot, then each change. The sequence number is added by
// the sender, so the same message can go to every viewer.
namespace ListMessages {
QJsonObject layout(const ListLayout& layout, const QList<ServedFont>& fonts);
QJsonObject line(const ListLine& line);
QJsonObject snapshot(const LineList& list, const QList<ServedFont>& fonts);
QJsonObject inserted(const ListLine& line);
QJsonObject trimmed(int remaining);
QJsonObject cleared();
QJsonObject layoutChanged(const LineList& list, const QList<ServedFont>& fonts);
QJsonObject logo(bool shown);
} // namespace ListMessages
