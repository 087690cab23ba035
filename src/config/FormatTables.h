#pragma once

#include "FormatTableModel.h"

#include <QString>

// Field names of the three column-format tables; the same names are the members of the
// column-format texts, except "spalte", which only labels the row.
namespace Field {
inline const QString schriftname = QStringLiteral("schriftname");
inline const QString schriftgroesse = QStringLiteral("schriftgroesse");
inline const QString farbe = QStringLiteral("farbe");
inline const QString fett = QStringLiteral("fett");
inline const QString ausrichtung = QStringLiteral("ausrichtung");
inline const QString anzahlzeichen = QStringLiteral("anzahlzeichen");
inline const QString spalte = QStringLiteral("spalte");
inline const QString text = QStringLiteral("text");
} // namespace Field

// The detection-line table (mt_spalten), the heading table (mt_ueberschrift) and the
// start-number info table (mt_snrInfo), with their fields in order.
FormatTableModel* makeSpaltenTable(QObject* parent);
FormatTableModel* makeUeberschriftTable(QObject* parent);
FormatTableModel* makeSnrInfoTable(QObject* parent);

// The format a table's first row gets when there is no row to copy: usable as it stands, so
// that the display shows something readable before the operator has chosen anything.
void fillFirstRow(FormatTableModel& table, int row, const QString& fontName);

// The alignment an "ausrichtung" value stands for: "m..." centre, "r..." right (any case),
// anything else, empty included, left.
QString readAlignment(const QString& value);

inline const QStringList alignmentNames{QStringLiteral("links"), QStringLiteral("mitte"),
                                        QStringLiteral("rechts")};
