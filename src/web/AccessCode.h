#pragma once

#include <QString>

class QUrl;

// The code a browser must give to see the list. Letters and digits only, so it can stand in a
// URL and in the page unescaped.
QString makeAccessCode(int length = 16);

// Compares in time independent of where the texts differ, so the code cannot be guessed letter
// by letter from response times.
bool accessCodeMatches(const QString& given, const QString& expected);

// A stored code is used only when it is long and plain enough; otherwise a new one is made.
constexpr int kAccessCodeMinLength = 12;
constexpr int kAccessCodeMaxLength = 64;
bool isUsableAccessCode(const QString& code);

// The code a request gives in its address ("?code=..."), decoded; empty without one.
QString accessCodeOf(const QUrl& url);
