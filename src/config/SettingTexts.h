#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// One key as saving writes it. A password has no text here: the save protects it in its place.
struct SettingText
{
    QString key;
    std::optional<QString> value;
};

// The keys with a text, for reading them as the file would hold them after a save.
inline QHash<QString, QString> settingValues(const QList<SettingText>& texts)
{
    QHash<QString, QString> values;
    for (const SettingText& text : texts)
        if (text.value)
            values.insert(text.key, *text.value);
    return values;
}
