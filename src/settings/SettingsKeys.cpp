/*
 * Looks up the tool's and the display's default for a key in toolKeys, ignoring case. An unknown
 * key, or one without a display default, gives "".
 */
#include "SettingsKeys.h"

namespace {
const KeyDefault* entryOf(const QString& key)
{
    for (const KeyDefault& entry : toolKeys) {
        // Linear scan in list order; the first entry whose key matches in any case is used.
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}
} // namespace

QString toolDefault(const QString& key)
{
    const KeyDefault* entry = entryOf(key);
    return entry ? QString::fromUtf8(entry->toolDefault) : QString();
}

QString displayDefault(const QString& key)
{
    const KeyDefault* entry = entryOf(key);
    return entry && entry->displayDefault ? QString::fromUtf8(entry->displayDefault) : QString();
}
