/*
 * Walks the store once, line by line, and writes the chosen records as text. Each header line
 * decides whether its record is exported, and that decision holds for the lines after it until the
 * next header.
 */
#include "transfer/export_text.h"

#include <algorithm>

#include "store/header_line.h"
#include "text/text_bytes.h"

namespace pindrel {
namespace {

const std::string kSeparator(70, '=');
constexpr std::string_view kLineEnd = "\r\n";

// The name line cut to the significant characters after the marker, as a listed row carries it.
std::string_view listed_name(std::string_view header_line, bool tasks) {
    // The cut comes before the trim and the options marker search, so a marker beyond the
    // significant characters is not found. The line must begin with the header marker.
    std::string_view name =
        trim(header_line.substr(kHeaderMarker.size()).substr(0, kSignificantHeaderChars));
    if (tasks) name = name.substr(0, name.find(kOptionsMarker));
    return name;
}

}  // namespace

std::string export_name_line(std::string_view header_line, bool tasks) {
    std::string_view name = trim(header_line.substr(kHeaderMarker.size()));
    if (tasks) name = name.substr(0, name.find(kOptionsMarker));
    return std::string(name);
}

std::string export_text(const ExportRequest& request) {
    std::string out;
    bool exporting = false;
    for (std::string_view line : *request.store) {
        if (line.starts_with(kHeaderMarker)) {
            const std::string name = export_name_line(line, request.tasks);
            const auto& listed = request.listed_keywords;
            // Matching uses the shortened name, byte for byte, while the block shows the full one.
            // Records sharing a shortened name are exported together.
            exporting = request.search_text.empty() ||
                        std::find(listed.begin(), listed.end(), listed_name(line, request.tasks)) !=
                            listed.end();
            if (exporting) {
                for (std::string_view block_line :
                     {std::string_view(kSeparator), std::string_view(name), std::string_view()}) {
                    out += block_line;
                    out += kLineEnd;
                }
            }
        } else if (exporting) {
            out += line;
            out += kLineEnd;
        }
    }
    return out;
}

}  // namespace pindrel
