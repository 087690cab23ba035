#pragma once

#include "ColorRef.h"
#include "LenientJson.h"

#include <QString>
#include <optional>

// The look of one field in the start-number info window.
struct InfoFieldFormat
{
    QString fontName;
    int size = 0; // points
    ColorRef color = 0;
    bool bold = false;

    bool operator==(const InfoFieldFormat&) const = default;
};

// "TextStandard" and "SNRInfoFelderFormat", parsed once by the set-up. Both texts are folded to
// lower case first; a text that is no JSON object leaves its part absent.
struct InfoFormats
{
    std::optional<JsonValue> standard;
    std::optional<JsonValue> perField;

    static InfoFormats parse(const QString& textStandard, const QString& fieldFormats);
};

// Bold in the format texts: only "ja", "true" and "1" (any case), unlike the settings' yes/no rule.
bool isFormatBoldWord(const QString& text);

// The default format from the first member of the standard format: the member name is the font,
// then "groesse", "farbe", "fett". On a bad value `error` gets a message and the values read up to
// then stand. Absent or without members: empty font, size 0, black, not bold.
InfoFieldFormat readStandardFormat(const std::optional<JsonValue>& standard, QString* error);

// Format of field `index` from its member of the per-field format, taken by position (the member
// name is not looked at): "schriftname", "schriftgroesse", "farbe", "fett". Starts from `previous`;
// on a bad value `error` gets a message and the rest keeps the values of `previous`.
// nullopt when the per-field format is absent or has no member at `index`.
std::optional<InfoFieldFormat> readFieldFormat(const std::optional<JsonValue>& perField, qsizetype index,
                                               const InfoFieldFormat& previous, QString* error);

// Backslash + n (either case) in a field value becomes a line break (CR LF).
QString withLineBreaks(QString text);

// A JSON value as the window writes it: strings as they are, numbers in their source text,
// true/false, null as nothing; arrays and objects in compact JSON.
QString jsonValueText(const JsonValue& value);
