#include "transfer/import_lines.h"

#include <optional>
#include <string>
#include <unordered_set>

#include "store/header_line.h"

namespace pindrel {
namespace {

// The key a store line gives: the trimmed header; a task header's up to its options marker, and
// none for a task header without it.
std::optional<std::string_view> store_key(std::string_view line, bool tasks) {
    const std::string_view trimmed = trim(line);
    if (!trimmed.starts_with(kHeaderMarker)) return std::nullopt;
    if (!tasks) return trimmed;
    const std::size_t options = trimmed.find(kOptionsMarker);
    if (options == std::string_view::npos) return std::nullopt;
    return trimmed.substr(0, options);
}

}  // namespace

void import_store_lines(Store& store, const Store& imported, bool tasks,
                        const TextFolding& folding) {
    std::unordered_set<std::string> taken;
    for (std::string_view line : store)
        if (const auto key = store_key(line, tasks)) taken.insert(folding.fold(*key));

    for (std::string_view line : imported) {
        if (!line.starts_with(kHeaderMarker)) {
            store.push_back(line);
            continue;
        }
        std::string key;
        std::string_view tail;
        if (!tasks) {
            key = std::string(trim(line));
        } else {
            const std::size_t options = line.find(kOptionsMarker);
            if (options == std::string_view::npos) {
                store.push_back(line);
                continue;
            }
            key = std::string(line.substr(0, options));
            tail = line.substr(options);
        }
        if (!taken.contains(folding.fold(key))) {
            // Taken now: a later imported record of this key is renamed.
            taken.insert(folding.fold(key));
            store.push_back(line);
            continue;
        }
        while (taken.contains(folding.fold(key)))
            key += '+';
        taken.insert(folding.fold(key));
        store.push_back(key + std::string(tail));
    }
}

}  // namespace pindrel
