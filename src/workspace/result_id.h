// The ids the desktop's search names its results by, which come back when a result is chosen
// (and as `--show-record ID`): "n:" or "t:" for the store, then the record's keyword text as the
// store holds it, byte for byte. Printable ASCII but "%" stands as itself; every other byte is
// "%" and two capital hex digits, so that keywords in a single-byte code page or with stray bytes
// reach the desktop, which takes only UTF-8, and come back unchanged ("n:caf%E9 menu"). An id
// that is no such spelling was typed by hand ("n:café"): its keywords are UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/code_page.h"
#include "workspace/stores.h"

namespace pindrel {

struct ResultTarget {
    Mode mode = Mode::notes;
    std::string keys;    // the keyword text: store bytes, or UTF-8 when typed
    bool typed = false;  // named in UTF-8 by hand rather than by the id's own spelling
};

std::string result_id(Mode mode, std::string_view key_bytes);
// What an id names; nothing when it names no store or no keywords.
std::optional<ResultTarget> result_target(std::string_view id);
// The target's keyword text as the store holds it, in the store's code page.
std::string keys_in_store(const ResultTarget& target, const CodePage& page);

}  // namespace pindrel
