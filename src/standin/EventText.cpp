/*
 * Escapes text for XML and builds an answer of one <Value expr="..."> element per expression,
 * joined by CRLF.
 */
#include "EventText.h"

namespace EventText {
namespace {

// Both modes escape &, < and the double quote; only element text also escapes > and the
// apostrophe, since attributes here are always double-quoted.
QString escape(const QString& text, bool attribute)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        case u'>':
            attribute ? out += c : out += QLatin1String("&gt;");
            break;
        case u'\'':
            attribute ? out += c : out += QLatin1String("&apos;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

QString escapeValue(const QString& value)
{
    return escape(value, false);
}

QString escapeAttribute(const QString& text)
{
    return escape(text, true);
}

// values.value(i) yields empty text where values is shorter than expressions; extra values are
// ignored.
QString build(const QStringList& expressions, const QStringList& values)
{
    QString out;
    for (qsizetype i = 0; i < expressions.size(); ++i) {
        if (i > 0)
            out += QLatin1String("\r\n");
        out += QLatin1String("<Value expr=\"") + escapeAttribute(expressions[i]) + QLatin1String("\">") +
               escapeValue(values.value(i)) + QLatin1String("</Value>");
    }
    return out;
}

} // namespace EventText
