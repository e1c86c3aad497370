// The store files as other programs share them (a sync tool, an editor, a second machine): the
// current store's file is watched, and reloaded when it changes while nothing is pending; a
// change of the store is never written over a file changed since it was read without the user
// choosing so.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include "io/file_io.h"
#include "store/store_file.h"
#include "ui/main_window.h"
#include "ui/record_editor.h"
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
    const QString file = shown_path(resolve_symlinks(current().path));
    const QString folder = QFileInfo(file).absolutePath();  // as the watcher lists it
    const QStringList watched = store_watcher->files() + store_watcher->directories();
    for (const QString& path : watched)
        if (path != file && path != folder) store_watcher->removePath(path);
    if (!store_watcher->files().contains(file) && QFile::exists(file)) store_watcher->addPath(file);
    if (!store_watcher->directories().contains(folder)) store_watcher->addPath(folder);
}

bool TForm1::current_file_changed_on_disk() {
    finish_write(current());
    return changed_since(current().path, current().read.stamp);
}

void TForm1::check_current_store_on_disk() {
    watch_current_store();  // a replaced file is a new one to watch
    // Not under a question or a file chooser, whose answer is about what they show.
    if (QApplication::activeModalWidget()) return disk_check_timer->start();
    // A pending change is asked about when it is saved; until then the screen stays as it is.
    if (hasUnsavedChanges() || !current_file_changed_on_disk()) return;
    reload_current_store();
}

void TForm1::reload_current_store() {
    finish_write(current());
    const std::string& path = current().path;
    Store fresh;
    const StoreRead read = read_store(path, fresh, file_access());
    if (read.outcome == StoreRead::Outcome::missing) return;
    if (read.outcome == StoreRead::Outcome::unreadable) {
        current().read = read;
        show_unable_to_read(path, read);
        return;
    }
    take_loaded_store(std::move(fresh), read);

    // The search stays; the shown record stays shown when the file still has it.
    RowToShow show = first_row();
    if (record_shown) show.keys = shown_keys;
    relist(Index::rebuilt, current().search_text, show);
}

void TForm1::reload_keeping_typed() {
    const RecordEditor::Typed typed = PanelArticle->typed();
    reload_current_store();
    PanelArticle->restoreTyped(typed);
    // Marked unsaved when it belongs to a record still in the file; Add takes it either way.
    any_modification_to_buttons_display();
}

TForm1::DiskChoice TForm1::may_write_over_changed_file(const QString& if_reloaded,
                                                       const QString& if_written_over,
                                                       bool moving_on) {
    // A file that was not read whole is not written at all, whoever changed it.
    if (!current().read.may_write_back() || !current_file_changed_on_disk())
        return DiskChoice::write;
    // Moving on leaves no way back to the change: there is no Cancel, and closing the box
    // reloads, which loses nothing of either side.
    const Answer answer = setup_.prompts->question(
        this,
        shown_path(current().path) + " was changed by another program since Pindrel read it." +
            "\nYes reloads it: " + if_reloaded + "\nNo writes over it: " + if_written_over,
        !moving_on);
    if (answer == Answer::no) {
        // The other program's version is seen now; the user chose to write over it.
        current().read.stamp = stamp_of(current().path);
        return DiskChoice::write;
    }
    if (answer == Answer::yes || moving_on) {
        reload_keeping_typed();
        return DiskChoice::reloaded;
    }
    return DiskChoice::cancelled;
}

}  // namespace pindrel
