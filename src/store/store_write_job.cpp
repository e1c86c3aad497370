/*
 * Runs save_snapshot on a second thread that fills outcome_ without a lock, which holds because
 * the owner reads it only after the join in wait().
 */
#include "store/store_write_job.h"

#include <utility>

#include "store/store_file.h"

namespace pindrel {

StoreWriteJob::~StoreWriteJob() {
    if (running()) thread_.join();
}

void StoreWriteJob::start(std::string path, StoreSnapshot snapshot, const FileAccess& access,
                          std::function<void()> finished, std::optional<FileStamp> expected) {
    outcome_ = {};
    // The thread owns the snapshot, and through it the memory it writes from.
    thread_ = std::thread([this, path = std::move(path), snapshot = std::move(snapshot), &access,
                           finished = std::move(finished), expected] {
        outcome_.status = save_snapshot(path, snapshot, access, &outcome_.written, expected);
        // outcome_ is already set here, but calling wait() inside the callback would make the
        // thread join itself.
        if (finished) finished();
    });
}

StoreWriteJob::Outcome StoreWriteJob::wait() {
    thread_.join();
    return std::move(outcome_);
}

}  // namespace pindrel
