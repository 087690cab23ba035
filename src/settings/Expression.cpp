/*
 * Turns a formula text into an ordered list of terms and joins them back into one string.
 * Expression::parse runs a one-pass Parser over the text, and evaluate concatenates literal texts
 * with the values a caller's lookup gives for field names. The Parser keeps a position into the
 * text and the first error message. Each read method advances that position past what it consumed,
 * and run alternates reading a term with expecting an ampersand.
 */
#include "Expression.h"

namespace {

// A bare field name runs up to white space, an ampersand, a quote or a bracket, so `Name&"x"`
// splits into a field and a literal. In `Name"x"` the name stops at the quote, and run then
// reports the quote at position 5 as unexpected.
bool endsBareName(QChar c)
{
    return c.isSpace() || c == u'&' || c == u'"' || c == u'[' || c == u']';
}

class Parser
{
public:
    explicit Parser(const QString& text) : m_text(text) {}

    std::optional<QList<Expression::Term>> run(QString* error)
    {
        QList<Expression::Term> terms;
        skipSpace();
        if (atEnd())
            return terms;
        for (;;) {
            Expression::Term term;
            if (!readTerm(term))
                return fail(error);
            terms.append(term);
            skipSpace();
            if (atEnd())
                return terms;
            if (m_text[m_pos] != u'&') {
                m_error = QStringLiteral("unerwartetes Zeichen '%1' an Stelle %2")
                              .arg(m_text[m_pos])
                              .arg(m_pos + 1);
                return fail(error);
            }
            // One or two ampersands join terms. In "A&&&B" the third ampersand is read as the
            // start of the next term and fails there, since a bare name cannot begin with an
            // ampersand.
            ++m_pos;
            if (!atEnd() && m_text[m_pos] == u'&')
                ++m_pos;
            skipSpace();
            if (atEnd()) {
                m_error = QStringLiteral("nach '&' fehlt ein Feld oder Text");
                return fail(error);
            }
        }
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    void skipSpace()
    {
        while (!atEnd() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    std::nullopt_t fail(QString* error) const
    {
        if (error)
            *error = m_error;
        return std::nullopt;
    }

    bool readTerm(Expression::Term& term)
    {
        const QChar c = m_text[m_pos];
        if (c == u'"')
            return readLiteral(term);
        if (c == u'[')
            return readBracketName(term);
        const qsizetype start = m_pos;
        while (!atEnd() && !endsBareName(m_text[m_pos]))
            ++m_pos;
        if (m_pos == start) {
            m_error = QStringLiteral("unerwartetes Zeichen '%1' an Stelle %2").arg(c).arg(m_pos + 1);
            return false;
        }
        term.text = m_text.mid(start, m_pos - start);
        return true;
    }

    bool readLiteral(Expression::Term& term)
    {
        const qsizetype open = m_pos++;
        term.literal = true;
        while (!atEnd()) {
            const QChar c = m_text[m_pos];
            // Only the pair backslash-quote is an escape, so a backslash before any other
            // character, or at the end of the text, is copied as is.
            if (c == u'\\' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'"') {
                term.text += u'"';
                m_pos += 2;
            } else if (c == u'"') {
                ++m_pos;
                return true;
            } else {
                term.text += c;
                ++m_pos;
            }
        }
        m_error = QStringLiteral("Anführungszeichen an Stelle %1 wird nicht geschlossen").arg(open + 1);
        return false;
    }

    bool readBracketName(Expression::Term& term)
    {
        const qsizetype open = m_pos++;
        // The name runs to the first closing bracket, so it may hold blanks and ampersands but
        // never a ']' of its own; its outer blanks are trimmed.
        const qsizetype close = m_text.indexOf(u']', m_pos);
        if (close < 0) {
            m_error = QStringLiteral("Klammer '[' an Stelle %1 wird nicht geschlossen").arg(open + 1);
            return false;
        }
        term.text = m_text.mid(m_pos, close - m_pos).trimmed();
        m_pos = close + 1;
        return true;
    }

    const QString& m_text;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace

std::optional<Expression> Expression::parse(const QString& text, QString* error)
{
    auto terms = Parser(text).run(error);
    if (!terms)
        return std::nullopt;
    Expression expression;
    expression.m_terms = std::move(*terms);
    return expression;
}

QString Expression::evaluate(const FieldLookup& fieldValue) const
{
    QString out;
    for (const Term& term : m_terms)
        out += term.literal ? term.text : fieldValue(term.text);
    return out;
}
