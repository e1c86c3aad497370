// Writing a store's file on a thread of its own, so that a large store's save does not hold up
// the window. The job writes a snapshot through the same crash-safe writer as every other save;
// its owner learns the outcome only from wait(), and starts the next write of the same file only
// after it, so that writes reach the file in order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "io/file_io.h"
#include "io/status.h"
#include "store/store.h"

namespace pindrel {

class StoreWriteJob {
  public:
    struct Outcome {
        Status status;
        FileStamp written;  // the stamp the file has after a successful write
        // The file was not the version the write was to replace: another program's is kept.
        bool changed_meanwhile() const { return status.reason() == Reason::changed_meanwhile; }
    };

    StoreWriteJob() = default;
    StoreWriteJob(const StoreWriteJob&) = delete;
    StoreWriteJob& operator=(const StoreWriteJob&) = delete;
    // Waits for a write still running: a file is never left half-written by the program's end.
    ~StoreWriteJob();

    // Starts writing; `finished` is called on the writing thread once the file is written or the
    // write failed. Only when no write is running. `access` must outlive the write. Given the
    // version of the file the snapshot replaces, the write replaces that version only (see
    // AtomicFileWriter::expect).
    void start(std::string path, StoreSnapshot snapshot, const FileAccess& access,
               std::function<void()> finished = {},
               std::optional<FileStamp> expected = std::nullopt);
    // Whether a write was started and its outcome not yet taken.
    bool running() const { return thread_.joinable(); }
    // Waits for the write to end and gives its outcome. Only while running().
    Outcome wait();

  private:
    std::thread thread_;
    Outcome outcome_;
};

}  // namespace pindrel
