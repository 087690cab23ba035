#pragma once

#include <QString>
#include <stdexcept>

// The one error a failed call to the timing application raises. message() is the readable text
// (the timing application's own error text where it sent one).
class CVError : public std::runtime_error
{
public:
    explicit CVError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
