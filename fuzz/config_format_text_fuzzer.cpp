// Column-format texts and field lists as the configuration tool reads them from the settings file.
// Whatever is read must write a text that reads back to the same rows (after one pass, which turns
// an empty alignment into "links" as the reading rule says).
#include "FieldListSync.h"
#include "FormatTables.h"
#include "FormatTextConversion.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

void roundTrip(FormatTableModel* (*make)(QObject*), const QString& text)
{
    std::unique_ptr<FormatTableModel> table(make(nullptr));
    FormatTextToTable(text, *table, [](const QString&) {});
    const QString written = TableToFormatText(*table);

    std::unique_ptr<FormatTableModel> again(make(nullptr));
    FormatTextToTable(written, *again, [](const QString&) {});
    const QString settled = TableToFormatText(*again);
    std::unique_ptr<FormatTableModel> third(make(nullptr));
    FormatTextToTable(settled, *third, [](const QString&) {});
    if (again->rowCount() != table->rowCount() || third->rowCount() != table->rowCount() ||
        TableToFormatText(*third) != settled)
        __builtin_trap();

    QStringList items;
    applyFieldList(text, items, {table.get()}, QStringLiteral("PT Sans"));
    if (!text.isEmpty() && table->rowCount() != items.size() && !items.isEmpty())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    roundTrip(makeSpaltenTable, text);
    roundTrip(makeUeberschriftTable, text);
    roundTrip(makeSnrInfoTable, text);
    return 0;
}
