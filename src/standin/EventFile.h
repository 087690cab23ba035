#pragma once

#include "RaceEvent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Events read from a JSON file instead of the built-in demo:
// {"events": [{"id": "...", "name": "...", "type": 2, "password": "...",
//              "results": ["Start", "5 km", "Ziel"],
//              "participants": [{"Bib": 1, "FirstName": "Anna", ..., "Times": ["0:00:00", ...]}]}]}
// Participant members other than Bib and Times are fields under their own names (text or number).
namespace EventFile {

// nullopt and a message that says where the file is wrong.
std::optional<QList<RaceEvent>> parse(const QByteArray& json, QString* error);
std::optional<QList<RaceEvent>> load(const QString& path, QString* error);

} // namespace EventFile
