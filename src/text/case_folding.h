// Unicode's simple case folding, which makes letters of every script that has case compare alike
// whatever their case: one character to one character, by Unicode's CaseFolding.txt (statuses C
// and S). For UTF-8 stores, where a byte table cannot lower-case.
#pragma once

#include <string>
#include <string_view>

namespace pindrel {

char32_t fold_case(char32_t c);

// Every character that folds to this folded one, itself first: "k" gives "k", "K" and "\u212A".
std::u32string case_forms(char32_t folded);

// A UTF-8 text folded character by character, at the end of out. Bytes that are not UTF-8 are
// copied as they are. The folded text may be shorter or longer in bytes ("\u212A", Kelvin, folds
// to "k"): the result tells whether every character kept its length.
bool append_case_folded_utf8(std::string& out, std::string_view text);

}  // namespace pindrel
