#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct Participant
{
    int bib = 0;
    QHash<QString, QString> fields; // lower-cased own field name -> text
    QStringList times;              // time at result r at index r - 1; empty when not reached
};

// One event of the timing application with its participants and its results (timing points),
// numbered from 1.
struct RaceEvent
{
    QString id;
    QString name;
    int type = 0;
    QString password; // empty: the event has none
    QStringList results;
    QList<Participant> participants;

    // Call after filling `participants`.
    void indexParticipants();
    const Participant* find(int bib) const;

    // The value of one field (own name, any letter case) for a participant at result `result`;
    // an unknown field gives an empty text.
    QString fieldValue(const Participant& p, int result, const QString& field) const;

private:
    QHash<int, qsizetype> m_byBib;
};
