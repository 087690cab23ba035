#include "Tf_logo.h"

#include <QBitmap>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(LogoWindowTest, PictureHasTheWordmarksTiming)
{
    Tf_logo logo;
    QMovie* movie = logo.movie();
    ASSERT_TRUE(movie->isValid());
    EXPECT_EQ(movie->frameCount(), 73);
    EXPECT_EQ(movie->loopCount(), -1); // endless

    QImageReader reader(movie->fileName());
    for (int frame = 0; frame < 73; ++frame) {
        QImage image;
        ASSERT_TRUE(reader.read(&image)) << "frame " << frame;
        EXPECT_EQ(image.size(), QSize(250, 100));
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(reader.nextImageDelay(), 100) << "frame " << frame;
    }
}

TEST(LogoWindowTest, IsSmallFramelessAndRunsOnlyWhileShown)
{
    Tf_logo logo;
    EXPECT_FALSE(logo.isVisible());
    EXPECT_EQ(logo.size(), QSize(276, 123));
    EXPECT_EQ(logo.i_logo->geometry(), QRect(8, 8, 257, 105));
    EXPECT_TRUE(logo.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(logo.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_NE(logo.movie()->state(), QMovie::Running);

    logo.show();
    EXPECT_EQ(logo.movie()->state(), QMovie::Running);
    const QRect screen = logo.screen()->geometry();
    EXPECT_EQ(logo.geometry().center(), QRect(screen.topLeft(), screen.size()).center());

    logo.hide();
    EXPECT_NE(logo.movie()->state(), QMovie::Running);
    logo.show();
    EXPECT_EQ(logo.movie()->state(), QMovie::Running);
}

TEST(LogoWindowTest, MaskShowsOnlyTheWordmarkThroughTheTurn)
{
    Tf_logo logo;
    logo.show();
    QMovie* movie = logo.movie();
    const QPoint offset = logo.i_logo->pos();
    for (int frame = 0; frame < 73; ++frame) {
        ASSERT_TRUE(movie->jumpToNextFrame());
        if (frame % 9 != 0)
            continue;
        const QImage image = movie->currentImage().convertToFormat(QImage::Format_ARGB32);
        const QRegion mask = logo.mask();
        ASSERT_FALSE(mask.isEmpty()) << "frame " << frame;
        int shown = 0;
        for (int y = 0; y < logo.height(); ++y) {
            for (int x = 0; x < logo.width(); ++x) {
                const QPoint p(x, y);
                const QPoint inPicture = p - offset;
                const bool opaque = image.rect().contains(inPicture) && qAlpha(image.pixel(inPicture)) > 0;
                ASSERT_EQ(mask.contains(p), opaque) << "frame " << frame << " at " << x << "," << y;
                shown += opaque;
            }
        }
        EXPECT_GT(shown, 50) << "frame " << frame;
    }
}

} // namespace
