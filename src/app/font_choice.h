// What the font chooser offers beside a family and a size: the character sets a font of the
// settings file names (by number, as the file stores them) with the script each stands for, and
// the text a sample shows for a font.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "app/settings.h"

namespace pindrel {

struct CharSet {
    std::int32_t number;
    const char* script;
};

// Every character set a font can name, in the order a chooser lists them.
std::span<const CharSet> char_sets();
// The script of a character set number; "Character set N" for a number no font names.
std::string char_set_script(std::int32_t number);

// A font's name, a comma and its size in points: "Arial,9".
std::string font_sample_text(const FontSetting& font);

// The font chooser's first value after start: Tahoma at a character height of 13 pixels, which
// is 10 points on a 96-dpi screen, black, in the default character set.
FontSetting font_chooser_start();

}  // namespace pindrel
