// How texts are made case-blind wherever the program compares them without regard to case: the
// keyword match, the order of equal scores, the text search, its marks and the keys of an
// import. In a single-byte code page by its byte table; in a UTF-8 store by Unicode's simple case
// folding, which folds character by character but may change a text's length in bytes ("\u212A",
// the Kelvin sign, folds to "k").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/text_bytes.h"

namespace pindrel {

class TextFolding {
  public:
    // Lower-casing of A to Z only.
    TextFolding() : table_(ascii_lower_table()) {}
    // A single-byte code page's lower-casing table.
    TextFolding(const LowerTable& table) : table_(table) {}  // NOLINT: a table is a folding
    static TextFolding utf8();

    bool is_utf8() const { return utf8_; }
    // The byte table: the code page's, or in UTF-8 that of A to Z, which folds every ASCII
    // character (no other character folds to one but "\u017F" and "\u212A").
    const LowerTable& table() const { return table_; }

    std::string fold(std::string_view text) const;
    void append_folded(std::string& out, std::string_view text) const;
    // Folds into out (cleared first) and tells whether every character kept its length in
    // bytes, so that a piece of the text stands at the same offsets in the folded text.
    bool fold_keeping_offsets(std::string& out, std::string_view text) const;

    // How many characters a text holds: its bytes in a code page; in UTF-8 its well-formed
    // sequences, and each byte that is not part of one.
    std::size_t characters(std::string_view text) const;

  private:
    LowerTable table_;
    bool utf8_ = false;
};

// Whether a text holds only bytes below 0x80.
bool is_ascii(std::string_view text);

}  // namespace pindrel
