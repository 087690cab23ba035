#pragma once

#include "FormatTableModel.h"

#include <QList>
#include <QString>
#include <QStringList>

// Grows or shrinks `table` to `count` rows. A new row copies the last one, all fields included;
// into an empty table goes a first row with a usable format in `firstRowFont`.
void FitRowCount(FormatTableModel& table, int count, const QString& firstRowFont);

// A field-list edit changed: splits `text` into `items` and, when the number of items changed,
// fits every table to it; then puts each item into "spalte" of its row. An empty text changes
// nothing. Returns true when the number of items changed.
bool applyFieldList(const QString& text, QStringList& items, const QList<FormatTableModel*>& tables,
                    const QString& firstRowFont);

// "(Anzahl Spalten = N)"
QString columnCountText(qsizetype count);
