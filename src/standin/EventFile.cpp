/*
 * Reads race events from JSON. load checks that the file opens and stays under 256 MiB, parse
 * checks the document's shape, and readEvent and readParticipant validate each level below it. Any
 * problem is thrown as BadFile carrying a location such as "Veranstaltung 2, Teilnehmer 5" built
 * on the way down, caught once in parse and turned into nullopt plus a message. Event ids must be
 * unique across the file, bibs unique within an event.
 */
#include "EventFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace EventFile {
namespace {

constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;

struct BadFile
{
    QString message;
};

// Never returns; the message is the location, a colon and the problem.
[[noreturn]] void bad(const QString& where, const QString& what)
{
    throw BadFile{where + QLatin1String(": ") + what};
}

// JSON numbers arrive as doubles; only whole numbers in range count.
std::optional<qint64> wholeNumber(const QJsonValue& v, qint64 lo, qint64 hi)
{
    // Example: 3.0 gives 3; 3.5, a text, or a number outside lo..hi gives nullopt.
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!(d >= double(lo) && d <= double(hi)) || d != double(qint64(d)))
        return std::nullopt;
    return qint64(d);
}

QString text(const QJsonObject& o, const QString& key, const QString& where, bool required)
{
    const QJsonValue v = o.value(key);
    // A missing optional key gives empty text, but a present key of the wrong type (null included)
    // is an error even when optional.
    if (v.isUndefined() && !required)
        return {};
    if (!v.isString())
        bad(where, QStringLiteral("\"%1\" fehlt oder ist kein Text").arg(key));
    return v.toString();
}

QString fieldText(const QJsonValue& v, const QString& where, const QString& key)
{
    if (v.isString())
        return v.toString();
    // Whole numbers within 2^53 either way are exact in a double and are written without a decimal
    // point, so 1985 stays "1985"; other numbers use QString::number's default form.
    if (const auto n = wholeNumber(v, -(qint64(1) << 53), qint64(1) << 53))
        return QString::number(*n);
    if (v.isDouble())
        return QString::number(v.toDouble());
    bad(where, QStringLiteral("Feld \"%1\" ist weder Text noch Zahl").arg(key));
}

Participant readParticipant(const QJsonValue& value, const QString& where)
{
    if (!value.isObject())
        bad(where, QStringLiteral("kein JSON-Objekt"));
    const QJsonObject o = value.toObject();
    Participant p;
    bool haveBib = false;
    for (auto it = o.begin(); it != o.end(); ++it) {
        // Keys match case-insensitively and are stored lowercased, so "FirstName" becomes the
        // field "firstname"; the error text below keeps the key as written.
        const QString key = it.key().toLower();
        if (key == QLatin1String("bib")) {
            // A bib must be a whole number from 1 to the largest 32-bit value.
            const auto bib = wholeNumber(it.value(), 1, 0x7fffffff);
            if (!bib)
                bad(where, QStringLiteral("\"Bib\" ist keine Startnummer (ganze Zahl ab 1)"));
            p.bib = int(*bib);
            haveBib = true;
        } else if (key == QLatin1String("times")) {
            if (!it.value().isArray())
                bad(where, QStringLiteral("\"Times\" ist keine Liste"));
            for (const QJsonValue& t : it.value().toArray()) {
                if (!t.isString())
                    bad(where, QStringLiteral("\"Times\" enthält etwas anderes als Texte"));
                p.times.append(t.toString());
            }
        } else {
            p.fields.insert(key, fieldText(it.value(), where, it.key()));
        }
    }
    if (!haveBib)
        bad(where, QStringLiteral("\"Bib\" fehlt"));
    return p;
}

RaceEvent readEvent(const QJsonValue& value, const QString& where)
{
    if (!value.isObject())
        bad(where, QStringLiteral("kein JSON-Objekt"));
    const QJsonObject o = value.toObject();
    RaceEvent event;
    event.id = text(o, "id", where, true);
    // An empty id is refused; an empty name is accepted.
    if (event.id.isEmpty())
        bad(where, QStringLiteral("\"id\" ist leer"));
    event.name = text(o, "name", where, true);
    // A missing "type" is Undefined, not a double, and fails like a wrong one.
    const auto type = wholeNumber(o.value("type"), 0, 32767);
    if (!type)
        bad(where, QStringLiteral("\"type\" fehlt oder ist keine ganze Zahl von 0 bis 32767"));
    event.type = int(*type);
    event.password = text(o, "password", where, false);

    const QJsonValue results = o.value("results");
    if (!results.isArray() || results.toArray().isEmpty())
        bad(where, QStringLiteral("\"results\" fehlt oder ist leer (Liste der Ergebnisnamen)"));
    for (const QJsonValue& r : results.toArray()) {
        if (!r.isString())
            bad(where, QStringLiteral("\"results\" enthält etwas anderes als Texte"));
        event.results.append(r.toString());
    }

    const QJsonValue participants = o.value("participants");
    if (!participants.isArray())
        bad(where, QStringLiteral("\"participants\" fehlt oder ist keine Liste"));
    QSet<int> bibs;
    const QJsonArray list = participants.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString at = where + QStringLiteral(", Teilnehmer %1").arg(i + 1);
        Participant p = readParticipant(list[i], at);
        // A duplicate bib is reported at the later participant's position.
        if (bibs.contains(p.bib))
            bad(at, QStringLiteral("Startnummer %1 kommt doppelt vor").arg(p.bib));
        bibs.insert(p.bib);
        event.participants.append(std::move(p));
    }
    event.indexParticipants();
    return event;
}

} // namespace

std::optional<QList<RaceEvent>> parse(const QByteArray& json, QString* error)
{
    try {
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
        // The offset from QJsonParseError becomes the location of the message.
        if (parseError.error != QJsonParseError::NoError)
            bad(QStringLiteral("Zeichen %1").arg(parseError.offset), parseError.errorString());
        // For a document that is not an object, object() is empty, the lookup finds nothing and
        // the check below rejects it.
        const QJsonValue events = doc.object().value("events");
        if (!doc.isObject() || !events.isArray() || events.toArray().isEmpty())
            bad(QStringLiteral("Datei"),
                QStringLiteral("erwartet ein Objekt mit einer nicht leeren Liste \"events\""));
        QList<RaceEvent> out;
        QSet<QString> ids;
        const QJsonArray list = events.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("Veranstaltung %1").arg(i + 1);
            RaceEvent event = readEvent(list[i], where);
            if (ids.contains(event.id))
                bad(where, QStringLiteral("id \"%1\" kommt doppelt vor").arg(event.id));
            ids.insert(event.id);
            out.append(std::move(event));
        }
        return out;
    } catch (const BadFile& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

std::optional<QList<RaceEvent>> load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = path + QLatin1String(": ") + file.errorString();
        return std::nullopt;
    }
    // The size is checked before readAll, so an oversized file is never read into memory.
    if (file.size() > kMaxFileBytes) {
        if (error)
            *error = path + QLatin1String(": Datei ist zu groß");
        return std::nullopt;
    }
    QString why;
    auto events = parse(file.readAll(), &why);
    // Both functions accept a null error pointer; here the parse message gets the path in front.
    if (!events && error)
        *error = path + QLatin1String(": ") + why;
    return events;
}

} // namespace EventFile
