#pragma once

#include "Options.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// Points the settings store at a fresh Zielblick.ini in a private folder for as long as it lives,
// then puts back the path that was set before. The one way tests get a settings file.
class TempSettingsFile
{
public:
    TempSettingsFile() : m_previousPath(settingsFilePath()) { setSettingsFilePath(path()); }
    ~TempSettingsFile() { setSettingsFilePath(m_previousPath); }
    TempSettingsFile(const TempSettingsFile&) = delete;
    TempSettingsFile& operator=(const TempSettingsFile&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.filePath(QStringLiteral("Zielblick.ini")); }
    QString folder() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Replaces the whole file; false when it cannot be written.
    bool setBytes(const QByteArray& bytes) const
    {
        QFile file(path());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    QByteArray bytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    QString m_previousPath;
};
