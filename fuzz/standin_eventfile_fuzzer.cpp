// An event file as given with --event-file, and the race the simulation runs through it (the
// participants' times as read from the file).
#include "EventFile.h"
#include "RaceProgress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString error;
    const auto events =
        EventFile::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
    if (!events)
        return 0;
    for (const RaceEvent& event : *events) {
        RaceProgress progress(event);
        if (progress.isEmpty())
            continue;
        // One whole race and a bit: every passage names a participant and a result of the event.
        const qsizetype passages = event.participants.size() * event.results.size() + 1;
        for (qsizetype i = 0; i < passages; ++i) {
            const RaceProgress::Passage p = progress.next();
            if (!event.find(p.bib) || p.result < 1 || p.result > event.results.size())
                __builtin_trap();
        }
    }
    return 0;
}
