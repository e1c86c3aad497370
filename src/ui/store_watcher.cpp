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

// Events come in bursts (a write, then a rename); one look after the last of them, but no
// later than this after the first, so that a stream of changes is followed within a second.
constexpr int kQuietMs = 300;
constexpr int kLongestMs = 800;

}  // namespace

StoreWatcher::StoreWatcher(QObject* parent)
    : QObject(parent),
      watcher_(new QFileSystemWatcher(this)),
      quiet_(new QTimer(this)),
      longest_(new QTimer(this)) {
    quiet_->setSingleShot(true);
    quiet_->setInterval(kQuietMs);
    longest_->setSingleShot(true);
    longest_->setInterval(kLongestMs);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { stirred(); });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { stirred(); });
    connect(quiet_, &QTimer::timeout, this, [this] { burst_ended(); });
    connect(longest_, &QTimer::timeout, this, [this] { burst_ended(); });
}

void StoreWatcher::stirred() {
    quiet_->start();
    if (!longest_->isActive()) longest_->start();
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
    quiet_->stop();
    longest_->stop();
    emit changed();
}

}  // namespace pindrel
