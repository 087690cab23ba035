#pragma once

#include "ServedFonts.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One answer of the page's fixed routes.
struct PageReply
{
    int status = 404;
    QByteArray mimeType;
    QByteArray body;
};

// The fixed routes of the browser view: the page, its script and style, the fonts of the
// layout by index and the display's logo. Nothing of the request's path is ever used as a
// file name; an unknown path is 404, a wrong or missing code 403.
class PageRoutes
{
public:
    void setAccessCode(const QString& code) { m_code = code; }
    void setFonts(const QList<ServedFont>& fonts) { m_fonts = fonts; }
    void setLogoFile(const QString& file) { m_logoFile = file; }

    PageReply reply(const QByteArray& method, const QString& path, const QString& code) const;

private:
    PageReply page() const;
    PageReply font(const QString& indexText) const;
    PageReply logo() const;

    QString m_code;
    QList<ServedFont> m_fonts;
    QString m_logoFile;
};
