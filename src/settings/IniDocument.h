#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// The lines of an INI text as the settings file keeps them: sections in order, each with its
// key lines. Comment lines (";"), empty lines and lines before the first section are not kept,
// so writing the document back drops them.
class IniDocument
{
public:
    static IniDocument parse(QStringView text);

    // Value after the first "=" of the first line of `key` in `section`; nullopt when either is
    // missing. Names are compared without regard to case.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Replaces the first line of `key` in `section`, or adds one at the end of the section;
    // a missing section is added at the end.
    void setValue(QStringView section, const QString& key, const QString& value);

    // Each section header, its key lines, one empty line; lines end with CR LF.
    QString toText() const;

private:
    struct Entry
    {
        QString name; // the whole line when it has no "="
        QString value;
        bool hasEquals = true;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };

    Section* findSection(QStringView name);
    const Section* findSection(QStringView name) const;

    QList<Section> m_sections;
};
