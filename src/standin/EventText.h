#pragma once

#include <QString>
#include <QStringList>

// The text of one trigger event: one line per registered expression, CR LF between lines, each
// <Value expr="EXPRESSION">VALUE</Value>.
namespace EventText {

// & < > " ' as the five XML entities.
QString escapeValue(const QString& value);
// Only & < and "; > may stand in an attribute as it is.
QString escapeAttribute(const QString& text);

// `expressions` and `values` run in parallel.
QString build(const QStringList& expressions, const QStringList& values);

} // namespace EventText
