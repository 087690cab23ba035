#pragma once

#include <QColor>
#include <QImage>

// The faint logo: the picture blended source-over onto a canvas filled with `background`, with
// constant opacity (opacity & 0xFF) / 255 and the picture's own alpha. The display's background
// logo and the configuration tool's preview both come from here.
// A null picture gives a null image.
QImage MakeTransparentLogo(const QImage& picture, const QColor& background, int opacity);
