/*
 * Generates the built-in demo events from one fixed-seed random generator. demoEvents calls
 * makeEvent three times with that shared generator, so each event's participants depend on the
 * draws made before them and the whole set repeats exactly on every run. makeEvent draws name,
 * club, gender, birth year, nation and a pace for each participant, accumulates split times over
 * the event's result points and indexes the participants once the list is complete.
 */
#include "DemoEvents.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace {

const QStringList kWomen{
    "Anna",   "Lena",     "Julia",   "Sarah",  "Laura",     "Katharina", "Lisa",    "Johanna", "Marie",
    "Sophie", "Hannah",   "Lea",     "Miriam", "Franziska", "Christina", "Sabine",  "Petra",   "Claudia",
    "Nicole", "Stefanie", "Melanie", "Carina", "Theresa",   "Jana",      "Vanessa", "Birgit",  "Ulrike",
    "Monika", "Andrea",   "Kerstin", "Heike",  "Susanne",   "Elisabeth", "Greta",   "Frieda",  "Ida"};
const QStringList kMen{"Lukas",    "Jonas",     "Felix",     "Maximilian", "Leon",      "Paul",
                       "Tobias",   "Florian",   "Stefan",    "Thomas",     "Michael",   "Andreas",
                       "Markus",   "Christian", "Daniel",    "Matthias",   "Sebastian", "Jan",
                       "Tim",      "Philipp",   "Alexander", "Johannes",   "Martin",    "Jürgen",
                       "Uwe",      "Klaus",     "Wolfgang",  "Dieter",     "Ralf",      "Jörg",
                       "Benedikt", "Moritz",    "Niklas",    "Simon",      "Henrik",    "Ole"};
const QStringList kLastNames{
    "Müller",   "Schmidt",  "Schneider", "Fischer",    "Weber",   "Meyer",   "Wagner",   "Becker",
    "Schulz",   "Hoffmann", "Schäfer",   "Koch",       "Bauer",   "Richter", "Klein",    "Wolf",
    "Schröder", "Neumann",  "Schwarz",   "Zimmermann", "Braun",   "Krüger",  "Hofmann",  "Hartmann",
    "Lange",    "Schmitt",  "Werner",    "Schmitz",    "Krause",  "Meier",   "Lehmann",  "Schmid",
    "Schulze",  "Maier",    "Köhler",    "Herrmann",   "König",   "Walter",  "Mayer",    "Huber",
    "Kaiser",   "Fuchs",    "Peters",    "Lang",       "Scholz",  "Möller",  "Weiß",     "Jung",
    "Hahn",     "Schubert", "Vogel",     "Friedrich",  "Keller",  "Günther", "Frank",    "Berger",
    "Winkler",  "Roth",     "Beck",      "Lorenz",     "Baumann", "Franke",  "Albrecht", "Ludwig"};
const QStringList kClubs{"TSV Eintracht Lindenau", "SV Blau-Weiß Hohenstein",
                         "LG Bergstadt",           "TuS Grünwiesen 1898",
                         "ASV Rotenbach",          "LAV Stadtwerke Kirchheim",
                         "SC Germania Talheim",    "TV 1861 Oberau",
                         "Lauftreff Mühlental",    "SG Nordring",
                         "DJK Sankt Georg Ulmen",  "Post SV Altstadt",
                         "LC Kreisstadt-Süd",      "TSG Waldfrieden",
                         "Laufteam Seeblick",      "VfL Hohenrode"};
const QStringList kForeignNations{"AUT", "SUI", "NED", "FRA", "POL", "DEN", "ITA", "CZE"};

constexpr int kEventYear = 2026;

// Hours are neither padded nor capped: 3725 seconds gives "1:02:05".
QString formatTime(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Under 20 gives U20, 20 to 29 HK, older ages the five-year class capped at 80: a woman of 47 gets
// "W45", a man of 93 "M80".
QString ageGroup(const QString& gender, int age)
{
    if (age < 20)
        return gender + QLatin1String("U20");
    if (age < 30)
        return gender + QLatin1String("HK");
    return gender + QString::number(qMin(age, 80) / 5 * 5);
}

// results: names; distances: km at each result, in the same order.
RaceEvent makeEvent(QRandomGenerator& rng, const QString& id, const QString& name, int type, int firstBib,
                    int count, const QStringList& results, const QList<double>& distances)
{
    RaceEvent event;
    event.id = id;
    event.name = name;
    event.type = type;
    event.results = results;
    for (int i = 0; i < count; ++i) {
        Participant p;
        p.bib = firstBib + i;
        // About 42 in 100 participants are women.
        const bool woman = rng.bounded(100) < 42;
        const QString gender = woman ? QStringLiteral("W") : QStringLiteral("M");
        // Ages run from 16 to 75 in the event year, since bounded(60) yields 0 to 59.
        const int birthYear = kEventYear - 16 - rng.bounded(60);
        p.fields.insert("firstname",
                        (woman ? kWomen : kMen)[rng.bounded(int((woman ? kWomen : kMen).size()))]);
        p.fields.insert("lastname", kLastNames[rng.bounded(int(kLastNames.size()))]);
        // About 15 in 100 get an empty club; below, about 8 in 100 a foreign nation, the rest GER.
        p.fields.insert("club", rng.bounded(100) < 15 ? QString() : kClubs[rng.bounded(int(kClubs.size()))]);
        p.fields.insert("gender", gender);
        p.fields.insert("yearofbirth", QString::number(birthYear));
        p.fields.insert("agegroup", ageGroup(gender, kEventYear - birthYear));
        p.fields.insert("nation", rng.bounded(100) < 8
                                      ? kForeignNations[rng.bounded(int(kForeignNations.size()))]
                                      : "GER");
        // Paces spread as in a town race's field: most runners near 5:40 min/km, the fastest
        // near 3:10, the slowest near 8:20; a longer race is run a little slower. Each stretch
        // is a little faster or slower.
        const double spread = (rng.generateDouble() + rng.generateDouble() + rng.generateDouble() - 1.5) /
                              1.5; // -1..1, bell-shaped
        // Seconds per km: 330 plus the race length in km plus up to 150 either way. For the 10 km
        // race a spread of 0 gives 340 (5:40), -1 gives 190 (3:10), the clamp's floor.
        const double pace = std::clamp(330 + distances.last() + spread * 150, 190.0, 500.0);
        double seconds = 0;
        // Each stretch between result points takes its length times the pace times a factor from
        // 0.97 to 1.03; with the demo's first distance of 0, the first time is always 0:00:00.
        for (qsizetype r = 0; r < distances.size(); ++r) {
            const double stretch = distances[r] - (r > 0 ? distances[r - 1] : 0.0);
            seconds += stretch * pace * (0.97 + rng.bounded(0.06));
            p.times.append(formatTime(int(std::lround(seconds))));
        }
        event.participants.append(p);
    }
    // Runs once after all participants are appended, as readEvent in EventFile also does.
    event.indexParticipants();
    return event;
}

} // namespace

QList<RaceEvent> demoEvents()
{
    QRandomGenerator rng(20260517); // fixed: the demo looks the same on every run
    QList<RaceEvent> events;
    events.append(makeEvent(rng, "{5B0F3C1E-7A42-4D8E-9C61-2E7D4A1B9F03}", "Citylauf Lindenau 10 km", 2, 1,
                            320, {"Start", "5 km", "Ziel"}, {0, 5, 10}));
    // Bibs start at 1, 1001 and 2001 for 320, 410 and 260 participants, so the three events' bib
    // ranges never overlap.
    RaceEvent half = makeEvent(rng, "{A3D9E6F2-1C57-4B0A-8E34-6F2C9D7B1A45}", "Halbmarathon am See", 5, 1001,
                               410, {"Start", "5 km", "10 km", "15 km", "Ziel"}, {0, 5, 10, 15, 21.0975});
    // Only the half marathon gets an event password.
    half.password = QStringLiteral("geheim");
    events.append(half);
    events.append(makeEvent(rng, "{C71E2B84-9F3D-4A6C-B5E0-8D1F4C3A2E96}", "Volkslauf Grünwiesen 15 km", 7,
                            2001, 260, {"Start", "5 km", "10 km", "Ziel"}, {0, 5, 10, 15}));
    return events;
}
