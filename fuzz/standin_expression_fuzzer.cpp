// A trigger's or query's text: field-list translation, formulas, data filters, event text.
#include "EventText.h"
#include "Expression.h"
#include "FieldList.h"
#include "FieldNames.h"
#include "ParticipantQuery.h"

// Runs one text through each reader only to reach crashes; no result is checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString translated = FieldNames::translateFieldText(text);
    QStringList items;
    // Items come from the translated text, while parseFilter below gets the untranslated text.
    SetDelimitedTextStrict(translated, items);
    QStringList values;
    for (const QString& item : items) {
        const auto expression = Expression::parse(item);
        // The evaluator resolves each field to its own name, so no data is needed; an item that
        // does not parse adds an empty value, keeping values aligned with items.
        values.append(expression ? expression->evaluate([](const QString& f) { return f; }) : QString());
    }
    EventText::build(items, values);
    QString error;
    ParticipantQuery::parseFilter(text, &error);
    return 0;
}
