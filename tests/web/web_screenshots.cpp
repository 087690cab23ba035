// Takes the browser view's pictures for the README: the page in a TV-sized and a phone-sized
// window, and the overlay over a chequered background (as a streaming program would show it).
//   web_screenshots OUTPUT_FOLDER
#include "HeadlessBrowser.h"
#include "SampleList.h"
#include "WebView.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

const QString kCode = QStringLiteral("Screenshot123456");

// Draws 24-pixel squares in two greys, then the overlay on top, so its transparent parts show as a
// chequer. (x + y) / square is the column plus the row, so its parity alternates: the square at
// x=24, y=0 gives 1 and is light, x=24, y=24 gives 2 and is dark.
QImage overChequer(const QImage& overlay)
{
    QImage out(overlay.size(), QImage::Format_RGB32);
    QPainter painter(&out);
    const int square = 24;
    for (int y = 0; y < out.height(); y += square)
        for (int x = 0; x < out.width(); x += square)
            painter.fillRect(x, y, square, square,
                             ((x + y) / square) % 2 ? QColor(0x99, 0x99, 0x99) : QColor(0x66, 0x66, 0x66));
    painter.drawImage(0, 0, overlay);
    return out;
}

bool shoot(HeadlessBrowser& browser, const QString& url, int lines, const QString& file, bool chequer)
{
    // A shot fails if the page does not load, never shows the expected number of line elements, or
    // its fonts never finish loading. The picture is taken only after all three.
    if (!browser.navigate(url) ||
        !browser.waitFor(
            QStringLiteral("document.querySelectorAll('#lines .line').length === %1").arg(lines)) ||
        !browser.waitFor(QStringLiteral("document.fonts.ready.then(() => true)")))
        return false;
    // The browser returns PNG bytes, which are decoded so the chequer can be drawn under them.
    QImage image = QImage::fromData(browser.screenshotPng(), "PNG");
    if (chequer)
        image = overChequer(image);
    return image.save(file);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage, 1 a failed server, browser or picture.
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    LineList list;
    list.setLayout(sampleLayout(20));
    // Ten lines, numbered 100, 107, … 163, with true passed for odd indexes. Each insert is
    // trimmed at once, as in the tests.
    const char* names[] = {"Anna Müller", "Jan Petersen", "Eva Schmidt", "Lukas Hoffmann", "Mia Wagner",
                           "Noah Becker", "Lea Schulz",   "Paul Koch",   "Emma Richter",   "Ben Klein"};
    for (int i = 0; i < 10; ++i) {
        list.insertLine(sampleLine(100 + i * 7, QString::fromUtf8(names[i]), i % 2 == 1));
        list.trimToLimit();
    }
    WebView view(&list, kCode);
    if (!view.listen(0, QHostAddress::LocalHost))
        return 1;
    // Every shot uses this address, carrying the code the view was made with.
    const QString base = QStringLiteral("http://127.0.0.1:%1/?code=%2").arg(view.port()).arg(kCode);

    HeadlessBrowser browser;
    if (!browser.start(QSize(1920, 1080))) {
        std::fprintf(stderr, "%s\n", qPrintable(browser.error()));
        return 1;
    }
    // The pictures are taken in three sizes: TV at 1920×1080, phone at 390×844, and the overlay at
    // 1280×720 on a transparent background. && skips the later shots once one fails.
    bool ok = shoot(browser, base, 10, folder + QStringLiteral("/web-tv.png"), false);
    browser.setViewport(QSize(390, 844));
    ok = ok && shoot(browser, base, 10, folder + QStringLiteral("/web-phone.png"), false);
    browser.setViewport(QSize(1280, 720));
    browser.setTransparentBackground();
    ok = ok && shoot(browser, base + QStringLiteral("&overlay=1"), 10,
                     folder + QStringLiteral("/web-overlay.png"), true);
    return ok ? 0 : 1;
}
