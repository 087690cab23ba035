#pragma once

#include "DisplaySettings.h"
#include "StartNrInfoHost.h"
#include "TCVApplication.h"

// What the info window asks of the display, answered from the settings alone: the preview has
// no link, so field names stay as written and nothing is looked up.
class PreviewInfoHost : public StartNrInfoHost
{
public:
    // Border and background as the display takes them from its settings.
    void setLook(const DisplaySettings& settings);

    void status(const QString&, const QColor&) override {}
    QString startNrInFeld() const override { return {}; }
    bool hasBorder() const override { return m_border; }
    QColor displayBackground() const override { return m_background; }
    clsLanguageWeb& languageObject() override;
    TCVApplication& cvApp() override { return m_app; }
    QString translateFields(const QString& text) override { return text; }

private:
    bool m_border = true;
    QColor m_background{0, 0, 0};
    TCVApplication m_app; // never called: the preview shows a made-up participant
};
