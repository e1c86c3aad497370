// Watches the current store's file as other programs share it (a sync tool, an editor, a second
// machine): the file itself for changes in place, and its folder for a file replaced by a
// rename, as every careful writer (this program included) replaces it. It tells of each burst
// of changes once, after the last of them, or a moment after the first when they keep coming
// (a program appending all the time), and not while a question or a file chooser is open:
// their answer is about what they show.
#pragma once

#include <QObject>
#include <string>

class QFileSystemWatcher;
class QTimer;

namespace pindrel {

class StoreWatcher : public QObject {
    Q_OBJECT
  public:
    explicit StoreWatcher(QObject* parent);
    // The store to watch: its file (through its links) and the file's folder.
    void watch(const std::string& store_path);

  signals:
    void changed();

  private:
    void stirred();
    void burst_ended();

    std::string path_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* quiet_ = nullptr;    // restarted by every event
    QTimer* longest_ = nullptr;  // from the first event of a burst, never restarted
};

}  // namespace pindrel
