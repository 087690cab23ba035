#include "SimServer.h"

#include "EventText.h"
#include "FieldList.h"
#include "FieldNames.h"
#include "JsonText.h"
#include "ParticipantQuery.h"
#include "ProtocolNames.h"
#include "WireMessage.h"

#include <QJsonObject>

namespace {

// The timer only polls; the clock decides how many detections each tick yields, so a high rate
// produces several per tick rather than a faster timer.
constexpr int kTickMs = 20;
// logSummary prints kSummaryMs / 1000 as the window length, so 10000 reports 10 s; a value that is
// not a whole number of seconds would be cut down in that text.
constexpr int kSummaryMs = 10000;
// Detections are logged one by one only while they come slowly enough to read.
constexpr double kLogEachDetectionMaxRate = 2.0;
// Sim.Calls keeps the most recent calls; a long soak run or huge texts must not grow without end.
constexpr qsizetype kMaxRecordedCalls = 100000;
// Limit on the estimated size computed in recordCall, 64 MiB; the oldest entries go first when it
// is exceeded.
constexpr qsizetype kMaxRecordedBytes = 64 * 1024 * 1024;
// Each parameter in a log line is cut to 200 characters plus an ellipsis; the recorded call keeps
// the full value.
constexpr int kMaxLoggedParamChars = 200;

const QString kNoConnection = QStringLiteral("keine Verbindung");
const QString kNoEvent = QStringLiteral("keine Veranstaltung geöffnet");

// The second parameter of these is a password: never logged, never recorded.
bool carriesPassword(const QString& method)
{
    // Both methods carry the password at index 1, which call() and recordCall() replace before
    // logging or recording.
    return method == Protocol::Application::Login || method == Protocol::Application::OpenFileByGUID;
}

} // namespace

// With a seed in the config the random sequence the clock draws from repeats between runs; without
// one a seed is taken from the global generator. m_rng is declared before m_clock in the class,
// which matters because m_clock receives it in its initializer.
SimServer::SimServer(QList<RaceEvent> events, const SimConfig& config, QObject* parent)
    : QObject(parent), m_events(std::move(events)),
      m_link(config.sesCustomer, config.sesPassword, config.hosts),
      m_rng(config.seed ? QRandomGenerator(*config.seed)
                        : QRandomGenerator(QRandomGenerator::global()->generate())),
      m_clock(config.rate, m_rng)
{
    // The timers are only configured here; nothing ticks until startSimulation starts them.
    m_tickTimer.setInterval(kTickMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &SimServer::tick);
    m_summaryTimer.setInterval(kSummaryMs);
    connect(&m_summaryTimer, &QTimer::timeout, this, &SimServer::logSummary);
}

// The function-local static is built once, on first use, and shared by all instances; a name
// missing from it is answered by call() with an unknown-method error.
const QHash<QString, SimServer::Method>& SimServer::methods()
{
    static const QHash<QString, Method> table{
        {Protocol::Application::ConnectionName, &SimServer::connectionName},
        {Protocol::SES::ConnectionState, &SimServer::connectionState},
        {Protocol::Application::ConnectSES, &SimServer::connectSes},
        {Protocol::Application::Login, &SimServer::login},
        {Protocol::File::ListEvents, &SimServer::listEvents},
        {Protocol::Application::OpenFileByGUID, &SimServer::openFileByGuid},
        {Protocol::Triggers::AddTrigger, &SimServer::addTrigger},
        {Protocol::Triggers::RemoveTriggers, &SimServer::removeTriggers},
        {Protocol::Application::CloseConnection, &SimServer::closeConnection},
        {Protocol::Data::QueryData, &SimServer::queryData},
        {Protocol::Participants::ParticipantFields, &SimServer::participantFields},
        {Protocol::Language::Create, &SimServer::languageCreate},
        {Protocol::Language::SetLanguage, &SimServer::setLanguage},
        {Protocol::Language::TranslateFields, &SimServer::translateFields},
        {Protocol::Sim::Inject, &SimServer::simInject},
        {Protocol::Sim::InjectText, &SimServer::simInjectText},
        {Protocol::Sim::Break, &SimServer::simBreak},
        {Protocol::Sim::SetState, &SimServer::simSetState},
        {Protocol::Sim::SetRate, &SimServer::simSetRate},
        {Protocol::Sim::Pause, &SimServer::simPause},
        {Protocol::Sim::Resume, &SimServer::simResume},
        {Protocol::Sim::Calls, &SimServer::simCalls},
        {Protocol::Sim::Triggers, &SimServer::simTriggers},
        {Protocol::Sim::Sent, &SimServer::simSent},
        {Protocol::Sim::Quit, &SimServer::simQuit},
    };
    return table;
}

void SimServer::clientConnected(ClientId client)
{
    // The client set is what simBreak notifies, whether or not a client holds a trigger.
    m_clients.insert(client);
}

void SimServer::clientGone(ClientId client)
{
    m_clients.remove(client);
    // Removing the client's triggers keeps detect() and simInjectText() from emitting lines for a
    // client that is gone; removeIf returns the number removed, and only a nonzero count is
    // logged.
    const qsizetype removed = m_triggers.removeIf([client](const Trigger& t) { return t.owner == client; });
    if (removed > 0)
        emit logMessage(QStringLiteral("Client %1 getrennt: %2 Trigger entfernt").arg(client).arg(removed));
}

SimServer::Answer SimServer::call(ClientId client, const QString& method, const QJsonArray& params)
{
    // Recording comes first, so failed and unknown calls also appear in Sim.Calls.
    recordCall(method, params);
    QStringList parts;
    for (qsizetype i = 0; i < params.size(); ++i) {
        // Index 1 of a Login or OpenFileByGUID call is shown as a placeholder instead of its text.
        QString part =
            i == 1 && carriesPassword(method) ? QStringLiteral("<password>") : JsonText::compact(params[i]);
        if (part.size() > kMaxLoggedParamChars)
            part = part.left(kMaxLoggedParamChars) + QStringLiteral("…");
        parts << part;
    }
    const QString callText = method + QStringLiteral(" [") + parts.join(QStringLiteral(", ")) + u']';

    Answer answer;
    const auto it = methods().constFind(method);
    // A CallError from the lookup or the handler becomes ok = false with its message as the error;
    // exceptions of other types are not caught here.
    try {
        if (it == methods().cend())
            throw CallError{QStringLiteral("unbekannte Methode: ") + method};
        // Calls the handler through the member-function pointer; its return value becomes the
        // answer's result.
        answer.result = (this->*(*it))(client, CallParams(method, params));
        emit logMessage(callText + QStringLiteral(" -> ok"));
    } catch (const CallError& e) {
        answer.ok = false;
        answer.error = e.message;
        emit logMessage(callText + QStringLiteral(" -> Fehler: ") + e.message);
    }
    return answer;
}

void SimServer::recordCall(const QString& method, const QJsonArray& params)
{
    // Passwords never leave the stand-in: Sim.Calls tells only whether one matched.
    QJsonArray recorded = params;
    // The password is checked the same way the handler would check it, and only the verdict is
    // stored in its place.
    if (params.size() > 1 && carriesPassword(method)) {
        const QString password = params[1].toString();
        bool matched = false;
        if (method == Protocol::Application::Login) {
            matched = m_link.passwordMatches(password);
        } else {
            const QString id = params[0].toString();
            const auto event = std::find_if(m_events.cbegin(), m_events.cend(),
                                            [&](const RaceEvent& e) { return e.id == id; });
            // Mirrors openFileByGuid: an unknown id never matches, and an event without a password
            // matches any given text.
            matched = event != m_events.cend() && (event->password.isEmpty() || event->password == password);
        }
        recorded[1] = matched ? QStringLiteral("<matched>") : QStringLiteral("<not matched>");
    }
    // Estimated in UTF-16 bytes: 64 plus two per method character, plus 16 per parameter and two
    // per character of string parameters. Example: a 10-character method with params ["abc", 5]
    // gives 64 + 20 + (16 + 6) + 16 = 122.
    qsizetype bytes = 64 + method.size() * 2; // roughly what the entry holds
    for (const QJsonValue& v : std::as_const(recorded))
        bytes += v.isString() ? 16 + v.toString().size() * 2 : 16;
    m_calls.append({QJsonObject{{"method", method}, {"params", recorded}}, bytes});
    m_callBytes += bytes;
    // Drops the oldest entries until there are at most 100000 and the estimate is at most 64 MiB;
    // the size rule never removes the last entry, so the newest call is kept even when it alone is
    // larger than the limit.
    while (m_calls.size() > kMaxRecordedCalls || (m_callBytes > kMaxRecordedBytes && m_calls.size() > 1)) {
        m_callBytes -= m_calls.first().bytes;
        m_calls.removeFirst();
    }
}

void SimServer::requireConnection() const
{
    // A state of zero or below counts as not connected. The handlers that call this do so after
    // their parameter checks, so malformed parameters are reported before a missing connection.
    if (m_link.state() <= 0)
        throw CallError{kNoConnection};
}

const RaceEvent& SimServer::requireOpenEvent() const
{
    // The connection is checked first, so without one the error is the no-connection text even
    // when no event is open either.
    requireConnection();
    if (m_open < 0)
        throw CallError{kNoEvent};
    return m_events[m_open];
}

const RaceEvent* SimServer::openEvent() const
{
    // Unlike requireOpenEvent this does not look at the connection; simInject and tick use it, so
    // both work after the link's state has been set to zero or below.
    return m_open < 0 ? nullptr : &m_events[m_open];
}

// Time and result name of a participant refer to the last detection, or else to the finish.
int SimServer::resultOf(const Participant& p) const
{
    // A bib with no detection in the open event falls back to results.size(); tick reads the name
    // of result r at results[r - 1], so that count names the last entry. It indexes m_events with
    // m_open, so an event must be open.
    return m_lastResult.value(p.bib, int(m_events[m_open].results.size()));
}

// --- the timing application's methods

QJsonValue SimServer::connectionName(ClientId, const CallParams& p)
{
    p.expectCount(1);
    m_connectionName = p.text(0);
    return {};
}

QJsonValue SimServer::connectionState(ClientId, const CallParams& p)
{
    p.expectCount(0);
    // The raw link state is returned; the client judges it.
    return m_link.state();
}

QJsonValue SimServer::connectSes(ClientId, const CallParams& p)
{
    p.expectCount(1);
    const QString host = p.text(0);
    // Any open event is closed before connecting, even if the host then leaves the link
    // unconnected.
    m_open = -1;
    m_link.connectSes(host);
    // The call succeeds in every case; an online server still needs Login, and a host that left
    // the state at zero or below only produces a log line.
    if (m_link.isOnlineServer(host))
        emit logMessage(QStringLiteral("Online-Server %1: Login erwartet").arg(host));
    else if (m_link.state() <= 0)
        emit logMessage(QStringLiteral("Host %1 ist nicht dieser Rechner: keine Verbindung").arg(host));
    return {};
}

QJsonValue SimServer::login(ClientId, const CallParams& p)
{
    // Three parameters are required but only the first two reach the link; when the state stays at
    // zero or below, the link's error text becomes the call's error.
    p.expectCount(3);
    QString error;
    m_link.login(p.text(0), p.text(1), &error);
    if (m_link.state() <= 0)
        throw CallError{error};
    return {};
}

QJsonValue SimServer::listEvents(ClientId, const CallParams& p)
{
    p.expectCount(10);
    // Of the ten parameters only index 7 is used, checked to the 16-bit range, to select events of
    // that type; an unknown type gives an empty list, not an error.
    const qint64 type = p.integer(7, -32768, 32767);
    requireConnection();
    QJsonArray list;
    for (const RaceEvent& e : m_events) {
        if (e.type == type)
            list.append(QJsonObject{{"id", e.id}, {"name", e.name}});
    }
    return list;
}

QJsonValue SimServer::openFileByGuid(ClientId, const CallParams& p)
{
    p.expectCount(2);
    const QString id = p.text(0);
    const QString password = p.text(1);
    requireConnection();
    // Ids are compared exactly and the first match wins. A wrong password throws before m_open
    // changes, so an event that was already open stays open.
    for (qsizetype i = 0; i < m_events.size(); ++i) {
        if (m_events[i].id != id)
            continue;
        if (!m_events[i].password.isEmpty() && m_events[i].password != password)
            throw CallError{QStringLiteral("falsches Veranstaltungspasswort")};
        m_open = i;
        // Results from a previously opened event must not leak into this one's lookups. tick
        // rebuilds its progress only when the index differs, so reopening the same event keeps the
        // progress it had.
        m_lastResult.clear();
        emit logMessage(QStringLiteral("Veranstaltung geöffnet: %1 (%2)").arg(m_events[i].name, id));
        return {};
    }
    throw CallError{QStringLiteral("Veranstaltung %1 nicht gefunden").arg(id)};
}

QJsonValue SimServer::addTrigger(ClientId client, const CallParams& p)
{
    p.expectCount(5);
    p.integer(0, INT32_MIN, INT32_MAX);
    p.integer(1, INT32_MIN, INT32_MAX);
    p.integer(2, INT32_MIN, INT32_MAX);
    // A trigger's content comes from the field list at index 3 alone.
    const QString expression = p.text(3);
    p.text(4);
    requireConnection();
    Trigger trigger;
    trigger.owner = client;
    // Each item of the delimited list becomes one expression; one invalid item rejects the whole
    // trigger before an id is taken, so ids go only to successful registrations.
    SetDelimitedTextStrict(expression, trigger.items);
    for (const QString& item : trigger.items) {
        QString why;
        const auto parsed = Expression::parse(item, &why);
        if (!parsed)
            throw CallError{QStringLiteral("ungültiger Ausdruck \"%1\": %2").arg(item, why)};
        trigger.expressions.append(*parsed);
    }
    // Ids start at 1, increase with each trigger and are not reused after removal.
    trigger.id = m_nextTriggerId++;
    m_triggers.append(trigger);
    return trigger.id;
}

QJsonValue SimServer::removeTriggers(ClientId client, const CallParams& p)
{
    p.expectCount(0);
    // Removes all of the calling client's triggers and no others; it needs no connection.
    m_triggers.removeIf([client](const Trigger& t) { return t.owner == client; });
    return {};
}

QJsonValue SimServer::closeConnection(ClientId, const CallParams& p)
{
    p.expectCount(0);
    // The open event is closed with the link, but the triggers stay registered.
    m_link.close();
    m_open = -1;
    return {};
}

QJsonValue SimServer::queryData(ClientId, const CallParams& p)
{
    p.expectCount(13);
    QString why;
    const auto filter = ParticipantQuery::parseFilter(p.text(1), &why);
    if (!filter)
        throw CallError{why};
    // Index 9 limits the rows only when it is a JSON number; any other type gives 0. The filter is
    // parsed before the open event is checked, so a bad filter fails first.
    const int maxRows = p.all().at(9).isDouble() ? int(p.integer(9, 0, INT32_MAX)) : 0;
    const RaceEvent& event = requireOpenEvent();
    // Each row's result comes from resultOf, so rows reflect the participant's last detection.
    return ParticipantQuery::queryRows(
        event, *filter, [this](const Participant& x) { return resultOf(x); }, maxRows);
}

QJsonValue SimServer::participantFields(ClientId, const CallParams& p)
{
    p.expectCount(2);
    const int bib = int(p.integer(0, INT32_MIN, INT32_MAX));
    const QString fields = p.text(1);
    const RaceEvent& event = requireOpenEvent();
    const Participant* participant = event.find(bib);
    if (!participant) // deliberately no JSON: the display tells "not found" by that
        return QStringLiteral("Teilnehmer %1 nicht gefunden").arg(bib);
    QString why;
    const auto text =
        ParticipantQuery::participantFields(event, *participant, resultOf(*participant), fields, &why);
    if (!text)
        throw CallError{why};
    return *text;
}

QJsonValue SimServer::languageCreate(ClientId, const CallParams& p)
{
    p.expectCount(0);
    // Handles start at 1 and increase; a new handle has an empty language until SetLanguage sets
    // one.
    const qint64 handle = m_nextLanguage++;
    m_languages.insert(handle, QString());
    return handle;
}

QJsonValue SimServer::setLanguage(ClientId, const CallParams& p)
{
    p.expectCount(2);
    // The upper bound 2^53 keeps handles within the integers a JSON double holds exactly.
    const qint64 handle = p.integer(0, 1, INT64_C(1) << 53);
    const QString language = p.text(1);
    if (!m_languages.contains(handle))
        throw CallError{QStringLiteral("unbekanntes Sprachobjekt %1").arg(handle)};
    m_languages[handle] = language;
    return {};
}

QJsonValue SimServer::translateFields(ClientId, const CallParams& p)
{
    p.expectCount(5);
    const qint64 handle = p.integer(0, 1, INT64_C(1) << 53);
    const QString text = p.text(1);
    for (int i = 2; i < 5; ++i)
        p.integer(i, -32768, 32767);
    // An unknown handle fails only after every parameter has passed its range check.
    if (!m_languages.contains(handle))
        throw CallError{QStringLiteral("unbekanntes Sprachobjekt %1").arg(handle)};
    return FieldNames::translateFieldText(text);
}

// --- control methods for tests and demos

QJsonValue SimServer::simInject(ClientId, const CallParams& p)
{
    p.expectCount(2);
    const int bib = int(p.integer(0, INT32_MIN, INT32_MAX));
    const int result = int(p.integer(1, INT32_MIN, INT32_MAX));
    // Needs an open event but no connection; returns the number of OnTrigger lines sent, as detect
    // does.
    const RaceEvent* event = openEvent();
    if (!event)
        throw CallError{kNoEvent};
    const Participant* participant = event->find(bib);
    if (!participant)
        throw CallError{QStringLiteral("Teilnehmer %1 nicht gefunden").arg(bib)};
    return detect(*participant, result);
}

QJsonValue SimServer::simInjectText(ClientId, const CallParams& p)
{
    p.expectCount(1);
    // The given text is sent as it is, not built from any trigger's fields.
    const QByteArray line =
        encodeEvent(Protocol::Event::OnTrigger, {{Protocol::Event::EventText, p.text(0)}});
    // Each owner gets one line even with several triggers, and the result is the number of
    // distinct clients reached. Example: triggers owned by clients 1, 1 and 2 give two lines and
    // return 2. m_sent grows, but the detection counters do not.
    QSet<ClientId> reached;
    for (const Trigger& t : std::as_const(m_triggers)) {
        if (reached.contains(t.owner))
            continue;
        reached.insert(t.owner);
        emit eventForClient(t.owner, line);
        ++m_sent;
    }
    return int(reached.size());
}

QJsonValue SimServer::simBreak(ClientId, const CallParams& p)
{
    p.expectCount(0);
    // Closes the link and the open event as CloseConnection does, then tells every connected
    // client; these lines are not counted in m_sent.
    m_link.close();
    m_open = -1;
    const QByteArray line = encodeEvent(Protocol::Event::OnConnectionBroke);
    for (ClientId client : std::as_const(m_clients))
        emit eventForClient(client, line);
    return {};
}

QJsonValue SimServer::simSetState(ClientId, const CallParams& p)
{
    p.expectCount(1);
    // Sets the link state directly; a value of zero or below makes every requireConnection check
    // fail.
    m_link.setState(qint16(p.integer(0, -32768, 32767)));
    return {};
}

QJsonValue SimServer::simSetRate(ClientId, const CallParams& p)
{
    p.expectCount(1);
    const double rate = p.number(0);
    // The negated range also rejects NaN, which fails both comparisons.
    if (!(rate >= 0 && rate <= 1e6))
        throw CallError{QStringLiteral("Sim.SetRate: Rate muss zwischen 0 und 1000000 liegen")};
    m_clock.setRate(rate);
    // As in tick, restarting the clock at the current time means the new rate counts from now.
    // Before startSimulation the elapsed timer is invalid and 0 is used.
    m_clock.restart(m_elapsed.isValid() ? m_elapsed.elapsed() : 0);
    return {};
}

QJsonValue SimServer::simPause(ClientId, const CallParams& p)
{
    p.expectCount(0);
    // Pausing only stops tick; Sim.Inject still produces detections.
    m_paused = true;
    return {};
}

QJsonValue SimServer::simResume(ClientId, const CallParams& p)
{
    p.expectCount(0);
    m_paused = false;
    // Restarting at the current time keeps the paused interval from producing a burst of due
    // detections.
    m_clock.restart(m_elapsed.isValid() ? m_elapsed.elapsed() : 0);
    return {};
}

QJsonValue SimServer::simCalls(ClientId, const CallParams& p)
{
    p.expectCount(0);
    QJsonArray calls;
    // Entries are returned oldest first, after any trimming done by recordCall.
    for (const RecordedCall& c : std::as_const(m_calls))
        calls.append(c.call);
    return calls;
}

QJsonValue SimServer::simTriggers(ClientId, const CallParams& p)
{
    p.expectCount(0);
    return triggerCount();
}

QJsonValue SimServer::simSent(ClientId, const CallParams& p)
{
    p.expectCount(0);
    return m_sent;
}

QJsonValue SimServer::simQuit(ClientId, const CallParams& p)
{
    p.expectCount(0);
    // Queued, so quitRequested fires only after this call has returned its answer to call().
    QMetaObject::invokeMethod(this, &SimServer::quitRequested, Qt::QueuedConnection);
    return {};
}

// --- simulated detections

void SimServer::startSimulation()
{
    // The elapsed timer starts before the clock is restarted at 0, so the clock's zero matches the
    // timer's start.
    m_elapsed.start();
    m_clock.restart(0);
    m_tickTimer.start();
    m_summaryTimer.start();
}

int SimServer::detect(const Participant& participant, int result)
{
    // Indexes m_events with m_open without a check; both callers make sure an event is open.
    const RaceEvent& event = m_events[m_open];
    // Stored before sending, so later QueryData and ParticipantFields calls report this result.
    m_lastResult.insert(participant.bib, result);
    const auto value = [&](const QString& field) { return event.fieldValue(participant, result, field); };
    int sent = 0;
    // Every trigger gets its own line, built from its own items and the values of its expressions,
    // so a client with two triggers receives two lines.
    for (const Trigger& t : std::as_const(m_triggers)) {
        QStringList values;
        values.reserve(t.expressions.size());
        for (const Expression& e : t.expressions)
            values.append(e.evaluate(value));
        emit eventForClient(t.owner,
                            encodeEvent(Protocol::Event::OnTrigger,
                                        {{Protocol::Event::EventText, EventText::build(t.items, values)}}));
        ++sent;
    }
    m_sent += sent;
    m_sentSinceSummary += sent;
    ++m_detectionsSinceSummary;
    ++m_detections;
    if (sent > 1)
        ++m_multiTriggerDetections;
    return sent;
}

void SimServer::tick()
{
    const qint64 now = m_elapsed.elapsed();
    const RaceEvent* event = openEvent();
    // Restarting the clock at the current time drops the backlog, so detections do not arrive in a
    // burst when an event, a trigger or a resume appears.
    if (m_paused || !event || m_triggers.isEmpty() || event->participants.isEmpty() ||
        event->results.isEmpty()) {
        m_clock.restart(now); // nothing piles up while there is nobody to tell
        return;
    }
    // The progress is rebuilt only when the open index changes, so it continues across ticks
    // within one event.
    if (m_progressFor != m_open) {
        m_progress = RaceProgress(*event);
        m_progressFor = m_open;
    }
    const int due = m_clock.due(now);
    // Above 2 detections per second single detections are not logged; only the summary reports
    // them.
    const bool logEach = m_clock.rate() <= kLogEachDetectionMaxRate;
    for (int i = 0; i < due; ++i) {
        const RaceProgress::Passage passage = m_progress.next();
        const Participant& p = *event->find(passage.bib);
        const int result = passage.result;
        const int sent = detect(p, result);
        if (logEach)
            emit logMessage(QStringLiteral("Detektion Startnr %1, Ergebnis %2 (%3) -> %4 OnTrigger")
                                .arg(p.bib)
                                .arg(result)
                                .arg(event->results[result - 1])
                                .arg(sent));
    }
}

void SimServer::logSummary()
{
    // A window without detections logs nothing, and its zero counts carry over unchanged into the
    // next window.
    if (m_detectionsSinceSummary == 0)
        return;
    emit logMessage(QStringLiteral("%1 Detektionen in den letzten %2 s, %3 OnTrigger gesendet (insgesamt %4)")
                        .arg(m_detectionsSinceSummary)
                        .arg(kSummaryMs / 1000)
                        .arg(m_sentSinceSummary)
                        .arg(m_sent));
    m_detectionsSinceSummary = 0;
    m_sentSinceSummary = 0;
}
