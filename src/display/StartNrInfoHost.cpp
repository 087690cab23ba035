/*
 * Default field translation, delegated to whatever language object the host returns.
 */
#include "StartNrInfoHost.h"

#include "TCVApplication.h"

QString StartNrInfoHost::translateFields(const QString& text)
{
    return languageObject().TranslateFields(text, 0, -1, 0);
}
