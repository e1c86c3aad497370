// The store files as other programs share them (a sync tool, an editor, a second machine): the
// current store's file and its folder are watched, and the workspace told after each burst of
// changes; it reloads the file when nothing is pending.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include "io/file_io.h"
#include "ui/main_window.h"
#include "ui/text_codec.h"

namespace pindrel {

namespace {

// Events come in bursts (a write, then a rename); one look after the last of them.
constexpr int kDiskCheckDelayMs = 300;

}  // namespace

void TForm1::start_watching_files() {
    store_watcher = new QFileSystemWatcher(this);
    disk_check_timer = new QTimer(this);
    disk_check_timer->setSingleShot(true);
    disk_check_timer->setInterval(kDiskCheckDelayMs);
    connect(store_watcher, &QFileSystemWatcher::fileChanged, disk_check_timer,
            qOverload<>(&QTimer::start));
    connect(store_watcher, &QFileSystemWatcher::directoryChanged, disk_check_timer,
            qOverload<>(&QTimer::start));
    connect(disk_check_timer, &QTimer::timeout, this, [this] { check_current_store_on_disk(); });
    watch_current_store();
}

void TForm1::watch_current_store() {
    if (!store_watcher) return;
    // The file itself for changes in place, its folder for a file replaced by a rename (as
    // every careful writer, this program included, does).
    const QString file = shown_path(resolve_symlinks(workspace_.path()));
    const QString folder = QFileInfo(file).absolutePath();  // as the watcher lists it
    const QStringList watched = store_watcher->files() + store_watcher->directories();
    for (const QString& path : watched)
        if (path != file && path != folder) store_watcher->removePath(path);
    if (!store_watcher->files().contains(file) && QFile::exists(file)) store_watcher->addPath(file);
    if (!store_watcher->directories().contains(folder)) store_watcher->addPath(folder);
}

void TForm1::check_current_store_on_disk() {
    watch_current_store();  // a replaced file is a new one to watch
    // Not under a question or a file chooser, whose answer is about what they show.
    if (QApplication::activeModalWidget()) return disk_check_timer->start();
    run(workspace_.notice_disk_change());
}

}  // namespace pindrel
