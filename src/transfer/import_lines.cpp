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

// A header whose keyword text goes on past the significant characters: those alone tell records
// apart, and a "+" appended after them would change nothing of them.
bool reaches_past_significant(std::string_view line) {
    const auto whole = whole_keyword_text(line);
    const auto significant = header_keyword_text(line);
    return whole && significant && whole->size() > significant->size();
}

}  // namespace

void import_store_lines(Store& store, const Store& imported, bool tasks,
                        const TextFolding& folding) {
    std::unordered_set<std::string> taken;
    for (std::string_view line : store)
        if (const auto key = store_key(line, tasks)) taken.insert(folding.fold(*key));
    // The significant keyword texts of the store's records and of those imported so far, for
    // keyword texts that go on past them: gathered when the first such one comes.
    std::optional<std::unordered_set<std::string>> known;
    const auto significant_known = [&](std::string_view significant) {
        if (!known) {
            known.emplace();
            for (std::string_view line : store)
                if (const auto text = header_keyword_text(line)) known->emplace(*text);
        }
        return known->contains(std::string(significant));
    };
    const auto take = [&](std::string_view line, const std::string& key) {
        taken.insert(folding.fold(key));
        if (known)
            if (const auto significant = header_keyword_text(line)) known->emplace(*significant);
        store.push_back(line);
    };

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
        const bool long_keys = reaches_past_significant(line);
        if (!taken.contains(folding.fold(key)) &&
            !(long_keys && significant_known(*header_keyword_text(line)))) {
            // Taken now: a later imported record of this key is renamed.
            take(line, key);
            continue;
        }
        if (long_keys) {
            // The pluses go inside the significant characters, until those are new.
            const std::string renamed = renamed_header(line, [&](std::string_view significant) {
                return !significant_known(significant);
            });
            const std::size_t options = tasks ? renamed.find(kOptionsMarker) : std::string::npos;
            const std::string renamed_key =
                tasks ? renamed.substr(0, options) : std::string(trim(renamed));
            take(renamed, renamed_key);
            continue;
        }
        while (taken.contains(folding.fold(key)))
            key += '+';
        take(key + std::string(tail), key);
    }
}

}  // namespace pindrel
