#pragma once

#include <QString>
#include <stdexcept>

// A settings file that cannot be written. what() and message() carry the file system's text.
class SettingsWriteError : public std::runtime_error
{
public:
    explicit SettingsWriteError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
