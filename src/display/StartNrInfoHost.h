#pragma once

#include <QColor>
#include <QString>

class TCVApplication;
class clsLanguageWeb;

// What the start-number info window needs from the display window (Tf_anz implements it).
class StartNrInfoHost
{
public:
    virtual ~StartNrInfoHost() = default;
    virtual void status(const QString& text, const QColor& color) = 0;
    virtual QString startNrInFeld() const = 0;    // translated field for the lookup; "" = none
    virtual bool hasBorder() const = 0;           // the display runs windowed ("VollBild" off)
    virtual QColor displayBackground() const = 0; // the display's background colour
    virtual clsLanguageWeb& languageObject() = 0; // Sprachobjekt of the current start-up
    virtual TCVApplication& cvApp() = 0;          // CVApp
    // A field list in the timing application's words (flags 0, -1, 0); by default through
    // languageObject(). A host that runs without the timing application may answer itself.
    virtual QString translateFields(const QString& text);
};
