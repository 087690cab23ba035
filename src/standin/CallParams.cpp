/*
 * Checks call parameters as a method reads them; every failure throws CallError naming the method
 * and the parameter by its 1-based position.
 */
#include "CallParams.h"

void CallParams::expectCount(qsizetype count) const
{
    if (m_params.size() != count)
        throw CallError{QStringLiteral("%1: %2 Parameter erwartet, %3 erhalten")
                            .arg(m_method)
                            .arg(count)
                            .arg(m_params.size())};
}

void CallParams::wrongType(qsizetype index, const QString& expected) const
{
    throw CallError{
        QStringLiteral("%1: Parameter %2 muss %3 sein").arg(m_method).arg(index + 1).arg(expected)};
}

QString CallParams::text(qsizetype index) const
{
    const QJsonValue v = m_params.at(index);
    if (!v.isString())
        wrongType(index, QStringLiteral("ein Text"));
    return v.toString();
}

// JSON numbers are doubles: the value must lie in lo..hi and survive conversion to qint64 and
// back, so 2.5 is refused; the negated range test also rejects NaN.
qint64 CallParams::integer(qsizetype index, qint64 lo, qint64 hi) const
{
    const QJsonValue v = m_params.at(index);
    const double d = v.toDouble();
    if (!v.isDouble() || !(d >= double(lo) && d <= double(hi)) || d != double(qint64(d)))
        wrongType(index, QStringLiteral("eine ganze Zahl von %1 bis %2").arg(lo).arg(hi));
    return qint64(d);
}

double CallParams::number(qsizetype index) const
{
    const QJsonValue v = m_params.at(index);
    if (!v.isDouble())
        wrongType(index, QStringLiteral("eine Zahl"));
    return v.toDouble();
}
