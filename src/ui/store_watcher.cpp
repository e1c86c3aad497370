// The watch on the store's file and folder, and the wait for a burst of changes to end.
#include "ui/store_watcher.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include "io/file_io.h"
#include "ui/text_codec.h"

namespace pindrel {
namespace {

// Events come in bursts (a write, then a rename); one look after the last of them.
constexpr int kQuietMs = 300;

}  // namespace

StoreWatcher::StoreWatcher(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), quiet_(new QTimer(this)) {
    quiet_->setSingleShot(true);
    quiet_->setInterval(kQuietMs);
    connect(watcher_, &QFileSystemWatcher::fileChanged, quiet_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, quiet_, qOverload<>(&QTimer::start));
    connect(quiet_, &QTimer::timeout, this, [this] { burst_ended(); });
}

void StoreWatcher::watch(const std::string& store_path) {
    path_ = store_path;
    const QString file = shown_path(resolve_symlinks(store_path));
    const QString folder = QFileInfo(file).absolutePath();  // as the watcher lists it
    const QStringList watched = watcher_->files() + watcher_->directories();
    for (const QString& path : watched)
        if (path != file && path != folder) watcher_->removePath(path);
    if (!watcher_->files().contains(file) && QFile::exists(file)) watcher_->addPath(file);
    if (!watcher_->directories().contains(folder)) watcher_->addPath(folder);
}

void StoreWatcher::burst_ended() {
    watch(path_);  // a replaced file is a new one to watch
    if (QApplication::activeModalWidget()) return quiet_->start();
    emit changed();
}

}  // namespace pindrel
