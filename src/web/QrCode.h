#pragma once

#include <QImage>
#include <QString>

// The text as a QR code, black on white with the usual quiet zone, each module a square of
// the given pixels. A null image when the text does not fit a QR code.
QImage qrCodeImage(const QString& text, int modulePixels = 4);
