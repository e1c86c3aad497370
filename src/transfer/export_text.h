// The export: a store's records as plain readable text, one block per record in store order,
// each a line of 70 "=", the record's name line, an empty line and its text lines unchanged.
// Lines before the first header are left out, and so are markers and task options. With a search
// text only the records whose name line a listed row carries are exported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/store.h"

namespace pindrel {

// The name line of a header line (one that begins with the header marker): the text after the
// marker, however long, trimmed of codes 0 to 32; a task header's is cut before its first options
// marker, blanks before the marker kept. Under a search a record is exported when a listed row
// carries its name line's significant part (the first 999 characters after the marker).
std::string export_name_line(std::string_view header_line, bool tasks);

struct ExportRequest {
    const Store* store = nullptr;
    bool tasks = false;
    // The search box's text, trimmed; empty exports every record.
    std::string_view search_text;
    // The keyword texts of the listed rows.
    std::vector<std::string_view> listed_keywords;
};

// The export file's bytes: every line followed by CR LF; no bytes when nothing is exported.
std::string export_text(const ExportRequest& request);

}  // namespace pindrel
