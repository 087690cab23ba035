/*
 * Looks up participants by bib through a hash of list indexes, and works out field values: some
 * fields are built from the bib, the result number and stored name fields, the rest are read from
 * the stored fields.
 */
#include "RaceEvent.h"

void RaceEvent::indexParticipants()
{
    m_byBib.clear();
    // On a duplicate bib the later index replaces the earlier one, so find returns the last
    // participant with that bib.
    for (qsizetype i = 0; i < participants.size(); ++i)
        m_byBib.insert(participants[i].bib, i);
}

const Participant* RaceEvent::find(int bib) const
{
    const auto it = m_byBib.constFind(bib);
    return it == m_byBib.cend() ? nullptr : &participants[*it];
}

QString RaceEvent::fieldValue(const Participant& p, int result, const QString& field) const
{
    const QString key = field.toLower();
    if (key == QLatin1String("bib"))
        return QString::number(p.bib);
    if (key == QLatin1String("insertresult"))
        return QString::number(result);
    if (key == QLatin1String("time"))
        return result >= 1 ? p.times.value(result - 1) : QString();
    if (key == QLatin1String("resultname"))
        return result >= 1 ? results.value(result - 1) : QString();
    if (key == QLatin1String("eventname"))
        return name;
    const QString first = p.fields.value(QStringLiteral("firstname"));
    const QString last = p.fields.value(QStringLiteral("lastname"));
    // A stored fullname field comes first. Otherwise both names give "Last, First"; if either is
    // empty the two are simply joined, which leaves the one that is set.
    if (key == QLatin1String("fullname") && !p.fields.contains(key))
        return first.isEmpty() || last.isEmpty() ? last + first : last + QLatin1String(", ") + first;
    if (key == QLatin1String("flname") && !p.fields.contains(key))
        return (first + u' ' + last).trimmed();
    return p.fields.value(key);
}
