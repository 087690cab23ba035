/*
 * Fills the combo from screenChoices, with each entry's number as item data. It selects the stored
 * number, or the first item when findData finds none; chosenScreen reads the data back, giving 0
 * without a current item.
 */
#include "ScreenCombo.h"

#include <QComboBox>
#include <ScreenChoice.h>
#include <algorithm>

void fillScreenCombo(QComboBox& combo, qint32 stored)
{
    const qint32 number = std::max(stored, 0); // below 0 means the primary screen, as 0 does
    combo.clear();
    for (const ScreenChoiceEntry& entry : screenChoices(connectedScreens(), primaryScreenInfo(), number))
        combo.addItem(entry.text, entry.number);
    combo.setCurrentIndex(std::max(0, combo.findData(number)));
}

qint32 chosenScreen(const QComboBox& combo)
{
    return combo.currentData().isValid() ? combo.currentData().toInt() : 0;
}
