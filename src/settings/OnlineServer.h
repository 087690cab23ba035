#pragma once

#include <QString>

// The online event server (SES) of the timing application: one fixed host name, not a setting.
// The display connects to it in online mode; the configuration tool shows it as the caption of
// the online-mode radio button.
inline const QString OnlineEventServerHost = QStringLiteral("ses.chronovis.net");
