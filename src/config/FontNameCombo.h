#pragma once

#include <QFontComboBox>

// The font combo of the format panels: the installed fonts, each shown in its drop-down with an
// example text in that font; the drop-down is as wide as names and examples need.
class FontNameCombo : public QFontComboBox
{
    Q_OBJECT

public:
    explicit FontNameCombo(QWidget* parent = nullptr);

    void showPopup() override;
};
