#include "SettingsKeys.h"

QString toolDefault(const QString& key)
{
    for (const KeyDefault& entry : toolKeys) {
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(entry.toolDefault);
    }
    return QString();
}
