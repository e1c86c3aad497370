// Counts the pixels of given colours in an X11 window as it is drawn on screen, for the
// end-to-end tests to see which task colours a list shows.
// Usage: pindrel_window_colours WINDOW_ID R,G,B...   (prints one count a line, in that order)
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) return 2;
    bool ok = false;
    const WId window = QByteArray(argv[1]).toULongLong(&ok, 0);
    if (!ok) return 2;
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
    if (image.isNull()) return 1;
    for (int i = 2; i < argc; ++i) {
        const QList<QByteArray> rgb = QByteArray(argv[i]).split(',');
        if (rgb.size() != 3) return 2;
        const QRgb wanted = qRgb(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt());
        long count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
        std::printf("%ld\n", count);
    }
    return 0;
}
