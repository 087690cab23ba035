#pragma once

#include "SettingsFile.h"

#include <QHash>
#include <QString>
#include <optional>

// Values that ReadOption takes before the file's, while a scope lives: the configuration tool's
// preview lets the display's own readers see the unsaved edits, and nothing is written. Writes
// are not affected. For the user-interface thread; an inner scope hides an outer one until it ends.
class OptionOverlayScope
{
public:
    // Keys are compared without regard to case, as in the file.
    explicit OptionOverlayScope(const QHash<QString, QString>& values);
    ~OptionOverlayScope();
    OptionOverlayScope(const OptionOverlayScope&) = delete;
    OptionOverlayScope& operator=(const OptionOverlayScope&) = delete;

private:
    std::optional<QHash<QString, QString>> m_outer;
};

// The overlaid value of `key`, or nullopt when no scope lives or it does not hold the key.
std::optional<QString> overlaidOption(const QString& key);

// The settings file as it would read after writing each of `values` with WriteOption, without
// writing anything: the file on disk with those keys replaced or added.
SettingsFile settingsFileWith(const QHash<QString, QString>& values);
