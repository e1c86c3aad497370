// Writing a store's file on a thread of its own, so that a large store's save does not hold up
// the window. The job writes a snapshot through the same crash-safe writer as every other save;
// its owner learns the outcome only from wait(), and starts the next write of the same file only
// after it, so that writes reach the file in order.
#pragma once

#include <functional>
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
    };

    StoreWriteJob() = default;
    StoreWriteJob(const StoreWriteJob&) = delete;
    StoreWriteJob& operator=(const StoreWriteJob&) = delete;
    // Waits for a write still running: a file is never left half-written by the program's end.
    ~StoreWriteJob();

    // Starts writing; `finished` is called on the writing thread once the file is written or the
    // write failed. Only when no write is running. `access` must outlive the write.
    void start(std::string path, StoreSnapshot snapshot, const FileAccess& access,
               std::function<void()> finished = {});
    // Whether a write was started and its outcome not yet taken.
    bool running() const { return thread_.joinable(); }
    // Waits for the write to end and gives its outcome. Only while running().
    Outcome wait();

  private:
    std::thread thread_;
    Outcome outcome_;
};

}  // namespace pindrel
