// Holds rich text and its plain form on the X11 clipboard, as a word processor does, until
// another program takes the clipboard over (or a minute has passed).
// Usage: pindrel_clipboard_owner HTML TEXT
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    auto* mime = new QMimeData;
    mime->setHtml(QString::fromUtf8(argv[1]));
    mime->setText(QString::fromUtf8(argv[2]));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(mime);
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [&] {
        if (!clipboard->ownsClipboard()) app.quit();
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
