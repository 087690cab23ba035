#pragma once

#include <QFontMetrics>
#include <QString>

// Cuts `text` to `widthPixels`: a text that fits stays; otherwise characters are taken off the
// end until the rest followed by "..." fits (at worst "..." alone). A surrogate pair stays whole.
QString cutToWidth(const QString& text, const QFontMetrics& metrics, int widthPixels);
