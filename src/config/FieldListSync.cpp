/*
 * Keeps the format tables in step with the list of column names: applyFieldList takes the edited
 * list and, through FitRowCount, gives every table one row per name, then labels each row with its
 * name.
 */
#include "FieldListSync.h"

#include "FieldList.h"
#include "FormatTables.h"

void FitRowCount(FormatTableModel& table, int count, const QString& firstRowFont)
{
    // For a count of 3 and an empty table, this adds one filled first row and then two copies of
    // it.
    while (table.rowCount() < count) {
        if (table.rowCount() == 0) {
            table.appendRow();
            fillFirstRow(table, 0, firstRowFont);
        } else {
            table.appendCopyOfLastRow();
        }
    }
    while (table.rowCount() > count)
        table.removeLastRow();
}

bool applyFieldList(const QString& text, QStringList& items, const QList<FormatTableModel*>& tables,
                    const QString& firstRowFont)
{
    if (text.isEmpty())
        return false;
    const qsizetype previousCount = items.size();
    SetDelimitedTextStrict(text, items);
    const bool countChanged = items.size() != previousCount;
    for (FormatTableModel* table : tables) {
        if (countChanged)
            FitRowCount(*table, int(items.size()), firstRowFont);
        // Only rows that have a name are labelled.
        for (int row = 0; row < table->rowCount() && row < items.size(); ++row) {
            if (table->text(row, Field::spalte) != items[row])
                table->setValue(row, Field::spalte, items[row]);
        }
    }
    return countChanged;
}

QString columnCountText(qsizetype count)
{
    return QStringLiteral("(Anzahl Spalten = %1)").arg(count);
}
