#pragma once

#include "Options.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// Points the settings store at a fresh file in a private folder for one test.
class TempSettingsFile
{
public:
    TempSettingsFile() { setSettingsFilePath(path()); }
    ~TempSettingsFile() { setSettingsFilePath(QString()); }

    QString path() const { return m_dir.filePath(QStringLiteral("Zielblick.ini")); }
    QString folder() const { return m_dir.path(); }

    void setBytes(const QByteArray& bytes) const
    {
        QFile file(path());
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }

    QByteArray bytes() const
    {
        QFile file(path());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    QTemporaryDir m_dir;
};
