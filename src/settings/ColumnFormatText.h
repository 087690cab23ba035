#pragma once

#include <QList>
#include <QString>
#include <utility>

// Writer of the column-format texts ("InfoZeileFormat", "UeberschriftFormat",
// "SNRInfoFelderFormat"): {"1":{"name":"value",...},"2":{...}} with no blanks outside strings.
// Every value is a JSON string; truth values are written as "true" / "false".
struct FormatMember
{
    QString name;
    QString text; // used when !isTruth
    bool isTruth = false;
    bool truth = false; // used when isTruth

    static FormatMember textMember(QString name, QString text)
    {
        return {std::move(name), std::move(text), false, false};
    }
    static FormatMember truthMember(QString name, bool value) { return {std::move(name), {}, true, value}; }
};

using FormatRow = QList<FormatMember>;

QString writeColumnFormatText(const QList<FormatRow>& rows);

// A JSON string literal, quotes included, escaped as RFC 8259 requires.
QString jsonQuoted(const QString& text);
