/*
 * Keeps one program-wide overlay of option values whose lifetime follows OptionOverlayScope
 * objects, and answers lookups by key from it. It also builds a settings file with given values
 * merged in memory.
 */
#include "OptionOverlay.h"

#include "Options.h"

#include <utility>

namespace {

std::optional<QHash<QString, QString>>& activeOverlay()
{
    static std::optional<QHash<QString, QString>> overlay;
    return overlay;
}

} // namespace

OptionOverlayScope::OptionOverlayScope(const QHash<QString, QString>& values)
{
    QHash<QString, QString> folded;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        folded.insert(it.key().toLower(), it.value());
    // The previous overlay is saved and put back by the destructor, so scopes must end in reverse
    // order of creation.
    m_outer = std::exchange(activeOverlay(), std::move(folded));
}

OptionOverlayScope::~OptionOverlayScope()
{
    activeOverlay() = std::move(m_outer);
}

std::optional<QString> overlaidOption(const QString& key)
{
    const auto& overlay = activeOverlay();
    if (!overlay)
        return std::nullopt;
    // Lower-casing the asked key matches the keys folded in the constructor.
    const auto found = overlay->constFind(key.toLower());
    if (found == overlay->cend())
        return std::nullopt;
    return *found;
}

SettingsFile settingsFileWith(const QHash<QString, QString>& values)
{
    SettingsFile file = SettingsFile::read(settingsFilePath());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        file.document.setValue(QStringLiteral("Optionen"), it.key(), it.value());
    return file;
}
