// A store: the ordered lines of one notes or tasks file (doc/store-format.md), as byte strings
// exactly as read.
// Lines are views into blocks the store owns. A loaded file stays one block (no copy per line);
// lines added later are copied into further blocks. Erasing lines only drops their views, so a
// view obtained from the store stays readable until the store is cleared, assigned or destroyed.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/big_buffer.h"
#include "io/file_io.h"

namespace pindrel {

class Store {
  public:
    Store() = default;
    Store(std::initializer_list<std::string_view> lines);
    Store(const Store& other);
    Store& operator=(const Store& other);
    Store(Store&&) noexcept = default;
    Store& operator=(Store&&) noexcept = default;

    // Splits file bytes into lines: CR LF, lone LF and lone CR end a line, a final break adds
    // no empty line, and a NUL ends the text (its offset goes to nul_at when given).
    static Store from_file_bytes(FileBytes bytes, std::optional<std::size_t>* nul_at = nullptr);
    static Store from_bytes(std::string_view bytes);

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    std::string_view operator[](std::size_t i) const { return lines_[i]; }
    std::string_view back() const { return lines_.back(); }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

    void push_back(std::string_view line);
    void insert(std::size_t pos, std::string_view line);
    void replace(std::size_t pos, std::string_view line);
    // Removes lines [first, last).
    void erase(std::size_t first, std::size_t last);
    void clear();

    // The file form: every line followed by CR LF; an empty store gives no bytes.
    std::string to_bytes() const;

    // The bytes of lines [first, last) in one piece, when they lie one after the other in the
    // loaded file with only their line breaks between them (as every line does until the store
    // is changed); nothing otherwise. Text that holds no CR or LF byte is found in it exactly
    // when it is found in one of the lines.
    std::optional<std::string_view> contiguous_lines(std::size_t first, std::size_t last) const;

  private:
    std::string_view copy_in(std::string_view line);

    std::vector<std::string_view, BigAllocator<std::string_view>> lines_;
    std::vector<BigBytes> blocks_;
    std::string_view loaded_;  // the loaded file's text, in blocks_.front()
    char* tail_ = nullptr;
    std::size_t tail_left_ = 0;
};

}  // namespace pindrel
