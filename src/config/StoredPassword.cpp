/*
 * loadPassword keeps the stored text only when the clear password came back empty and that text is
 * protected. savePassword writes that text back unchanged only if the field stayed unedited and
 * empty; otherwise it protects the field's text.
 */
#include "StoredPassword.h"

#include "Options.h"
#include "ProtectedPassword.h"

LoadedPassword loadPassword(const QString& key)
{
    LoadedPassword loaded;
    loaded.clear = ReadPasswordOption(key);
    const QString stored = ReadOption(key, QString());
    if (loaded.clear.isEmpty() && isProtectedPassword(stored))
        loaded.unreadableStored = stored;
    return loaded;
}

void savePassword(const QString& key, const QString& clear, bool edited, const LoadedPassword& loaded)
{
    if (!edited && clear.isEmpty() && !loaded.unreadableStored.isEmpty())
        WriteOption(key, loaded.unreadableStored);
    else
        WritePasswordOption(key, clear);
}
