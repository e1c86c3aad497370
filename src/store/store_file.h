// Loading a store from its file and saving it back, with every byte kept.
#pragma once

#include <string>
#include <string_view>

#include "io/status.h"
#include "store/store.h"

namespace pindrel {

// Replaces the store's lines by the file's lines. When the file cannot be read the store keeps
// its previous lines and the Status says why.
Status load_store(const std::string& path, Store& store);

// Writes every line followed by CR LF through the crash-safe writer.
Status save_store(const std::string& path, const Store& store);

// Gives an empty store its default record.
void add_default_record_if_empty(Store& store, std::string_view default_record);

}  // namespace pindrel
