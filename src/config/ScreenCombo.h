#pragma once

#include <QtGlobal>

class QComboBox;

// The "Bildschirm" choice: the connected screens with their sizes, selecting the stored number.
void fillScreenCombo(QComboBox& combo, qint32 stored);
qint32 chosenScreen(const QComboBox& combo);
