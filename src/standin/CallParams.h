#pragma once

#include <QJsonArray>
#include <QString>

// Thrown by a method to answer its call with an error text.
struct CallError
{
    QString message;
};

// The parameters of one call, checked as a method reads them; a wrong count or type throws
// CallError with a text that names the method and the parameter.
class CallParams
{
public:
    CallParams(QString method, QJsonArray params) : m_method(std::move(method)), m_params(std::move(params))
    {
    }

    void expectCount(qsizetype count) const;
    QString text(qsizetype index) const;
    qint64 integer(qsizetype index, qint64 lo, qint64 hi) const;
    double number(qsizetype index) const;
    const QJsonArray& all() const { return m_params; }

private:
    [[noreturn]] void wrongType(qsizetype index, const QString& expected) const;

    QString m_method;
    QJsonArray m_params;
};
