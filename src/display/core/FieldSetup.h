#pragma once

#include "ColumnFormat.h"
#include "StatusSink.h"

#include <QString>
#include <QStringList>
#include <functional>

// The translated field list of the detection line and what follows from it.
struct FieldSetup
{
    QString InfoZeileFelder;  // "InsertResult," + "InfoZeile", translated: the trigger expression
    QStringList FelderListe;  // item 0: the result number, item c: the expression of column c
    quint8 AnzahlSpalten = 1; // items - 1, at least 1
};

using FieldTranslator = std::function<QString(const QString& text)>;

// Translates "InsertResult," + infoZeile, splits it and reports the result item by item.
FieldSetup buildFieldList(const QString& infoZeile, const FieldTranslator& translate,
                          const StatusSink& status);

// One test value per column: its placeholder letters, or "Fehler" (reported) without a format.
QStringList buildTestValues(const QStringList& felderListe, const ColumnFormatList& formats,
                            const StatusSink& status);
