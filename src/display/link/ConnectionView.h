#pragma once

#include <QColor>
#include <QString>

// What the connection logic reports to: the display window implements it; tests record it.
class ConnectionView
{
public:
    virtual ~ConnectionView() = default;
    virtual void status(const QString& text, const QColor& color) = 0; // status line + log
    virtual void setLinkColor(const QColor& color) = 0;                // the square s_cvstatus
    virtual void setEventLabel(const QString& text) = 0;               // l_anzeige
};
