#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// A formula as triggers and queries carry it: field names, [Field] and "literal" texts joined
// with & (&& joins as well). Inside a literal a backslash before a double quote stands for the
// quote; every other backslash stands for itself. Nothing else is understood, so nothing a client
// sends can do more than name fields.
class Expression
{
public:
    struct Term
    {
        bool literal = false;
        QString text; // the literal's text or the field name
    };
    using FieldLookup = std::function<QString(const QString& field)>;

    // nullopt and a readable reason for text that is no such formula. Blank text is the empty formula.
    static std::optional<Expression> parse(const QString& text, QString* error = nullptr);

    QString evaluate(const FieldLookup& fieldValue) const;
    const QList<Term>& terms() const { return m_terms; }

private:
    QList<Term> m_terms;
};
