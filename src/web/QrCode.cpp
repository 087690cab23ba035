/*
 * Renders text as a QR code image with libqrencode at error-correction level M, letting the
 * library choose the size, and paints each dark module as a square of pixels inside a white border
 * four modules wide.
 */
#include "QrCode.h"

#include <qrencode.h>

namespace {
constexpr int kQuietZoneModules = 4;
}

QImage qrCodeImage(const QString& text, int modulePixels)
{
    const QByteArray data = text.toUtf8();
    QRcode* code = QRcode_encodeString8bit(data.constData(), 0, QR_ECLEVEL_M);
    if (!code)
        return {};
    // A 21-module code at 4 pixels each gives 21 + 8 = 29 modules, a 116-pixel square.
    const int modules = code->width + 2 * kQuietZoneModules;
    QImage image(modules * modulePixels, modules * modulePixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // Only the lowest bit of each module byte tells dark from light.
            if (!(code->data[y * code->width + x] & 1))
                continue;
            const int left = (x + kQuietZoneModules) * modulePixels;
            const int top = (y + kQuietZoneModules) * modulePixels;
            for (int dy = 0; dy < modulePixels; ++dy)
                for (int dx = 0; dx < modulePixels; ++dx)
                    image.setPixel(left + dx, top + dy, qRgb(0, 0, 0));
        }
    }
    // The code is freed only after its modules have been copied into the image.
    QRcode_free(code);
    return image;
}
