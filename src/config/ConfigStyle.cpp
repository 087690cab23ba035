/*
 * Wraps the Fusion style and overrides two hints: password fields show '~' and tab bars are
 * centred; all other hints go to Fusion.
 */
#include "ConfigStyle.h"

#include <QStyleFactory>

ConfigStyle::ConfigStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int ConfigStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_LineEdit_PasswordCharacter:
        return '~';
    case SH_TabBar_Alignment:
        return Qt::AlignCenter;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
