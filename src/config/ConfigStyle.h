#pragma once

#include <QProxyStyle>

// The tool's look: Fusion, password input shown as "~", page tabs centred.
class ConfigStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ConfigStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
