#pragma once

class QTextEdit;
class RowList;
#include <QSize>

// Width of the control's text area and height of its whole laid-out text, in pixels.
QSize MeasureTextHeight(QTextEdit& control);

// Finds the largest size, from `startPoints` downwards, at which the list's line limit of sample
// lines fits into the control's height; stops at 1 point when nothing larger fits. Leaves the
// size in the row list and the list empty.
int fitFontSize(RowList& rows, QTextEdit& list, int startPoints);
