// The import: the lines of another store file appended to the current store, in their order.
// Keyword texts are compared as the index compares them (their significant part) and ignoring
// case. An imported header whose keyword text the store or an earlier imported record already
// has is renamed with "+" signs (store/plus_names.h), to the first name still free; a task
// header keeps its options. A record no such name is left for is not imported, and counted.
// Task headers without the options marker, and lines that are no headers, are appended as
// read; lines before the file's first header become text of the store's last record.
//
// The work goes in pieces, so that a long import can show how far it got between them; the
// store is changed only by the last step, append_to(), so an import given up half-way leaves it
// as it was.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "store/store.h"
#include "text/text_folding.h"

namespace pindrel {

class StoreImport {
  public:
    // Both stores must outlive the import, and the store stay unchanged until append_to().
    StoreImport(const Store& store, const Store& imported, bool tasks, const TextFolding& folding);
    ~StoreImport();
    StoreImport(StoreImport&&) noexcept;
    StoreImport& operator=(StoreImport&&) noexcept;

    // Goes through the next `lines` lines (the store's, whose keyword texts are taken, then the
    // imported ones); true when none is left.
    bool step(std::size_t lines);
    bool done() const;
    // How far it got, in lines of both stores.
    std::size_t lines_done() const;
    std::size_t lines_total() const;

    // The records left out for want of a free name, and the keyword text of the first.
    std::size_t left_out() const;
    const std::string& first_left_out() const;

    // Once done: the imported lines, renamed, appended to the store (sharing their memory).
    void append_to(Store& store) const;

  private:
    struct Work;
    std::unique_ptr<Work> work_;
};

struct ImportOutcome {
    std::size_t left_out = 0;
    std::string first_left_out;
};

// The whole import at once.
ImportOutcome import_store_lines(Store& store, const Store& imported, bool tasks,
                                 const TextFolding& folding);

}  // namespace pindrel
