/*
 * Builds a fully filled RaceEvent for tests. Each runner becomes a Participant with firstname,
 * lastname and club fields and one time per result, and the event is indexed only after all three
 * are added.
 */
#pragma once

#include "RaceEvent.h"

// A small event for the tests: three runners, results Start / 5 km / Ziel.
inline RaceEvent testEvent()
{
    RaceEvent event;
    event.id = QStringLiteral("{TEST-1}");
    event.name = QStringLiteral("Testlauf");
    event.type = 3;
    event.results = {"Start", "5 km", "Ziel"};
    const struct
    {
        int bib;
        const char *first, *last, *club;
    } runners[] = {{7, "Anna", "Müller", "TSV \"Blau\" <Süd>"},
                   {12, "Jonas", "Weber", ""},
                   {4711, "Lena", "Müller", "LG Nord"}};
    for (const auto& r : runners) {
        Participant p;
        p.bib = r.bib;
        // The literals are UTF-8, so fromUtf8 keeps the umlauts in Müller intact.
        p.fields.insert("firstname", QString::fromUtf8(r.first));
        p.fields.insert("lastname", QString::fromUtf8(r.last));
        p.fields.insert("club", QString::fromUtf8(r.club));
        p.times = {"0:00:00", "0:21:37", "0:43:10"};
        event.participants.append(p);
    }
    event.indexParticipants();
    return event;
}
