#pragma once

#include "LineList.h"

#include <QList>
#include <QString>

// One font file the page may load: the family and weight the formats ask for, and the file the
// font database uses for them (after the display's substitutes). Served by its index only.
struct ServedFont
{
    QString family;
    bool bold = false;
    QString file;

    bool operator==(const ServedFont&) const = default;
};

// Every family and weight of the layout's columns and heading, each once, with the file the
// machine draws it from. Files whose licence forbids embedding are left out; the page then
// falls back to its own sans-serif for them.
QList<ServedFont> fontsForLayout(const ListLayout& layout);

// The file the machine draws this family and weight from, empty when none is found.
QString fontFileFor(const QString& family, bool bold);

// Whether the font file allows being handed to other machines (its embedding permission).
bool fontMayBeServed(const QString& file);
