#pragma once

class QLineEdit;

// Input limits of the edits. They act on typing and pasting only, unlike a maximum length, so
// that a longer value read from the settings file is shown and saved whole.
void limitToDigits(QLineEdit& edit, int maxDigits);
// Digits, or a leading "-" and digits: a field whose loaded default is negative stays editable.
void limitToSignedDigits(QLineEdit& edit, int maxDigits);
void limitLength(QLineEdit& edit, int maxLength);
