// A store: the ordered lines of one notes or tasks file (doc/store-format.md), as byte strings
// exactly as read.
// Lines are views into blocks the store owns. A loaded file stays one block (no copy per line);
// lines added later are copied into further blocks. Erasing lines only drops their views, so a
// view obtained from the store stays readable until the store is cleared, assigned or destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/big_buffer.h"
#include "io/file_io.h"

namespace pindrel {

// What a store's file form is made of at one moment, readable on another thread while the store
// goes on changing: pieces of the store's own memory, which the snapshot keeps alive.
struct StoreSnapshot {
    struct Piece {
        // One line, or a run of loaded lines with their line breaks between them.
        std::string_view bytes;
        // The run's breaks are not all CR LF: each is written as CR LF.
        bool mixed_breaks = false;
    };
    std::vector<Piece> pieces;  // each followed by CR LF in the file
    std::vector<std::shared_ptr<const char[]>> owners;
    std::size_t file_size = 0;  // of the file form

    // Hands the file form to `write` in chunks, in order.
    template <typename Write>
    void write_file_form(Write&& write) const;
};

class LineCutter;

class Store {
  public:
    using LineList = std::vector<std::string_view, BigAllocator<std::string_view>>;

    Store() = default;
    Store(std::initializer_list<std::string_view> lines);
    Store(const Store& other);
    Store& operator=(const Store& other);
    Store(Store&&) noexcept = default;
    Store& operator=(Store&&) noexcept = default;

    // Splits file bytes into lines: CR LF, lone LF and lone CR end a line, a final break adds
    // no empty line, and a NUL ends the text (its offset goes to nul_at when given).
    static Store from_file_bytes(FileBytes bytes, std::optional<std::size_t>* nul_at = nullptr);
    // Reads a text file (read_text_file) into a store, cutting it into lines while it is read,
    // once the file is left alone (read_settled): one version of the file, or the store is left
    // as it was. The stamp is that version's; nul_at as above.
    static Status read_file(const std::string& path, const FileAccess& access, Store& store,
                            FileStamp* stamp = nullptr,
                            std::optional<std::size_t>* nul_at = nullptr,
                            const Settling& settling = default_settling());
    static Store from_bytes(std::string_view bytes);
    // The store whose file form the snapshot is (as the file holds it once written), sharing
    // the snapshot's memory: what a file held, kept at the cost of its pieces.
    static Store from_snapshot(const StoreSnapshot& snapshot);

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

    // Appends lines [first, last) of another store without copying their bytes: this store then
    // shares the other's memory, so they stay readable when the other is changed, cleared or
    // gone. A store holding no loaded file takes the other's loaded file as its own, so that
    // runs of its lines still make one piece (snapshot, contiguous_lines).
    void append_shared(const Store& other, std::size_t first, std::size_t last);
    // Only the sharing: which store's loaded file is taken, when lines of several are appended.
    void share_memory_of(const Store& other);

    // The file form: every line followed by CR LF; an empty store gives no bytes.
    std::string to_bytes() const;
    // The file form as pieces: lines still side by side in the loaded file make one piece.
    StoreSnapshot snapshot() const;

    // The bytes of lines [first, last) in one piece, when they lie one after the other in the
    // loaded file with only their line breaks between them (as every line does until the store
    // is changed); nothing otherwise. Text that holds no CR or LF byte is found in it exactly
    // when it is found in one of the lines.
    std::optional<std::string_view> contiguous_lines(std::size_t first, std::size_t last) const;

  private:
    static Store from_cut_file_bytes(FileBytes bytes, std::optional<std::size_t>* nul_at,
                                     LineCutter cutter);
    bool is_loaded(std::string_view line) const;
    std::string_view copy_in(std::string_view line);

    LineList lines_;
    // Shared with snapshots being written.
    std::vector<std::shared_ptr<char[]>> blocks_;
    // Other stores' blocks, shared by append_shared.
    std::vector<std::shared_ptr<char[]>> shared_blocks_;
    // Names the set of blocks this store holds: a new number, unique in the program, whenever
    // the set changes; 0 for none, or not known (a store moved from). So a store already
    // shared is told from one that gained blocks since, without looking at the blocks.
    class BlocksId {
      public:
        BlocksId() = default;
        BlocksId(BlocksId&& other) noexcept : value_(std::exchange(other.value_, 0)) {}
        BlocksId& operator=(BlocksId&& other) noexcept {
            value_ = std::exchange(other.value_, 0);
            return *this;
        }
        void renew();
        void reset() { value_ = 0; }
        std::uint64_t value() const { return value_; }

      private:
        std::uint64_t value_ = 0;
    };
    BlocksId blocks_id_;
    std::vector<std::uint64_t> shared_ids_;  // the block sets of others shared so far
    // The loaded file's text: in blocks_.front(), or a shared store's (share_memory_of).
    std::string_view loaded_;
    bool loaded_crlf_only_ = false;  // every line break in it is a CR LF
    char* tail_ = nullptr;
    std::size_t tail_left_ = 0;
};

template <typename Write>
void StoreSnapshot::write_file_form(Write&& write) const {
    for (const Piece& piece : pieces) {
        std::string_view rest = piece.bytes;
        while (piece.mixed_breaks && !rest.empty()) {
            const std::size_t at = rest.find_first_of("\r\n");
            if (at == std::string_view::npos) break;
            write(rest.substr(0, at));
            write(std::string_view("\r\n"));
            const bool pair = rest[at] == '\r' && at + 1 < rest.size() && rest[at + 1] == '\n';
            rest.remove_prefix(at + (pair ? 2 : 1));
        }
        write(rest);
        write(std::string_view("\r\n"));
    }
}

}  // namespace pindrel
