/*
 * Keeps a fixed table of character sets, which a chooser lists and char_set_script searches by
 * number, and supplies a font's sample text and starting value.
 */
#include "app/font_choice.h"

#include <array>

namespace pindrel {

namespace {

// The table and its string literals live as long as the program, so the span from char_sets and
// its script pointers stay valid.
constexpr std::array kCharSets{
    CharSet{0, "Western"},
    CharSet{1, "Default"},
    CharSet{2, "Symbol"},
    CharSet{77, "Mac"},
    CharSet{128, "Japanese"},
    CharSet{129, "Korean (Hangul)"},
    CharSet{130, "Korean (Johab)"},
    CharSet{134, "Chinese (Simplified)"},
    CharSet{136, "Chinese (Traditional)"},
    CharSet{161, "Greek"},
    CharSet{162, "Turkish"},
    CharSet{163, "Vietnamese"},
    CharSet{177, "Hebrew"},
    CharSet{178, "Arabic"},
    CharSet{186, "Baltic"},
    CharSet{204, "Cyrillic"},
    CharSet{222, "Thai"},
    CharSet{238, "Central European"},
    CharSet{255, "OEM/DOS"},
};

}  // namespace

std::span<const CharSet> char_sets() {
    return kCharSets;
}

std::string char_set_script(std::int32_t number) {
    for (const CharSet& set : kCharSets)
        if (set.number == number) return set.script;
    return "Character set " + std::to_string(number);
}

std::string font_sample_text(const FontSetting& font) {
    return font.name + "," + std::to_string(font.size);
}

FontSetting font_chooser_start() {
    // In FontSetting's order: name, color 0, charset 1 ("Default" above), size 10, style 0.
    return {"Tahoma", 0, 1, 10, 0};
}

}  // namespace pindrel
