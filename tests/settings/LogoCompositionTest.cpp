/*
 * Checks that MakeTransparentLogo blends a picture over a solid background, combining each pixel's
 * own alpha with the opacity argument. The result keeps the picture's size and has fully opaque
 * pixels, and a null picture gives a null image.
 */
#include "LogoComposition.h"

#include <gtest/gtest.h>

namespace {

// Fills a 4 by 3 image with one colour, so the sampled pixel at (2, 1) stands for every pixel.
QImage filled(QImage::Format format, QColor color)
{
    QImage image(4, 3, format);
    image.fill(color);
    return image;
}

} // namespace

TEST(LogoComposition, BlendsPictureOverBackground)
{
    const QColor background(0, 0, 200);
    struct Case
    {
        const char* name;
        QImage picture;
        int opacity;
        QColor expected;
    };
    // Half alpha and half opacity both expect about 128 red and 100 blue, within the tolerance of
    // 2: 255 × 128/255 ≈ 128 and 200 × (1 − 128/255) ≈ 100.
    const Case cases[] = {
        {"opacity 0", filled(QImage::Format_RGB32, Qt::red), 0, background},
        {"opaque", filled(QImage::Format_RGB32, Qt::red), 255, QColor(255, 0, 0)},
        {"only the low byte counts", filled(QImage::Format_RGB32, Qt::red), 0x1FF, QColor(255, 0, 0)},
        {"half alpha", filled(QImage::Format_ARGB32, QColor(255, 0, 0, 128)), 255, QColor(128, 0, 100)},
        {"half opacity", filled(QImage::Format_RGB888, QColor(255, 0, 0)), 128, QColor(128, 0, 100)},
        {"transparent pixel", filled(QImage::Format_ARGB32, QColor(255, 0, 0, 0)), 255, background},
    };
    for (const Case& c : cases) {
        const QImage result = MakeTransparentLogo(c.picture, background, c.opacity);
        ASSERT_EQ(result.size(), c.picture.size()) << c.name;
        const QColor pixel = result.pixelColor(2, 1);
        EXPECT_NEAR(pixel.red(), c.expected.red(), 2) << c.name;
        EXPECT_NEAR(pixel.green(), c.expected.green(), 2) << c.name;
        EXPECT_NEAR(pixel.blue(), c.expected.blue(), 2) << c.name;
        EXPECT_EQ(pixel.alpha(), 255) << c.name;
    }
}

TEST(LogoComposition, NullPictureGivesNullImage)
{
    EXPECT_TRUE(MakeTransparentLogo(QImage(), Qt::black, 80).isNull());
}
